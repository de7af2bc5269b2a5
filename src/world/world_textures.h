#pragma once
// The shared world textures start-up loads into numbered slots: runway and
// taxiway art, fire and overlays, maps, the animated sea and sky pictures.
// Other subsystems bind them by slot number; the art generator draws a
// picture for every path.
#include <string>
#include <vector>

#include "tex/tex_load_modes.h"

struct world_texture_load {
  int slot;
  std::string path;  // below the bitmaps folder
  tex_fail_mode fail;
  int flags;
  tex_load_time time;
};

// The power-line texture, loaded before the preferences are read.
const world_texture_load& world_first_texture();
// Every other shared texture, in load order.
const std::vector<world_texture_load>& world_textures();
