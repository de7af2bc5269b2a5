#pragma once
// The ground textures of the default terrain: grass, fields, rock, sand,
// snow, town blocks, forest floor and water, with their normal, night and
// detail maps. Each picture is tileable and made from a fixed seed, so
// every build draws the same files.
#include <string>
#include <vector>

#include "png_write.h"

namespace terrain_art {

struct picture_job {
  std::string file;  // relative to the package folder
  rgba_picture (*draw)();
};

// Every picture the default terrain package names.
const std::vector<picture_job>& pictures();

}  // namespace terrain_art
