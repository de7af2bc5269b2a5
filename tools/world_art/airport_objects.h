#pragma once
// The shared airport objects (beacons, buoy, windsocks) as small text
// objects, and the library file of the package that exports them with
// the navaid objects and the airport buildings.
#include <string>

namespace world_art {

// Writes the objects under package/objects/ and package/library.txt;
// false with a message on stderr when a file cannot be written.
bool write_airport_objects(const std::string& package);

}  // namespace world_art
