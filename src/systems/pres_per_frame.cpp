/*
 * Advances the cabin pressurisation by one frame. A target cabin altitude is chosen, the gap to it
 * becomes a limited climb rate, and the rate and then the altitude are integrated from it. The
 * pressure differential follows from the cabin and outside altitudes and can override the rate
 * through the relief valve. Altitudes are in feet and rates in feet per minute, whatever the field
 * names say.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "sim/isa_density.h"
#include "sim/xtim.h"
#include "systems/systems_failures.h"
#include "utl/geoid.h"
#include "veh/veh.h"

void flt_class::pres_per_frame()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float t = xtim.total_running_time;
  // The barometer correction is 1000 ft per inch of mercury: a sea-level pressure of 29.42 adds
  // 500 ft.
  const float PA = 1000.0f * (29.92f - 0.00029528743f * wxr.barometer_sealevel_pa) + 3.28084f * ele_mtr;
  const float h = 3.28084f * y_agl;

  // 1: an unpressurised cabin is the outside.
  if (v.acf_max_press_diff <= 0.01f) {
    cabin_vvi_actual_m_msec = vvi_fpm;
    cabin_altitude_actual_m_msl = PA;
    return;
  }

  // 2, 3: the automatic schedule holds 7500 ft at most and blends to the
  // field's pressure altitude within 1000 ft of the ground.
  if (v.acf_auto_pressurization != 0) {
    cabin_vvi_set_m_msec = 1000.0f;
    const float hold = std::clamp(PA, 0.0f, 7500.0f);
    const float w = std::clamp((1000.0f - h) / 500.0f, 0.0f, 1.0f);
    // Only an outside altitude beyond 0..7500 ft makes the blend matter: with PA = 9500 and h =
    // 750, w is 0.5 and the setting 8500.
    cabin_altitude_set_m_msl = hold + (PA - hold) * w;
    dump_to_alt = dump_all = h < 500.0f ? 1 : 0;
  }
  // This must follow the automatic schedule, which rewrites dump_all every frame and would undo
  // it.
  if (v.acf_dump_press_below_1k != 0 && h > 100.0f && h < 1000.0f) dump_all = 1;

  // 4-6: the target.
  float T = 0.0f;
  bool D = true;
  if (dump_all != 0)
    T = PA;
  else if (dump_to_alt != 0)
    T = std::min(v.acf_dump_altitude, PA);
  else {
    T = std::min(cabin_altitude_set_m_msl, PA);
    D = false;
  }
  const bool testing = t < pressure_test_timeout;
  if (testing) T = cabin_altitude_actual_m_msl - 100.0f;
  const bool bleed = bleed_air_avail() != 0;
  const bool slow = broken(1, sys_fail_depress_slow, 0) != 0;
  const bool rapid = broken(1, sys_fail_depress_rapid, 0) != 0;
  // Coming after the pressure test, this wins over it: without bleed air or with a leak the cabin
  // heads for the outside altitude.
  if (!bleed || slow || rapid) T = PA;

  // 7: rate limits.
  cabin_vvi_set_m_msec = std::fabs(cabin_vvi_set_m_msec);
  const float V = cabin_vvi_set_m_msec;
  float lo = D ? -10000.0f : -V;
  if (PA < cabin_altitude_actual_m_msl) lo = -50000.0f;
  float hi = D ? 10000.0f : V;
  if (testing || rapid) hi = 50000.0f;
  if (!bleed) hi = std::max(hi, 2000.0f);

  // 8: the demanded rate; a cabin above the outside comes down to it.
  float Q = cabin_altitude_actual_m_msl <= PA ? 6.0f * (T - cabin_altitude_actual_m_msl)
                                               : 6.0f * (PA - cabin_altitude_actual_m_msl);
  Q = std::clamp(Q, lo, std::max(lo, hi));

  // 9: the differential from standard-atmosphere densities.
  float dp = 0.0f;
  if (geoid.planet == 0 || geoid.planet == 1) {
    const bool earth = geoid.planet == 0;
    const float rho0 = earth ? 1.225f : 0.01505f, p0 = earth ? 101325.0f : 920.0f, T0 = earth ? 288.15f : 213.15f;
    const float sp = wxr.barometer_sealevel_pa / p0;
    const float sT = (wxr.temperature_sealevel_c + 273.15f) / T0;
    auto P_at = [&](float feet) { return sp * get_ISA_rho_kgmmm(0.3048f * feet) / sT / rho0 * 101325.0f; };
    dp = P_at(cabin_altitude_actual_m_msl) - P_at(PA);
  }
  cabin_pressure_differential_psi = 0.00014503264f * dp;

  // 10: the relief valve: 1000 Pa of excess drives the cabin up at 100000 ft/min.
  const float E = dp - v.acf_max_press_diff;
  if (E > 0.0f) {
    // At E = 500 and Q = 0 the rate becomes 50000; the clamp below stops a larger excess from
    // passing 100000.
    const float relieved = Q + (100000.0f - Q) * E / 1000.0f;
    Q = std::clamp(relieved, std::min(Q, 100000.0f), std::max(Q, 100000.0f));
  }

  // 11, 12.
  cabin_vvi_actual_m_msec += dt * (Q - cabin_vvi_actual_m_msec);
  cabin_altitude_actual_m_msl += dt * cabin_vvi_actual_m_msec / 60.0f;
  const float O = (dump_to_alt != 0 || dump_all != 0) ? 1.0f : 0.0f;
  pressure_outflow_ratio += dt * (O - pressure_outflow_ratio);

  // 13.
  if (rapid) cabin_altitude_actual_m_msl = PA;
}
