/*
 * Passes the vehicle's lights, control forces, gear, mass, stores and list-like equipment through
 * the keyed map, in the same way as the instrument and control settings. The member function at
 * the end calls one file-local helper per group and handles a few arrays and the callsign itself.
 * Keys again repeat the member names without the leading acf. Most lists are sets of parallel
 * arrays with a shared length, so an item is spread over several keys at one index. No call is
 * conditional, so settings of absent equipment are passed too.
 */
#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

// Cockpit and panel lights.
void io_lights(io_pmap_class& map, veh_fields_equipment& v)
{
  // The four arrays share one length, so a spotlight's angle, size, psi and the all sit at the
  // same index. Adding a spotlight means raising veh_spotlights and having all four members long
  // enough.
  map.io_arr(v.acf_spot_angle, veh_spotlights, "_spot_angle");
  map.io_arr(v.acf_spot_size, veh_spotlights, "_spot_size");
  map.io_arr(v.acf_spot_psi, veh_spotlights, "_spot_psi");
  map.io_arr(v.acf_spot_the, veh_spotlights, "_spot_the");
  // Here the spot number is part of the name and the 3 counts colour or position components, not
  // lights. Raising veh_spotlights therefore adds nothing to these entries.
  map.io_arr(v.acf_spot1_3d_rgb, 3, "_spot1_3d_rgb");
  map.io_arr(v.acf_spot1_3d_xyz, 3, "_spot1_3d_xyz");
  map.io_arr(v.acf_spot2_3d_rgb, 3, "_spot2_3d_rgb");
  map.io_arr(v.acf_spot2_3d_xyz, 3, "_spot2_3d_xyz");
  map.io_arr(v.acf_spot3_3d_rgb, 3, "_spot3_3d_rgb");
  map.io_arr(v.acf_spot3_3d_xyz, 3, "_spot3_3d_xyz");
  // These differ from the _spot1_3d_rgb family above by key and by member, so a change to one
  // colour leaves the other as it was.
  map.io_arr(v.acf_rgb_spot1, 3, "_rgb_spot1");
  map.io_arr(v.acf_rgb_spot2, 3, "_rgb_spot2");
  map.io_arr(v.acf_rgb_spot3, 3, "_rgb_spot3");
  map.io_arr(v.acf_rgb_lite_front, 3, "_rgb_lite_front");
  map.io_arr(v.acf_rgb_lite_side, 3, "_rgb_lite_side");
  map.io_int(v.acf_beacon_is_strobe, "_beacon_is_strobe");
  map.io_flt(v.acf_spot_lite_psi_off, "_spot_lite_psi_off");
  map.io_flt(v.acf_spot_lite_the_off, "_spot_lite_the_off");
}

// Control forces for force feedback.
void io_forces(io_pmap_class& map, veh_fields_equipment& v)
{
  // Pitch, roll and heading have the same six values each: ias, spring, damp, turb, ground and
  // max. The brakes further down have only spring, damp and max, so a loop over four controls
  // would not fit.
  map.io_flt(v.acf_frc_ptch_ias, "_frc_ptch_ias");
  map.io_flt(v.acf_frc_spring_ptch_lb, "_frc_spring_ptch_lb");
  map.io_flt(v.acf_frc_damp_ptch_lb, "_frc_damp_ptch_lb");
  map.io_flt(v.acf_frc_turb_ptch_lb, "_frc_turb_ptch_lb");
  map.io_flt(v.acf_frc_ground_ptch_lb, "_frc_ground_ptch_lb");
  map.io_flt(v.acf_frc_max_ptch_lb, "_frc_max_ptch_lb");
  map.io_flt(v.acf_frc_roll_ias, "_frc_roll_ias");
  map.io_flt(v.acf_frc_spring_roll_lb, "_frc_spring_roll_lb");
  map.io_flt(v.acf_frc_damp_roll_lb, "_frc_damp_roll_lb");
  map.io_flt(v.acf_frc_turb_roll_lb, "_frc_turb_roll_lb");
  map.io_flt(v.acf_frc_ground_roll_lb, "_frc_ground_roll_lb");
  map.io_flt(v.acf_frc_max_roll_lb, "_frc_max_roll_lb");
  map.io_flt(v.acf_frc_hdng_ias, "_frc_hdng_ias");
  map.io_flt(v.acf_frc_spring_hdng_lb, "_frc_spring_hdng_lb");
  map.io_flt(v.acf_frc_damp_hdng_lb, "_frc_damp_hdng_lb");
  map.io_flt(v.acf_frc_turb_hdng_lb, "_frc_turb_hdng_lb");
  map.io_flt(v.acf_frc_ground_hdng_lb, "_frc_ground_hdng_lb");
  map.io_flt(v.acf_frc_max_hdng_lb, "_frc_max_hdng_lb");
  map.io_flt(v.acf_frc_spring_brak_lb, "_frc_spring_brak_lb");
  map.io_flt(v.acf_frc_damp_brak_lb, "_frc_damp_brak_lb");
  map.io_flt(v.acf_frc_max_brak_lb, "_frc_max_brak_lb");
  map.io_int(v.acf_stickshaker, "_stickshaker");
  // Stall and stick shaker each have their own frequency and force. All four are passed regardless
  // of acf_stickshaker, so turning the shaker off keeps its tuning.
  map.io_flt(v.acf_frc_stall_freq, "_frc_stall_freq");
  map.io_flt(v.acf_frc_stall_lb, "_frc_stall_lb");
  map.io_flt(v.acf_frc_stickshaker_freq, "_frc_stickshaker_freq");
  map.io_flt(v.acf_frc_stickshaker_lb, "_frc_stickshaker_lb");
  map.io_flt(v.acf_no_hydro_force_mult_flcons, "_no_hydro_force_mult_flcons");
  map.io_flt(v.acf_no_hydro_force_mult_brakes, "_no_hydro_force_mult_brakes");
}

// Landing gear, brakes and water handling.
void io_gear(io_pmap_class& map, veh_fields_equipment& v)
{
  map.io_int(v.acf_gear_retract, "_gear_retract");
  map.io_flt(v.acf_speedbrake_size, "_speedbrake_size");
  map.io_int(v.acf_gear_steer_EN, "_gear_steer_EN");
  map.io_int(v.acf_lock_with_elev_EQ, "_lock_with_elev_EQ");
  map.io_flt(v.acf_nw_transition_omega, "_nw_transition_omega");
  map.io_flt(v.acf_nw_side_k, "_nw_side_k");
  map.io_flt(v.acf_roll_co, "_roll_co");
  map.io_flt(v.acf_brake_co, "_brake_co");
  map.io_flt(v.acf_truck_lat_sep, "_truck_lat_sep");
  map.io_flt(v.acf_truck_lon_sep, "_truck_lon_sep");
  // The length 2 is the size of each array, while the 1 and 2 in the names tell separate members
  // apart. Together the four calls cover eight values.
  map.io_arr(v.acf_wheel_tire_s1, 2, "_wheel_tire_s1");
  map.io_arr(v.acf_wheel_tire_t1, 2, "_wheel_tire_t1");
  map.io_arr(v.acf_wheel_tire_s2, 2, "_wheel_tire_s2");
  map.io_arr(v.acf_wheel_tire_t2, 2, "_wheel_tire_t2");
  map.io_flt(v.acf_water_rud_Z, "_water_rud_Z");
  map.io_flt(v.acf_water_rud_area, "_water_rud_area");
  map.io_flt(v.acf_water_rud_maxdef, "_water_rud_maxdef");
  map.io_arr(v.acf_anchor_xyz_acf, 3, "_anchor_xyz_acf");
  map.io_flt(v.acf_water_scoop_dep_time, "_water_scoop_dep_time");
  map.io_flt(v.acf_water_drop_dep_time, "_water_drop_dep_time");
  map.io_int(v.acf_use_cus_gear_damping, "_use_cus_gear_damping");
  // This count is a float and has to go through io_flt; the same is true of acf_total_elements in
  // io_mass.
  map.io_flt(v.acf_num_braking_wheels, "_num_braking_wheels");
  map.io_int(v.acf_gear_can_ret_on_ground, "_gear_can_ret_on_ground");
  map.io_flt(v.acf_additonal_gear_flatplate, "_additonal_gear_flatplate");
  // Like _use_cus_gear_damping above, this flag only travels with the other settings; no gear
  // entry here is skipped or altered because of it.
  map.io_int(v.acf_use_cus_gear_defs, "_use_cus_gear_defs");
  map.io_flt(v.acf_gear_warn_below_kias, "_gear_warn_below_kias");
  map.io_flt(v.acf_gear_warn_below_thro_pct, "_gear_warn_below_thro_pct");
  map.io_flt(v.acf_gear_warn_above_flap_rat, "_gear_warn_above_flap_rat");
}

// Centre of gravity, weights, inertia, size and wing flex.
void io_mass(io_pmap_class& map, veh_fields_equipment& v)
{
  map.io_flt(v.acf_cgZ_ref_ft, "_cgZ_ref_ft");
  map.io_flt(v.acf_cgY, "_cgY");
  // The three centre-of-gravity positions run forward, middle, aft, and the middle one has no
  // suffix. Its key _cgZ is also the start of _cgZ_fwd, _cgZ_aft and others, so match whole keys
  // when renaming. Nothing here keeps the three in order.
  map.io_flt(v.acf_cgZ_fwd, "_cgZ_fwd");
  map.io_flt(v.acf_cgZ, "_cgZ");
  map.io_flt(v.acf_cgZ_aft, "_cgZ_aft");
  map.io_flt(v.acf_cgY_zav_ref, "_cgY_zav_ref");
  map.io_flt(v.acf_cgZ_zav_ref, "_cgZ_zav_ref");
  map.io_int(v.acf_manual_rad_gyr, "_manual_rad_gyr");
  map.io_flt(v.acf_m_empty, "_m_empty");
  map.io_flt(v.acf_m_fuel_max_tot, "_m_fuel_max_tot");
  map.io_flt(v.acf_m_jett, "_m_jett");
  map.io_flt(v.acf_m_displaced, "_m_displaced");
  map.io_flt(v.acf_m_max, "_m_max");
  map.io_flt(v.acf_m_displaced_Y, "_m_displaced_Y");
  map.io_flt(v.acf_disp_rat, "_disp_rat");
  // The three unit-mass inertias are passed whether or not acf_manual_rad_gyr is set.
  map.io_flt(v.acf_Jxx_unitmass, "_Jxx_unitmass");
  map.io_flt(v.acf_Jyy_unitmass, "_Jyy_unitmass");
  map.io_flt(v.acf_Jzz_unitmass, "_Jzz_unitmass");
  map.io_flt(v.acf_size_x, "_size_x");
  map.io_flt(v.acf_size_y, "_size_y");
  map.io_flt(v.acf_size_z, "_size_z");
  // The total is passed as its own value and is not worked out from the x, y and z sizes here. The
  // same goes for acf_total_S and the reference values below, so changing an input does not update
  // them at this point.
  map.io_flt(v.acf_size_tot, "_size_tot");
  map.io_flt(v.acf_h_eqlbm, "_h_eqlbm");
  map.io_flt(v.acf_the_eqlbm, "_the_eqlbm");
  map.io_flt(v.acf_slung_len, "_slung_len");
  map.io_arr(v.acf_jett_xyz, 3, "_jett_xyz");
  map.io_flt(v.acf_jett_the, "_jett_the");
  // Four separate ints describe the jettisonable load. Nothing here makes them exclude each other,
  // so a combination such as slung and water goes through as it stands.
  map.io_int(v.acf_jett_is_slung, "_jett_is_slung");
  map.io_int(v.acf_jett_is_water, "_jett_is_water");
  map.io_int(v.acf_jett_is_acft, "_jett_is_acft");
  map.io_int(v.acf_jett_is_ret, "_jett_is_ret");
  map.io_flt(v.acf_total_S, "_total_S");
  map.io_flt(v.acf_total_elements, "_total_elements");
  map.io_flt(v.acf_average_mac_acf, "_average_mac_acf");
  map.io_flt(v.acf_n_ref, "_n_ref");
  map.io_flt(v.acf_B_ref, "_B_ref");
  map.io_flt(v.acf_C_ref, "_C_ref");
  map.io_flt(v.acf_S_ref, "_S_ref");
  map.io_flt(v.acf_wing_frac_mass, "_wing_frac_mass");
  map.io_flt(v.acf_wing_mid_dihed_per_g, "_wing_mid_dihed_per_g");
  map.io_flt(v.acf_wing_damp_rat, "_wing_damp_rat");
  map.io_flt(v.acf_ball_ang_acc_deg_ss, "_ball_ang_acc_deg_ss");
  map.io_flt(v.acf_ball_ang_spd_deg_s, "_ball_ang_spd_deg_s");
  map.io_flt(v.acf_ball_ang_def_deg, "_ball_ang_def_deg");
}

// Stores, JATO, recorded sounds, manual pumps, protections, equipment and map filters.
void io_stores(io_pmap_class& map, veh_fields_equipment& v)
{
  map.io_int(v.acf_paraf_max, "_paraf_max");
  map.io_int(v.acf_chaff_max, "_chaff_max");
  map.io_int(v.acf_flare_max, "_flare_max");
  map.io_flt(v.acf_paraf_vvi, "_paraf_vvi");
  map.io_flt(v.acf_paraf_dur, "_paraf_dur");
  map.io_flt(v.acf_jato_Y, "_jato_Y");
  map.io_flt(v.acf_jato_Z, "_jato_Z");
  map.io_flt(v.acf_jato_theta, "_jato_theta");
  map.io_flt(v.acf_jato_thrust, "_jato_thrust");
  map.io_flt(v.acf_jato_dur, "_jato_dur");
  map.io_flt(v.acf_jato_sfc, "_jato_sfc");
  map.io_flt(v.acf_snd_kias, "_snd_kias");
  map.io_flt(v.acf_snd_rpm_prp, "_snd_rpm_prp");
  map.io_flt(v.acf_snd_rpm_eng, "_snd_rpm_eng");
  map.io_flt(v.acf_snd_N1, "_snd_N1");
  // The pump values are floats, while the protection and equipment entries that follow are ints,
  // so the calls change over after these two lines.
  map.io_flt(v.acf_gear_pumps, "_gear_pumps");
  map.io_flt(v.acf_flap_pumps, "_flap_pumps");
  map.io_int(v.acf_gear_extend_protect, "_gear_extend_protect");
  map.io_int(v.acf_flap_extend_protect, "_flap_extend_protect");
  map.io_int(v.acf_flap_retract_protect, "_flap_retract_protect");
  map.io_int(v.acf_skid_EQ, "_skid_EQ");
  map.io_int(v.acf_gear_EQ, "_gear_EQ");
  map.io_int(v.acf_flap_EQ, "_flap_EQ");
  map.io_int(v.acf_slat_EQ, "_slat_EQ");
  map.io_int(v.acf_sbrk_EQ, "_sbrk_EQ");
  map.io_int(v.acf_vect_EQ, "_vect_EQ");
  map.io_int(v.acf_fly_like_a_helo, "_fly_like_a_helo");
  map.io_int(v.acf_start_on_water, "_start_on_water");
  map.io_int(v.acf_rwy_req_pave, "_rwy_req_pave");
  map.io_int(v.acf_apt_req_plane, "_apt_req_plane");
  map.io_flt(v.acf_min_rwy_len, "_min_rwy_len");
  map.io_flt(v.acf_autoland_dis_req_mtr, "_autoland_dis_req_mtr");
}

// Attached-object flags, wipers, drag chutes, tanks and bouncers.
void io_fixed_lists(io_pmap_class& map, veh_fields_equipment& v)
{
  map.io_arr(v.acf_att_obj_flags, veh_atts, "_att_obj_flags");
  map.io_arr(v.acf_wiper_ang1, veh_wipers, "_wiper_ang1");
  map.io_arr(v.acf_wiper_ang2, veh_wipers, "_wiper_ang2");
  // The wiper angles have one element per wiper, but this maximum rate is a single value for the
  // whole vehicle.
  map.io_flt(v.acf_wiper_max_cycles_second, "_wiper_max_cycles_second");
  map.io_arr(v.acf_chute_x, veh_chutes, "_chute_x");
  map.io_arr(v.acf_chute_y, veh_chutes, "_chute_y");
  map.io_arr(v.acf_chute_z, veh_chutes, "_chute_z");
  map.io_arr(v.acf_chute_s, veh_chutes, "_chute_s");
  map.io_arr(v.acf_chute_psi, veh_chutes, "_chute_psi");
  map.io_arr(v.acf_chute_the, veh_chutes, "_chute_the");
  map.io_arr(v.acf_tank_rat, veh_tanks, "_tank_rat");
  // The item count comes first and the component count second: tank 1's third coordinate is row 1,
  // column 2. Exchanging the two counts would describe a different layout. The bouncer spring and
  // damping tables below use the same order.
  map.io_arr_2d(v.acf_tank_xyz, veh_tanks, 3, "_tank_xyz");
  map.io_arr(v.acf_tank_psi, veh_tanks, "_tank_psi");
  map.io_arr(v.acf_bouncer_exists, veh_bouncers, "_bouncer_exists");
  map.io_arr(v.acf_bouncer_can_float, veh_bouncers, "_bouncer_can_float");
  map.io_arr(v.acf_bouncer_rotor_acc, veh_bouncers, "_bouncer_rotor_acc");
  map.io_arr_2d(v.acf_bouncer_spring_k, veh_bouncers, 3, "_bouncer_spring_k");
  map.io_arr_2d(v.acf_bouncer_damp_k, veh_bouncers, 3, "_bouncer_damp_k");
  map.io_arr(v.acf_bouncer_pos_limit, veh_bouncers, "_bouncer_pos_limit");
}

}  // namespace

// The helpers see the vehicle as veh_fields_equipment, while the calls written out below use its
// members directly. Those arrays take their lengths from the electrical-load, annunciator and part
// constants rather than from any count held in the vehicle, so the full arrays are passed each
// time. A new helper has to be called from here, as nothing outside this source file can reach it.
void veh_class::io_equipment_keys(io_pmap_class& map)
{
  io_lights(map, *this);
  io_forces(map, *this);
  io_gear(map, *this);
  io_mass(map, *this);
  io_stores(map, *this);
  // Electrical loads and annunciators.
  map.io_arr(acf_esys_bus_bit_add, veh_elec_loads, "_esys_bus_bit_add");
  map.io_arr(acf_esys_amperage, veh_elec_loads, "_esys_amperage");
  // The caution, warning and sound-file arrays share one length, so the same index means the same
  // annunciator in all three. Reordering one of them alone would attach a sound to the wrong
  // light.
  map.io_arr(acf_ann_triggers_caution, veh_annunciators, "_ann_triggers_caution");
  map.io_arr(acf_ann_triggers_warning, veh_annunciators, "_ann_triggers_warning");
  map.io_arr(acf_ann_wav_file, veh_annunciators, "_ann_wav_file");
  io_fixed_lists(map, *this);
  // The callsign is the one entry here that uses io_stl, with neither an element count nor an
  // index.
  map.io_stl(acf_callsign, "_callsign");
  map.io_arr(acf_part_descrip, veh_parts, "_part_descrip");
}
