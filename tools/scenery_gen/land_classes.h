#pragma once
// The land covers of the generated tiles: the terrain definitions of the
// default terrain package (by their library paths) and the water terrain,
// and the rule that picks one for a piece of ground.
#include <array>
#include <string_view>

#include "height_field.h"

namespace scenery_gen {

enum land_class : int {
  lc_water,
  lc_grass,
  lc_grass_dry,
  lc_farmland,
  lc_forest,
  lc_rock_gray,
  lc_rock_slopes,
  lc_sand,
  lc_snow,
  lc_urban,
  lc_count
};

// Terrain definition names in class order: the tile's terrain table.
inline constexpr std::array<std::string_view, lc_count> land_class_names = {
    "terrain_Water",           "lib/terrain/grass.ter",        "lib/terrain/grass_dry.ter",
    "lib/terrain/farmland.ter", "lib/terrain/forest_floor.ter", "lib/terrain/rock_gray.ter",
    "lib/terrain/rock_slopes.ter", "lib/terrain/sand.ter",      "lib/terrain/snow.ter",
    "lib/terrain/urban.ter"};

// The cover of land ground from its sample (the mean of a triangle's
// corners), its slope (1 - the normal's up component) and whether it
// touches water.
land_class choose_land_class(const ground_sample& g, double slope, bool shore);

}  // namespace scenery_gen
