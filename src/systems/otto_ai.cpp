/*
 * Flies an aircraft without a pilot, from cockpit switches down to control deflections. Each frame
 * the crew step sets systems, flaps and gear, the role then picks a mode and targets in natc, and
 * a ground or air law turns them into bank, pitch and yaw for the attitude controller. The crew
 * step must come before the role, because a role may overrule its gear and flaps. A separate
 * method copies position, direction and size into the traffic fields.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "systems/ai_pilot.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

constexpr int ai_landing_light_first = 1;
constexpr int ai_landing_light_last = 15;
constexpr int ai_bleed_both = 5;
constexpr int ai_apu_start = 2;

}  // namespace

void flt_class::publish_traffic_view()
{
  traffic_x = static_cast<float>(local_x);
  traffic_z = static_cast<float>(local_z);
  // Direction swings from the nose to the ground track as groundspeed goes from 1 to 2, since a
  // track means little at a standstill. Wrapping the difference takes the short way: nose 350,
  // track 10 and speed 1.5 give 360.
  traffic_dir = psi + fm_wrap_180(hpath - psi) * ai_clamp(groundspeed - 1.0f, 0.0f, 1.0f);
  traffic_radius = natc.acf_radius;
  traffic_kind = update_type;
}

void flt_class::update_otto_ai()
{
  // The helpers below use veh_link without testing it, so this check has to stay ahead of them.
  if (!veh_link) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;

  ai_crew_systems(dt);
  const float floor_ft = ai_terrain_floor_ft();
  ai_role_targets(floor_ft);

  float bank = 0.0f, pitch = 0.0f, yaw = natc.target_psi, yaw_norm = 30.0f;
  // Takeoff is not counted here, so the takeoff roll is already flown by the air law.
  const bool on_ground_law = natc.natc_mode == natc_stopped || natc.natc_mode == natc_taxi;
  if (v.acf_fly_like_a_helo) {
    if (on_ground_law)
      ai_helo_ground_law(dt, &bank, &pitch, &yaw);
    else
      ai_helo_air_law(dt, &bank, &pitch, &yaw);
  } else if (on_ground_law) {
    ai_ground_law(&bank, &pitch, &yaw, &yaw_norm);
  } else {
    ai_fixed_wing_air_law(dt, &bank, &pitch, &yaw);
  }

  // The piggyback carrier only glides straight on with its controls free.
  if (update_type == ai_role_piggyback_carrier) {
    yoke_roll_ratio = yoke_pitch_ratio = yoke_heading_ratio = 0.0f;
    ail_trim = elv_trim = rud_trim = 0.0f;
    return;
  }
  ai_attitude_controller(dt, bank, pitch, yaw, yaw_norm);
  ai_brakes_and_trims(dt);
}

void flt_class::ai_crew_systems(float dt)
{
  const veh_class& v = *veh_link;
  avionics_on = 1;
  for (int i = 0; i < flt_engines; ++i) {
    battery_on[i] = 1;
    generator_on[i] = 1;
  }
  for (int& inv : inverter_on) inv = 1;
  navigation_lights_on = 1;
  beacon_lights_on = 1;
  strobe_lights_on = 1;
  const float low = y_agl < 3000.0f ? 1.0f : 0.0f;
  for (int i = ai_landing_light_first; i <= ai_landing_light_last; ++i) {
    // One height decides all these lights: they burn below 3000 m. Switch 0 is left as it is.
    landing_lights_switch[i] = low;
    landing_lights_brightness_ratio[i] = low;
  }
  taxi_light_on = static_cast<int>(low);
  taxi_lights_brightness_ratio = low;
  APU_switch = ai_apu_start;
  bleed_air_mode = ai_bleed_both;

  if (ai_fuel_on_board(*this) > 0.0f) {
    for (int e = 0; e < v.acf_num_engn && e < flt_engines; ++e) {
      flt_engn_class& n = engn[static_cast<std::size_t>(e)];
      // An engine that is stopped or turning slowly gets mixture, ignition and starter again each
      // frame until it runs, provided there is fuel.
      if (n.running == 0.0f || n.N1 < 10.0f) {
        n.mixt = 1.0f;
        n.ignition_on = 3;
        hit_starter(slot, e);
      }
      n.carb_heat_ratio = n.crbice > 0.01f ? 1.0f : 0.0f;
    }
    for (int c = 0; c < flt_clutches; ++c) {
      clutch_engage[c] = 1;
      clutch_ratio[c] = 1.0f;
    }
  }
  ai_keep_half_fuel(*this);

  if (is_user_acf) ai_switch_user_autopilot_off();

  nosewheel_steer_on = 1;
  tail_lock_rat = 1.0f;
  // Half flap up to 15 m, 0.25 at 132.5 m and none from 250 m up.
  flaprqst = ai_clamp(0.5f - (y_agl - 15.0f) / 470.0f, 0.0f, 0.5f);
  sbrkrqst = 0.0f;
  parkbrake = 0.0f;
  l_brake_add = r_brake_add = 0.0f;
  displace_rat = 0.8f;
  for (flt_engn_class& n : engn) n.propmode = ai_propmode_normal;

  // Gear by height; sooner when climbing fast.
  if (vvi_fpm > 500.0f) {
    // Between the two heights of either branch the handle stays where it was, so the gear does not
    // cycle when the aircraft hovers around one limit.
    if (y_agl > 100.0f) gear_handle_down = 0;
    if (y_agl < 50.0f) gear_handle_down = 1;
  } else {
    if (y_agl > 1000.0f) gear_handle_down = 0;
    if (y_agl < 500.0f) gear_handle_down = 1;
  }

  natc.kias_smooth = (1.0f - dt) * natc.kias_smooth + dt * indicated_airspeed;
  // The rate compares the smoothed speed with last frame's, so kias_prev is stored last. The floor
  // on dt avoids dividing by zero when no time has passed.
  natc.kias_rate = (natc.kias_smooth - natc.kias_prev) / std::max(dt, 0.001f);
  natc.kias_prev = natc.kias_smooth;
}

float flt_class::ai_terrain_floor_ft()
{
  float hx = 0.0f, hz = 0.0f;
  const float path = max_vpath_ahead(30.0f, 60.0f, 250.0f, &hx, &hz);
  ai_terrain_path_deg = path;
  // Projects the steepest path needed for the terrain one minute ahead, from the present
  // elevation. A path of 3 degrees at 100 m/s puts the floor about 314 m higher.
  return (std::sin(path * ai_deg_to_rad) * groundspeed * 60.0f + ele_mtr) * ai_ft_per_m;
}

void flt_class::ai_role_targets(float floor_ft)
{
  const float ref_alt = static_cast<float>(stg.ref_alt_ft);
  switch (update_type) {
    case ai_role_boom_tanker:
    case ai_role_basket_tanker:
      natc.natc_mode = natc_fly_hdg;
      natc.target_kias = stg.ref_v_ktas;
      // Scripted headings are true, so the variation is added and the sum wrapped: 355 + 10
      // becomes 5. The altitude yields to the terrain floor when that is higher.
      natc.target_psi = fm_wrap_360(stg.ref_psi_true + magv.value);
      natc.target_alt_ft = std::max(ref_alt, floor_ft);
      break;
    case ai_role_drop_carrier:
      natc.natc_mode = natc_fly_hdg;
      natc.target_kias = stg.car_v_ktas;
      natc.target_psi = fm_wrap_360(stg.car_psi_true + magv.value);
      natc.target_alt_ft = std::max(static_cast<float>(stg.car_alt_ft), floor_ft);
      break;
    case ai_role_formation_lead:
      natc.natc_mode = natc_fly_hdg;
      natc.target_kias = stg.for_v_ktas;
      natc.target_psi = fm_wrap_360(stg.for_psi_true + magv.value);
      natc.target_alt_ft = std::max(static_cast<float>(stg.for_alt_ft), floor_ft);
      break;
    case ai_role_piggyback_carrier:
      natc.natc_mode = natc_fly_hdg;
      gear_handle_down = 0;
      flaprqst = 0.0f;
      // The target follows the present heading, so no turn is asked for.
      natc.target_psi = magpsi;
      for (flt_engn_class& n : engn) n.thro = 0.0f;
      break;
    case ai_role_tow_plane:
      // While armed, the tow plane waits at zero speed. If the link is gone it becomes ordinary
      // traffic from the next frame, because this switch has already chosen its case.
      if (ren.glider_tow_armed) {
        natc.natc_mode = natc_taxi;
        natc.target_kias = 0.0f;
        natc.target_alt_ft = ele_mtr * ai_ft_per_m;
      } else if (!ren.glider_tow_linked) {
        update_type = ai_role_ordinary;
      } else if (y_agl >= 250.0f) {
        natc.natc_mode = natc_fly_hdg;
        natc.target_alt_ft = 50000.0f;
        // The target is set 20 degrees left of the present heading in each frame, so it moves
        // ahead of the nose and the climb becomes a steady left turn.
        natc.target_psi = fm_wrap_360(magpsi - 20.0f);
      } else {
        natc.natc_mode = natc_takeoff;
        natc.target_alt_ft = 50000.0f;
      }
      break;
    case ai_role_piggyback_released:
      natc.natc_mode = natc_fly_hdg;
      natc.target_alt_ft = 0.0f;
      natc.target_kias = 250.0f;
      break;
    case ai_role_attack:
      ai_attack_targets(floor_ft);
      break;
    case ai_role_ordinary:
      natc.natc_per_frame();
      break;
    default:
      __MACIBM_alert(0, "I have no idea how we got into this state!", "", "", "", t_crash, "fm_update_otto_ai", 217);
  }
}
