# The layer rules: the check of every include against the layers' links, run over small trees
# against the program's own table, and the build of small projects that include with and against
# the direction of their layers.
set(LAYER_TREES ${CMAKE_CURRENT_LIST_DIR}/layer_trees)
set(LAYER_CHECK ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)

# tree | what the check reports (a regex over its output)
set(layer_tree_cases
  "left_only|Includes follow the layers"
  "game_includes_ui|game/work_cells/Cell.h:5: game/ may not include ui/"
  "navigation_includes_game|navigation/Debugger.h:3: navigation/ may not include game/"
  "engine_includes_game|engine/core/Scene.cpp:3: engine/ may not include game/"
  "cicd_includes_utils|cicd/Build.h:2: cicd/ may not include utils/"
  "utils_includes_navigation|utils/Points.h:3: utils/ may not include navigation/"
  "ui_includes_app|ui/widgets/Widget.cpp:2: ui/ may not include app/"
  "engine_file_at_its_root|engine/Loose.h: engine/ keeps its sources in its rooms"
  "engine_undeclared_room|engine/misc/Thing.h: misc/ is not a room of engine/"
  "game_climbs_to_ui|game/work_cells/Cell.cpp:2: game/ may not include by a path that climbs out of a folder")
foreach(case ${layer_tree_cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 tree)
  list(GET fields 1 expected)
  add_test(NAME layer_check_of_tree_${tree}_reports_what_it_should
    COMMAND ${CMAKE_COMMAND} -DROOT=${LAYER_TREES}/${tree} -DTABLE=${ORVANE_LAYER_TABLE} -P ${LAYER_CHECK})
  set_tests_properties(layer_check_of_tree_${tree}_reports_what_it_should PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
  if(NOT tree STREQUAL "left_only")
    # A tree with a wrong include must also end the check with a failure, not only print it.
    add_test(NAME layer_check_of_tree_${tree}_fails
      COMMAND ${CMAKE_COMMAND} -DROOT=${LAYER_TREES}/${tree} -DTABLE=${ORVANE_LAYER_TABLE} -P ${LAYER_CHECK})
    set_tests_properties(layer_check_of_tree_${tree}_fails PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()

# A folder with no layer in it is a wrong root, not a tree that passes.
add_test(NAME layer_check_refuses_a_tree_without_layers
  COMMAND ${CMAKE_COMMAND} -DROOT=${LAYER_TREES} -DTABLE=${ORVANE_LAYER_TABLE} -P ${LAYER_CHECK})
set_tests_properties(layer_check_refuses_a_tree_without_layers PROPERTIES PASS_REGULAR_EXPRESSION "no layer folder")

add_test(NAME layer_check_passes_over_the_program_itself
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTABLE=${ORVANE_LAYER_TABLE} -P ${LAYER_CHECK})

foreach(case "right_way|builds|" "wrong_way|fails|lower/Lower.cpp:3: lower/ may not include upper/")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 project)
  list(GET fields 1 expect)
  list(GET fields 2 output)
  add_test(NAME layer_project_${project}_${expect}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/layer_projects/${project}
      -DBINARY=${CMAKE_CURRENT_BINARY_DIR}/layer_project_${project}
      -DLAYERS_CMAKE=${PROJECT_SOURCE_DIR}/cmake/Layers.cmake -DEXPECT=${expect} "-DEXPECT_OUTPUT=${output}"
      -P ${CMAKE_CURRENT_LIST_DIR}/BuildLayerProject.cmake)
endforeach()
