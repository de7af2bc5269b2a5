#pragma once
// The default town and coast: wall and roof sheets for three kinds of
// building (house, office block, shop) with their facade definitions, and a
// sand sheet with the beach definition, exported to the library.
#include <ostream>
#include <string>

namespace world_art {

inline constexpr const char* house_facade_path = "lib/buildings/house.fac";
inline constexpr const char* office_facade_path = "lib/buildings/office.fac";
inline constexpr const char* shop_facade_path = "lib/buildings/shop.fac";
// Walls and roof on one sheet, for the street rows' autogen.
inline constexpr const char* terrace_facade_path = "lib/buildings/terrace.fac";
inline constexpr const char* beach_path = "lib/beaches/sand.bch";

// Writes "facades/" and "beaches/" below the package and their library lines.
bool write_facade_art(const std::string& package, std::ostream& library);

}  // namespace world_art
