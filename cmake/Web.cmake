# The browser build (emcmake): the libraries come from the prefix web/deps builds (passed as
# CMAKE_PREFIX_PATH), the editor stays out, and the game is a page: orvane.js, orvane.wasm and
# orvane.data (the levels and fonts, at /share/orvane in the page's file system) beside the page
# web/finish-page.mjs lays out.
if(ORVANE_EDITOR OR ORVANE_TESTS OR ORVANE_BENCH OR ORVANE_FUZZ)
  message(FATAL_ERROR "the browser build has no editor, tests, benchmarks or fuzzers: "
    "configure with -DORVANE_EDITOR=OFF -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF (scripts/web does)")
endif()

# C++ code throws and catches with WebAssembly's exception handling (the libraries are built so).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Coroutines hand over to each other by tail calls (symmetric transfer).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The toolchain's coroutines live in std::experimental (see engine/platform/StdCompat.h); its
# compiler warns at every co_await that it will move them.
add_compile_options(-Wno-deprecated-experimental-coroutine)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(yaml-cpp CONFIG REQUIRED)
# nlohmann-json is headers only, the same for every platform: the browser build uses the Debian
# package's headers, copied on their own so that no other header of the system is seen.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/system-headers)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/system-headers)
# The static libraries' targets under the names the native build links.
foreach(pair "SDL2::SDL2=SDL2::SDL2-static" "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static"
             "SDL2_image::SDL2_image=SDL2_image::SDL2_image-static"
             "SDL2_mixer::SDL2_mixer=SDL2_mixer::SDL2_mixer-static")
  string(REPLACE "=" ";" names ${pair})
  list(GET names 0 wanted)
  list(GET names 1 static)
  if(NOT TARGET ${wanted})
    add_library(${wanted} INTERFACE IMPORTED)
    target_link_libraries(${wanted} INTERFACE ${static})
  endif()
endforeach()

# The page is laid out and compressed after linking by web/finish-page.mjs.
find_program(ORVANE_NODE NAMES node nodejs REQUIRED)

set(ORVANE_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts the page packs are copied from")

# orvane_web_page(<target>): links <target> as the page's module and lays out the page.
function(orvane_web_page target)
  set(data ${CMAKE_BINARY_DIR}/data)
  file(MAKE_DIRECTORY ${data}/fonts)
  file(COPY ${ORVANE_FONT_DIR}/DejaVuSans.ttf ${ORVANE_FONT_DIR}/DejaVuSans-Bold.ttf DESTINATION ${data}/fonts)
  file(GLOB_RECURSE level_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/*)
  set(page_files ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/service-worker.js
    ${PROJECT_SOURCE_DIR}/web/orvane.webmanifest ${PROJECT_SOURCE_DIR}/web/finish-page.mjs)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${level_files};${page_files};${PROJECT_SOURCE_DIR}/web/sdl-audio-deps.js;${PROJECT_SOURCE_DIR}/packaging/orvane.svg")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=ccall,FS -sEXPORTED_FUNCTIONS=_main
    # What SDL's audio back end calls from its inline JavaScript (see web/sdl-audio-deps.js).
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/sdl-audio-deps.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=orvane_sdl_audio_deps
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/levels@/share/orvane/levels"
    "SHELL:--preload-file ${data}/fonts@/share/orvane/fonts")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${ORVANE_NODE} ${PROJECT_SOURCE_DIR}/web/finish-page.mjs ${PROJECT_SOURCE_DIR}/web
      ${PROJECT_SOURCE_DIR}/packaging/orvane.svg ${CMAKE_BINARY_DIR}
    VERBATIM)
endfunction()
