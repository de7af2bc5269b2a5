#pragma once
// Loading every object variant that a name stands for.
#include <cstdint>
#include <string>
#include <vector>

struct obj_mod_struct;
class REN_resource_mgr;

// The objects one call appended: [start, end) of the caller's array.
struct asset_range {
  int16_t start = 0;
  int16_t end = 0;
};

// Largest object array an asset_range can address.
inline constexpr size_t asset_range_max_objects = 32767;

// Loads every candidate of the name (library exports for the cell, then the
// file beside parent) and appends each loaded object to objects, after
// handing it to manager when one is given. Objects past what an
// asset_range can address are not loaded.
asset_range load_model_set(int lon, int lat, const std::string& name, const std::string& parent,
                           std::vector<obj_mod_struct*>& objects, REN_resource_mgr* manager);
