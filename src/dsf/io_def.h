#pragma once
// The default tile: sea-level water for a cell no scenery package fills.

struct REN_degree;

// Fills tile, whose south-west corner is (lat, lon), with the default tile.
void make_DEF_file(int lat, int lon, REN_degree* tile);
