#pragma once
// The eight shared airport objects (beacons, buoy, windsocks) that the
// airport scenery places, found through the scenery libraries.
#include <string>
#include <vector>

#include "shell/shell_records.h"

struct world_object_load {
  obj_mod_struct* ren_record::*handle;
  std::string path;  // a virtual library path
};

// The objects in load order, each with its handle in ren. The art
// generator writes a file for every path.
const std::vector<world_object_load>& world_objects();

