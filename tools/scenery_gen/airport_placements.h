#pragma once
// The buildings and vehicles placed at the default airport: terminal,
// control tower, hangars and a fuel truck on the terminal side east of
// runway 16L/34R, named by the airport objects package's library paths.
#include <vector>

#include "dsf/dsf_writer.h"

namespace scenery_gen {

struct placed_object {
  const char* library_path;
  double lat, lon;
  float heading;  // degrees true; the object's front (-z) faces this way
};

const std::vector<placed_object>& default_airport_objects();

// Adds the placed objects that stand in the tile at (lat, lon): their
// definitions, a point pool of (longitude, latitude, heading) and one
// object command each, so the tile reader sets them on the ground.
void add_placed_objects(dsf_tile_desc& d, int lat, int lon);

}  // namespace scenery_gen
