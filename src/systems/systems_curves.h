#pragma once
// The shared curves of the systems step: the pressure schedule of fuel, oil
// and transmission pumps, the smooth failure noise, the hydraulic pump
// speed curve and the generator voltage sag.
#include <algorithm>
#include <cmath>

// Pump pressure at N1 (percent) for a green arc lo..hi around nom; a zero
// end of the arc is taken from the nominal pressure. The pressure rises as
// the square of the speed up to 15 % and as its root above.
inline float sys_pressure_schedule(float lo, float hi, float nom, float n1_pct)
{
  if (lo == 0.0f) lo = 0.5f * nom;
  if (hi == 0.0f) hi = 1.5f * nom;
  const float r = std::max(0.0f, n1_pct / 100.0f);
  if (r < 0.15f) return std::clamp(r * r * lo / 0.0225f, 0.0f, std::max(lo, 0.0f));
  const float p = lo + (hi - lo) / 0.6127017f * (std::sqrt(r) - 0.3872983f);
  return std::clamp(p, std::min(lo, hi), std::max(lo, hi));
}

// Bilinear lookup in a random table of `size` entries: noise that drifts
// smoothly with x, a different stream for each seed k.
inline float sys_smooth_noise(const float* table, int size, float x, int k)
{
  if (!(x >= 0.0f) || size <= 0) x = 0.0f;
  const double i = std::floor(static_cast<double>(x));
  const float f = x - static_cast<float>(i);
  const long long n = static_cast<long long>(i) + k;
  auto at = [&](long long j) {
    long long m = j % size;
    if (m < 0) m += size;
    return table[m];
  };
  return (1.0f - f) * at(n) + f * at(n + 1);
}

// Share of full pressure a pump gives at speed ratio x: half at 15 % of
// its speed, full at 100 %.
inline float hydr_pump_curve(float x)
{
  if (!(x >= 0.0f)) return 0.0f;
  if (x < 0.15f) return std::min(22.222221f * x * x, 0.5f);
  return std::clamp(0.5f + 0.8160579f * (std::sqrt(x) - 0.3872983f), 0.5f, 1.0f);
}

// Voltage share of a source at load ratio r: full up to 1, none at 1.5.
inline float elec_sag(float r) { return std::clamp(1.0f - 2.0f * (r - 1.0f), 0.0f, 1.0f); }
