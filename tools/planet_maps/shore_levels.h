#pragma once
// The shoreline level (0 sea, 1 land, 2 lake, ...) at every texel of a globe.
#include <cstdint>

#include "globe_grid.h"
#include "shoreline_bins.h"

namespace planet_maps {

globe_grid<std::uint8_t> rasterise_levels(const shoreline_bins& shores, int width, int height);

inline bool is_water(int level) { return level % 2 == 0; }

}  // namespace planet_maps
