#pragma once
// Library objects for one scenery tile.
#include <cstdint>
#include <string>
#include <vector>

struct obj_mod_struct;

// Every file the libraries export for the virtual path at the one-degree
// cell (lon, lat), loaded in the order listed: objs is emptied, then holds
// each object that loaded, one reference per entry. Returns how many it
// holds; 0 for a path no library knows.
int build_obs_lib_region(int lon, int lat, const std::string& path, std::vector<obj_mod_struct*>& objs,
                         int32_t flags);
