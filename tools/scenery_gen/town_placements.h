#pragma once
// The town around the default airport and its beaches: facade buildings
// (houses, shops, office blocks near the centre) in blocks on the urban
// land near the airport, clear of the airfield, and sand beaches along the
// coast cells near it.
#include "dsf/dsf_writer.h"
#include "tile_mesh.h"

namespace scenery_gen {

inline constexpr double town_centre_lat = 47.4490, town_centre_lon = -122.3093;
// Urban cells within this many degrees of the centre get buildings;
// office blocks stand within the inner reach.
inline constexpr double town_reach_deg = 0.1;
inline constexpr double town_inner_deg = 0.035;
// The airfield's box, half sizes in degrees: no building inside it.
inline constexpr double airfield_half_lat = 0.032, airfield_half_lon = 0.02;
// Coast within this reach of the centre gets beaches.
inline constexpr double beach_reach_deg = 0.25;

// Adds the three facade definitions and one polygon per building; returns
// the number of buildings.
int add_town_polygons(dsf_tile_desc& d, const tile_mesh& mesh);
// Streets along the urban cells' edges: rows of house lots start this
// many metres in from the cell edge.
inline constexpr double street_kerb_m = 4.0;
// Adds the street-row string definition and one closed ring per urban
// cell of the town; returns the number of rings.
int add_street_rows(dsf_tile_desc& d, const tile_mesh& mesh);
// Adds the beach definition and one open chain per run of coast edges;
// returns the number of chains.
int add_beach_polygons(dsf_tile_desc& d, const tile_mesh& mesh);

}  // namespace scenery_gen
