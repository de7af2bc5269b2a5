/*
 * Places cascade boundaries and turns float settings into bounded integers, from the arguments
 * alone.
 */
#include "shaders/ogl_shadow_split.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamping in float first keeps the conversion to int defined for any value.
int clamped_int(float value, int lo, int hi)
{
  return static_cast<int>(std::clamp(value, static_cast<float>(lo), static_cast<float>(hi)));
}
}  // namespace

float OGL_calc_csm_split(float t, float cam_near, float cam_far, float split_near, float split_far, float lambda)
{
  // For a range of 1 to 100 and t = 0.5, the logarithmic split is 10 and the uniform one 50.5;
  // lambda 0.5 blends them to 30.25.
  const float log_split = split_near * std::pow(split_far / split_near, t);
  const float uniform_split = split_near + (split_far - split_near) * t;
  return ((lambda * log_split + (1.0f - lambda) * uniform_split) - cam_near) / (cam_far - cam_near);
}

int OGL_shadow_layer_count(float value, int max_layers)
{
  const int hi = std::max(0, max_layers);
  // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  return clamped_int(value, 0, hi);
}

int OGL_shadow_map_size(float value, int max_size, int fallback)
{
  const int hi = std::max(1, max_size);
  if (std::isnan(value)) return std::clamp(fallback, 1, hi);
  return clamped_int(value, 1, hi);
}
