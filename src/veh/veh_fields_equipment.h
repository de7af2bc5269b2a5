#pragma once
// Stored fields of the whole aircraft: lights, forces, gear, mass and stores. Each field is named after its
// property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds. Values are in the units the
// aircraft file keeps until the design is converted after loading.
#include <cstdint>

#include "failures/failure_states.h"

inline constexpr int veh_spotlights = 3;        // 3-D cockpit lights
inline constexpr int veh_tanks = 9;             // fuel tanks
inline constexpr int veh_elec_loads = fail_count;  // electrical loads, numbered like the failures
inline constexpr int veh_annunciators = 183;
inline constexpr int veh_atts = 24;             // weapon attachments and attached objects each
inline constexpr int veh_wipers = 4;
inline constexpr int veh_chutes = 3;            // drag parachutes
inline constexpr int veh_bouncers = 14;         // loose objects in the cockpit

struct veh_fields_equipment {
  // 3-D cockpit lights (one element per light) and panel lights.
  float acf_spot_angle[veh_spotlights] = {};  // beam width, deg; 0 omnidirectional
  float acf_spot_size[veh_spotlights] = {};   // distance of half power
  float acf_spot_psi[veh_spotlights] = {};    // heading of a directional light, deg
  float acf_spot_the[veh_spotlights] = {};    // pitch of a directional light, deg
  float acf_spot1_3d_rgb[3] = {};
  float acf_spot1_3d_xyz[3] = {};  // ft: lateral, vertical, longitudinal
  float acf_spot2_3d_rgb[3] = {};
  float acf_spot2_3d_xyz[3] = {};
  float acf_spot3_3d_rgb[3] = {};
  float acf_spot3_3d_xyz[3] = {};
  float acf_rgb_spot1[3] = {};  // panel spot lights
  float acf_rgb_spot2[3] = {};
  float acf_rgb_spot3[3] = {};
  float acf_rgb_lite_front[3] = {};  // panel flood light, forward view
  float acf_rgb_lite_side[3] = {};   // night lighting of the side views
  int acf_beacon_is_strobe = 0;
  // Aim of the landing light, deg; commands move it in flight.
  float acf_spot_lite_psi_off = 0.0f;
  float acf_spot_lite_the_off = 0.0f;

  // Control forces for force feedback: reference speed (kt), spring, damping,
  // turbulence, ground and largest force (lb) per axis.
  float acf_frc_ptch_ias = 0.0f, acf_frc_spring_ptch_lb = 0.0f, acf_frc_damp_ptch_lb = 0.0f;
  float acf_frc_turb_ptch_lb = 0.0f, acf_frc_ground_ptch_lb = 0.0f, acf_frc_max_ptch_lb = 0.0f;
  float acf_frc_roll_ias = 0.0f, acf_frc_spring_roll_lb = 0.0f, acf_frc_damp_roll_lb = 0.0f;
  float acf_frc_turb_roll_lb = 0.0f, acf_frc_ground_roll_lb = 0.0f, acf_frc_max_roll_lb = 0.0f;
  float acf_frc_hdng_ias = 0.0f, acf_frc_spring_hdng_lb = 0.0f, acf_frc_damp_hdng_lb = 0.0f;
  float acf_frc_turb_hdng_lb = 0.0f, acf_frc_ground_hdng_lb = 0.0f, acf_frc_max_hdng_lb = 0.0f;
  float acf_frc_spring_brak_lb = 0.0f, acf_frc_damp_brak_lb = 0.0f, acf_frc_max_brak_lb = 0.0f;
  int acf_stickshaker = 0;
  float acf_frc_stall_freq = 0.0f, acf_frc_stall_lb = 0.0f;
  float acf_frc_stickshaker_freq = 0.0f, acf_frc_stickshaker_lb = 0.0f;
  // Force factors after a hydraulic failure.
  float acf_no_hydro_force_mult_flcons = 0.0f;
  float acf_no_hydro_force_mult_brakes = 0.0f;

  // Landing gear, brakes and water handling.
  int acf_gear_retract = 0;
  float acf_speedbrake_size = 0.0f;  // ft, largest size on the editing screens
  int acf_gear_steer_EN = 0;         // the gear record that steers (recomputed after loading)
  int acf_lock_with_elev_EQ = 0;     // tailwheel locks with the stick aft
  float acf_nw_transition_omega = 0.0f;  // slow to fast nosewheel steering
  float acf_nw_side_k = 0.0f;            // lb/deg
  float acf_roll_co = 0.0f;              // rolling friction
  float acf_brake_co = 0.0f;             // braking and side friction
  float acf_truck_lat_sep = 0.0f;        // tyre widths
  float acf_truck_lon_sep = 0.0f;        // tyre radii
  // Texture edges of the wheel (0) and the tyre tread (1).
  float acf_wheel_tire_s1[2] = {};
  float acf_wheel_tire_t1[2] = {};
  float acf_wheel_tire_s2[2] = {};
  float acf_wheel_tire_t2[2] = {};
  float acf_water_rud_Z = 0.0f;
  float acf_water_rud_area = 0.0f;
  float acf_water_rud_maxdef = 0.0f;
  float acf_anchor_xyz_acf[3] = {};
  float acf_water_scoop_dep_time = 0.0f;
  float acf_water_drop_dep_time = 0.0f;
  int acf_use_cus_gear_damping = 0;
  float acf_num_braking_wheels = 0.0f;  // recomputed when loaded into a slot
  int acf_gear_can_ret_on_ground = 0;
  float acf_additonal_gear_flatplate = 0.0f;  // sq ft
  int acf_use_cus_gear_defs = 0;
  float acf_gear_warn_below_kias = 0.0f;
  float acf_gear_warn_below_thro_pct = 0.0f;
  float acf_gear_warn_above_flap_rat = 0.0f;

  // Centre of gravity, weights, inertia, size and wing flex.
  float acf_cgZ_ref_ft = 0.0f;
  float acf_cgY = 0.0f;
  float acf_cgZ_fwd = 0.0f;
  float acf_cgZ = 0.0f;
  float acf_cgZ_aft = 0.0f;
  float acf_cgY_zav_ref = 0.0f;  // as entered in the editor
  float acf_cgZ_zav_ref = 0.0f;
  int acf_manual_rad_gyr = 0;
  float acf_m_empty = 0.0f;
  float acf_m_fuel_max_tot = 0.0f;  // total fuel capacity
  float acf_m_jett = 0.0f;
  float acf_m_displaced = 0.0f;
  float acf_m_max = 0.0f;
  float acf_m_displaced_Y = 0.0f;
  float acf_disp_rat = 0.0f;  // how far the displacement ratio may leave 1
  float acf_Jxx_unitmass = 0.0f, acf_Jyy_unitmass = 0.0f, acf_Jzz_unitmass = 0.0f;  // radii of gyration
  // Extents; recomputed when the geometry is built (x is the half span).
  float acf_size_x = 0.0f, acf_size_y = 0.0f, acf_size_z = 0.0f, acf_size_tot = 0.0f;
  float acf_h_eqlbm = 0.0f;
  float acf_the_eqlbm = 0.0f;
  float acf_slung_len = 0.0f;
  float acf_jett_xyz[3] = {};  // attachment of the jettisonable load
  float acf_jett_the = 0.0f;
  int acf_jett_is_slung = 0, acf_jett_is_water = 0, acf_jett_is_acft = 0, acf_jett_is_ret = 0;
  float acf_total_S = 0.0f;
  float acf_total_elements = 0.0f;
  float acf_average_mac_acf = 0.0f;
  float acf_n_ref = 0.0f, acf_B_ref = 0.0f, acf_C_ref = 0.0f, acf_S_ref = 0.0f;
  float acf_wing_frac_mass = 0.0f;
  float acf_wing_mid_dihed_per_g = 0.0f;
  float acf_wing_damp_rat = 0.0f;
  // Slip-ball state, updated in flight.
  float acf_ball_ang_acc_deg_ss = 0.0f, acf_ball_ang_spd_deg_s = 0.0f, acf_ball_ang_def_deg = 0.0f;

  // Stores, JATO, recorded sounds, manual pumps, protections, equipment and map filters.
  int acf_paraf_max = 0, acf_chaff_max = 0, acf_flare_max = 0;
  float acf_paraf_vvi = 0.0f, acf_paraf_dur = 0.0f;
  float acf_jato_Y = 0.0f, acf_jato_Z = 0.0f, acf_jato_theta = 0.0f;
  float acf_jato_thrust = 0.0f, acf_jato_dur = 0.0f, acf_jato_sfc = 0.0f;
  float acf_snd_kias = 0.0f, acf_snd_rpm_prp = 0.0f, acf_snd_rpm_eng = 0.0f, acf_snd_N1 = 0.0f;
  float acf_gear_pumps = 0.0f, acf_flap_pumps = 0.0f;
  int acf_gear_extend_protect = 0, acf_flap_extend_protect = 0, acf_flap_retract_protect = 0;
  int acf_skid_EQ = 0, acf_gear_EQ = 0, acf_flap_EQ = 0, acf_slat_EQ = 0, acf_sbrk_EQ = 0, acf_vect_EQ = 0;
  int acf_fly_like_a_helo = 0;
  int acf_start_on_water = 0;
  int acf_rwy_req_pave = 0, acf_apt_req_plane = 0;
  float acf_min_rwy_len = 0.0f;
  float acf_autoland_dis_req_mtr = 0.0f;

  // Electrical loads (by failure number) and annunciators.
  std::uint8_t acf_esys_bus_bit_add[veh_elec_loads] = {};  // buses feeding each load
  float acf_esys_amperage[veh_elec_loads] = {};
  int acf_ann_triggers_caution[veh_annunciators] = {};
  int acf_ann_triggers_warning[veh_annunciators] = {};

  // Attached-object flags, wipers, drag chutes, tanks and bouncers.
  int acf_att_obj_flags[veh_atts] = {};
  float acf_wiper_ang1[veh_wipers] = {};
  float acf_wiper_ang2[veh_wipers] = {};
  float acf_wiper_max_cycles_second = 0.0f;
  float acf_chute_x[veh_chutes] = {};
  float acf_chute_y[veh_chutes] = {};
  float acf_chute_z[veh_chutes] = {};
  float acf_chute_s[veh_chutes] = {};
  float acf_chute_psi[veh_chutes] = {};
  float acf_chute_the[veh_chutes] = {};
  float acf_tank_rat[veh_tanks] = {};     // share of the total fuel; the shares add up to 1
  float acf_tank_xyz[veh_tanks][3] = {};  // lateral (< 0 left), vertical, longitudinal
  float acf_tank_psi[veh_tanks] = {};     // fuel pump pressure
  int acf_bouncer_exists[veh_bouncers] = {};
  int acf_bouncer_can_float[veh_bouncers] = {};
  float acf_bouncer_rotor_acc[veh_bouncers] = {};
  float acf_bouncer_spring_k[veh_bouncers][3] = {};
  float acf_bouncer_damp_k[veh_bouncers][3] = {};
  float acf_bouncer_pos_limit[veh_bouncers] = {};
};
