#pragma once
// Objects named by the virtual paths that scenery packages export.
#include <cstdint>
#include <string>
#include <vector>

#include "obj/obj_registry.h"

// The object a virtual path stands for, with one reference taken: the path
// is resolved through the scanned libraries (pick chooses among several
// exports) and the file loaded as a scenery object. Null when no library
// exports the path or the file cannot be loaded. Any thread, after the scan.
obj_mod_struct* build_obs_lib(std::string path, int pick, int32_t flags);

// Every file any library exports for the virtual path, in every region,
// loaded in the order listed: objs is emptied, then holds each object that
// loaded, with one reference per entry. Returns how many it holds.
int build_obs_lib_multi(const std::string& path, std::vector<obj_mod_struct*>& objs, int32_t flags);
