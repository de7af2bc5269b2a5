/*
 * Maps propeller speed to the rotation rate and opacity of its drawn disc. Both curves are built
 * from xmsn_line_limited and read the tunables on each call, so a changed value takes effect at
 * the next one.
 */
#include "systems/xmsn_disc.h"

#include <algorithm>
#include <cmath>

UTL_stat prop_omega_min("prop/tacrad_for_rot_lo", stat_control, 15.0f);
UTL_stat prop_omega_med("prop/tacrad_for_rot_md", stat_control, 100.0f);
UTL_stat prop_omega_max("prop/tacrad_for_rot_hi", stat_control, 250.0f);
UTL_stat prop_rot_min("prop/disc_rot_lo", stat_control, 15000.0f);
UTL_stat prop_rot_med("prop/disc_rot_md", stat_control, 3120.0f);
UTL_stat prop_rot_max("prop/disc_rot_hi", stat_control, 80.0f);
UTL_stat prop_omega_min_a("prop/tacrad_for_alpha_lo", stat_control, 15.0f);
UTL_stat prop_omega_max_a("prop/tacrad_for_alpha_hi", stat_control, 250.0f);
UTL_stat prop_alpha_min("prop/alpha_lo", stat_control, 1.0f);
UTL_stat prop_alpha_max("prop/alpha_hi", stat_control, 0.5f);
UTL_stat prop_alpha_atten("prop/atten", stat_control, 0.5f);

namespace {

// Fixed, unlike prop_omega_min: changing that tunable does not move this threshold.
constexpr float blades_below = 15.0f;  // rad/s: slower propellers show their true speed

}  // namespace

float xmsn_line_limited(float x, float x0, float y0, float x1, float y1)
{
  if (x0 == x1) return 0.5f * (y0 + y1);
  const float y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  // The default lines fall as x rises, so the ends are sorted first; std::clamp needs its low
  // bound below or equal to its high one.
  return std::clamp(y, std::min(y0, y1), std::max(y0, y1));
}

float xmsn_shown_rotation(float w)
{
  if (std::fabs(w) < blades_below) return w;
  // By default 175 rad/s lies midway between 100 and 250 and shows 1600.
  if (w >= prop_omega_med.value)
    return xmsn_line_limited(w, prop_omega_med.value, prop_rot_med.value, prop_omega_max.value, prop_rot_max.value);
  return xmsn_line_limited(w, prop_omega_min.value, prop_rot_min.value, prop_omega_med.value, prop_rot_med.value);
}

float xmsn_disc_alpha(float w)
{
  return xmsn_line_limited(w, prop_omega_min_a.value, prop_alpha_min.value, prop_omega_max_a.value,
                           prop_alpha_max.value);
}
