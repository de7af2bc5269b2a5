#include "tiles/ren_water_planes.h"

#include <algorithm>
#include <cmath>

#include "utl/geoid.h"

static constexpr int water_plane_depth = 7;

// Height above the planet sphere, whose centre lies at (0, -R, 0) in a
// frame whose y axis points up; extended precision keeps the difference of
// two planet-sized numbers exact enough.
static float height_above_sphere(const float* p, double radius)
{
  const long double r = radius, x = p[0], y = p[1], z = p[2];
  return static_cast<float>(std::sqrt(x * x + (r + y) * (r + y) + z * z) - r);
}

water_plane_struct::water_plane_struct(const float tri[9], const UTL_geoid& frame)
    : cx(tri[0]), cy(tri[1]), cz(tri[2]), radius(0.0f)
{
  // A growing sphere: each corner outside it moves the centre toward the
  // corner just enough to take it in.
  for (int i = 0; i < 3; ++i) {
    const float* p = tri + 3 * i;
    const float dx = p[0] - cx, dy = p[1] - cy, dz = p[2] - cz;
    const float d2 = dx * dx + dy * dy + dz * dz;
    if (!(d2 > radius * radius)) continue;
    const float d = std::sqrt(d2);
    const float grown = (radius + d) * 0.5f;
    const float k = (d - grown) / d;
    radius = grown;
    cx += dx * k;
    cy += dy * k;
    cz += dz * k;
  }
  height = std::min({height_above_sphere(tri, frame.radius), height_above_sphere(tri + 3, frame.radius),
                     height_above_sphere(tri + 6, frame.radius)});
}

water_plane_struct* REN_add_water_plane(REN_quadtree<water_plane_traits>& tree, const float tri[9],
                                        const UTL_geoid& frame)
{
  auto* plane = new water_plane_struct(tri, frame);
  tree.insert(plane, water_plane_depth, nullptr);
  return plane;
}
