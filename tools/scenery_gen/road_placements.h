#pragma once
// A road network east of the default airport: a grid of two-lane roads
// joined at crossings, a curving four-lane highway through it and a power
// line on pylons, in the default network definition.
#include "dsf/dsf_writer.h"

namespace scenery_gen {

// Adds the network definition, a 32-bit point pool (longitude, latitude,
// level, junction number) and the chains when the tile at (lat, lon) holds
// the network; returns the number of chains.
int add_road_network(dsf_tile_desc& d, int lat, int lon);

}  // namespace scenery_gen
