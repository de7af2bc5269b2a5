# Modules of src/ are compiled as object libraries, one per folder, and
# joined into the one static library zv_common: the shared modules call
# into each other both ways (global singletons), so they share one link
# target rather than hiding the cycles behind link order.
define_property(GLOBAL PROPERTY ZV_MODULE_OBJECTS
  BRIEF_DOCS "object libraries that make up zv_common"
  FULL_DOCS "object libraries that make up zv_common")

function(zv_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(zv_${name} OBJECT ${sources})
  target_include_directories(zv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zv_${name} PUBLIC ${ARGN})
  zv_precompiled_headers(zv_${name} modules ${ZV_PCH_STD})
  # The tests spend most of their time in the shared code: optimised, it
  # runs them in about half the CPU under the sanitizers, while the tests'
  # own code, compiled once and run little, stays quick to compile.
  if(ZV_OPTIMISE_SHARED)
    target_compile_options(zv_${name} PRIVATE -O1)
  endif()
  # Edge counters alone guide the fuzz targets built beside the tests: they
  # cost the tests some 4 % where the fuzz build's full instrumentation (the
  # comparisons traced too) cost them 60 to 90 %, and they spare a second
  # compile of the whole shared code.
  if(ZV_FUZZ_WITH_TESTS)
    target_compile_options(zv_${name} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZV_MODULE_OBJECTS zv_${name})
endfunction()
