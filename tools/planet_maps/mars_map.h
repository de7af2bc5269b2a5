#pragma once
// Mars over the whole globe, made up: ochre plains, dark albedo regions
// mostly in the southern uplands, scattered craters and two polar caps.
#include "png_write.h"

namespace planet_maps {

rgba_picture make_mars_map(int width, int height);

}  // namespace planet_maps
