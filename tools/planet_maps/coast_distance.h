#pragma once
// How far each texel lies from the nearest texel of the other kind (land
// from water, water from land), in degrees of great circle, roughly.
#include <cstdint>

#include "globe_grid.h"

namespace planet_maps {

globe_grid<float> distance_to_other(const globe_grid<std::uint8_t>& wet);

}  // namespace planet_maps
