#pragma once
// Objects named by the virtual paths that scenery packages export.
#include <cstdint>
#include <string>

#include "obj/obj_registry.h"

// The object a virtual path stands for, with one reference taken: the path
// is resolved through the scanned libraries (pick chooses among several
// exports) and the file loaded as a scenery object. Null when no library
// exports the path or the file cannot be loaded. Any thread, after the scan.
obj_mod_struct* build_obs_lib(std::string path, int pick, int32_t flags);
