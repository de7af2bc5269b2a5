/*
 * Gives each engine record of a new flight a settled state, either turning at a speed that fits
 * the throttle or cold at air temperature. The air temperature is worked out first, from a
 * standard profile shifted by the local weather, and the loop over the engines builds on it. The
 * caller must already have set elevation, height above ground, ground contact and weather, as
 * init_flt does.
 */
#include "placement/init_flt_engines.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float cruise_throttle = 0.75f;
// Every flight starts with the oil tanks a little short of full.
constexpr float start_oil_quantity = 0.85f;

// Propeller kinds whose shaft turns with the engine through the clutch
// alone, and the free-wheeling kind.
constexpr int prop_kind_main_rotor = 3;
constexpr int prop_kind_tail_rotor = 5;
constexpr int prop_kind_lift_fan = 7;
constexpr int prop_kind_free = 6;

float c_to_f(float c) { return c * 1.8f + 32.0f; }

}  // namespace

// The layers join where they meet: at 11019 m the first line gives 15 - 71.5 = -56.5, the value
// held above it. Planets other than 0 and 1 get 0.
float init_flt_isa_temperature_c(float h)
{
  if (geoid.planet == 0) {
    if (h < 11019.0f) return 15.000006f - 0.006488792f * h;
    if (h < 25100.0f) return -56.499992f;
    if (h < 47350.0f) return -56.499992f + 0.0024269663f * (h - 25100.0f);
    if (h < 53445.0f) return -2.4999938f;
    if (h < 80772.0f) return -2.4999938f - 0.003293446f * (h - 53445.0f);
    return -92.49999f;
  }
  if (geoid.planet == 1) {
    if (h < 5000.0f) return -60.149994f;
    if (h < 40000.0f) return -60.149994f - 0.0020285714f * (h - 5000.0f);
    return -131.15f;
  }
  return 0.0f;
}

void init_flt_engines(flt_class& f, const veh_class& v, bool running)
{
  const float R = running ? 1.0f : 0.0f;
  float ambient = init_flt_isa_temperature_c(f.ele_mtr);
  // The weather moves the whole profile: 25 C at sea level adds 10 degrees at every height.
  if (geoid.planet == 0) ambient += f.wxr.temperature_sealevel_c - 15.0f;
  if (geoid.planet == 1) ambient += f.wxr.temperature_sealevel_c + 60.0f;
  f.temperature_ambient_c = ambient;
  const float thro = f.y_agl > v.acf_size_tot ? cruise_throttle : 0.0f;

  for (int i = 0; i < flt_engines; ++i) {
    flt_engn_class& e = f.engn[static_cast<std::size_t>(i)];
    const veh_engn_class& de = v.engn[static_cast<std::size_t>(i)];
    const veh_prop_class& dp = v.prop[static_cast<std::size_t>(i)];

    int clutch = 1;
    if (v.acf_has_clutch_switch && !running) clutch = 0;
    // A design with pre-rotation starts with the clutch out even when its engines run.
    if (v.acf_has_pre_rotate) clutch = 0;
    f.clutch_engage[i] = clutch;
    f.clutch_ratio[i] = clutch ? 1.0f : 0.0f;

    e.auto_ignite_on = running ? 1 : 0;
    e.fadec_on = 1;
    e.governor_on = 1;
    e.fuel_pump_on = de.type == ROC || de.type == TIP ? 1 : 0;
    e.thro = e.thro_use = thro;
    e.prop = v.acf_RSC_redline_PROP;
    e.propmode = 1;
    e.cowl_flap_ratio = cruise_throttle;
    e.afterburner_enabled = 1;
    e.mixt = running ? 1.0f : 0.0f;
    e.ignition_on = running ? 3 : 0;
    e.ENGN_sigma = 1.0f;
    e.ENGN_oil_lube_rat = 1.0f;
    e.ENGN_oil_quan = start_oil_quantity;
    e.ENGN_integrity_rat = 1.0f;
    e.running = R;
    // A running engine has its fuel in already; from 0 it would make no
    // power (only friction) for the design's fuel-introduction time.
    e.ENGN_fuel_intro = R;
    if (running) {
      e.oil_press_psi = 0.5f * v.acf_nom_oilP;
      e.CHT_c = 0.5f * v.acf_max_CHT;
      e.oil_temp_c = 0.5f * v.acf_max_oilT;
    } else {
      e.oil_press_psi = 0.0f;
      // A cold engine sits at air temperature in the design's own unit, so 15 C is stored as 59
      // when the design uses Fahrenheit.
      e.CHT_c = v.acf_CHT_is_C ? ambient : c_to_f(ambient);
      e.oil_temp_c = v.acf_oilT_is_C ? ambient : c_to_f(ambient);
    }
    e.N1 = e.N2 = (50.0f * thro + 50.0f) * R;

    const float I = v.acf_RSC_idlespeed_ENGN, D = v.acf_RSC_redline_ENGN;
    // Speed follows the square root of throttle: idle 60, redline 280 and throttle 0.75 give about
    // 250. min and max order the bounds because std::clamp needs the low one first, even if a
    // design's idle exceeds its redline.
    e.tacrad = R * std::clamp(I + (D - I) * std::sqrt(thro), std::min(I, D), std::max(I, D));
    const float Ip = v.acf_RSC_idlespeed_PROP, Dp = v.acf_RSC_redline_PROP;
    e.point_tacrad = R * std::clamp(Ip + (Dp - Ip) * std::sqrt(thro), std::min(Ip, Dp), std::max(Ip, Dp));
    e.point_pitch_deg = f.onground_any ? dp.min_pitch : 0.5f * (dp.min_pitch + dp.max_pitch);
    if (running) {
      if (dp.prop_type == prop_kind_main_rotor || dp.prop_type == prop_kind_tail_rotor ||
          dp.prop_type == prop_kind_lift_fan) {
        // For these kinds the clutch replaces the throttle-based speed: engaged gives redline,
        // disengaged gives 0. The 0.01 floor keeps a zero gear ratio out of the division.
        e.tacrad = f.clutch_ratio[i] * v.acf_RSC_redline_ENGN;
        e.point_tacrad = e.tacrad / std::max(dp.prop_gear_rat, 0.01f);
      } else if (dp.prop_type == prop_kind_free) {
        e.point_tacrad = 0.0f;
      }
    }
  }
}
