#pragma once
// Library objects for one scenery tile.
#include <string>
#include <vector>

struct obj_mod_struct;

// Appends to objs every variant of the library object at path that
// applies to the tile at (lon, lat), each with one reference; objs stays
// as it was when none loads. Regional variants are not told apart yet:
// the first export that loads is the one variant.
void build_obs_lib_region(int lon, int lat, const std::string& path, std::vector<obj_mod_struct*>& objs,
                          int flags);
