#pragma once
// What the torque, jet and rocket models share: the failure numbers they
// ask about, the signed power, the smooth failure noise and how a thrust
// along the engine axis enters the propulsive sums.
#include <cmath>

#include "fm/fm_noise.h"

class flt_class;
struct flt_engn_class;

// Failure numbers; the per-engine ones are the first of a group of 8.
inline constexpr int engn_fail_wrong_fuel = 8;
inline constexpr int engn_fail_bleed_left = 132;
inline constexpr int engn_fail_bleed_right = 133;
inline constexpr int engn_fail_bleed_apu = 134;
inline constexpr int engn_fail_alt_air = 164;  // + side (0 or 1)
inline constexpr int engn_fail_left_magneto = 230;
inline constexpr int engn_fail_right_magneto = 238;
inline constexpr int engn_fail_fuel_fluctuation = 302;
inline constexpr int engn_fail_starter = 310;
inline constexpr int engn_fail_hung_start = 318;
inline constexpr int engn_fail_hot_start = 326;
inline constexpr int engn_fail_compressor_stall = 334;
inline constexpr int engn_fail_fadec = 358;
inline constexpr int engn_fail_elec_overhead = 492;

inline constexpr int engn_propmode_reverse = 3;

inline float engn_sgn(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// sgn(x)·|x|^p, so odd-looking powers keep the direction of x.
inline float engn_spow(float x, float p) { return engn_sgn(x) * std::pow(std::fabs(x), p); }

// The failure noise: smooth in time, 0 to 1, the same on every run; u runs
// along a row of the random table and v across the rows.
inline float engn_noise(float u, float v) { return fm_smooth_noise(v, u, 0u); }

// How far a turbine's spool has come past its minimum N1, for the exhaust
// heat: 0 at or below the minimum, 1 at 100 %.
inline float engn_spool_fraction(float n1, float min_n1)
{
  if (min_n1 == 100.0f) return std::pow(0.5f, 0.25f);
  const float q = (n1 - min_n1) / (100.0f - min_n1);
  if (q <= 0.0f) return 0.0f;
  if (q >= 1.0f) return 1.0f;
  return std::pow(q, 0.25f);
}

// Adds thrust T along engine e's canted axis at its location to the
// propulsive forces and moments of f; gives back the (side, normal, axial)
// force it added.
void engn_apply_thrust(flt_class& f, const flt_engn_class& e, float T, float out[3]);
