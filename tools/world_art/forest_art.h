#pragma once
// The default forest: a sheet of four tree pictures (pine, fir, oak,
// birch; trunk and crown on a clear background) and the forest definition
// that grows them, exported to the library as "lib/vegetation/mixed_forest.for".
#include <ostream>
#include <string>

namespace world_art {

inline constexpr const char* forest_path = "lib/vegetation/mixed_forest.for";
// Town greenery from the same sheet: an autogen point of garden trees and
// a row of street trees, exported as "lib/autogen/town_trees.agp".
inline constexpr const char* town_trees_path = "lib/autogen/town_trees.agp";
// Rows of houses along town streets, exported as "lib/autogen/street_houses.ags".
inline constexpr const char* street_houses_path = "lib/autogen/street_houses.ags";

// Writes "forests/trees.png", "forests/mixed_forest.for" and
// "forests/town_trees.agp", "forests/street_houses.ags" with its
// "forests/street_house.obj" below the package and the library lines for
// them.
bool write_forest_art(const std::string& package, std::ostream& library);

}  // namespace world_art
