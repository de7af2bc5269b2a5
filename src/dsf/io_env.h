#pragma once
// Reading one tile of the older scenery format into a tile.
#include <string>

struct REN_degree;

// Reads the older-format tile whose south-west corner is (lat, lon) from the
// scenery package folder `package` into tile: 0 when the package has none,
// 2 when the tile is complete.
int read_ENV_file(int lat, int lon, REN_degree* tile, const std::string& package);
