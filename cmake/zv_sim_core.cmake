# Tests, benchmarks and fuzz targets link the shared code and the simulator's
# hooks as one shared library, zv_sim_core: with the sanitizers each static
# copy weighs 100 MB or more, and a hundred of them filled the CI machine's
# disk. The programs and tools keep their static link. A symbol the library
# leaves undefined fails the link of each executable that loads it (with
# clang, the sanitizer runtimes come with the executables).
get_property(module_objects GLOBAL PROPERTY ZV_MODULE_OBJECTS)
set(core_objects $<TARGET_OBJECTS:zv_sim_hooks>)
foreach(o IN LISTS module_objects)
  list(APPEND core_objects $<TARGET_OBJECTS:${o}>)
endforeach()
add_library(zv_sim_core SHARED ${core_objects})
target_link_libraries(zv_sim_core PUBLIC $<TARGET_PROPERTY:zv_common,INTERFACE_LINK_LIBRARIES>)
target_include_directories(zv_sim_core PUBLIC $<TARGET_PROPERTY:zv_common,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(zv_sim_core zv_common)
