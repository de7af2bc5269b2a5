#include "cmnd/dial_steps.h"

#include <algorithm>
#include <cmath>

float dial_clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float dial_wrap(float v, float period)
{
  // fmod rather than repeated adds: the same result without a loop that a
  // huge value would never leave.
  if (v < 0.0f) {
    const float r = std::fmod(v, period);
    return r < 0.0f ? r + period : 0.0f;
  }
  if (v > period) {
    const float r = std::fmod(v, period);
    return r == 0.0f ? period : r;
  }
  return v;
}

float dial_snap(float v, float inc, float lo, float hi)
{
  if (inc == 0.0f) return dial_clamp(v, lo, hi);
  return dial_clamp(std::round((v + inc) / inc) * inc, lo, hi);
}
