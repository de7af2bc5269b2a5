#pragma once
// Tiles placed in a 3 x 3 degree region with its south-west corner at
// 44 N 9 E, on the reference planet, and conversions between tile frames.
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

inline UTL_geoid test_region_frame()
{
  UTL_geoid g;
  g.radius = geoid_reference_radius;
  g.width = 3;
  g.height = 3;
  g.exec_shift(9, 44, scenery_shift_explicit);
  return g;
}

struct vec3f {
  float x, y, z;
};

inline vec3f apply(const double m[16], vec3f p)
{
  const double x = p.x, y = p.y, z = p.z;
  return {static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]),
          static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]),
          static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14])};
}

// A point of one tile's frame in another tile's frame, through the region.
inline vec3f between(const REN_degree& from, const REN_degree& to, vec3f p)
{
  return apply(to.region_to_tile, apply(from.tile_to_region, p));
}
