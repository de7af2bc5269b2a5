#include "world/world_pass_fog.h"

#include <algorithm>

world_pass_fog world_pass_fog_for(float fog_start, float fog_end, float fade_start, float vis_limit)
{
  const float fs = fog_start, fe = fog_end;
  // How far the scenery reaches into the fog band.
  const float t = fe == fs ? 0.5f : std::clamp((vis_limit - fs) / (fe - fs), 0.0f, 1.0f);
  world_pass_fog f{};
  f.g1 = fe + t * (fs - fe);
  f.g2 = fs * (1.0f - t / 4.0f);
  f.w0 = std::min(fs, fade_start);
  f.w1 = std::min(fe, vis_limit);
  return f;
}

bool world_pass_draws_planet(int pass, float fog_end, float fade_start) { return pass != 1 && fog_end >= fade_start; }

float world_pass_planet_far(float near_clip, float w0, float dis_to_limb)
{
  // The tessellated globe bulges a little past the limb of the true sphere.
  return std::max({0.99f * w0, 1.1f * dis_to_limb, near_clip * 1.001f});
}
