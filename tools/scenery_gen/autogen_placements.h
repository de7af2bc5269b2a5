#pragma once
// Town greenery: one autogen point of garden and street trees on each
// urban cell of the mesh near the default airport.
#include "dsf/dsf_writer.h"
#include "tile_mesh.h"

namespace scenery_gen {

// Adds the point definition, a pool of (longitude, latitude, heading) and
// one object command per urban cell; returns the number of points.
int add_autogen_points(dsf_tile_desc& d, const tile_mesh& mesh);

}  // namespace scenery_gen
