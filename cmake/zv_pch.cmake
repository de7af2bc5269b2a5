# Precompiled standard headers. With the sanitizers on, parsing the standard
# library (and GoogleTest in the tests) is a third to a half of a file's
# compile time, and a fresh clone on a 2-core CI machine compiles some two
# thousand files. The targets of one group (the modules, the tests, the
# benchmarks) are compiled with the same flags, so the group's first target
# builds the header and the others reuse it. Only system headers go in: a
# change to our own headers must not rebuild everything.
set(ZV_PCH_STD
  <algorithm> <array> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <mutex> <set> <sstream>
  <string> <string_view> <unordered_map> <vector>)

# Gives <target> the precompiled headers of <group>: the first target of a
# group builds them, the rest reuse that build.
function(zv_precompiled_headers target group)
  get_property(owner GLOBAL PROPERTY ZV_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZV_PCH_OWNER_${group} ${target})
  endif()
endfunction()
