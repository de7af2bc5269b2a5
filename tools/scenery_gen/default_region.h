#pragma once
// The tiles of the default scenery package and where they go.
#include <string>
#include <utility>
#include <vector>

namespace scenery_gen {

// The package folder, relative to the install folder.
inline const std::string default_package = "Resources/default scenery/default dsf/";
// The scenery-file map, relative to the install folder.
inline const std::string scenery_map_path = "Resources/dsf_files";
// The default airport's tile and its eight neighbours.
inline constexpr int centre_lat = 47;
inline constexpr int centre_lon = -123;

// (latitude, longitude) of each tile's south-west corner.
std::vector<std::pair<int, int>> default_tiles();

}  // namespace scenery_gen
