#include "placement/span_efficiency.h"

#include <algorithm>
#include <cstddef>

namespace {

// The bracket of v on one axis: the segment whose upper end is the first
// breakpoint past the first that v does not exceed (the last segment when
// v exceeds them all).
template <std::size_t N>
std::size_t upper(const std::array<float, N>& axis, float v)
{
  for (std::size_t i = 1; i < N; ++i)
    if (!(v > axis[i])) return i;
  return N - 1;
}

// Linear interpolation held between the two values, so nothing leaves the
// table's range past an axis end.
float held(float lo_v, float hi_v, float lo_x, float hi_x, float x)
{
  const float r = lo_v + (hi_v - lo_v) * (x - lo_x) / (hi_x - lo_x);
  if (!(r == r)) return lo_v;
  return std::clamp(r, std::min(lo_v, hi_v), std::max(lo_v, hi_v));
}

}  // namespace

float ret_e(float aspect_ratio, float washout_deg, float sweep_deg, float taper_ratio)
{
  const auto& t = span_eff_table();
  const std::size_t a1 = upper(span_eff_aspect, aspect_ratio), w1 = upper(span_eff_washout, washout_deg);
  const std::size_t q1 = upper(span_eff_sweep, sweep_deg), r1 = upper(span_eff_taper, taper_ratio);
  auto at = [&](std::size_t a, std::size_t w, std::size_t q, std::size_t r) {
    return t[((a * 3 + w) * 6 + q) * 8 + r];
  };
  auto along_taper = [&](std::size_t a, std::size_t w, std::size_t q) {
    return held(at(a, w, q, r1 - 1), at(a, w, q, r1), span_eff_taper[r1 - 1], span_eff_taper[r1], taper_ratio);
  };
  auto along_sweep = [&](std::size_t a, std::size_t w) {
    return held(along_taper(a, w, q1 - 1), along_taper(a, w, q1), span_eff_sweep[q1 - 1], span_eff_sweep[q1],
                sweep_deg);
  };
  auto along_washout = [&](std::size_t a) {
    return held(along_sweep(a, w1 - 1), along_sweep(a, w1), span_eff_washout[w1 - 1], span_eff_washout[w1],
                washout_deg);
  };
  return held(along_washout(a1 - 1), along_washout(a1), span_eff_aspect[a1 - 1], span_eff_aspect[a1], aspect_ratio);
}
