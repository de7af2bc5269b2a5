#pragma once
// The object list of an older-format tile: legacy library objects and the
// package's custom objects, placed as the tile's object placements.
#include <string>
#include <vector>

#include "dsf/env_format.h"

struct REN_degree;

// The library path of a legacy object type and value; null for a type that
// places nothing or a custom object (type 8).
const char* env_legacy_object_path(std::int32_t type, float value);

void env_place_objects(REN_degree& tile, const std::string& package, const std::vector<env_object_rec>& objects);
