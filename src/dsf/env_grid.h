#pragma once
// The working grids of an older-format tile load: one vertex grid of the
// largest (Earth) size, indexed [column][row], decoded from the file and
// walked by the texture, patch and road passes. Process-wide, which is
// safe because tiles are read one at a time.
#include <cstdint>
#include <string>

#include "dsf/env_format.h"

class TEX_obj;
struct REN_degree;

struct env_grids {
  int imax = 0, jmax = 0;
  float plane_xyz7[env_max_cols][env_max_rows][3];
  float plane_nrm7[env_max_cols][env_max_rows][3];
  std::uint16_t land_use7[env_max_cols][env_max_rows];
  std::uint8_t ter_body_id7[env_max_cols][env_max_rows];
  // Per layer, per corner c0..c3 of the vertex's quad: s, t.
  float color_st7[env_max_cols][env_max_rows][4][8];
  float alpha_st7[env_max_cols][env_max_rows][4][8];
  TEX_obj* plane_tex_ref7[env_max_cols][env_max_rows][4];
  TEX_obj* plane_bor_ref7[env_max_cols][env_max_rows][4];
  float left_key[env_max_rows], right_key[env_max_rows];
  float bottom_key[env_max_cols], top_key[env_max_cols];
};

env_grids& env_work();

// The decoded terrain word of one vertex.
struct env_terrain_word {
  std::uint8_t body_id;
  std::uint16_t land_use;
  int rotation;       // 0: no custom placement
  float st[4][2];     // custom layer-0 coordinates at c0..c3 (rotation > 0)
};
env_terrain_word env_decode_terrain(std::int32_t t);

// Reads the planet's vertex grid into env_work() in the tile's frame, then
// repairs folds and rewrites land uses. false, with *why set, when a vertex
// lies more than 0.001 degree outside the tile.
bool env_read_grid(env_cursor& in, REN_degree& tile, int planet, std::string* why);

// One pass over the grid: normals, then tile-edge matching of border
// vertices, then the per-vertex step (the texture assignment).
void env_normals_and_edges(REN_degree& tile, void (*per_vertex)(int i, int j, void* ctx), void* ctx);
