#pragma once
// The last step of an older-format tile load: the tile's bounds, one draw
// layer per terrain type with its patches of quads in the layer's culling
// tree, the terrain's ground-height triangles and the water planes.
#include <vector>

#include "dsf/env_layers.h"

struct REN_degree;

// Blocks of quads that become one patch each, by planet.
inline constexpr int env_block_cols[2] = {15, 16};
inline constexpr int env_block_rows[2] = {20, 16};

// Surface codes handed to the ground-height buckets.
inline constexpr int env_surface_water = 1;
inline constexpr int env_surface_land = 11;

// Builds from env_work() after its textures were assigned; water is the
// texture drawn as water.
void env_build_patches(REN_degree& tile, int planet, const std::vector<terrain_type>& order, TEX_obj* water);
