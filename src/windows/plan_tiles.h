#pragma once
// The planet's ten-degree tile block around the local scenery region: which
// tiles it holds, what their image files are called, which part of a
// hemisphere image a tile without its own image shows, and when the block
// must be rebuilt. No GL here.
#include <string>

inline constexpr int plan_tex_west = 996;  // hemisphere images, longitudes -180..0
inline constexpr int plan_tex_east = 997;  // and 0..180
inline constexpr int plan_nrm_west = 998;  // their normal maps (Earth only)
inline constexpr int plan_nrm_east = 999;
inline constexpr int plan_block_side = 3;  // tiles per side of the block
inline constexpr int plan_tile_deg = 10;
inline constexpr int plan_planet_earth = 0;
inline constexpr int plan_planet_mars = 1;

// The image of the tile whose south-west corner is at longitude index L
// (longitude + 180) and latitude index B (latitude + 90): "+40-080.png",
// or "+40-080-nrm.png" for its normal map.
std::string plan_tile_name(int L, int B, bool normal_map);

// Longitude and latitude indices of the centre tile for the region's
// truncated west and south edges.
int plan_lon_index(int west);
int plan_lat_index(int south);

// Tile (i, j) of the block around the centre tile, i west to east and j
// south to north: longitudes wrap round the antimeridian, latitudes repeat
// the polar row.
int plan_block_lon(int lon_index, int i);
int plan_block_lat(int lat_index, int j);

// The texture rectangle (s west, t south, s east, t north) of tile (L, B)
// drawn with texture slot tex: its own image whole, or its part of a
// hemisphere image.
void plan_tile_tex_rect(int L, int B, int tex, float out[4]);

// Mesh subdivisions per side from a step tunable: the stored value
// truncated, held between 0 and a count whose vertex and index bytes
// still fit the display list's 32-bit sizes.
inline constexpr int plan_max_steps = 4096;
int plan_steps(float tunable);

// What the last call saw; -1 at first, so the first call builds everything.
struct plan_seen {
  int planet = -1;
  int draw_planet = -1;
  int lat_deg = -1;
  int lon_deg = -1;
  int lat_reg = -1;
  int lon_reg = -1;
};

struct plan_changes {
  bool new_tiles = false;  // the tile textures must be replaced
  bool moved = false;      // the meshes must be rebuilt
};

// Compares this call's region, option and planet with what was seen, and
// stores them; force (the reset tunable) marks everything changed.
plan_changes plan_compare(plan_seen& seen, int west, int south, int draw_planet, int planet, bool force);
