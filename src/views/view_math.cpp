/*
 * Holds the stateless angle arithmetic of the views; the callers keep the current values and pass
 * them back in each frame.
 */
#include "views/view_math.h"

#include <cmath>

namespace {
constexpr double deg_to_rad = 0.017453292519943295;
constexpr double snap_below = 0.01;
}  // namespace

view_vec view_rotate(double psi, double the, double phi, view_vec v)
{
  const double sp = std::sin(phi * deg_to_rad), cp = std::cos(phi * deg_to_rad);
  const double st = std::sin(the * deg_to_rad), ct = std::cos(the * deg_to_rad);
  const double sh = std::sin(psi * deg_to_rad), ch = std::cos(psi * deg_to_rad);
  // Roll is applied here before pitch and heading; another order gives a different direction.
  const double x1 = v.x * cp + v.y * sp, y1 = v.y * cp - v.x * sp;
  const double y2 = y1 * ct - v.z * st, z2 = y1 * st + v.z * ct;
  return {x1 * ch - z2 * sh, y2, z2 * ch + x1 * sh};
}

double view_smooth(double target, double current, double k)
{
  if (std::fabs(target - current) < snap_below) return target;
  // A k above 1 would overshoot the target.
  return k * target + (1.0 - k) * current;
}

double view_wrap_360(double a)
{
  if (!std::isfinite(a)) return 0.0;
  a = std::fmod(a, 360.0);
  // fmod keeps the sign of its input, so -30 has to be lifted to 330.
  return a < 0.0 ? a + 360.0 : a;
}

double view_wrap_180(double a)
{
  a = view_wrap_360(a);
  return a > 180.0 ? a - 360.0 : a;
}

double view_smooth_angle(double target, double current, double k)
{
  // From 350 to 10 the difference wraps to +20, not -340.
  const double d = view_wrap_180(target - current);
  if (std::fabs(d) < snap_below) return target;
  return view_wrap_360(current + k * d);
}
