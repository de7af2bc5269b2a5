#pragma once
// The sea-level sphere of the local frame: the ground where no tile answers.
#include <algorithm>
#include <cmath>

#include "utl/geoid.h"
#include "utl/geoid_math.h"

// The frame's earth radius; the reference radius before a frame is set.
inline double yter_sphere_radius() { return geoid.radius > 0.0 ? geoid.radius : geoid_reference_radius; }

inline double yter_sphere_height(double x, double z)
{
  const double r = yter_sphere_radius();
  return std::sqrt(std::max(r * r - x * x - z * z, 0.0)) - r;
}
