/*
 * Runs the per-step automation of an aircraft's ground systems: autobrake, spoilers and reversers
 * at touchdown, then gear travel, doors and similar moving parts. The gear's dep_rat in the
 * vehicle record is the shared state: fcon_gear_motion advances it, and fcon_gear_and_doors turns
 * it into leg and door angles, so the angles match the current step only if motion runs first.
 * Each method dereferences veh_link untested, so the caller must have a vehicle attached.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "fm/fm_app_hooks.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr float kt_per_ms = 1.9438444f;
constexpr int propmode_reverse = 3;
constexpr int autobrake_rto = 0;
// Off lies between the rejected-takeoff level 0 and the landing levels from 2 up, so tests for
// "greater than off" pick out landing levels only.
constexpr int autobrake_off = 1;

// The brake ratio each autobrake level holds, from the filtered axial load
// factor a; a level without a schedule leaves the brakes alone.
bool autobrake_ratio(int level, float a, float& brake)
{
  switch (level) {
    case 0: brake = 1.0f; break;
    // Levels 2 to 5 brake harder the further a falls short of the level's target. At level 2, a =
    // 0.125 gives 0.15, a = 0.1 gives 0.4, and anything from 0.04 down gives full braking.
    case 2: brake = (0.125f - a) * 10.0f + 0.15f; break;
    case 3: brake = (0.155f - a) * 10.0f + 0.186f; break;
    case 4: brake = (0.225f - a) * 10.0f + 0.27f; break;
    case 5: brake = (0.4f - a) * 10.0f + 0.48f; break;
    default: return false;
  }
  brake = fm_clamp(brake, 0.0f, 1.0f);
  return true;
}

// A door angle from the deploy ratio d of the gear it follows.
float door_angle(int type, float ret, float ext, float d)
{
  float t = 0.0f;
  switch (type) {
    case 1: t = d / 0.2f; break;
    case 2: t = d; break;
    // Type 3 opens in the first tenth of gear travel, stays open and closes in the last tenth: d =
    // 0.05 and d = 0.95 both give a half-open door. In between t goes well above 1, and the clamp
    // below holds the angle at ext.
    case 3: t = d < 0.5f ? d / 0.1f : (1.0f - d) / 0.1f; break;
    default: return ret;
  }
  // The bounds are sorted because ext may be the smaller angle.
  return fm_clamp(ret + (ext - ret) * t, std::min(ret, ext), std::max(ret, ext));
}

}  // namespace

// Detects touchdown by comparing the contact flags with those of the previous call, then sets
// spoilers, reversers and autobrake. Engaging comes first, the conditions that release the
// autobrake next, and the brake ratio last, so a release takes effect in the same call.
void flt_class::fcon_ground_automation()
{
  const veh_class& v = *veh_link;
  const int engines = fcon_thrust_points(v);

  float t_max = 0.0f;
  bool reverse = false;
  for (int e = 0; e < engines; ++e) {
    const flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    t_max = std::max(t_max, en.thro);
    if (en.propmode == propmode_reverse) reverse = true;
  }

  if (groundspeed > 1.0f && t_max < 0.5f) {
    if (onground_any != 0 && onground_any_was == 0) {
      // A negative sbrkrqst acts as the armed state; a request of zero or more is left alone.
      if (v.acf_sbrk_on_td_EQ != 0 && sbrkrqst < 0.0f) sbrkrqst = 1.0f;
      if (v.acf_revt_on_td_EQ != 0 && auto_reverse_on != 0) {
        for (int e = 0; e < engines; ++e) {
          engn[static_cast<std::size_t>(e)].thro = 0.01f;
          engn[static_cast<std::size_t>(e)].propmode = propmode_reverse;
        }
      }
    }
    if (onground_all != 0 && onground_all_was == 0 && v.acf_fbrk_on_td_EQ != 0 && auto_brake_level > autobrake_off)
      auto_brake_engaged = 1;
  }
  // Stored even when the speed or throttle test failed, so pulling the throttle back after a
  // touchdown under power does not count as a new touchdown.
  onground_any_was = onground_any;
  onground_all_was = onground_all;

  if (auto_brake_level == autobrake_rto) {
    if (onground_any == 0) {
      auto_brake_level = autobrake_off;
    } else {
      // Needs the throttle to drop below half since the last call while rolling above 60 kt, about
      // 31 m/s. A throttle that was already low does not trigger it, and leaving the ground
      // switches the level to off.
      if (rto_thro_was_low == 0 && t_max < 0.5f && groundspeed * kt_per_ms > 60.0f) {
        auto_brake_engaged = 1;
        if (sbrkrqst < 0.0f) sbrkrqst = 1.0f;
      }
      rto_thro_was_low = t_max < 0.5f ? 1 : 0;
    }
  }

  // Braking by either side above 0.1 releases the autobrake at every level, while forward thrust
  // releases only the landing levels.
  if (auto_brake_level == autobrake_off || l_brake_add > 0.1f || r_brake_add > 0.1f) auto_brake_engaged = 0;
  if (auto_brake_level > autobrake_off && !reverse && t_max > 0.1f) auto_brake_engaged = 0;

  if (v.acf_fbrk_on_td_EQ != 0 && auto_brake_engaged != 0) {
    float brake = parkbrake;
    // The result goes into parkbrake, which the tire contact code takes as the base brake ratio of
    // braked wheels. A level without a schedule leaves it unchanged.
    if (autobrake_ratio(auto_brake_level, g_axil_smooth, brake)) parkbrake = brake;
  }
}

void flt_class::fcon_tail_lock_and_sweep()
{
  const veh_class& v = *veh_link;
  // this_wheel_castoring treats a value below 0.5 as unlocked, so the steerable wheel castors
  // unless yoke_pitch_ratio is positive.
  if (v.acf_lock_with_elev_EQ != 0) tail_lock_rat = yoke_pitch_ratio > 0.0f ? 1.0f : 0.0f;
  if (v.acf_sweep_with_vect_EQ != 0) swdirqst = 1.0f - vect_rat;
  // Comes after the vector rule and so wins when both flags are set. Flaps at 0.25 request a sweep
  // of 0.5, and flaps up request 1.
  if (v.acf_sweep_with_flaps_EQ != 0) swdirqst = 1.0f - std::sqrt(std::max(flaprqst, 0.0f));
}

// Moves each leg's dep_rat towards 0 or 1. The handle sets the request, the ground rule may
// replace it, and low hydraulic pressure has the last word. A leg with a failed actuator is
// skipped and stays put.
void flt_class::fcon_gear_motion()
{
  veh_class& v = *veh_link;
  const float dt = xtim.frame_period;

  if (v.acf_gear_retract != 0) {
    const bool over_vle = v.acf_gear_extend_protect != 0 && equivalent_airspeed_kt > v.acf_Vle_kts;
    const int n = std::min(static_cast<int>(v.gear.size()), flt_gears);
    for (int g = 0; g < n; ++g) {
      veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
      if (gr.gear_type == 0 || broken(1, fcon_fail_gear_actuator + g, 0)) continue;
      float request = gear_handle_down != 0 ? 1.0f : 0.0f;
      // Squat switch: on dry ground the gear stays where it is.
      if (v.acf_gear_can_ret_on_ground == 0 && onground_any != 0 && !yter.wheels_are_wet(yter_checker_acf + slot))
        request = gr.dep_rat > 0.99f ? 1.0f : 0.0f;
      // Below half pressure the fail mode decides: 0 up, 1 down, 2 down only under the fail speed.
      // Legs fully down are left out, so a pressure loss alone does not start them retracting.
      if (v.acf_hyd_gear != 0 && gr.dep_rat < 1.0f) {
        const float p = std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2);
        const float h = v.acf_hyd_max_p > 0.0f ? p / v.acf_hyd_max_p : 1.0f;
        if (h < 0.5f) {
          if (v.acf_hyd_gear_fail_mode == 0) request = 0.0f;
          if (v.acf_hyd_gear_fail_mode == 1) request = 1.0f;
          if (v.acf_hyd_gear_fail_mode == 2) request = v.acf_hyd_gear_fail_speed > equivalent_airspeed_kt ? 1.0f : 0.0f;
        }
      }
      const bool extend = gear_emer_on != 0 || request > 0.5f;
      // The gears of one aircraft run at 0.5 to 1.5 times their nominal
      // speed, so they do not lock in step.
      const int run = static_cast<int>(xtim.total_running_time);
      const float spread = randrat[std::abs(run + g) % randrat_size] + 0.5f;
      // With cyc_time 10 s, a step of 0.02 s and a spread of 1, the leg moves 0.002 per step.
      // Without a cycle time it travels fully in one step.
      const float rate = gr.cyc_time > 0.0f ? spread * dt / gr.cyc_time : 1.0f;
      // While gear_emer_on is set, neither branch below moves a leg. The speed limit blocks
      // extension only, never retraction.
      const bool actuator_ok = gear_emer_on == 0 && !broken(1, fcon_fail_gear_actuator_system, 0);
      if (extend && !over_vle && gr.dep_rat < 1.0f && actuator_ok) gr.dep_rat = fm_clamp(gr.dep_rat + rate, 0.0f, 1.0f);
      if (!extend && gr.dep_rat > 0.0f && actuator_ok) gr.dep_rat = fm_clamp(gr.dep_rat - rate, 0.0f, 1.0f);
    }
  }
}

void flt_class::fcon_gear_and_doors()
{
  veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  // A posed aircraft carries no weight, so its struts are not compressed.
  const float loaded = APP_defs_pose_only() ? 0.0f : 1.0f;

  const int n_gear = std::min(static_cast<int>(v.gear.size()), flt_gears);
  for (int g = 0; g < n_gear; ++g) {
    veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type == 0) continue;
    const float d = gr.dep_rat;
    gr.latN = gr.latR + (gr.latE - gr.latR) * d;
    gr.lonN = gr.lonR + (gr.lonE - gr.lonR) * d;
    gr.axiN = gr.axiR + (gr.axiE - gr.axiR) * d;
    const float L = gr.leg_len - (1.0f - d) * gr.strut_comp;
    const float A = gr.latN * fm_deg_to_rad, B = gr.lonN * fm_deg_to_rad;
    const float dx = L * std::sin(A) * std::cos(B);
    const float dy = -L * std::cos(A) * std::cos(B) - loaded * d * gr.stat_def;
    // Positive forward here, opposite to the body z axis on which the contact code places the
    // tire. A leg hanging straight down gets pitch -90 and heading 0.
    const float dz = L * std::sin(B);
    flt_gear_class& out = gear[static_cast<std::size_t>(g)];
    out.gear_heading_deg = std::atan2(dx, dz) * fm_rad_to_deg;
    out.gear_pitch_deg = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * fm_rad_to_deg;
    out.gear_roll_deg = 0.0f;
  }

  for (veh_door_class& door : v.door) {
    if (door.type == 0) continue;
    // The door follows the nearest gear in plan view, height ignored; on a tie the lower index
    // wins. With no gear at all the ratio is 0.
    int nearest = 0;
    float best = 9.9e9f;
    for (int g = 0; g < n_gear; ++g) {
      const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
      if (gr.gear_type == 0) continue;
      const float dist = std::hypot(door.xyz[0] - gr.gear_x, door.xyz[2] - gr.gear_z);
      if (dist < best) {
        best = dist;
        nearest = g;
      }
    }
    const float d = n_gear > 0 ? v.gear[static_cast<std::size_t>(nearest)].dep_rat : 0.0f;
    door.ang_now = door_angle(door.type, door.ret_ang, door.ext_ang, d);
  }

  // The speedbrake ratio moves later in the step, so the panels follow the
  // previous call's value.
  for (veh_door_class& panel : v.sbrk) {
    if (panel.type == 0) continue;
    panel.ang_now = fm_clamp(panel.ret_ang + (panel.ext_ang - panel.ret_ang) * sbrkrat,
                             std::min(panel.ret_ang, panel.ext_ang), std::max(panel.ret_ang, panel.ext_ang));
  }

  tailhook_ratio = fm_lag(tailhook_ratio, static_cast<float>(arresting_gear), dt);
  canopy_ratio = fm_lag(canopy_ratio, static_cast<float>(canopy_req), dt);
}

// Water scoop and drop doors of fire-fighting aircraft.
void flt_class::fcon_water_doors()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  // The deploy time sets the lag step: 4 s at a step of 0.02 s gives 0.01. The 0.1 floor keeps a
  // zero time from dividing by zero.
  const float k_scoop = 2.0f * dt / std::max(v.acf_water_scoop_dep_time, 0.1f);
  const float k_drop = 2.0f * dt / std::max(v.acf_water_drop_dep_time, 0.1f);
  water_scoop_deploy_ratio = fm_lag(water_scoop_deploy_ratio, static_cast<float>(water_scoop_req), k_scoop);
  water_drop_deploy_ratio = fm_lag(water_drop_deploy_ratio, static_cast<float>(dump_water), k_drop);
}
