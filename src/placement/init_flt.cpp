// The initial flight state of a slot at the placement record's position.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "files/nearest_apt.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "input/joys.h"
#include "placement/init_flt_engines.h"
#include "placement/mem_flt.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "systems/esys_lamps.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "weather/wxr_region.h"
#include "world/yter.h"
#include "failures/fail.h"
#include "windows/book.h"
#include "windows/fwin.h"

namespace {

constexpr float rand_ratio_scale = 4.656613e-10f;
constexpr int plugin_event_flight_initialised = 4;
constexpr float on_ground_below_m = 1.0f;
constexpr float reentry_sink_ms = 171.20616f;
constexpr float reentry_payload_kg = 9071.85f;
constexpr float refuel_fuel_ratio = 0.05f;

float rand_ratio() { return static_cast<float>(std::rand()) * rand_ratio_scale; }

bool starts_on_ground(int start_kind)
{
  return start_kind == start_ramp || start_kind == start_takeoff || start_kind == start_catshot ||
         start_kind == start_glider_tow || start_kind == start_glider_winch;
}

bool is_reentry(int start_kind)
{
  return start_kind >= start_shuttle_full_reentry && start_kind <= start_shuttle_final_appr;
}

bool is_jet(int type) { return type == JET_LOB || type == JET_HIB; }

// Flaps for an approach start: jets come in with some flap.
float start_flaps(const veh_class& v, int start_kind)
{
  const bool jet = is_jet(v.engn[0].type);
  if (start_kind == start_final_3nm || start_kind == start_carrier_appr) return jet ? 0.5f : 0.0f;
  if (start_kind == start_final_10nm) return jet ? 0.25f : 0.0f;
  return 0.0f;
}

bool has_lite(const veh_class& v, veh_lite_type kind)
{
  return std::any_of(v.lite.begin(), v.lite.end(), [kind](const veh_lite_class& l) { return l.lite_type == kind; });
}

void set_attitude(flt_class& f)
{
  fm_quat_from_euler(f.psi, f.theta, f.phi, f.q);
  f.sh = std::sin(f.psi * fm_deg_to_rad);
  f.ch = std::cos(f.psi * fm_deg_to_rad);
  f.sp = std::sin(f.theta * fm_deg_to_rad);
  f.cp = std::cos(f.theta * fm_deg_to_rad);
  f.sr = std::sin(f.phi * fm_deg_to_rad);
  f.cr = std::cos(f.phi * fm_deg_to_rad);
  f.psi_was = f.psi;
  f.theta_was = f.theta;
  f.phi_was = f.phi;
}

void set_gear(flt_class& f, veh_class& v, int start_kind, bool on_ground)
{
  int down = 1;
  if (v.acf_gear_retract) down = on_ground ? 1 : 0;
  if (start_kind == start_piggyback) down = 0;
  f.gear_handle_down = down;
  for (veh_gear_class& g : v.gear) {
    g.dep_rat = down ? 1.0f : 0.0f;
    g.latN = down ? g.latE : g.latR;
    g.lonN = down ? g.lonE : g.lonR;
    g.axiN = down ? g.axiE : g.axiR;
  }
}

void set_lights_and_switches(flt_class& f, const veh_class& v, bool running)
{
  const int on = running ? 1 : 0;
  for (float& s : f.landing_lights_switch) s = static_cast<float>(on);
  f.navigation_lights_on = running && has_lite(v, veh_lite_type::nav_left) ? 1 : 0;
  f.beacon_lights_on = running && (has_lite(v, veh_lite_type::beacon_rotate) || has_lite(v, veh_lite_type::beacon_strobe)) ? 1 : 0;
  f.strobe_lights_on = running && has_lite(v, veh_lite_type::strobe) ? 1 : 0;
  f.taxi_light_on = running && has_lite(v, veh_lite_type::taxi) ? 1 : 0;

  f.avionics_on = running || v.acf_avionics_EQ == 0 ? 1 : 0;
  f.HUD_on = 1;
  f.transponder_mode = on;
  f.nosewheel_steer_on = 1;
  f.canopy_req = 0;
  f.canopy_ratio = 0.0f;
  f.arresting_gear = 0;
  f.tailhook_ratio = 0.0f;
  f.tail_lock_rat = 1.0f;
  f.electric_hydraulic_pump_on = v.acf_hyd_ele_pump_0123 != 0 && (running || v.acf_has_elec_hyd_switch == 0) ? 1 : 0;

  f.APU_switch = v.acf_has_APU_switch ? on : 1;
  f.APU_running = f.APU_switch;
  f.APU_N1 = 100.0f * static_cast<float>(f.APU_switch);
  f.bleed_air_mode = v.acf_has_full_bleed_air ? (running ? 2 : 0) : 5;
  f.cabin_vvi_set_m_msec = 500.0f;
  f.cabin_altitude_set_m_msl = f.cabin_altitude_actual_m_msl = std::min(f.ele_mtr - 50.0f, 2000.0f);
  f.artificial_stability_pitch_on = f.artificial_stability_roll_on = 1;
  const bool has_stab_gain = v.acf_ASlo_psidot_k != 0.0f || v.acf_AShi_beta_k != 0.0f || v.acf_AShi_betadot_k != 0.0f;
  f.yaw_damper_on = has_stab_gain && v.acf_has_yawdamp_but == 0 ? 1 : 0;

  for (int b = 0; b < std::min(v.acf_num_batteries, flt_engines); ++b) {
    f.battery_charge_wh[b] = v.acf_battery_watt_hr_max;
    f.battery_voltage_actual_volts[b] = v.acf_nom_bat_volt;
    f.battery_on[b] = on;
  }
  for (int g = 0; g < std::min(v.acf_num_generators, flt_engines); ++g) f.generator_on[g] = on;
  for (int i = 0; i < std::min(v.acf_num_inverters, 2); ++i) f.inverter_on[i] = on;
}

// Every new flight starts with empty plans; a re-entry start flies GPS 1
// to the desert base, with the followed HSI showing it.
void set_flight_plans(int start_kind)
{
  for (xfms_class& plan : xfms) plan.reset_plan();
  if (!is_reentry(start_kind)) return;
  std::snprintf(navi.navaid_id[navi_gps1], navi_id_chars, "%s", desert_base_id);
  for (xfms_class& plan : xfms) plan.set_a_single_destination(desert_base_id);
  navi.hsi_selector[navi.instrument_side == 1 ? 1 : 0] = navi_gps1;
}

}  // namespace

void flt_class::init_flt(int start_kind)
{
  const int for_slot = slot;
  if (for_slot < 0 || static_cast<std::size_t>(for_slot) >= veh.size()) return;
  veh_class& v = veh[static_cast<std::size_t>(for_slot)];
  const bool user = for_slot == 0;
  if (user) {
    geoid.reset_files_for_region();
    geoid.check_ref(reset_flt.lon, reset_flt.lat);
    // A new flight starts with a clean windshield and empty deflection and
    // bouncer charts.
    ligt.reset_hail();
    fwin.boun_win(1);
    fwin.defl_win(1);
  }

  mem_flt(*this, 1);
  flt_clear(for_slot);
  mem_flt(*this, 0);
  wepn.wepn_reload_aircraft();

  lat_deg = reset_flt.lat;
  lon_deg = reset_flt.lon;
  ele_mtr = reset_flt.ele;
  psi = reset_flt.psi;
  groundspeed = reset_flt.spd;
  // The weather at the new place: the engines' temperatures below and the
  // first frame's air need it, and the clearing above emptied it.
  wxr_region_master_reference.get_env_in_region(lon_deg, lat_deg, &wxr);
  bool on_ground = starts_on_ground(start_kind);
  theta = on_ground ? v.acf_the_eqlbm : 0.0f;
  phi = 0.0f;

  float x = 0.0f, y = 0.0f, z = 0.0f;
  geoid.lle_to_xyz(lon_deg, lat_deg, ele_mtr, x, y, z);
  // A metre of scatter, so two aircraft sent to one spot do not meet exactly.
  local_x = x + 2.0f * rand_ratio() - 1.0f;
  local_y = y;
  local_z = z + 2.0f * rand_ratio() - 1.0f;
  if (user) {
    // Everything around the new place is built before the flight's first
    // frame, so it starts on its runway's pavement rather than on bare
    // ground that the background builders fill in over many frames.
    find_apt_lcl(1);
    master_region.reg_preload_all(static_cast<float>(local_x), static_cast<float>(local_z), 0);
  }

  y_ground = yter.ret_ter_y_full(local_x, local_y, local_z, yter_checker_acf + for_slot);
  if (on_ground)
    local_y = y_ground + v.acf_h_eqlbm;
  else
    local_y = std::max(local_y, static_cast<double>(y_ground + v.acf_h_eqlbm));

  set_attitude(*this);
  local_vx = groundspeed * sh;
  local_vz = -groundspeed * ch;
  local_vy = start_kind == start_shuttle_full_reentry ? -reentry_sink_ms : 0.0f;

  y_agl = static_cast<float>(local_y) - v.acf_h_eqlbm - y_ground;
  if (y_agl < on_ground_below_m) on_ground = true;
  onground_any = onground_all = on_ground ? 1 : 0;
  good_x = local_x;
  good_y = local_y;
  good_z = local_z;

  ::fail.fail_reset(for_slot, 0);
  snap[static_cast<std::size_t>(for_slot)].zero_path();
  if (user) book.log_entry();
  if (user)
    for (std::size_t s = 1; s < snap.size(); ++s) {
      ::fail.fail_reset(static_cast<int>(s), 0);
      snap[s].zero_path();
    }
  plane_target_index = for_slot;

  // Computer-flown aircraft and anything in the air start running; the
  // user's aircraft on the ground as the preference says.
  const bool running = stg.start_running != 0 || !on_ground || !user;
  init_flt_engines(*this, v, running);

  burner_level = 1;
  prop_sync_on = v.acf_auto_sync_EQ;
  jet_sync_mode = v.acf_auto_sync_EQ == 0 ? 1 : 0;
  boost_seconds_left = v.acf_boost_max_seconds;
  xmsn_press = 0.85f;
  hydraulic_fluid_ratio_1 = hydraulic_fluid_ratio_2 = 0.85f;
  jato_left = v.acf_jato_dur;

  if (is_reentry(start_kind))
    fuel.fuel_plane(0.0f);
  else if (start_kind == start_refuel_boom || start_kind == start_refuel_basket)
    fuel.fuel_plane(refuel_fuel_ratio);
  else if (start_kind == start_air_drop)
    fuel.fuel_plane(1.0f);
  fuel.reset_valves();

  parkbrake = on_ground && joys.eq_ped_wibrk == 0 ? 1.0f : 0.0f;
  set_gear(*this, v, start_kind, on_ground);

  flaprqst = flap_handle_deploy_ratio = start_flaps(v, start_kind);
  vectrqst = vect_rat = 0.0f;
  if (v.acf_vect_EQ && groundspeed < 1.1f * v.acf_V_ref_ms && v.acf_vect_max_disc > 0.0f)
    vectrqst = vect_rat = std::clamp(90.0f / v.acf_vect_max_disc, 0.0f, 1.0f);
  elv_trim = start_kind == start_final_3nm || start_kind == start_final_10nm ? 0.1f : 0.0f;
  ail_trim = rud_trim = 0.0f;
  pre_rotate_level = 1;
  auto_brake_level = 1;
  auto_reverse_on = 1;
  auto_feather_mode = 1;
  displace_rat = 1.0f - v.acf_disp_rat;
  set_lights_and_switches(*this, v, running);
  // A pilot starting with the lights on sees them lit from the first frame,
  // not fading in.
  esys_lamps_at_start(*this);
  set_flight_plans(start_kind);
  if (user) indi.init_per_flt_p0(running ? 1 : 0);

  if (is_reentry(start_kind)) {
    m_fixed = reentry_payload_kg;
    m_jettison = 0.0f;
  }
  start_type = start_kind;

  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(local_x, local_y, local_z, lon, lat, ele);
  lat_deg = static_cast<float>(lat);
  lon_deg = static_cast<float>(lon);
  ele_mtr = static_cast<float>(ele);

  natc.owner_flt = this;
  natc.owner_veh = &v;
  natc.init_for_flight();
  // Who flies it: the user, unless the computer flies everything; a
  // companion of a special start flies its role; a network aircraft stays
  // the network's.
  if (update_type != flt_kind_network) {
    update_type = (for_slot != 0 || stg.ai_flies_aircraft) ? 3 : 1;
    const bool companion = start_kind == 19 || (start_kind >= 21 && start_kind <= 25);
    if (for_slot == 1 && companion) update_type = start_kind;
  }

  // A frame runs the systems and the autopilot before the flight model, on
  // the air data and mass the last step derived: derive them for this
  // state now, or the first frame reads no air (no airspeed, no engine
  // power) and a total mass without its fuel.
  update_air_and_gravity();
  derive_air_data();
  float Jx = 0.0f, Jy = 0.0f, Jz = 0.0f;
  add_masses(&Jx, &Jy, &Jz);
  ZVPEventHook(plugin_event_flight_initialised, xtim.network_time_sec, 0.0f, 0, 0);
}
