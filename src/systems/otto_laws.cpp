/*
 * Converts between speeds, bank angle, Mach number and servo gain from the arguments alone; the
 * airspeed-to-Mach search steps through the Mach-to-airspeed formula, so a change to that formula
 * moves both.
 */
#include "systems/otto_laws.h"

#include <algorithm>
#include <cmath>

float otto_rate(float rate, float now, float prev, float dt)
{
  dt = std::max(dt, otto_min_dt);
  // dt cancels in the second term: at dt = 0.02 the result is 0.8 rate + 10 (now - prev).
  return (1.0f - 10.0f * dt) * rate + 10.0f * dt * (now - prev) / dt;
}

float otto_standard_bank_deg(float true_airspeed_ms, float Vso_kts)
{
  const float v = std::max(true_airspeed_ms, 0.5144445f * Vso_kts);
  return std::atan(v / 9.79828f * 3.0f * 0.017453294f) * 57.295776f;
}

float otto_mach_to_ias_kts(float mach, float speed_sound_ms, float temperature_c, float pressure_pa)
{
  // The pitot relation wants the true airspeed in m/s (2009 is 5 R gamma);
  // only the result is turned into knots.
  const double v = double(mach) * speed_sound_ms;
  const double kelvin = std::max(double(temperature_c) + 273.15, 1.0);
  const double a = std::pow(v * v / 2009.0 / kelvin + 1.0, 3.5);
  const double b = (a - 1.0) * pressure_pa * 0.00029528743 / 29.92 + 1.0;
  return static_cast<float>(std::sqrt(std::max(std::pow(b, 0.2857143) - 1.0, 0.0) * 578893.4) * 1.9438444);
}

float otto_ias_kts_to_mach(float kts, float speed_sound_ms, float temperature_c, float pressure_pa)
{
  constexpr int last_step = 999;
  // Each step is tested half a step higher, which rounds to the nearest hundredth: a speed
  // matching Mach 0.784 stops at n = 78.
  int n = 0;
  while (n < last_step && otto_mach_to_ias_kts(n * 0.01f + 0.005f, speed_sound_ms, temperature_c, pressure_pa) < kts) ++n;
  return n * 0.01f;
}

float otto_gain_scale(float airspeed_kts, float V_ref_ms)
{
  // A design without a reference speed keeps the unscaled gains.
  if (!(V_ref_ms > 0.0f)) return 1.0f;
  const float r = airspeed_kts * 0.5144445f / V_ref_ms;
  const float q = r * r;
  // Deciding on q before dividing also covers standstill, where 1 / q would be infinite.
  if (q < 0.1f) return 10.0f;
  if (q > 1000.0f) return 0.001f;
  return 1.0f / q;
}

float otto_between(float x, float a, float b) { return std::clamp(x, std::min(a, b), std::max(a, b)); }
