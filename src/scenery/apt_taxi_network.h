#pragma once
// A taxi network for an airport whose data has no taxi routes, built from
// its pavement: the pavement drawn into a coverage raster (main thread),
// then thinned to centrelines, joined with the runway centrelines and hot
// zones, cut at every crossing and cleaned into ATC's half-edge network.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/segment_2d.h"
#include "utl/geoid.h"

class ATCNetwork;
struct ATCNetwork_node;
struct vec_rwy_struct;

// What the drawing step hands to the building step.
struct REN_stuff_for_apt_layout_t {
  std::int32_t apt_index = -1;
  std::int32_t raster_width = 0;
  std::int32_t raster_height = 0;
  // Two spare rows before row 0 and two after the last row, so that the
  // thinning may read one row outside the raster.
  std::vector<std::uint8_t> raster_storage;
  std::uint8_t* raster = nullptr;  // row 0 (south) of raster_storage
  UTL_geoid frame;                 // re-centred on the airport's first runway
  float raster_bounds[4] = {};     // west, south, east, north in metres of frame
};

// What each segment carries through the sweep line.
struct line_info_t {
  std::int32_t kind = 0;  // line_runway, line_hot_zone or line_skeleton
  float width = 0.0f;     // runway width in metres, or the skeleton's erosion depth in pixels
  vec_rwy_struct* runway = nullptr;
};

inline constexpr std::int32_t line_runway = 0;
inline constexpr std::int32_t line_hot_zone = 2;
inline constexpr std::int32_t line_skeleton = 3;

struct lesser_y_then_x {
  bool operator()(const Point2& a, const Point2& b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

// Turns each cut piece into a two-way edge; equal end points share a node.
struct visit_into_network {
  ATCNetwork& network;
  std::map<Point2, ATCNetwork_node*, lesser_y_then_x> nodes;
  void operator()(const std::pair<Segment2, line_info_t>& piece);
};

// Fills stuff for airport apt: frame, raster and its bounds. Main thread.
void REN_prep_stuff_for_apt_layout_MTO(int apt, REN_stuff_for_apt_layout_t& stuff);

// Adds the network built from stuff (whose raster it consumes) to network;
// false when a runway could not be joined to it, the network then left
// merged but not simplified.
bool REN_make_airport_layout(REN_stuff_for_apt_layout_t& stuff, ATCNetwork& network);
