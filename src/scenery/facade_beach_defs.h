#pragma once
// Facade and beach definitions as far as a tile's queues read them; their
// readers and builders come with the facade and beach builders.
#include <cstdint>
#include <vector>

#include "render/ren_std_shader_block.h"
#include "shaders/std_shader.h"

struct REN_facade {
  int has_roof = 0;  // set by "SHADER_ROOF"
  OGL_std_shader wall_shader;
  OGL_std_shader roof_shader;
};

struct BeachDef_t {
  REN_multi_shader shader;
};

// Placements the tile reader files into the tile's cells for the builders.
struct facade_placement {
  std::uint16_t def_index;
  std::vector<std::uint32_t> coords;  // lon_frac, lat_frac pairs
};
struct beach_placement {
  std::uint16_t def_index;
  std::vector<std::uint32_t> coords;
};
