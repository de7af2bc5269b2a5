#pragma once
// Turns a byte raster of filled areas into a network of line segments in
// longitude and latitude: repaint, thin to a skeleton by erosion, trace the
// skeleton into chains between nodes, simplify and convert each chain.
//
// The raster is width x height bytes, row-major; 0 is empty, anything else
// set. Its two outermost rows and columns must be empty: none of these
// operations checks the raster's bounds.
#include <cstdint>
#include <utility>
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/segment_2d.h"

struct UTL_geoid;

// Each segment runs (longitude, latitude) to (longitude, latitude) in
// degrees, with the smallest raster value along its chain.
using UTL_raster_network = std::vector<std::pair<Segment2, std::int32_t>>;

// Every set pixel becomes value; empty pixels stay empty.
void UTL_set_paint_to(int width, int height, std::uint8_t* raster, std::uint8_t value);

// Erodes the raster in place and appends the index of every pixel it keeps
// to skeleton. Eroding a pixel raises the values of its set neighbours, so
// the survivors carry a depth.
void UTL_erode_buffer(int width, int height, std::uint8_t* raster,
                      std::vector<std::int32_t>& skeleton);

// Traces the eroded raster from the nodes in skeleton and appends the
// simplified chains to network. Columns span local x from b0 to b2, rows the
// northing (negated local z) from b1 to b3; y is the plane's local height.
void UTL_build_network(const std::vector<std::int32_t>& skeleton, int width, int height,
                       const std::uint8_t* raster, float b0, float b1, float b2, float b3,
                       const UTL_geoid& frame, float y, UTL_raster_network& network);

// Longitude and latitude in degrees of the local point (p.x, y, p.y), as
// (x, y) = (longitude, latitude); longitude in [-180, 180].
Point2 xyz_to_lle(const Point2& p, const UTL_geoid& frame, float y);
