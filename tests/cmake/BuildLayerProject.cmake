# Configures and builds a small project made of layers and checks how the build ended.
#   cmake -DSOURCE=<project> -DBINARY=<folder> -DLAYERS_CMAKE=<Layers.cmake> -DEXPECT=<builds|fails>
#         [-DEXPECT_OUTPUT=<regex>] -P BuildLayerProject.cmake
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DORVANE_LAYERS_CMAKE=${LAYERS_CMAKE}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fixture project did not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY}
  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${BINARY})
if(EXPECT STREQUAL "builds" AND NOT built EQUAL 0)
  message(FATAL_ERROR "expected the project to build, it failed:\n${output}")
elseif(EXPECT STREQUAL "fails" AND built EQUAL 0)
  message(FATAL_ERROR "expected the build to fail, it succeeded:\n${output}")
endif()
if(EXPECT_OUTPUT AND NOT output MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "expected the build output to match '${EXPECT_OUTPUT}':\n${output}")
endif()
message(STATUS "the build ${EXPECT}, as expected")
