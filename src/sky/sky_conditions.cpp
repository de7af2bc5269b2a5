#include "sky/sky_colors.h"

namespace {
// A clear day: 40 km of visibility with the haze starting at a fifth of it.
constexpr float clear_visibility_mtr = 40000.0f;
}  // namespace

void skyc_class::conditions_update_per_frame()
{
  fog_end = clear_visibility_mtr;
  fog_start = 0.2f * clear_visibility_mtr;
  fog_dist2 = clear_visibility_mtr;
  scenery_vis_limit = clear_visibility_mtr;
  scenery_fade_start = 0.75f * clear_visibility_mtr;
  far_clip = 2.0f * clear_visibility_mtr;
}
