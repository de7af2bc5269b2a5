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
// Positions are fractions of the tile's span from its west and south edges,
// times 4294967295.
struct facade_placement {
  std::uint16_t def_index;
  // Low 3 bits: values stored per point (2 u, v; 3 with a wall choice;
  // 4 curved; 6 curved with wall choices). High 13 bits: the floor code.
  std::uint16_t stride_floors = 0;
  std::vector<std::uint32_t> coords;  // per point: lon_frac, lat_frac, then the stride's extra values
};
inline constexpr std::uint32_t beach_closed_bit = 0x80000000u;
struct beach_placement {
  std::uint32_t def_closed;           // definition index; beach_closed_bit: the beach runs round the ring
  std::vector<std::uint32_t> coords;  // lon_frac, lat_frac pairs
  std::vector<std::uint8_t> kinds;    // one beach kind per point
  float centre_lon = 0.0f;            // degrees: the points' mean once the polygon ends
  float centre_lat = 0.0f;
};
