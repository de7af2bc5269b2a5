#pragma once
// A facade's floor code for a building height and back, the footprint
// lifted onto the terrain or a flat base, and the heading rules the
// facade builders compare sides with.
#include <vector>

#include "dsf/geometry_3d.h"

struct REN_facade;
struct REN_degree;

// Scrapers first ((index + 1) * 256 + steps), then the nearest floor
// (version 1000) or the row count (version 800).
int REN_floors_for_facade(const REN_facade& facade, float height);
float REN_height_for_facade(const REN_facade& facade, int floor_code);

struct pgon_inserter {
  Polygon3& out;
  void operator()(float x, float y, float z) const { out.push_back({x, y, z}); }
};
struct vec_inserter {
  std::vector<float>& out;
  void operator()(float x, float y, float z) const { out.insert(out.end(), {x, y, z}); }
};

// plane: the unit up at the reference and the offset through it. wide:
// points carry a control point after every vertex, which is skipped. flat:
// heights from the plane, else from the terrain under each point.
void calc_facade_base_points(const std::vector<float>& points, const float reference[3], int wide, float plane[4],
                             REN_degree* tile, int terrain, bool flat, std::vector<float>& xyz);
template <class Sink>
void calc_facade_base(const std::vector<float>& points, const float reference[3], int wide, Sink sink, float plane[4],
                      REN_degree* tile, int terrain, bool flat)
{
  std::vector<float> xyz;
  calc_facade_base_points(points, reference, wide, plane, tile, terrain, flat, xyz);
  for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) sink(xyz[i], xyz[i + 1], xyz[i + 2]);
}

// low == high admits every heading; low > high wraps through north.
bool in_heading_range(float heading, float low, float high);
// Heading of c -> d minus that of a -> b, in 0 .. 360 degrees.
float approx_heading(const float a[3], const float b[3], const float c[3], const float d[3]);
// atan2(x, -z) in degrees, for a horizontal direction.
float facade_heading_of(float dx, float dz);
float facade_wrap_360(float h);
