#pragma once
// The radius a body's points are drawn and held within. A body whose file
// gives no radius (0) would have every point pulled onto its centreline,
// so its own largest extent stands in for it.
#include <algorithm>
#include <cmath>

#include "veh/veh_part.h"

inline float HWR_body_radius(const veh_part_class& b)
{
  if (b.part_rad > 0.0f) return b.part_rad;
  float extent = 0.0f;
  for (int s = 0; s < std::min(b.s_dim, part_sections); ++s)
    for (int r = 0; r < std::min(b.r_dim, part_points); ++r)
      extent = std::max({extent, std::fabs(b.geo_xyz[s][r][0]), std::fabs(b.geo_xyz[s][r][1])});
  return std::max(extent, 0.01f);
}
