#pragma once
// After a successful read: the tile takes the file's box, its patches go
// into their layers' quadtrees, its physical triangles into the terrain
// ground-height grid and its water triangles into the water-plane tree.
struct DSF_LoadState;
struct REN_degree;

// Box, heights, quadtree keys, bucket grids, patches, ground triangles and
// water planes.
void DSF_FileIntoTile(DSF_LoadState* state);
// The file's exclusion zones join the tile's, and the placement lists the
// tile keeps for its life are shrunk to fit.
void DSF_HandOverToTile(DSF_LoadState* state);

// Sets the box of the tile's three ground-height grids, except of those
// that already hold triangles.
void DSF_reset_ground_grids(REN_degree* tile, float x0, float y0, float z0, float x1, float y1, float z1);

// Depth limit of the quadtrees and levels of the ground-height grids.
inline constexpr int dsf_quadtree_depth = 7;
inline constexpr int dsf_ytest_levels = 10;
// Priority of terrain triangles in the ground-height grid.
inline constexpr int dsf_terrain_priority = 5;
