# One ctest test per GoogleTest suite: each test program starts once for a
# whole suite ("Suite.*") rather than once for every test in it. A start of
# a sanitizer-built test program costs about a third of a CPU-second before
# its first test runs (shadow memory, relocations, the leak check at exit),
# which with one start per test was a third of the suite's CPU time.
#
# The list of suites is read from the program when ctest runs (as
# gtest_discover_tests' PRE_TEST mode does), so a rebuilt program is listed
# afresh without a reconfigure.
function(zv_add_gtest_suites target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.txt")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  set(properties "")
  foreach(p IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${p}]==]")
  endforeach()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(zv_exe [==[$<TARGET_FILE:${target}>]==])
set(zv_list [==[${list_file}]==])
set(zv_module [==[${target}]==])
set(zv_workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(zv_cmake [==[${CMAKE_COMMAND}]==])
set(zv_per_test_file [==[${PROJECT_SOURCE_DIR}/tests/per_test_suites.txt]==])
set(zv_properties ${properties})
include([==[${PROJECT_SOURCE_DIR}/cmake/zv_gtest_suites_list.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
