#pragma once
// The pictures of the shared world textures, chosen by their path below the
// bitmaps folder: flat runway art, overlays, maps, sea and sky.
#include <string>

#include "png_write.h"

namespace world_art {

rgba_picture draw_world_picture(const std::string& path);

}  // namespace world_art
