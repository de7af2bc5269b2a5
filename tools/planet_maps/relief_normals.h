#pragma once
// A tangent-space normal map (red east, green north, blue up, each mapped
// from -1..1 to 0..255) from heights in metres on an equirectangular globe;
// texels at height 0 or below are water and face straight up.
#include "globe_grid.h"
#include "png_write.h"

namespace planet_maps {

rgba_picture relief_normals(const globe_grid<float>& metres);

}  // namespace planet_maps
