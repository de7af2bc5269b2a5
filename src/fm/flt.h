#pragma once
// Flight state of every aircraft; slot 0 is the user's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "atc/natc.h"
#include "failures/failure_states.h"
#include "fm/flt_engn.h"
#include "fm/flt_fields_aero.h"
#include "fm/flt_fields_bodies.h"
#include "fm/flt_fields_controls.h"
#include "fm/flt_fields_driver.h"
#include "fm/flt_fields_forces.h"
#include "fm/flt_fields_ground.h"
#include "fm/flt_fields_user_pass.h"
#include "fm/flt_gear_state.h"
#include "fm/flt_part.h"
#include "fm/flt_wing.h"
#include "fm/fm_dice.h"
#include "fm/fm_wind.h"
#include "placement/flt_fields_placement.h"
#include "systems/flt_fields_ai.h"
#include "systems/flt_fields_autopilot.h"
#include "systems/flt_fields_engines.h"
#include "systems/flt_fields_levers.h"
#include "systems/flt_fields_nav.h"
#include "systems/flt_fields_props.h"
#include "systems/flt_fields_systems.h"
#include "windows/flt_fields_wegt.h"
#include "systems/fuel.h"
#include "weapons/wepn.h"
#include "weather/wxr_envelope.h"

inline constexpr int flt_slots = 20;
inline constexpr int flt_engines = 8;
inline constexpr int flt_gears = 10;
inline constexpr int flt_tanks = 9;
inline constexpr int flt_buses = 6;
inline constexpr int flt_sliders = 24;
inline constexpr int flt_anti_ice_switches = 10;
// Entries of flt_class::anti_ice ("sim/cockpit2/ice/...").
enum flt_anti_ice : int {
  flt_ice_all_on = 0,           // "ice_all_on", the master
  flt_ice_inlet_heat_on = 1,    // "ice_inlet_heat_on"; inlet heat 1 follows
  flt_ice_prop_heat_on = 3,     // "ice_prop_heat_on"
  flt_ice_window_heat_on = 4,   // "ice_window_heat_on"
  flt_ice_pitot_heat_on_pilot = 5,
  flt_ice_pitot_heat_on_copilot = 6,
  flt_ice_AOA_heat_on = 7,      // "ice_AOA_heat_on"
  flt_ice_surfce_heat_on = 8,   // left surface
  flt_ice_surfce_heat_right_on = 9,
};
inline constexpr int flt_landing_light_switches = 16;
inline constexpr int flt_props = 8;
inline constexpr int flt_wings = 56;  // flying-surface slots, 0 to 7 the propellers
inline constexpr int flt_parts = 95;
inline constexpr int flt_kind_empty = 0;
inline constexpr int flt_kind_network = 4;

class veh_class;

// Radio power selectors: two rows of seven. Row 0: nav 1, nav 2, ADF 1,
// ADF 2, GPS, a spare place, DME; row 1 begins with com 1 and com 2.
inline constexpr int flt_radio_power_rows = 2;
inline constexpr int flt_radio_power_places = 7;

// The flight state of one aircraft slot. The field groups of each stage of
// the flight model live in the flt_fields_* bases, so every field reads as
// the record's own (flt[p].alpha) while each stage keeps its own header.
class xmap_class;

class flt_class : public flt_fields_driver,
                  public flt_fields_forces,
                  public flt_fields_aero,
                  public flt_fields_controls,
                  public flt_fields_ground,
                  public flt_fields_bodies,
                  public flt_fields_user_pass,
                  public flt_fields_engines,
                  public flt_fields_props,
                  public flt_fields_levers,
                  public flt_fields_systems,
                  public flt_fields_nav,
                  public flt_fields_autopilot,
                  public flt_fields_ai,
                  public flt_fields_placement,
                  public flt_fields_wegt {
 public:
  flt_class();
  // Defined once in the source file: the record is large, and copies made
  // inline in every file that includes it cost most of the build.
  flt_class(const flt_class&);
  flt_class(flt_class&&) noexcept;
  flt_class& operator=(const flt_class&);
  flt_class& operator=(flt_class&&) noexcept;
  ~flt_class();

  // ---- slot header ----
  veh_class* veh_link = nullptr;  // the design of the same slot
  int slot = 0;
  int is_user_acf = 0;  // 1 for slot 0
  // What moves the aircraft: 0 slot not in use, 1 the user, 2 and 3 the
  // AI pilot (with and without a team), 4 the network; 19, 21 to 25 and
  // 35 on slot 1 for the companion of a special start.
  int update_type = 0;
  int reset_request = 0;        // set by the crash handling, acted on by the re-placement
  int destroyed_by_weapon = 0;
  int targets[flt_slots] = {};  // 1 for each slot that is an airborne aircraft of another team

  // ---- environment at the aircraft ----
  float temperature_ambient_c = 0.0f;  // "sim/weather/temperature_ambient_c"
  float temperature_le_c = 0.0f;       // "sim/weather/temperature_le_c"
  float rho = 0.0f;                    // "sim/weather/rho", kg/m3
  float sigma = 0.0f;                  // "sim/weather/sigma"
  float speed_sound_ms = 0.0f;         // "sim/weather/speed_sound_ms"
  float gravity_mss = 0.0f;            // "sim/weather/gravity_mss"
  float pressure_pa = 0.0f;            // static pressure at the aircraft

  float lat_deg = 0.0f;  // recomputed from the local position
  float lon_deg = 0.0f;
  float ele_mtr = 0.0f;  // metres above mean sea level
  double local_x = 0.0;  // "sim/flightmodel/position/local_x", metres east
  double local_y = 0.0;
  double local_z = 0.0;

  float psi = 0.0f;    // true heading, degrees
  float theta = 0.0f;  // pitch, degrees
  float phi = 0.0f;    // roll, degrees
  float true_psi = 0.0f, true_theta = 0.0f, true_phi = 0.0f;  // referred to true north and the local vertical
  float q[4] = {1.0f, 0.0f, 0.0f, 0.0f};  // "sim/flightmodel/position/q"
  float cp = 1.0f, sp = 0.0f;  // cosine and sine of pitch
  float ch = 1.0f, sh = 0.0f;  // of heading
  float cr = 1.0f, sr = 0.0f;  // of roll
  // The attitude the position step last saw, to notice a jump.
  float psi_was = 0.0f, theta_was = 0.0f, phi_was = 0.0f;
  float local_vx = 0.0f, local_vy = 0.0f, local_vz = 0.0f;  // m/s
  float local_ax = 0.0f, local_ay = 0.0f, local_az = 0.0f;  // m/s2
  float Prad = 0.0f, Qrad = 0.0f, Rrad = 0.0f;               // rad/s
  float P_dot = 0.0f, Q_dot = 0.0f, R_dot = 0.0f;            // rad/s2

  // ---- forces (N) and moments (N m) in aircraft axes, per source ----
  float faxil_prop = 0.0f, faxil_aero = 0.0f, faxil_gear = 0.0f, faxil_total = 0.0f;
  float fside_prop = 0.0f, fside_aero = 0.0f, fside_gear = 0.0f, fside_total = 0.0f;
  float fnrml_prop = 0.0f, fnrml_aero = 0.0f, fnrml_gear = 0.0f, fnrml_total = 0.0f;
  float L_prop = 0.0f, L_aero = 0.0f, L_gear = 0.0f, L_mass = 0.0f, L_total = 0.0f;
  float M_prop = 0.0f, M_aero = 0.0f, M_gear = 0.0f, M_mass = 0.0f, M_total = 0.0f;
  float N_prop = 0.0f, N_aero = 0.0f, N_gear = 0.0f, N_mass = 0.0f, N_total = 0.0f;
  float g_axil = 0.0f, g_side = 0.0f, g_total = 0.0f;  // g_nrml below

  // ---- air and body velocities ----
  float lift_path_axis = 0.0f, drag_path_axis = 0.0f, side_path_axis = 0.0f;
  float vx_air_on_acf = 0.0f, vy_air_on_acf = 0.0f, vz_air_on_acf = 0.0f;
  float vx_acf_axis = 0.0f, vy_acf_axis = 0.0f, vz_acf_axis = 0.0f;

  // ---- overall results ----
  float C_m = 0.0f, C_n = 0.0f, cl_overall = 0.0f, cd_overall = 0.0f, l_o_d = 0.0f;
  float m_total = 0.0f;  // kg

  float yoke_pitch_ratio = 0.0f, yoke_roll_ratio = 0.0f, yoke_heading_ratio = 0.0f;
  float artstab_pitch_ratio = 0.0f, artstab_roll_ratio = 0.0f, artstab_heading_ratio = 0.0f;
  float FC_ptch = 0.0f, FC_roll = 0.0f, FC_hdng = 0.0f;
  float elv_trim = 0.0f, ail_trim = 0.0f, rud_trim = 0.0f, rot_trim = 0.0f;
  float flaprqst = 0.0f;
  float slatrat = 0.0f;
  float swdirqst = 0.0f, dihed_rqst = 0.0f, incid_rqst = 0.0f, vectrqst = 0.0f;
  float flap_handle_deploy_ratio = 0.0f;
  float flaprat = 0.0f, flap2rat = 0.0f;
  float sbrkrqst = 0.0f, sbrkrat = 0.0f;
  // Thrust-vector, wing-sweep, dihedral and incidence ratios
  // ("sim/cockpit2/controls/thrust_vector_ratio", "wingsweep_ratio",
  // "dihedral_ratio", "incidence_ratio").
  float vect_rat = 0.0f, swdi = 0.0f, dihed_rat = 0.0f, incid_rat = 0.0f;
  float wing_retraction_ratio = 0.0f;
  float parkbrake = 0.0f, l_brake_add = 0.0f, r_brake_add = 0.0f;
  // Toe brakes held by a command this frame; the flight update and the
  // joystick reader consume them.
  int l_toe_brake_held = 0, r_toe_brake_held = 0;
  int auto_brake_engaged = 0;
  float displace_rat = 1.0f;  // "sim/flightmodel/misc/displace_rat"
  int trim_interrupt = 0;     // 1 stops the pitch, roll and yaw trims from moving
  // Firewall shut-off valves, 1 closed.
  int firewall_closed_lft = 0, firewall_closed_rgt = 0;
  int gear_emer_on = 0;        // emergency gear extension switch
  int nosewheel_steer_on = 0;  // "sim/cockpit2/controls/nosewheel_steer_on"
  int parachute_flares = 0;    // parachute flares left
  // "_team": aircraft of different teams chase one another instead of
  // following ATC.
  int team = 0;
  int rotor_brake = 0;               // "sim/cockpit2/switches/rotor_brake"
  float rotor_brake_ratio = 0.0f;
  float rotor_ratios[9] = {};        // signed
  float alpha = 0.0f, beta = 0.0f;   // degrees
  float machno = 0.0f;
  float g_nrml = 0.0f;
  float turnrate_roll = 0.0f, turnrate_noroll = 0.0f;
  float groundspeed = 0.0f, true_airspeed = 0.0f;  // m/s
  float equivalent_airspeed_kt = 0.0f;
  float vvi_fpm = 0.0f;  // vertical speed, feet per minute
  float Qstatic = 0.0f;  // "sim/flightmodel/misc/Qstatic", dynamic pressure
  float magpsi = 0.0f;   // "sim/flightmodel/position/magpsi"
  float y_ground = 0.0f; // local y of the ground below the aircraft
  float alpha_smooth = 0.0f, drift_smooth = 0.0f, theta_smooth = 0.0f;
  float g_nrml_smooth = 0.0f, g_axil_smooth = 0.0f, thro_smooth = 0.0f;
  float hpath = 0.0f, vpath = 0.0f;  // degrees
  float y_agl = 0.0f;                // metres
  float indicated_airspeed = 0.0f;   // knots, "sim/flightmodel/position/indicated_airspeed"
  float h_ind = 0.0f;                // indicated altitude, feet, "sim/flightmodel/misc/h_ind"
  float vh_ind_fpm = 0.0f;           // "sim/flightmodel/position/vh_ind_fpm"
  float calibrated_airspeed = 0.0f;  // knots
  float barometer_sealevel_pa = 101325.0f;  // sea-level pressure at the aircraft, "sim/weather/barometer_sealevel_inhg" in inHg
  // Forces on the pitch, roll and pedal controls and the two brakes, pounds
  // ("sim/flightmodel/misc/act_frc_ptch_lb" and siblings).
  float act_frc_ptch_lb = 0.0f, act_frc_roll_lb = 0.0f, act_frc_hdng_lb = 0.0f;
  float act_frc_lbrk_lb = 0.0f, act_frc_rbrk_lb = 0.0f;

  float m_jettison = 0.0f;  // kg
  float m_fixed = 0.0f;
  float m_fuel[flt_tanks] = {};
  float cgz_ref_to_default = 0.0f;  // "sim/flightmodel/misc/cgz_ref_to_default", metres

  // Per-element records. They keep their full count for the life of the
  // record, so indexing never depends on a reset having run.
  std::array<flt_prop_class, flt_props> prop{};
  std::array<flt_engn_class, flt_engines> engn{};
  std::array<flt_wing_class, flt_wings> wing{};
  std::array<flt_part_class, flt_parts> part{};
  float gen_amp[flt_engines] = {};             // "sim/flightmodel/engine/ENGN_gen_amp"
  float bat_amp[flt_engines] = {};             // "sim/flightmodel/engine/ENGN_bat_amp"
  float battery_volts_indicated[flt_engines] = {};
  float bus_volts[flt_buses] = {};
  float custom_slider_ratio[flt_sliders] = {};
  int custom_slider_on[flt_sliders] = {};  // "sim/cockpit2/switches/custom_slider_on"
  float precip_ratio = 0.0f;        // "sim/weather/precipitation_on_aircraft_ratio"
  float precip_after[3] = {};       // wipers and rain effect ratios
  float nav_light = 0.0f;
  int strobe_lights_on = 0, strobe_after = 0;
  int beacon_lights_on = 0, beacon_after = 0;
  float taxi_light = 0.0f, spot_light = 0.0f;
  int spot_after = 0;

  std::array<flt_gear_class, flt_gears> gear{};
  std::array<flt_gear_part, flt_gears> gear_part{};

  int gear_handle_down = 0;
  int onground_any = 0, onground_all = 0;
  int battery_on[flt_engines] = {};       // "sim/cockpit2/electrical/battery_on"
  int generator_on[flt_engines] = {};     // "sim/cockpit2/electrical/generator_on"
  int generator_tripped[flt_engines] = {};  // cleared by a generator reset
  int APU_generator_on = 0;  // "sim/cockpit2/electrical/APU_generator_on"
  int inverter_on[2] = {};
  int avionics_on = 0, cross_tie = 0, gpu_on = 0;
  // APU_switch: "sim/cockpit2/electrical/APU_starter_switch", 0 off, 1 on,
  // 2 start. arresting_gear: the tail hook ("sim/cockpit2/switches/tailhook_deploy");
  // canopy_req: "sim/cockpit2/switches/canopy_open"; smoking: "sim/flightmodel/failures/smoking".
  int dump_all = 0, dump_water = 0, yaw_damper_on = 0, APU_switch = 0;
  int arresting_gear = 0, canopy_req = 0;
  int stallwarning = 0, smoking = 0, transponder_id = 0;
  int anti_ice[flt_anti_ice_switches] = {};
  int guns_armed = 0, rockets_armed = 0, missiles_armed = 0, bombs_armed = 0;
  int auto_reverse_on = 0;
  int auto_feather_mode = 0;  // "sim/cockpit2/switches/prop_feather_mode": 0 off, 1 armed, 2 test
  int prop_sync_on = 0;       // "sim/cockpit2/switches/prop_sync_on"
  float landing_lights_switch[flt_landing_light_switches] = {};  // "sim/cockpit2/switches/landing_lights_switch"
  int taxi_light_on = 0;         // "sim/cockpit2/switches/taxi_light_on"
  int navigation_lights_on = 0;  // "sim/cockpit2/switches/navigation_lights_on"
  int fasten_seat_belts = 0;     // "sim/cockpit2/switches/fasten_seat_belts": 0, 1, 2
  int no_smoking = 0;            // "sim/cockpit2/switches/no_smoking"
  float alternate_static_air_ratio = 0.0f;  // "sim/cockpit2/switches/alternate_static_air_ratio"
  int ice_detect_on = 0;         // "sim/cockpit2/ice/ice_detect_on"
  int brake_heat_on = 0;
  int master_warning_silenced = 0;  // the horn stays quiet until the warning ends

  int bleed_air_mode = 0;  // "sim/cockpit2/pressurization/actuators/bleed_air_mode"
  float pressure_test_timeout = 0.0f;  // "sim/cockpit/pressure/pressure_test_timeout", running time
  float cabin_vvi_set_m_msec = 0.0f, cabin_vvi_actual_m_msec = 0.0f;
  float cabin_altitude_set_m_msl = 0.0f, cabin_altitude_actual_m_msl = 0.0f;
  float window_ice = 0.0f;
  int fuel_tank_transfer = 0;
  float transponder_brightness = 0.0f;
  float APU_N1 = 0.0f;
  int wpn_sel_console = 0;
  int weapon_selected = 0;  // "sim/cockpit2/weapons/weapon_selected": carried for plug-ins, no step writes it
  int chaff_now = 0, flare_now = 0, wpn_panel_after = 0;
  int com_freq[4] = {};  // com 1, com 1 standby, com 2, com 2 standby, 10 kHz units
  int radio_power[flt_radio_power_rows][flt_radio_power_places] = {};
  int transponder_code = 0;  // "sim/cockpit2/radios/actuators/transponder_code", four octal digits as decimal
  int transponder_code_2 = 0;  // the second transponder code field
  // "sim/cockpit/radios/transponder_mode": 0 off, 1 standby, 2 on, 3 altitude, 4 test, 5 ground.
  int transponder_mode = 0;
  float transponder_reply_sec = 0.0f;  // the reply light's timer, seconds
  int HUD_on = 0;   // "sim/cockpit2/switches/HUD_on"
  int sw_intr = 0;  // inhibit switch word, set by the "intr" network message
  // Switch words an outside cockpit sets ("airc", "aprA" network messages);
  // stored as sent.
  int sw_airc = 0;
  int sw_aprA = 0;
  int plane_target_index = 0;  // "sim/cockpit/weapons/plane_target_index"
  int plane_targetable[flt_slots] = {};  // per slot: may be targeted, set each frame by the flight model
  int master_arm = 0;
  float chaff_time_left = 0.0f;  // "sim/cockpit/weapons/chaff_time_left", seconds still to dispense
  float flare_time_left = 0.0f;  // "sim/cockpit/weapons/flare_time_left"
  wepn_class wepn;               // the armament panel
  // How the aircraft was placed (the start types of the placement); the
  // tow and launch aircraft wait in 24 and 25 until "sim/general/action".
  int start_type = 0;
  int cycle_dump_request = 0;  // 1 asks the flight model to dump its next cycle
  int cycle_dump_now = 0;      // the force report runs while this is set (one frame)
  int override_planepath = 0;            // "sim/operation/override/override_planepath"
  int override_plane_ai_autopilot = 0;   // "sim/operation/override/override_plane_ai_autopilot"

  std::int32_t kind_stamp = 0;  // packed as its four bytes
  int kind_detail = 0;
  int kind_flag = 0;

  failure_states fail{};
  fuel_class fuel{};
  wxr_envelope_class wxr;  // the weather at the aircraft
  dice_class dice;         // icing
  wind_class wind;
  natc_class natc;         // the ATC clearance follower

  // Weapon triggers held by a key ("sim/weapons/fire_guns",
  // "sim/weapons/fire_air_to_air", "sim/weapons/fire_air_to_ground",
  // "sim/weapons/fire_any_armed"), and the last three as the previous
  // weapons pass saw them.
  int fire_guns_held = 0;
  int fire_air_held = 0;
  int fire_gnd_held = 0;
  int fire_any_held = 0;
  int fire_air_was = 0;
  int fire_gnd_was = 0;
  int fire_any_was = 0;

  // Returns the flight state to its initial state and binds it to the slot
  // and its design; who drives the slot (kind_stamp, update_type,
  // kind_detail) is kept. Radios get their power-up settings: both coms on
  // 121.00 MHz, transponder 1200.
  void flt_clear(int slot);
  // Loads an aircraft from a random category folder into this slot's
  // design and starts it with the load kind; 0 when no aircraft file was
  // found, and the slot then stays empty.
  int get_random_plane(int load_kind);
  // Engine levers of aircraft slot acf, engine (or propeller) e. Each keeps
  // the value within its range: throttle and mixture 0..1, propeller speed
  // the design's governor range, blade pitch the limits of the propeller's
  // mode (set_ptch moves a governed blade at its actuator's rate).
  // A slot or engine out of range is left alone.
  static void set_thro(int acf, int e, float ratio);
  static void set_mixt(int acf, int e, float ratio);
  static void set_prop(int acf, int e, float rad_sec);
  static void set_ptch(int acf, int e, float deg);
  // Engages engine e's starter for this frame and the next, and sets what
  // the design's starter also engages; called every frame a start is held.
  static void hit_starter(int acf, int e);
  // Cuts what the design's starter engages: mixture, magnetos, igniters.
  static void hit_shut_down(int acf, int e);
  // The flap lever and mechanism: kind 10 moves the request one notch
  // (+1 down, -1 up), kind 11 is one stroke of the emergency pump, kind 12
  // one frame of the mechanism; every call then sets the flap and slat ratios.
  void del_flap_slat(int kind, int direction);

  // ---- frame driver, pre-pass, snapshot drivers, position pass ----
  void update_pre_thread_p_all();
  void update_with_fullsim();
  void update_with_plugin();
  void update_with_net();
  void update_with_replay();
  void update_from_snap();
  void update_pos_thread_p_all();
  // A random number in 0..1 from this aircraft's own generator; the physics
  // of every aircraft uses it instead of the shared C library generator.
  float fm_rand();
  // Aircraft systems, AI pilot and electrical system, as the full
  // simulation calls them (their bodies live with the systems).
  void update_systems_p_0();      // the user's aircraft, one sub-step
  void update_systems_p_other();  // any other simulated aircraft, one sub-step
  void update_otto_ai();          // the AI pilot, one sub-step
  void manage_esys_per_frame_fm();  // the user's electrical system, once per frame
  // Stages of the position pass, in the order it runs them.
  void carry_attached_acf();     // rider takes its carrier's motion (special starts 24 and 25)
  void update_engine_gauges();   // indicated engine readings and the prop-sync disc
  void puff_engines();           // exhaust, contrail, spray and dust
  void puff_parts();             // puffs the force build-up and contact asked for
  void puff_jato();
  void puff_water_drop();
  void replace_lost_acf();       // re-places a lost or wrecked aircraft
  // ---- end of frame driver section ----

  // ---- force build-up, air, masses, integration, reports, probe ----
  // One physics sub-step: every force and moment from zero, then the
  // integration.
  void update_flight();
  // Adds a point mass m at body point (x, y, z) to the mass totals and the
  // caller's inertia sums.
  void inc_mass_mi(float* Jx, float* Jy, float* Jz, float x, float y, float z, float m, const char* label);
  // Adds a force F at body point (x, y, z) along a local-frame direction to
  // the propulsive totals.
  void line_build_forces(float F, float x, float y, float z, float dx, float dy, float dz);
  static void line_get_angles(float x1, float x2, float y1, float y2, float z1, float z2, float* dx, float* dy,
                              float* dz, float* len);
  void aero_forcerep(const char* label);
  void gear_forcerep(const char* label);
  void prop_forcerep(const char* label);
  // The steepest angle (degrees) up to the terrain plus clearance along a
  // fan of +-arc degrees around the true heading, out to time seconds of
  // ground speed; the nearest point above the flight path goes to the hits.
  float max_vpath_ahead(float arc, float time, float clearance, float* x_hit, float* z_hit);
  // Gravity, temperature, density, pressure and speed of sound at the
  // aircraft's elevation.
  void update_air_and_gravity();
  // Total mass and the moments of inertia about x (pitch), y (yaw) and z
  // (roll) of this step; the caller owns the three sums.
  void add_masses(float* Jx, float* Jy, float* Jz);
  // Totals, accelerations and the integration of one sub-step, then the
  // air data. False when the state went bad and the step was abandoned.
  bool integrate_motion(float Jx, float Jy, float Jz);
  // Whether velocity and position are finite; otherwise the fatal alert
  // for the user's aircraft, or another aircraft is frozen for a reset.
  bool integration_state_ok(int end_of_step);
  // Air data, path angles, speeds, terrain and coefficients after the move.
  void derive_air_data();
  // The user's slung load: the rope's hook follows the aircraft and the
  // load its own velocity; without a load it hangs under the aircraft.
  void move_slung_load();
  void update_wing_flex();
  // The stability probe: displaces the attitude on request; a step that
  // starts with a displaced attitude pending ends with the probe report.
  void stab_probe_displace();
  bool stab_probe_pending() const;
  void stab_probe_report();
  // The force report's header and grand totals.
  void cycle_dump_header();
  void cycle_dump_totals(float Jx, float Jy, float Jz);
  void set_short_label();
  // ---- end of force build-up section ----

  // ---- airflow, wing elements, coefficients ----
  // Ground-effect ratios of all flying-surface slots.
  void set_ground_effect_ratios();
  // Forces of every element of surface slots 8 to 55 and the spanwise lift
  // distribution; blown_flap_cl_inc is this step's blown-flap lift increment.
  void add_wing_element_forces(float blown_flap_cl_inc);
  // Lift, drag (N) and pitching moment (N m) of element b, sub-position c of
  // surface slot, along the element's local flight path; (x, y, z) is the
  // element centre, used only to place wing vapour.
  void get_el_force(int slot, int b, int c, float sweep_deg, float dcl, float dcd, float dcm, float* lift,
                    float* drag, float* moment, float x, float y, float z);
  // Lift, drag, moment and induced-drag coefficients of one element in
  // subsonic and in supersonic flow; the element force blends the two.
  void get_co_subsonic(int slot, int b, int c, float sweep_deg, float mach, float dcl, float dcd, float dcm,
                       float* cl, float* cd, float* cm, float* cdi);
  void get_co_supersonic(int slot, int b, float alpha_deg, float mach, float dcl, float dcd, float dcm, float* cl,
                         float* cd, float* cm, float* cdi);
  // The air velocity (m/s, aircraft axes: +x the air moving right, +y up,
  // +z aft) that body point (x, y, z) sees: wind with turbulence, less the
  // aircraft's velocity and the point's rotation velocity, plus the
  // propeller and jet wash when with_wash is set.
  void local_airflow(float x, float y, float z, bool with_wash, float* ux, float* uy, float* uz);
  // Adds the wash of the propellers, rotors and jets at body point (x, y, z).
  void add_prop_down_wash(float x, float y, float z, float* ux, float* uy, float* uz);
  // ---- end of wing element section ----

  // ---- flight controls step ----
  // Turns the pilot's inputs, trims, stability system and design into the
  // present configuration; mode 0 leaves the stability outputs and the
  // flight-control ratios as a snapshot or plug-in set them.
  void update_defs(int mode);
  // The editors' build of it: the posing stages only (see APP_defs_pose_only).
  void pose_defs();
  // Its stages, called in this order by update_defs.
  void fcon_trims();                                 // automatic pitch trim, runaways
  void fcon_artstab(float fade, float gain[3]);      // stability outputs; input gains pitch, yaw, roll
  void fcon_pilot_inputs(const float gain[3]);       // FC_ptch, FC_roll, FC_hdng
  void fcon_ground_automation();                     // speedbrake and reverse at touchdown, autobrake
  void fcon_tail_lock_and_sweep();
  void fcon_engine_levers();                         // switches, governor, reserve, throttles, prop pitch
  void fcon_gear_motion();                           // each gear's deployment toward the handle
  void fcon_gear_and_doors();                        // gear legs, doors, speedbrake panels, hook, canopy
  void fcon_vector_geometry();                       // nacelles, engine positions and cant
  void fcon_afterburner_ratio();
  void fcon_wing_geometry();                         // sweep with Mach, present sweep, dihedral, incidence
  void fcon_element_incidence();
  void fcon_actuator_slews();
  void fcon_flaps_and_speedbrake();
  void fcon_surface_deflections();
  void fcon_rotor_pitch();
  void fcon_flex_and_geometry();                     // flex, ribs, part geometry, attachments
  void fcon_flashers();
  void fcon_bouncers();
  void fcon_water_doors();
  void fcon_sliders();
  void fcon_wipers();
  // Systems services the step calls: the blade-pitch step of propeller e,
  // and the highest airspeed (kt) the present flap setting allows.
  void prop_per_frame(int e, float mean_pitch);
  float max_v_for_flaps();
  // The flap handle's motion for one step toward the flap request, and the
  // flap and slat ratios it sets (del_flap_slat with kind 12).
  void flap_motion_per_step();
  // ---- end of flight controls section ----

  // ---- ground contact, gear queries, joystick, trim ----
  // Nose-wheel steering, brakes, tire, float, tip and body contact, water
  // rudder and anchor.
  void add_contact_forces();
  // Water forces on the bottom strip of part n from station i to i + 1 at
  // ring point j; 1 when the strip is in the water. The caller clears
  // *step_flag before each ring point; it stays set behind a step.
  int handle_float_point(int n, int i, int j, int* step_flag);
  // The user's controls into this aircraft: yoke, brakes, levers, trims.
  void update_joy_input();
  // One engine's throttle from a joystick lever ratio 0 to 1.
  void set_thro_joy(int engine, float lever);

  // Gear queries shared by the forces, the controls and the AI pilots.
  bool this_wheel_castoring(int g) const;
  bool has_joy_yaw_axis() const;
  bool has_joy_tiller_axis() const;
  bool is_tail_dragger() const;
  float this_wheel_max_steering(int g) const;  // degrees
  float max_nose_wheel_steering_ever() const;
  float max_nose_wheel_steering_now() const;
  // The nose-gear contact point in the local frame (the nose of a
  // tail-dragger; the reference point when no gear is ahead of it).
  void get_nosegear_xyz_wrl(float* x, float* y, float* z) const;

  // Trims. Set stores the ratio as given; move runs it at rate r (-1 to 1)
  // for one frame and keeps it in -1..1; run drives a trim runaway. Every
  // source goes through these, so inhibits and failures hold for all.
  void set_ptch_trim(float v);
  void set_roll_trim(float v);
  void set_hdng_trim(float v);
  void move_ptch_trim(float r);
  void move_roll_trim(float r);
  void move_hdng_trim(float r);
  void move_rrpm_trim(float r);
  void run_ptch_trim();
  void run_roll_trim();
  void run_hdng_trim();
  // ---- end of ground contact section ----

  // ---- bodies, engine and thruster forces, drag devices, cables ----
  void set_blown_flap_engage();
  // Engines (or the plug-in's prop values) and the transmissions.
  void add_engine_forces();
  // Maneuvering rockets, JATO and puffers.
  void add_thruster_forces();
  float blown_flap_lift_increment();
  void add_body_forces();
  // Gear drag, buoyancy, weapon forces, fuselage speedbrakes and chutes.
  void add_drag_device_forces();
  void add_cable_forces();
  void add_arrest_and_catapult_forces();
  void add_water_scoop_forces();
  // Transmissions and clutches, once after the engine routines.
  void update_transmissions();
  // Adds a thrust T (N) at body point (x, y, z) along the engine's thrust
  // axis (vertical and side cant, as sines and cosines) to the prop column.
  void add_thrust_at(float T, float x, float y, float z, float sin_vert, float cos_vert, float sin_side,
                     float cos_side);
  // ---- end of bodies section ----

  // ---- user-aircraft pass ----
  // The consequences of the user's aircraft's new state, once per frame on
  // slot 0 after every aircraft's position pass: sounds, alerts, radio
  // calls, control forces, launch lines, overstress and crashes.
  void update_pos_thread_p_0();
  // Sets failure + instance to the failed state; a number outside 0..497
  // is a fatal error.
  void breakit(int failure, int instance);
  // The autopilot servos are engaged: mode 2 or more, the servo failure
  // clear and the servos not held off.
  int servos_engaged();
  // Stages of the pass, in its order. Alerts run while the avionics are
  // powered.
  void cockpit_audio();
  void traffic_alert();
  void atis_call();
  void lso_call();
  void height_callouts();
  void decision_height_callout();
  void te_variometer();
  void gear_warning();
  void stall_and_gear_voice_and_horns();
  void rotor_speed_alert();
  void fire_bell();
  void missile_lock();
  void ground_proximity_eval();
  void autopilot_disconnect_tone();
  void altitude_alerter();
  void microburst_trigger();
  void transonic_alert();
  void marker_beacons();
  void glideslope_alert();
  void autopilot_mistrim();
  void control_force_feedback();
  void tow_and_winch_line();
  void structural_overstress();
  void crash_check();
  void launch_release();
  // ---- end of user-aircraft pass section ----

  // ---- engine models, starters and bleed air ----
  // The starter of engine e (0 to 7): engaged now, and how hard it turns the
  // engine (0 when not engaged; by bus voltage or by bleed air).
  bool starter_hit(int e) const;
  float starter_rat(int e) const;
  // Nonzero when engine e gives bleed air to the system; nonzero when the
  // source the bleed-air selector picks has air.
  int bleed_air_avail_eng(int e) const;
  int bleed_air_avail() const;
  // ---- end of engine models section ----

  // ---- propeller and rotor forces, transmissions, clutches ----
  // Clutches: the per-step engagement and the queries the transmissions ask
  // per engine or propeller index: rigidly on the shaft, and the share of
  // the clutch capacity it can pass.
  void clutch_per_frame();
  bool engn_locked(int engine) const;
  float engn_clutch_rat(int engine) const;
  bool prop_locked(int prop) const;
  float prop_clutch_rat(int prop) const;
  // ---- end of propeller and transmission section ----

  // ---- engine levers, propeller pitch, fuel system, flaps and slats ----
  // The panel's throttle lever of engine e: while dragging, position (0 to
  // 1 along the lever) sets throttle and propeller mode; always returns
  // where the lever is drawn for the present throttle and mode.
  float set_thro_mouse(int engine, float position, int dragging);
  // The pitch actuator of propeller p of this aircraft with design v:
  // moves the blade toward q within the limits of its kind and mode.
  void ptch_actuator(const veh_class& v, int p, float q);
  // The largest flap lever position the present equivalent airspeed allows.
  float max_flaps_for_v();
  // The signed change of the flap mechanism for one call: kind 11 one pump
  // stroke, any other kind one frame of normal motion.
  float move_flaps_per_frame(int kind);
  // ---- end of levers and fuel section ----

  // ---- systems step, electrical, hydraulics, pressurisation ----
  // One engine's part of the user's systems step: ignition, pressures,
  // fuel, running decision, reverser, fuel flow, oil and temperatures.
  void sys_engine_step(int e);
  float sys_fuel_flow_target(int e) const;  // before the 5/s lag
  void sys_engine_temperatures(int e);
  // Hydraulic systems 1 and 2 and the cabin pressure, one sub-step.
  void hydr_per_frame();
  void pres_per_frame();
  // Solves one bus (0-based) for the load, or all buses together when tied;
  // returns the bus voltage.
  float manage_ebus(int bus, float load_amps, int tied);
  // What each source can give now, amperes and volts; 0 when absent or off.
  float gpu_amps_avail() const;
  float apu_amps_avail() const;
  float adg_amps_avail() const;
  float gen_amps_avail(int g) const;
  float gpu_volt_avail() const;
  float apu_volt_avail() const;
  float adg_volt_avail() const;
  float gen_volt_avail(int g) const;
  // Whether generator g, battery b feed the bus (always when tied).
  bool gen_feeds_bus(int g, int bus, int tied) const;
  bool bat_feeds_bus(int b, int bus, int tied) const;
  // The equipment test of mode 1 of broken(): registers the item's current
  // on its bus once per frame and answers whether no bus of its mask is up.
  bool esys_unpowered(int index) const;
  // ---- end of systems step section ----

  // ---- navigation receivers, GPS, indications ----
  // ---- end of receivers section ----

  // ---- autopilot ----
  // ---- end of autopilot section ----

  // ---- AI pilot and clearance follower ----
  // Copies this aircraft's ground-traffic view for the other aircraft's
  // followers; in the pre-pass, before any flight-model task runs.
  void publish_traffic_view();
  // Stages of the AI pilot, in its order.
  void ai_crew_systems(float dt);
  float ai_terrain_floor_ft();
  void ai_role_targets(float floor_ft);
  void ai_attack_targets(float floor_ft);
  void ai_ground_law(float* bank, float* pitch, float* yaw, float* yaw_norm);
  void ai_helo_ground_law(float dt, float* bank, float* pitch, float* yaw);
  void ai_fixed_wing_air_law(float dt, float* bank, float* pitch, float* yaw);
  void ai_helo_air_law(float dt, float* bank, float* pitch, float* yaw);
  void ai_attitude_controller(float dt, float bank, float pitch, float yaw, float yaw_norm);
  void ai_brakes_and_trims(float dt);
  // ---- end of AI pilot section ----

  // ---- flight data recorder files ----
  // Reads a recorder file into this (the user's) aircraft's replay record.
  void load_fdr_file(const std::string& path);
  // The recorder window on this aircraft, one frame: the format, the loaded
  // file's header and a table of its samples.
  void fldr_wind();
  // The DATA columns of one line: read from scanner into this state, or
  // drawn as a row of the recorder's table when scanner is null. 0 when a
  // coordinate read is out of range, which ends a load.
  int handle_line(xmap_class* scanner, int label_mode, float x, float y, float elev_ofs);
  // ---- end of flight data recorder section ----

  // The weight, fuel and ordnance window on this aircraft, one frame.
  void wegt_wind();

  // ---- loading, placement and initial flight state ----
  // A complete new flight for this slot at the placement record's
  // position, started as start_kind says (on the ground, running, ...).
  void init_flt(int start_kind);
  // ---- end of placement section ----

  // Nonzero when failure i + instance of this aircraft is active. With mode
  // 1 it is also the electrical equipment test: an item whose buses are all
  // down counts as broken, and asking registers the item's current.
  int broken(int mode, int i, int instance) const;
  // Nonzero when wing element or part i (0 to 94) of the linked design is
  // there now: it exists and no failure took it off.
  int has_this_wing_now(int i) const;
  // Whether the aircraft shows part i (0 to 94) now: it exists and no
  // failure took it off. Any other index is a programming error (alert, 0).
  int has_this_part_now(int i) const;
};

extern std::vector<flt_class> flt;

// Whether an aircraft is in the slot (its kind is not 0).
inline bool flt_occupied(int slot)
{
  return slot >= 0 && static_cast<std::size_t>(slot) < flt.size() &&
         flt[static_cast<std::size_t>(slot)].update_type != flt_kind_empty;
}
