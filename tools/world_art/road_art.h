#pragma once
// The default road network: a sheet of road surfaces (a two-lane road and
// a four-lane highway side by side, with their markings), a car sheet,
// cars, a truck and a power-line pylon, and the network definition that
// builds them, exported to the library as "lib/roads/roads.net".
#include <ostream>
#include <string>

namespace world_art {

inline constexpr const char* road_network_path = "lib/roads/roads.net";

// Road numbers of the default network as the scenery tiles name them.
inline constexpr int road_local = 100;      // two-lane road, draped, on banks or bridges where it climbs
inline constexpr int road_highway = 110;    // four-lane highway, the same
inline constexpr int road_powerline = 200;  // pylons and wires

// Writes "roads/" below the package and the library line for it.
bool write_road_art(const std::string& package, std::ostream& library);

}  // namespace world_art
