#pragma once
// Forests on the forest land class around the default airport: one
// rectangle per run of forest cells along a grid row, so the trees cover
// the same ground as the forest floor terrain.
#include "dsf/dsf_writer.h"
#include "tile_mesh.h"

namespace scenery_gen {

// Cells whose centre lies within this many degrees of the airport's
// reference point get trees.
inline constexpr double forest_reach_deg = 0.12;
inline constexpr double forest_centre_lat = 47.4490, forest_centre_lon = -122.3093;
// Polygon parameter: full density (255 of 255), area fill.
inline constexpr std::uint16_t forest_param = 255;

// Adds the forest definition, a (longitude, latitude) pool and one
// polygon per run; returns the number of polygons.
int add_forest_polygons(dsf_tile_desc& d, const tile_mesh& mesh);

}  // namespace scenery_gen
