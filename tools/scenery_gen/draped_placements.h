#pragma once
// A draped concrete pad just north of the default airport's terminal apron, laid
// as a draped polygon with its texture turned to the ramp's heading.
#include "dsf/dsf_writer.h"
#include "tile_mesh.h"

namespace scenery_gen {

inline constexpr double pad_lat_south = 47.4556, pad_lat_north = 47.4562;
inline constexpr double pad_lon_west = -122.3038, pad_lon_east = -122.3026;
inline constexpr std::uint16_t pad_heading = 90;

// Adds the pad's definition, pool and polygon when the tile holds it;
// returns the number of polygons.
int add_draped_polygons(dsf_tile_desc& d, const tile_mesh& mesh);

}  // namespace scenery_gen
