# Run by ctest for each test program (see zv_gtest_suites.cmake): lists the
# program's suites once per build of it and adds one test per suite, or one
# per test for the suites named in the per-test list.
# In: zv_exe, zv_list, zv_module, zv_workdir, zv_cmake, zv_per_test_file,
# zv_properties.
if(NOT EXISTS "${zv_exe}")
  add_test("${zv_module}_NOT_BUILT" "${zv_exe}")
  return()
endif()

if(NOT EXISTS "${zv_list}" OR "${zv_exe}" IS_NEWER_THAN "${zv_list}" OR "${zv_per_test_file}" IS_NEWER_THAN "${zv_list}")
  execute_process(
    COMMAND "${zv_cmake}" -E env ASAN_OPTIONS=detect_leaks=0 "${zv_exe}" --gtest_list_tests
    WORKING_DIRECTORY "${zv_workdir}"
    OUTPUT_VARIABLE zv_listing
    RESULT_VARIABLE zv_result)
  if(NOT zv_result EQUAL 0)
    add_test("${zv_module}_NOT_LISTED" "${zv_exe}" --gtest_list_tests)
    return()
  endif()
  file(STRINGS "${zv_per_test_file}" zv_per_test REGEX "^[^#]")
  # Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  #
  # TypeParam = ..."); test lines are indented ("  Name  # GetParam() = ...").
  # The comments carry parameter values, which may hold list separators.
  string(REGEX REPLACE "  #[^\n]*" "" zv_listing "${zv_listing}")
  string(REGEX REPLACE "[][;]" "_" zv_listing "${zv_listing}")
  string(REPLACE "\n" ";" zv_lines "${zv_listing}")
  set(zv_entries "")
  set(zv_suite "")
  set(zv_suite_per_test OFF)
  foreach(zv_line IN LISTS zv_lines)
    if(zv_line MATCHES "^([^ #][^ ]*)\\.")
      set(zv_suite "${CMAKE_MATCH_1}")
      list(FIND zv_per_test "${zv_suite}" zv_found)
      if(zv_found EQUAL -1)
        set(zv_suite_per_test OFF)
        list(APPEND zv_entries "${zv_suite}")
      else()
        set(zv_suite_per_test ON)
      endif()
    elseif(zv_suite_per_test AND zv_line MATCHES "^  ([^ ]+)")
      list(APPEND zv_entries "${zv_suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES zv_entries)
  string(REPLACE ";" "\n" zv_text "${zv_entries}")
  file(WRITE "${zv_list}" "${zv_text}\n")
endif()

file(STRINGS "${zv_list}" zv_entries)
foreach(zv_entry IN LISTS zv_entries)
  if(zv_entry MATCHES "\\.")
    set(zv_name "${zv_entry}")
    set(zv_filter "${zv_entry}")
  else()
    set(zv_name "${zv_entry}.*")
    set(zv_filter "${zv_entry}.*")
  endif()
  # A suite name used by two programs is told apart by its program's name.
  list(FIND zv_added_suite_tests "${zv_name}" zv_seen)
  if(NOT zv_seen EQUAL -1)
    set(zv_name "${zv_name} (${zv_module})")
  endif()
  list(APPEND zv_added_suite_tests "${zv_name}")
  add_test("${zv_name}" "${zv_exe}" "--gtest_filter=${zv_filter}")
  set_tests_properties("${zv_name}" PROPERTIES WORKING_DIRECTORY "${zv_workdir}" ${zv_properties})
endforeach()
