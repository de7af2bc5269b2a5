#pragma once
// The objects of the ship table: carrier, frigate, sail boat, balloons, oil
// rig and platform, under their library paths.
#include <fstream>
#include <string>

namespace world_art {

bool write_ship_objects(const std::string& package, std::ofstream& library);

}  // namespace world_art
