#pragma once
// Reading one binary scenery tile of one scenery package into a tile.
#include <string>

struct REN_degree;

// Reads the binary tile whose south-west corner is (lat, lon) from the
// scenery package folder `package` (with its trailing separator) into tile.
// 0: no tile file in this package; 1: the file failed to read; 2: a base
// tile was read; 3: an overlay was added (later packages are read too).
int read_DSF_file(int lat, int lon, REN_degree* tile, const std::string& package);
