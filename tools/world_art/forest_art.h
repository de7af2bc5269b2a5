#pragma once
// The default forest: a sheet of four tree pictures (pine, fir, oak,
// birch; trunk and crown on a clear background) and the forest definition
// that grows them, exported to the library as "lib/vegetation/mixed_forest.for".
#include <ostream>
#include <string>

namespace world_art {

inline constexpr const char* forest_path = "lib/vegetation/mixed_forest.for";

// Writes "forests/trees.png" and "forests/mixed_forest.for" below the
// package and the library line for them.
bool write_forest_art(const std::string& package, std::ostream& library);

}  // namespace world_art
