#pragma once
// The land under the two great ice sheets, Greenland and Antarctica: the
// whole landmass around a point known to lie on each, so the ice ends at
// the coast rather than at a line of latitude or longitude.
#include <cstdint>

#include "globe_grid.h"

namespace planet_maps {

// 1 on ice-sheet land, 0 elsewhere, from the shoreline levels.
globe_grid<std::uint8_t> ice_sheet_land(const globe_grid<std::uint8_t>& levels);

}  // namespace planet_maps
