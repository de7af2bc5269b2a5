#pragma once
// The airport light library: one object per light slot in a slow and a
// fast set ("lib/airport/lights/slow/" and ".../fast/"), each holding the
// named lights of its fixture, and the six taxiway light strings of each
// set that repeat single fixtures along a chain.
#include <ostream>
#include <string>

namespace world_art {

bool write_airport_lights(const std::string& package, std::ostream& library);

}  // namespace world_art
