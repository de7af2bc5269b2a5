#pragma once
// The scenery-file map of the resources folder: which one-degree cells of
// the planet a complete installation has a scenery tile for.
#include <cstdint>
#include <utility>
#include <vector>

namespace scenery_gen {

inline constexpr int scenery_map_version = 860;
inline constexpr int scenery_map_cells = 360 * 180;

// Byte index of a cell: 360 columns of 180 cells, column by longitude.
constexpr int scenery_map_index(int lat, int lon) { return (lon + 180) * 180 + (lat + 90); }

// The whole file: the common binary header, then one byte per cell, 1
// where a tile of `tiles` (latitude, longitude of their south-west
// corners) lies.
std::vector<std::uint8_t> scenery_map_file(const std::vector<std::pair<int, int>>& tiles);

}  // namespace scenery_gen
