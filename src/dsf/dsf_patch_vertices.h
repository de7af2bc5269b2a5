#pragma once
// One vertex of a terrain patch: pass 0 notes whether its position is last
// used by water; pass 1 places it in the tile's frame (raster elevation and
// normal when the tile has rasters), flattens it under airports, matches it
// with the neighbours on the tile's border and appends its floats.
#include <cstdint>

void DSF_AddPatchVertex(double* planes, void* ref);

// The 64-bit tile position key of (lon, lat) over the file's bounds.
std::uint64_t DSF_position_key(double lon, double lat, double west, double south, double east, double north);

// Edge code of a vertex for REN_degree::handle_edge; -1 when it lies on no
// border of the tile whose south-west corner is (tile_lon, tile_lat).
int DSF_edge_code(double lon, double lat, int tile_lon, int tile_lat);
