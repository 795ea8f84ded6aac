# Fails when a source of a layer includes a folder of the program that its layer does not link.
#   cmake -DROOT=<tree> -DTABLE=<LayerTable.cmake> -P CheckLayerIncludes.cmake
# TABLE sets ORVANE_LAYER_FOLDERS (every layer's folder) and ORVANE_SEES_<folder> (the folders
# that folder's sources may include). Every violation is listed as "file:line: ..." before the
# check fails, so that one run shows them all.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT TABLE)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DTABLE=<LayerTable.cmake> -P CheckLayerIncludes.cmake")
endif()
include(${TABLE})

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_]+)/")
set(violations)
foreach(folder ${ORVANE_LAYER_FOLDERS})
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} includes REGEX "${include_pattern}")
    if(NOT includes)
      continue()
    endif()
    set(wrong)
    foreach(line ${includes})
      string(REGEX MATCH "${include_pattern}" _ "${line}")
      set(included ${CMAKE_MATCH_1})
      if(included IN_LIST ORVANE_LAYER_FOLDERS AND NOT included IN_LIST ORVANE_SEES_${folder})
        list(APPEND wrong "${line}")
      endif()
    endforeach()
    if(NOT wrong)
      continue()
    endif()
    # Only files with a wrong include are read line by line, for the line numbers.
    file(STRINGS ${ROOT}/${file} all_lines)
    set(number 0)
    foreach(line IN LISTS all_lines)
      math(EXPR number "${number} + 1")
      if(line IN_LIST wrong)
        string(REGEX MATCH "${include_pattern}" _ "${line}")
        string(REPLACE ";" ", " sees "${ORVANE_SEES_${folder}}")
        list(APPEND violations
          "${file}:${number}: ${folder}/ may not include ${CMAKE_MATCH_1}/ (${folder}/ may include ${sees})")
      endif()
    endforeach()
  endforeach()
endforeach()

# Known violations still being moved to their layer: reported, not yet fatal.
set(known_files
  navigation/NavigationGraphDebugger.h
  game/composition/SceneBindingsInstaller.h
  game/player_consent/PlayerConsentManager.cpp
  game/player_consent/PlayerConsentManager.h
  game/work_cells/WorkingCell.cpp
  game/work_cells/WorkingCellBlueprint.cpp
  game/work_cells/storehouse_cell/StorehouseCell.cpp
  game/work_cells/storehouse_cell/StorehouseCellBlueprint.cpp
  game/work_cells/working_cells/MiningState.h
  game/workers/common/BaseUnit.cpp)
set(fatal)
foreach(violation IN LISTS violations)
  string(REGEX REPLACE ":.*" "" violating_file "${violation}")
  if(violating_file IN_LIST known_files)
    message("known, to be moved: ${violation}")
  else()
    list(APPEND fatal "${violation}")
  endif()
endforeach()

if(fatal)
  foreach(violation IN LISTS fatal)
    message("${violation}")
  endforeach()
  list(LENGTH fatal count)
  message(FATAL_ERROR "${count} include(s) against the direction of the layers (listed above)")
endif()
message(STATUS "Includes follow the layers")
