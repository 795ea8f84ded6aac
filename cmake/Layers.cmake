# The program's layers: one static library per top-level folder, each linking only the layers to
# its left, and a check that every include of a layer's sources stays within what it links.
#
# A layer's component classes are registered by its list (engine/reflect/ModuleTypes.h), which the
# program calls at start, so every object file a program needs is referenced and the layers link
# as plain static libraries: nothing is linked whole.

set(ORVANE_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# orvane_layer(<target> <folder> [LINKS <layer>...] [EXTRA_SOURCES <file>...] [EXCLUDE <regex>]
#              [ROOMS <subfolder>... ROOT_FILES <file>...])
# Builds <folder>/**.cpp into <target>. Its sources may include <folder>/ and the folders every
# layer in LINKS may include, and nothing else of the program. A layer with ROOMS keeps every
# source in one of those subfolders, except the ROOT_FILES named: a file dropped at its root or
# into an undeclared room fails the check, so the layer's map stays the one written here.
function(orvane_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "EXCLUDE" "LINKS;EXTRA_SOURCES;ROOMS;ROOT_FILES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${LAYER_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources} ${LAYER_EXTRA_SOURCES})
  set(sees ${folder})
  foreach(link ${LAYER_LINKS})
    get_property(linked_sees GLOBAL PROPERTY ORVANE_LAYER_SEES_${link})
    if(NOT linked_sees)
      message(FATAL_ERROR "layer ${target} links ${link}, which is not a layer declared before it")
    endif()
    list(APPEND sees ${linked_sees})
    target_link_libraries(${target} PUBLIC ${link})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY ORVANE_LAYER_SEES_${target} ${sees})
  set_property(GLOBAL APPEND PROPERTY ORVANE_LAYERS ${target})
  set_property(GLOBAL PROPERTY ORVANE_LAYER_FOLDER_${target} ${folder})
  set_property(GLOBAL PROPERTY ORVANE_LAYER_ROOMS_${target} ${LAYER_ROOMS})
  set_property(GLOBAL PROPERTY ORVANE_LAYER_ROOT_FILES_${target} ${LAYER_ROOT_FILES})
endfunction()

# Writes the table of what each layer's folder may include and adds the check that every layer
# waits for: the build stops at the first include against the direction of the layers.
function(orvane_layer_check)
  get_property(layers GLOBAL PROPERTY ORVANE_LAYERS)
  set(table "# Generated from the layers' links in CMakeLists.txt.\n")
  set(folders)
  set(files)
  foreach(layer ${layers})
    get_property(folder GLOBAL PROPERTY ORVANE_LAYER_FOLDER_${layer})
    get_property(sees GLOBAL PROPERTY ORVANE_LAYER_SEES_${layer})
    list(APPEND folders ${folder})
    get_property(rooms GLOBAL PROPERTY ORVANE_LAYER_ROOMS_${layer})
    get_property(root_files GLOBAL PROPERTY ORVANE_LAYER_ROOT_FILES_${layer})
    string(APPEND table "set(ORVANE_SEES_${folder} ${sees})\n")
    string(APPEND table "set(ORVANE_ROOMS_${folder} ${rooms})\n")
    string(APPEND table "set(ORVANE_ROOT_FILES_${folder} ${root_files})\n")
    file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.cc
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.hpp ${PROJECT_SOURCE_DIR}/${folder}/*.inl)
    list(APPEND files ${layer_files})
  endforeach()
  string(APPEND table "set(ORVANE_LAYER_FOLDERS ${folders})\n")
  set(table_file ${PROJECT_BINARY_DIR}/layers/LayerTable.cmake)
  file(CONFIGURE OUTPUT ${table_file} CONTENT "${table}")
  set(ORVANE_LAYER_TABLE ${table_file} PARENT_SCOPE)

  set(stamp ${PROJECT_BINARY_DIR}/layers/includes.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTABLE=${table_file} -P ${ORVANE_LAYER_CHECK_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${table_file} ${ORVANE_LAYER_CHECK_SCRIPT}
    COMMENT "Checking that includes follow the layers"
    VERBATIM)
  add_custom_target(orvane_layer_check ALL DEPENDS ${stamp})
  foreach(layer ${layers})
    add_dependencies(${layer} orvane_layer_check)
  endforeach()
endfunction()
