#pragma once
// The road sections of an older-format tile: one road network of the tile,
// its points draped on the tile's terrain grid, with shape points where a
// segment crosses the grid (or, for long straight lines, every 500 m).
#include <vector>

#include "dsf/env_format.h"

struct REN_degree;

// Height of (x, z) on the terrain grid of env_work(), starting the search
// at cell (col, row), which becomes the cell found.
float env_mesh_height(float x, float z, int& col, int& row);

// Appends the tile's network (grid, definition, car record) and fills the
// grid from the sections.
void env_build_roads(REN_degree& tile, const env_tail& tail);
// After the terrain: the network's definitions and its junction cells.
void env_finish_roads(REN_degree& tile);
