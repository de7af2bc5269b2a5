#pragma once
// Simple sweep theory for the wing elements: a swept element meets only the
// share of the air's speed that crosses its span line, more of it the more
// the surface behaves as a delta wing.
#include <algorithm>

// The element's speed over the air's speed.
inline float fm_swept_speed_ratio(float cos_sweep, float delta_fac)
{
  return std::clamp(cos_sweep + delta_fac * (1.0f - cos_sweep), std::min(cos_sweep, 1.0f), 1.0f);
}
