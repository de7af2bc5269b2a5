#pragma once
// The airport buildings and vehicles (control tower, terminal, two
// hangars, fuel truck) as textured objects on the shared building sheet,
// in metres, their front (doors, airside) toward -z.
#include <ostream>
#include <string>

#include "textured_object.h"

namespace world_art {

textured_object control_tower();
textured_object terminal();
textured_object hangar_large();
textured_object hangar_small();
textured_object fuel_truck();

// Writes the objects and the sheet under package/objects/ and their
// export lines to the package's library file; false with a message on
// stderr on failure.
bool write_airport_buildings(const std::string& package, std::ostream& library);

}  // namespace world_art
