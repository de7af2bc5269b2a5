/*
 * Turns fields of view in degrees into a matching vertical angle and frustum edges, working with
 * tangents of half angles.
 */
#include "world/world_scene_frustum.h"

#include <cmath>

namespace {
constexpr double deg_to_rad = 0.017453294;
constexpr double rad_to_deg = 57.295776;
constexpr double pi_float = 3.1415927;
}  // namespace

double world_vertical_fov(double h_fov, int width, int height)
{
  if (width <= 0 || height <= 0) return h_fov;
  return 2.0 * std::atan(std::tan(0.5 * h_fov * deg_to_rad) * height / width) * rad_to_deg;
}

world_frustum_extents world_frustum_for(double h_fov, double v_fov, double centre_y, int height)
{
  const double t_h = std::tan(h_fov * pi_float / 360.0);
  const double t_v = std::tan(v_fov * pi_float / 360.0);
  const double h = height > 0 ? height : 1;
  // With t_v = 0.5, a height of 800 and a centre at 600, bottom is -0.75 and top is 0.25.
  return {static_cast<float>(-t_h), static_cast<float>(t_h), static_cast<float>(2.0 * (0.0 - centre_y) / h * t_v),
          static_cast<float>(2.0 * (h - centre_y) / h * t_v)};
}
