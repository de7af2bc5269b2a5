/*
 * Works out which exterior lamps can shine and moves their brightness toward the switch settings.
 * The answer of esys_lamps_work is handed to esys_lamps_travel, and both should get the same mode,
 * which goes on to the failure checks. The per-frame step passes a small step; the start passes an
 * endless one.
 */
#include "systems/esys_lamps.h"

#include <algorithm>
#include <limits>

#include "fm/flt.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"

namespace {

// Moves a brightness toward its target by at most `step`.
void travel(float& value, float target, float step)
{
  value = value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

esys_lamps_working esys_lamps_work(const flt_class& f, int mode)
{
  esys_lamps_working w;
  if (f.veh_link == nullptr) return w;
  const veh_class& v = *f.veh_link;
  bool any_switched = false;
  for (float s : f.landing_lights_switch) any_switched = any_switched || s != 0.0f;
  for (float s : f.generic_lights_switch) any_switched = any_switched || s != 0.0f;
  // With every switch at zero the failure is not asked about and lamps_ok is true; the lamps stay
  // dark because their targets are zero.
  const bool lamps_ok = !any_switched || !f.broken(mode, sys_fail_lites_landing, 0);
  const bool gear_up = f.gear_handle_down == 0;
  w.landing = lamps_ok && !(v.lite_equip.land_lite_off_on_retract_EQ != 0 && gear_up);
  w.generic = lamps_ok;
  w.taxi_can = !(v.lite_equip.taxi_lite_off_on_retract_EQ != 0 && gear_up);
  return w;
}

void esys_lamps_travel(flt_class& f, const esys_lamps_working& working, int mode, float step)
{
  for (int i = 0; i < flt_landing_light_switches; ++i)
    travel(f.landing_lights_brightness_ratio[i], working.landing ? std::max(0.0f, f.landing_lights_switch[i]) : 0.0f,
           step);
  const bool taxi_lit = working.taxi_can && f.taxi_light_on != 0 && !f.broken(mode, sys_fail_lites_taxi, 0);
  travel(f.taxi_light, taxi_lit ? 1.0f : 0.0f, step);
  travel(f.spot_light, (f.spot_light_on != 0 && !f.broken(mode, sys_fail_elec_overhead, 0)) ? 1.0f : 0.0f, step);
  for (int i = 0; i < 64; ++i)
    travel(f.generic_lights_brightness_ratio[i], working.generic ? std::max(0.0f, f.generic_lights_switch[i]) : 0.0f,
           step);
}

void esys_lamps_at_start(flt_class& f)
{
  constexpr int failures_only = 0;
  // An infinite step makes travel land on its target at once in either direction, so lamps
  // switched on at the start do not fade in.
  esys_lamps_travel(f, esys_lamps_work(f, failures_only), failures_only, std::numeric_limits<float>::infinity());
}
