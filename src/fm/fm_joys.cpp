/*
 * Carries the joystick axes into the aircraft's controls, reading a value and an active flag per
 * usage from joys. Early steps clear the flags of axes that something else owns, in joys itself
 * and not in a copy, so later steps need only test the flag. Propeller and reverse levers are
 * first gathered per engine and applied further down. The throttle may be handed over as
 * collective or speedbrake before it reaches the engines. Reverser failures and the yoke limits
 * come last, so they overrule what the levers asked for.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "hardware/hard.h"
#include "input/joys.h"
#include "net/inet.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "views/zoom.h"

namespace {

// Usage codes of the joystick window's axis menu.
enum joy_usage : int {
  use_pitch = 1,
  use_roll = 2,
  use_yaw = 3,
  use_throttle = 4,
  use_collective = 5,
  use_left_toe_brake = 6,
  use_right_toe_brake = 7,
  use_prop = 8,
  use_mixture = 9,
  use_carb_heat = 10,
  use_flaps = 11,
  use_thrust_vector = 12,
  use_wing_sweep = 13,
  use_speedbrakes = 14,
  use_displacement = 15,
  use_reverse = 16,
  use_elev_trim = 17,
  use_ailn_trim = 18,
  use_rudd_trim = 19,
  use_throttle_1 = 20,  // to 23, "throttle 4"
  use_prop_1 = 24,      // to 27
  use_mixture_1 = 28,   // to 31
  use_reverse_1 = 32,   // to 35
  use_landing_gear = 36,
  use_tiller = 37,
  use_auto_roll = 38,
  use_auto_pitch = 39,
};
constexpr int quadrant_levers = 4;  // the numbered throttle, prop, mixture and reverse axes

constexpr int fail_auto_throttle = 116;
constexpr int fail_elec_overhead = 492;
constexpr int fail_throttle_governor = 350;  // + engine
constexpr int fail_reverser_fail = 430;      // + engine
constexpr int fail_reverser_deploy = 438;    // + engine
constexpr int propmode_normal = 1;
constexpr int propmode_reverse = 3;
constexpr int prop_main_rotor = 3;

// The first tenth of a lever's travel does nothing.
constexpr float lever_dead = 0.1f;
// 1 / (1 - 0.1), so the travel left after the dead part still reaches 1.
constexpr float lever_gain = 1.1111112f;

// Tells whether an axis is set up for the usage at all, whether or not it is active now.
bool axis_assigned(int usage)
{
  return std::any_of(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use),
                     [usage](int u) { return u == usage; });
}

}  // namespace

void flt_class::update_joy_input()
{
  if (!veh_link) return;
  const veh_class& v = *veh_link;
  int* on = joys.joy_usage_active;
  const float* val = joys.joy_usage_value;
  // Counts from the design are held to the fixed engine and propeller arrays, which the loops
  // below index without further tests.
  const int n_engn = std::clamp(v.acf_num_engn, 0, flt_engines);
  const int n_prop = std::clamp(std::min(v.acf_num_prop, static_cast<int>(v.prop.size())), 0, flt_props);
  const int n_thrust = std::max(n_engn, n_prop);

  // 1-3.
  const bool block_pitch = inet.override_joystick_pitch || inet.override_joystick;
  const bool block_roll = inet.override_joystick_roll || inet.override_joystick;
  const bool block_yaw = inet.override_joystick_heading || inet.override_joystick;
  float prop_lever[flt_engines], rev_lever[flt_engines];
  // -1 marks an engine without a lever, which differs from a lever resting at 0.
  std::fill(std::begin(prop_lever), std::end(prop_lever), -1.0f);
  std::fill(std::begin(rev_lever), std::end(rev_lever), -1.0f);
  bool rev_present = axis_assigned(use_reverse);
  for (int k = 0; k < quadrant_levers; ++k) rev_present = rev_present || axis_assigned(use_reverse_1 + k);

  // 4: the autothrottle, or an engine in reverse, owns its throttle.
  const bool autothrottle = otto.autothrottle_enabled && !broken(1, fail_auto_throttle, 0);
  for (int u : {int{use_throttle}, int{use_throttle_1}, use_throttle_1 + 1, use_throttle_1 + 2, use_throttle_1 + 3}) {
    const int e = u == use_throttle ? 0 : u - use_throttle_1;
    // With no reverse axis set up, the throttle must keep working in reverse, as it is then the
    // only lever for that power. The common throttle is judged by engine 0. The mode tested is the
    // one left by the previous pass, since the reversers are read further down.
    if (autothrottle || (rev_present && engn[static_cast<std::size_t>(e)].propmode == propmode_reverse)) on[u] = 0;
  }

  // 5: an ejected pilot flies nothing.
  if (zoom.eject_on) std::fill(on, on + joy_usages, 0);

  // 6-8.
  if (on[use_pitch] && !block_pitch) yoke_pitch_ratio = val[use_pitch];
  if (on[use_roll] && !block_roll) yoke_roll_ratio = val[use_roll];
  if (on[use_yaw] && !block_yaw) yoke_heading_ratio = val[use_yaw];
  // Kept aside because the flag may later move to the collective or speedbrakes, which then take
  // this value.
  const float thro_val = on[use_throttle] ? val[use_throttle] : 0.0f;
  float coll_val = on[use_collective] ? val[use_collective] : 0.0f;
  if (!inet.override_gearbrake) {
    if (on[use_left_toe_brake]) l_brake_add = fm_clamp((val[use_left_toe_brake] - lever_dead) * lever_gain, 0.0f, 1.0f);
    if (on[use_right_toe_brake])
      r_brake_add = fm_clamp((val[use_right_toe_brake] - lever_dead) * lever_gain, 0.0f, 1.0f);
  }

  // 9-10: propeller and reverse levers per engine.
  if (on[use_prop]) std::fill(prop_lever, prop_lever + n_prop, val[use_prop]);
  if (on[use_reverse]) std::fill(rev_lever, rev_lever + n_thrust, val[use_reverse]);
  for (int k = 0; k < quadrant_levers; ++k) {
    // Comes after the common levers, so a numbered axis wins for its own engine.
    if (on[use_prop_1 + k]) prop_lever[k] = val[use_prop_1 + k];
    if (on[use_reverse_1 + k]) rev_lever[k] = val[use_reverse_1 + k];
  }

  // 11-12: mixture and carburettor heat.
  if (!inet.override_mixture) {
    // Numbered mixture levers follow and replace this value for their own engines.
    if (on[use_mixture])
      for (int e = 0; e < flt_engines; ++e) engn[static_cast<std::size_t>(e)].mixt = val[use_mixture];
    for (int k = 0; k < quadrant_levers; ++k)
      if (on[use_mixture_1 + k]) engn[static_cast<std::size_t>(k)].mixt = val[use_mixture_1 + k];
  }
  if (on[use_carb_heat])
    for (int e = 0; e < flt_engines; ++e) engn[static_cast<std::size_t>(e)].carb_heat_ratio = val[use_carb_heat];

  // 13: a lever that has not moved leaves what keys and commands set.
  auto follow = [&](int u, float& rqst) {
    // The margin of 0.01 keeps jitter in the axis from rewriting the request.
    if (on[u] && std::abs(val[u] - rqst) > 0.01f) rqst = val[u];
  };
  follow(use_flaps, flaprqst);
  follow(use_thrust_vector, vectrqst);
  follow(use_wing_sweep, swdirqst);

  // 14-15.
  if (on[use_displacement]) {
    const float d = v.acf_disp_rat;
    // Centred on 1 at half travel: with d = 0.3 the lever runs from 0.7 to 1.3. The min and max
    // keep the clamp valid if d is negative.
    displace_rat = fm_clamp(1.0f - d + 2.0f * d * val[use_displacement], std::min(1.0f - d, 1.0f + d),
                          std::max(1.0f - d, 1.0f + d));
  }
  if (on[use_elev_trim]) set_ptch_trim(val[use_elev_trim]);
  if (on[use_ailn_trim]) set_roll_trim(val[use_ailn_trim]);
  if (on[use_rudd_trim]) set_hdng_trim(val[use_rudd_trim]);

  // 16-19.
  float sbrk_val = on[use_speedbrakes] ? val[use_speedbrakes] : 0.0f;
  if (on[use_landing_gear]) gear_handle_down = val[use_landing_gear] > 0.5f ? 1 : 0;
  // Axis values run from 0 to 1 and are spread to -1 to 1, so a centred axis gives 0.
  if (on[use_tiller]) nosewheel_tiller_ratio = 2.0f * val[use_tiller] - 1.0f;
  if (on[use_auto_roll]) otto.joy_roll_command = 2.0f * val[use_auto_roll] - 1.0f;
  if (on[use_auto_pitch]) otto.joy_pitch_command = 2.0f * val[use_auto_pitch] - 1.0f;

  // 20: engine throttles and reversers.
  if (!hard.eq_CHthroquad) {
    for (int e = 0; e < n_thrust; ++e) {
      flt_engn_class& en = engn[static_cast<std::size_t>(e)];
      const float r = rev_lever[e];
      // Past the dead part the lever selects reverse and sets its power: 0.55 gives (0.55 - 0.1) *
      // 1.111 = 0.5. Between 0 and 0.1 it only returns the engine to normal. At 0, or with no
      // lever, the engine's own throttle axis is read.
      if (r > lever_dead) {
        en.propmode = propmode_reverse;
        en.thro = fm_clamp((r - lever_dead) * lever_gain, 0.0f, 1.0f);
      } else if (r > 0.0f) {
        en.propmode = propmode_normal;
      } else if (e < quadrant_levers && on[use_throttle_1 + e]) {
        set_thro_joy(e, val[use_throttle_1 + e]);
      }
    }
  } else {
    // The quadrant's reverse detent sits at the bottom of each lever.
    for (int k = 0; k < quadrant_levers; ++k) {
      if (!on[use_throttle_1 + k]) continue;
      flt_engn_class& en = engn[static_cast<std::size_t>(k)];
      const float x = val[use_throttle_1 + k];
      // Below 0.01 is full reverse, up to 0.05 is idle, and the rest is forward power. The line
      // reaches 1 at full travel, and half travel gives 0.475.
      if (x < 0.01f) {
        en.propmode = propmode_reverse;
        en.thro = 1.0f;
      } else if (x <= 0.05f) {
        en.propmode = propmode_normal;
        en.thro = 0.0f;
      } else {
        en.propmode = propmode_normal;
        en.thro = 1.05f * x - 0.05f;
      }
    }
  }

  // 21: the throttle lever stands in for a missing collective or speedbrake axis.
  const int ce = v.acf_collective_en;
  // The rotor must also have a real pitch range, or the lever would be taken from the throttle
  // with nothing to move.
  const bool coll_stand = v.acf_collective_EQ && ce >= 0 && static_cast<std::size_t>(ce) < v.prop.size() &&
                          v.prop[static_cast<std::size_t>(ce)].max_pitch > v.prop[static_cast<std::size_t>(ce)].min_pitch &&
                          !axis_assigned(use_collective);
  float fuel_now = 0.0f;
  for (float m : m_fuel) fuel_now += m;
  const bool rocket0 = !v.engn.empty() && v.engn[0].type == ROC;
  // Applies to aircraft without engines and to rocket aircraft with speedbrakes whose fuel has run
  // out, where a throttle has nothing left to do.
  const bool sbrk_stand =
      (n_engn == 0 || (rocket0 && fuel_now < 0.01f && v.acf_sbrk_EQ)) && !axis_assigned(use_speedbrakes);
  if (coll_stand) {
    on[use_collective] = on[use_throttle];
    on[use_throttle] = 0;
    coll_val = thro_val;
  }
  if (sbrk_stand) {
    on[use_speedbrakes] = on[use_throttle];
    on[use_throttle] = 0;
    sbrk_val = thro_val;
  }
  // Reversed, so a lever pushed fully forward asks for no speedbrake, as suits a throttle standing
  // in.
  if (on[use_speedbrakes]) sbrkrqst = 1.0f - sbrk_val;

  // 22: the common throttle, unless a working governor holds the engine.
  if (on[use_throttle]) {
    for (int e = 0; e < n_engn; ++e) {
      // The governor writes the throttle itself, so the lever would fight it. Losing the overhead
      // power or the governor hands the engine back to the lever.
      const bool governed = v.acf_govnr_EQ && engn[static_cast<std::size_t>(e)].governor_on &&
                            !broken(1, fail_elec_overhead, 0) && !broken(1, fail_throttle_governor + e, 0);
      if (!governed) set_thro_joy(e, thro_val);
    }
  }

  // 23: rotor and propeller pitch and speed.
  if (!inet.override_prop_pitch) {
    if (on[use_collective]) {
      for (int p = 0; p < n_prop; ++p) {
        const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
        // The lever is reversed: 0 gives maximum pitch and 1 minimum. With a range of 2 to 14
        // degrees, 0.25 gives 11.
        if (pr.prop_type == prop_main_rotor)
          set_ptch(slot, p, pr.max_pitch + (pr.min_pitch - pr.max_pitch) * coll_val);
      }
    }
    for (int p = 0; p < n_prop; ++p) {
      if (prop_lever[p] < 0.0f) continue;
      const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
      // These types take the lever as a speed, from the lowest governed speed at 0 to redline at
      // 1; type 2 takes it directly as blade pitch, finest at 1.
      if (pr.prop_type == 1 || pr.prop_type == 4 || pr.prop_type == 7)
        engn[static_cast<std::size_t>(p)].prop =
            v.acf_RSC_mingov_PROP + (v.acf_RSC_redline_PROP - v.acf_RSC_mingov_PROP) * prop_lever[p];
      else if (pr.prop_type == 2)
        set_ptch(slot, p, pr.max_pitch + (pr.min_pitch - pr.max_pitch) * prop_lever[p]);
    }
  }

  // 24-25.
  for (int e = 0; e < n_engn; ++e) {
    // Deployment is tested second, so it wins when an engine has both failures.
    if (broken(1, fail_reverser_fail + e, 0)) engn[static_cast<std::size_t>(e)].propmode = propmode_normal;
    if (broken(1, fail_reverser_deploy + e, 0)) engn[static_cast<std::size_t>(e)].propmode = propmode_reverse;
  }
  // Done on every pass, so values written by something other than the stick are limited too.
  yoke_pitch_ratio = fm_clamp(yoke_pitch_ratio, -1.0f, 1.0f);
  yoke_roll_ratio = fm_clamp(yoke_roll_ratio, -1.0f, 1.0f);
  yoke_heading_ratio = fm_clamp(yoke_heading_ratio, -1.0f, 1.0f);
}
