# The installed layout: <prefix>/bin/orvane reads <prefix>/share/orvane (levels and fonts), so a
# prefix can be moved as a whole. `cpack -G DEB` makes the Debian package of the same layout.
include(GNUInstallDirs)

set(ORVANE_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts the game ships are copied from")

install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY levels/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane/levels)
install(FILES ${ORVANE_FONT_DIR}/DejaVuSans.ttf ${ORVANE_FONT_DIR}/DejaVuSans-Bold.ttf
  DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane/fonts)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane/fonts RENAME LICENSE OPTIONAL)
install(FILES packaging/orvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/orvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle mining game: dig a mine, hire miners, grow your gold")
set(CPACK_PACKAGE_CONTACT "Orvane developers <dev@orvane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the executable links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
