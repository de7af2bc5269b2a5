#pragma once
// The Earth's colour and normal maps over the whole globe, from its
// shoreline levels: sea darkening with distance from the coast, land
// coloured by latitude and distance from the sea, ice caps, and a relief
// that rises inland and falls away offshore.
#include <cstdint>

#include "globe_grid.h"
#include "png_write.h"

namespace planet_maps {

struct earth_maps {
  rgba_picture colour;
  rgba_picture normal;  // tangent space: red east, green north, blue up
};

earth_maps make_earth_maps(const globe_grid<std::uint8_t>& levels);

}  // namespace planet_maps
