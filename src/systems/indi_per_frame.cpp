/*
 * Turns the flight state of the first aircraft into what the cockpit instruments show, frame by
 * frame. The constructor and the flight start set each gyro's rest attitude and spin, and the
 * frame update carries them on. Order matters there: engine speed gives suction, suction and bus
 * volts give gyro power, power gives spin, and spin decides how closely an attitude is followed.
 * Pitot-static readings go through raw values first, so a blocked port freezes the raw value and a
 * failed instrument freezes the shown one. Most readings are lagged, so members carry state
 * between frames.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "veh/veh.h"

namespace {

// Failure indices of the instruments and what powers them.
constexpr int fail_vacuum_pump = 22;   // pump 1; pump 2 follows
constexpr int fail_pitot_block = 24;   // + side
constexpr int fail_static_block = 26;  // + side
constexpr int fail_static_error = 28;  // + side
constexpr int fail_inverter = 36;      // + inverter
constexpr int fail_airspeed_ind = 39;  // pilot; the copilot's six start at 45
constexpr int fail_horizon = 40;
constexpr int fail_altimeter = 41;
constexpr int fail_turn_ind = 42;
constexpr int fail_heading_ind = 43;
constexpr int fail_vvi = 44;
constexpr int fail_copilot_offset = 6;
constexpr int fail_ahrs = 199;
constexpr int fail_elec_overhead = 492;

constexpr float in_hg_per_pa = 0.00029528743f;
constexpr float kt_per_ms = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr float slip_limit_deg = 8.0f;
constexpr float ice_blocks = 0.2f;           // ice ratio that blocks a static port
constexpr float alternate_static_on = 0.5f;  // alternate static source selected from here
constexpr float rest_attitude_deg = 15.0f;

float rand_unit() { return static_cast<float>(std::rand()) / 2147483648.0f; }

// One step of an exponential approach; callers pass k as frame time over time constant, so dt / 4
// means about four seconds. k belongs in 0 to 1: 0 holds the value, 1 jumps to the target, more
// overshoots.
float lag(float value, float target, float k) { return (1.0f - k) * value + k * target; }

// A tumble attitude: u 90 - 45, never within 15 degrees of level.
float rest_attitude()
{
  const float a = rand_unit() * 90.0f - 45.0f;
  if (a > -rest_attitude_deg && a < rest_attitude_deg) return a < 0.0f ? -rest_attitude_deg : rest_attitude_deg;
  return a;
}

// Suction of one engine-driven pump at N1 ratio r: the green arc from 15 %
// N1 to full power, rising with the square of the speed below that.
float pump_suction(float r, float lo, float hi)
{
  // The constants are the root of 0.15 and one minus that root, so both branches meet at lo. With
  // lo 4 and hi 6, r 0.15 gives 4, r 1 gives 6 and r 0.075 gives 1. The min and max keep the clamp
  // bounds ordered if lo exceeds hi.
  if (r >= 0.15f) {
    const float t = lo + (hi - lo) / 0.61270165f * (std::sqrt(r) - 0.38729835f);
    return std::clamp(t, std::min(lo, hi), std::max(lo, hi));
  }
  return std::clamp(r * r * lo / 0.0225f, std::min(0.0f, lo), std::max(0.0f, lo));
}

// A zero rating counts as no power instead of dividing by zero.
float ratio_of(float v, float by) { return by != 0.0f ? v / by : 0.0f; }

}  // namespace

indi_class::indi_class()
{
  for (int g = 0; g < indi_attitude_sets; ++g) {
    gyro_rest_pitch[g] = rest_attitude();
    gyro_rest_roll[g] = rest_attitude();
  }
}

void indi_class::init_per_flt_p0(int spun)
{
  // Sets 0 and 1 start at full spin even when the flight begins with the others at rest.
  for (int g = 0; g < indi_attitude_sets; ++g) gyro_spin[g] = g < 2 || spun != 0 ? 1.0f : 0.0f;
}

float* indi_class::gyro_drift(int g)
{
  // Sets 0 and 1 have no drift and give null, which the caller must test for.
  switch (g) {
    case 2: return &dg_drift_ele_deg;
    case 3: return &dg_drift_ele2_deg;
    case 4: return &dg_drift_vac_deg;
    case 5: return &dg_drift_vac2_deg;
    default: return nullptr;
  }
}

void indi_class::update_per_frame_p0()
{
  if (flt.empty() || veh.empty()) return;
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const float dt = xtim.frame_period;
  const float mag = magv.value;

  // Slip balls, centred in proportion to the square of a ground speed below 1 m/s.
  const float gs = f.groundspeed;
  const float fs = gs < 0.0f ? 0.0f : std::min(gs * gs, 1.0f);
  slip_deg = lag(slip_deg, std::clamp(std::atan2(f.g_side * fs, f.g_nrml) * fm_rad_to_deg, -slip_limit_deg, slip_limit_deg),
                 dt / 4.0f);
  // The negated normal load makes this ball rest against a stop while the load is positive.
  slip_inverted = lag(slip_inverted,
                      std::clamp(std::atan2(f.g_side * fs, -f.g_nrml) * fm_rad_to_deg, -slip_limit_deg, slip_limit_deg),
                      dt / 4.0f);

  // Suction of the two pumps.
  const float lo = v.acf_green_lo_vac != 0.0f ? v.acf_green_lo_vac : 0.5f * v.acf_max_vac;
  const float hi = v.acf_green_hi_vac != 0.0f ? v.acf_green_hi_vac : 1.5f * v.acf_max_vac;
  float target[2];
  for (int p = 0; p < 2; ++p) target[p] = pump_suction(std::max(f.engn[p].N1 / 100.0f, 0.0f), lo, hi);
  // Without engines the suction follows the first bus voltage; with one engine both pumps run from
  // it.
  if (v.acf_num_engn <= 0) {
    target[0] = target[1] = ratio_of(f.bus_volts[0], v.acf_nom_bat_volt) * v.acf_max_vac;
  } else if (v.acf_num_engn == 1) {
    target[1] = target[0];
  }
  for (int p = 0; p < 2; ++p) {
    // A failed pump only loses its target, so its suction fades over about a second.
    if (f.broken(1, fail_vacuum_pump + p, 0)) target[p] = 0.0f;
    suction_ratio[p] = lag(suction_ratio[p], target[p], dt);
  }

  // Magnetic compass with its turning and acceleration errors.
  const float psi = f.psi;
  // w is the angle from east or west, so the acceleration error below is full at 90 and 270
  // degrees and vanishes at 0 and 180.
  float w = 0.0f;
  if (psi >= 0.0f && psi <= 180.0f) w = std::fabs(psi - 90.0f);
  else if (psi > 180.0f && psi <= 360.0f) w = std::fabs(psi - 270.0f);
  const float g = std::clamp(gs, 0.0f, 1.0f);
  const float lat = f.lat_deg;
  const float sigma = lat >= 0.0f ? 1.0f : -1.0f;
  const float psim = f.magpsi * fm_deg_to_rad;
  const float roll = f.phi * fm_deg_to_rad;
  const float dip = std::tan((45.0f - lat / 2.0f) * fm_deg_to_rad);
  const float card_target = fm_wrap_180(
      std::atan2(std::sin(psim) * std::cos(roll) - sigma * dip * std::sin(roll), std::cos(psim)) * fm_rad_to_deg -
      f.local_ax * (90.0f - w) * 0.2f * g);
  // Wrapping the difference turns the card the short way: from 350 to 10 it moves by +20, not
  // -340.
  compass_heading_deg_mag =
      fm_wrap_360(compass_heading_deg_mag + fm_wrap_180(card_target - compass_heading_deg_mag) * dt);

  // Vacuum gyros precess with the yaw rate and wander a little.
  for (float* drift : {&dg_drift_vac_deg, &dg_drift_vac2_deg}) {
    *drift = fm_wrap_180(*drift + (rand_unit() * 0.1f - 0.05f - 0.5f * f.Rrad) * dt);
  }

  // Power reaching each gyro.
  const float ahrs = f.broken(1, fail_ahrs, 0) ? 0.0f : 1.0f;
  gyro_power[0] = gyro_power[1] = ahrs;
  for (int k = 0; k < 2; ++k) {
    float p = ratio_of(f.bus_volts[k], v.acf_nom_bat_volt);
    // With inverter-fed gyros, each electric set needs its own inverter fitted, switched on and
    // unfailed, and the overhead bus working.
    if (v.acf_inverter_for_elec_gyros != 0) {
      const bool gate = v.acf_num_inverters >= k + 1 && f.inverter_on[k] != 0 && !f.broken(1, fail_elec_overhead, 0) &&
                        !f.broken(1, fail_inverter + k, 0);
      if (!gate) p = 0.0f;
    }
    gyro_power[2 + k] = p;
  }
  // On a single-bus aircraft the second electric set copies the first, including the result of its
  // inverter test.
  if (v.acf_num_buses < 2) gyro_power[3] = gyro_power[2];
  // The stronger pump feeds both vacuum sets, and half the maximum suction already gives a power
  // of 1.
  gyro_power[4] = gyro_power[5] = 2.0f * ratio_of(std::max(suction_ratio[0], suction_ratio[1]), v.acf_max_vac);

  // Spin-up, spin-down and what each gyro shows.
  for (int i = 0; i < indi_attitude_sets; ++i) {
    const int side = i % 2;
    const int off = side * fail_copilot_offset;
    float& spin = gyro_spin[i];
    // Spin builds with a time constant of 5 s but decays with one of 60 s.
    const float k = gyro_power[i] > spin ? dt / 5.0f : dt / 60.0f;
    // The constant friction term lets an unpowered gyro really stop, about two minutes after full
    // spin, where the lag alone would only approach zero.
    spin = std::clamp((1.0f - k) * spin + k * gyro_power[i] - 0.0025f * dt, 0.0f, 1.0f);
    // From half spin upward the gyro follows fully. At spin 0.125, a is 0.25 and s is 0.5: each
    // frame closes a quarter of the gap to an attitude offset by half the rest attitude. At zero
    // spin the display stands still.
    const float a = std::min(2.0f * spin, 1.0f);
    const float s = std::sqrt(a);
    const float* drift = gyro_drift(i);
    float* shown = attitude[i];
    if (!f.broken(1, fail_heading_ind + off, 0)) {
      const float e = fm_wrap_180(psi + mag + (drift ? *drift : 0.0f) - shown[0]);
      shown[0] = fm_wrap_360(shown[0] + a * e);
    }
    if (!f.broken(1, fail_horizon + off, 0)) {
      const float ep = fm_wrap_180((1.0f - s) * gyro_rest_pitch[i] + f.theta - shown[1]);
      shown[1] = fm_wrap_180(shown[1] + a * ep);
      const float er = fm_wrap_180((1.0f - s) * gyro_rest_roll[i] + f.phi - shown[2]);
      shown[2] = fm_wrap_180(shown[2] + a * er);
    }
  }

  // Pitot-static instruments and turn needles, pilot then copilot.
  const float V = f.vz_air_on_acf;
  // The pressure ratio at the ambient temperature becomes an impact pressure in units of the
  // standard pressure, and the inverse formula (0.2857143 is 1 / 3.5) turns that back into a
  // speed. Thin air therefore reads lower than the true airspeed.
  const float R = std::pow(1.0f + V * V / (2009.0f * (f.temperature_ambient_c + 273.15f)), 3.5f);
  const float q = (R - 1.0f) * f.pressure_pa * in_hg_per_pa / indi_baro_standard_in_hg;
  const float airspeed = std::sqrt(std::max((std::pow(q + 1.0f, 0.2857143f) - 1.0f) * 578893.4f, 0.0f)) * kt_per_ms;
  const float omega = f.Rrad * f.cr + f.Qrad * f.sr;
  const bool ahrs_failed = f.broken(1, fail_ahrs, 0) != 0;
  // A turn of 3 degrees per second gives a needle target of 34 and a coordinator target of 20. A
  // failed AHRS sends both needles back to centre through the lag instead of freezing them.
  const float needle_target = ahrs_failed ? 0.0f : omega * fm_rad_to_deg * 34.0f / 3.0f;
  const float coord_target = ahrs_failed ? 0.0f : (omega + 0.1f * f.Prad) * fm_rad_to_deg * 20.0f / 3.0f;
  const float ele_ft = f.ele_mtr * ft_per_m;
  const bool alternate = f.alternate_static_air_ratio >= alternate_static_on;
  float* shown_ias[2] = {&airspeed_kts_pilot, &airspeed_kts_copilot};
  float* shown_alt[2] = {&altitude_ft_pilot, &altitude_ft_copilot};
  float* shown_vvi[2] = {&vvi_fpm_pilot, &vvi_fpm_copilot};
  float* baro[2] = {&baro_set_in_hg_pilot, &baro_set_in_hg_copilot};
  float* roll_needle[2] = {&turnrate_roll, &turnrate_roll2};
  float* noroll_needle[2] = {&turnrate_noroll, &turnrate_noroll2};
  float* ias_accel[2] = {&airspeed_acceleration_kts_sec_pilot, &airspeed_acceleration_kts_sec_copilot};
  for (int s = 0; s < indi_sides; ++s) {
    const int off = s * fail_copilot_offset;
    const bool error = f.broken(1, fail_static_error + s, 0) && !alternate;
    // A static error drifts in over about a second until the readings are scaled by 0.9: 5000 ft
    // becomes 4500. The alternate source cancels both this and a blockage.
    static_factor[s] = lag(static_factor[s], error ? 0.9f : 1.0f, dt);
    const bool blocked = (f.broken(1, fail_static_block + s, 0) || f.dice.static_ice[s] > ice_blocks) && !alternate;
    if (!f.broken(1, fail_pitot_block + s, 0)) ias_raw[s] = airspeed * static_factor[s];
    // A blocked static port zeroes the climb rate and leaves alt_raw at its last value, which the
    // airspeed below also uses.
    if (blocked) {
      vvi_raw[s] = 0.0f;
    } else {
      vvi_raw[s] = f.vvi_fpm * static_factor[s];
      alt_raw[s] = ele_ft * static_factor[s];
    }
    // Must be read before the airspeed is updated, since the acceleration comes from the
    // difference.
    const float ias_was = *shown_ias[s];
    // Climbing 1000 ft above a trapped static altitude takes 50 kt off the reading; a pitot ice
    // ratio of 0.1 halves it.
    if (!f.broken(1, fail_airspeed_ind + off, 0))
      *shown_ias[s] = (1.0f - 5.0f * f.dice.pitot_ice[s]) * (ias_raw[s] - 0.05f * (ele_ft - alt_raw[s]));
    // One inch of mercury counts as 1000 ft, so a setting 0.10 too high reads 100 ft high.
    if (!f.broken(1, fail_altimeter + off, 0))
      *shown_alt[s] = alt_raw[s] + (*baro[s] - f.wxr.barometer_sealevel_pa * in_hg_per_pa) * 1000.0f;
    if (!f.broken(1, fail_vvi + off, 0)) *shown_vvi[s] = lag(*shown_vvi[s], vvi_raw[s], dt);
    if (!f.broken(1, fail_turn_ind + off, 0)) {
      *roll_needle[s] = lag(*roll_needle[s], coord_target, dt / 2.0f);
      *noroll_needle[s] = lag(*noroll_needle[s], needle_target, dt / 2.0f);
    }
    // A frame of zero length would divide by zero, so the old acceleration is kept.
    if (dt > 0.0f) *ias_accel[s] = lag(*ias_accel[s], (*shown_ias[s] - ias_was) / dt, 2.0f * dt);
  }
  // The flight state's own indicated values are the pilot's instruments.
  f.indicated_airspeed = airspeed_kts_pilot;
  f.h_ind = altitude_ft_pilot;
  f.vh_ind_fpm = vvi_fpm_pilot;
  f.turnrate_roll = turnrate_roll;
  f.turnrate_noroll = turnrate_noroll;

  // Longitudinal centre of gravity from the fuel and the shifted mass.
  float mass = v.acf_m_shift;
  float moment = v.acf_m_shift_dz * f.yoke_pitch_ratio * v.acf_m_shift;
  for (int t = 0; t < flt_tanks; ++t) {
    mass += f.m_fuel[t];
    moment += f.m_fuel[t] * v.acf_tank_xyz[t][2];
  }
  // Mass that is neither fuel nor shifted acts at the reference position. 200 of 1000 units in a
  // tank at 1, the rest at 0, gives 0.2.
  if (f.m_total > 0.0f) CG_indicator = (moment + (f.m_total - mass) * f.cgz_ref_to_default) / f.m_total;

  // Wind as indicated: where it comes from, magnetic.
  const float wx = f.wind.wind_now_x_msc;
  const float wz = f.wind.wind_now_z_msc;
  // The signs reverse the wind vector: wx 5 with wz 0 gives -90, wrapped to 270, before mag is
  // added.
  wind_heading_deg_mag = fm_wrap_360(fm_wrap_360(std::atan2(-wx, wz) * fm_rad_to_deg) + mag);
  const float wind_ms = std::sqrt(wx * wx + wz * wz);
  wind_speed_kts = wind_ms > 999.0f ? 1941.9006f : wind_ms * kt_per_ms;
}
