#pragma once
// The radio navaid objects (beacon masts, VOR, localizer, glide slope,
// marker beacons) that scenery tiles place at every navaid.
#include <ostream>
#include <string>

namespace world_art {

// The library paths of the navaid objects, in a fixed order.
const char* const* navaid_object_paths();
int navaid_object_count();

// Writes the objects under package/objects/ and their export lines to the
// package's library file; false with a message on stderr on failure.
bool write_navaid_objects(const std::string& package, std::ostream& library);

}  // namespace world_art
