#pragma once
// A tile's mesh as a binary scenery tile: properties, the land classes it
// uses as its terrain table, one point pool of the grid, per block of the
// grid one physical terrain patch per land class, and the default
// airport's buildings where they stand in the tile.
#include <string>

#include "dsf/dsf_writer.h"
#include "tile_mesh.h"

namespace scenery_gen {

// Point pool planes: longitude, latitude, elevation, normal east, normal south.
inline constexpr int pool_planes = 5;
// Elevations are stored against the same range in every tile, so a height
// shared by two tiles is stored, and read back, identically in both.
inline constexpr float elevation_offset_m = -100.0f;
inline constexpr float elevation_scale_m = 4600.0f;
// Grid cells per side of one block; each block's patches are culled as one.
inline constexpr int block_cells = 51;
// Patch flag: the patch is solid ground for the ground-height queries.
inline constexpr unsigned char patch_physical = 1;

dsf_tile_desc describe_tile(const tile_mesh& mesh);

// "Earth nav data/+40-130/+47-123.dsf" for the tile at (lat, lon).
std::string tile_file_path(int lat, int lon);

}  // namespace scenery_gen
