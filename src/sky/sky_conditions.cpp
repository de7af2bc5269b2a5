#include "sky/sky_colors.h"

#include <algorithm>

namespace {
// A clear day: 40 km of visibility with the haze starting at a fifth of it.
constexpr float clear_visibility_mtr = 40000.0f;
// Mid-morning sun in the south-east, with the blue sky's light in the
// shadows.
constexpr float sun_heading = 135.0f, sun_pitch = 40.0f;
constexpr float sun_diffuse[3] = {0.95f, 0.92f, 0.85f};
constexpr float sky_ambient[3] = {0.35f, 0.38f, 0.45f};
// Shadows are full from this sun elevation up and fade out below it.
constexpr float full_shadow_pitch = 30.0f;
}  // namespace

void skyc_class::conditions_update_per_frame()
{
  fog_end = clear_visibility_mtr;
  fog_start = 0.2f * clear_visibility_mtr;
  fog_dist2 = clear_visibility_mtr;
  scenery_vis_limit = clear_visibility_mtr;
  scenery_fade_start = 0.75f * clear_visibility_mtr;
  far_clip = 2.0f * clear_visibility_mtr;
  sun_heading_degrees = sun_heading;
  sun_pitch_degrees = sun_pitch;
  shadow_ratio = std::clamp(sun_pitch / full_shadow_pitch, 0.0f, 1.0f);
  for (int c = 0; c < 3; ++c) {
    sun_diffuse_rgb[c] = sun_diffuse[c];
    sun_ambient_rgb[c] = sky_ambient[c];
  }
}
