#include <cstddef>

#include "utl/io_pmap.h"
#include "veh/veh.h"

// Each key is named once, by the one call that reads it in a read-mode map
// and writes it in a write-mode map. The groups follow the design's order.
namespace {

// Fixed arrays and texts take their capacity from the field itself.
template <class T, std::size_t N>
void io_array(io_pmap_class& map, T (&data)[N], const char* name)
{
  map.io_arr(data, static_cast<int>(N), name);
}

template <std::size_t N>
void io_text(io_pmap_class& map, char (&buffer)[N], const char* key)
{
  map.io_cst(buffer, static_cast<int>(N), "%s", key);
}

// Identity.
void io_identity(io_pmap_class& map, veh_fields_aircraft& a)
{
  io_text(map, a.acf_tailnum, "_tailnum");
  io_text(map, a.acf_author, "_author");
  io_text(map, a.acf_descrip, "_descrip");
  io_text(map, a.acf_notes, "_notes");
  io_text(map, a.acf_ICAO, "_ICAO");
}

// Speed markings and load limits.
void io_limits(io_pmap_class& map, veh_fields_aircraft& a)
{
  map.io_flt(a.acf_Vmca_kts, "_Vmca_kts");
  map.io_flt(a.acf_Vso_kts, "_Vso_kts");
  map.io_flt(a.acf_Vs_kts, "_Vs_kts");
  map.io_flt(a.acf_Vyse_kts, "_Vyse_kts");
  map.io_flt(a.acf_Vfe1_kts, "_Vfe1_kts");
  map.io_flt(a.acf_Vfem_kts, "_Vfem_kts");
  map.io_flt(a.acf_Vle_kts, "_Vle_kts");
  map.io_flt(a.acf_Vno_kts, "_Vno_kts");
  map.io_flt(a.acf_Vne_kts, "_Vne_kts");
  map.io_flt(a.acf_V_ref_ms, "_V_ref_ms");
  map.io_flt(a.acf_Mmo, "_Mmo");
  map.io_flt(a.acf_Gneg, "_Gneg");
  map.io_flt(a.acf_Gpos, "_Gpos");
}

// Reference points and hooks.
void io_reference_points(io_pmap_class& map, veh_fields_aircraft& a)
{
  io_array(map, a.acf_pe_xyz, "_pe_xyz");
  io_array(map, a.acf_cockpit_xyz, "_cockpit_xyz");
  io_array(map, a.acf_board_xyz, "_board_xyz");
  io_array(map, a.acf_refuel_xyz, "_refuel_xyz");
  map.io_int(a.acf_has_refuel, "_has_refuel");
  map.io_flt(a.acf_tow_hook_Y, "_tow_hook_Y");
  map.io_flt(a.acf_tow_hook_Z, "_tow_hook_Z");
  map.io_flt(a.acf_win_hook_Y, "_win_hook_Y");
  map.io_flt(a.acf_win_hook_Z, "_win_hook_Z");
}

// Views and panel display.
void io_views(io_pmap_class& map, veh_fields_aircraft& a)
{
  map.io_flt(a.acf_HUD_del_x, "_HUD_del_x");
  map.io_flt(a.acf_HUD_del_y, "_HUD_del_y");
  map.io_flt(a.acf_yawstring_x, "_yawstring_x");
  map.io_flt(a.acf_yawstring_y, "_yawstring_y");
  map.io_flt(a.acf_scrolldef_x, "_scrolldef_x");
  map.io_flt(a.acf_scrolldef_y, "_scrolldef_y");
  io_array(map, a.acf_cockpit_planned_vanish_y, "_cockpit_planned_vanish_y");
  io_array(map, a.acf_new_plot_ZV3D_cock, "_new_plot_ZV3D_cock");
  io_array(map, a.acf_new_plot_outer_acf, "_new_plot_outer_acf");
  io_array(map, a.acf_new_plot_inner_acf, "_new_plot_inner_acf");
}

// Warnings and cockpit options.
void io_warnings_and_options(io_pmap_class& map, veh_fields_aircraft& a)
{
  map.io_int(a.acf_warn_airliner, "_warn_airliner");
  map.io_int(a.acf_warn_fighter, "_warn_fighter");
  map.io_int(a.acf_warn_alt_app_1000, "_warn_alt_app_1000");
  map.io_int(a.acf_warn_alt_dep_1000, "_warn_alt_dep_1000");
  map.io_int(a.acf_warn_alt_app_300, "_warn_alt_app_300");
  map.io_int(a.acf_warn_alt_dep_300, "_warn_alt_dep_300");
  map.io_int(a.acf_warn_alt_app_200, "_warn_alt_app_200");
  map.io_int(a.acf_warn_alt_dep_200, "_warn_alt_dep_200");
  map.io_int(a.acf_warn_alt_app_100, "_warn_alt_app_100");
  map.io_int(a.acf_warn_alt_dep_100, "_warn_alt_dep_100");
  map.io_int(a.acf_warn_alt_app_mode, "_warn_alt_app_mode");
  map.io_int(a.acf_warn_alt_dep_mode, "_warn_alt_dep_mode");
  map.io_int(a.acf_warn_gear, "_warn_gear");
  map.io_int(a.acf_warn_verbal_gear, "_warn_verbal_gear");
  map.io_int(a.acf_warn_stall, "_warn_stall");
  map.io_int(a.acf_warn_verbal_stall, "_warn_verbal_stall");
  map.io_int(a.acf_warn_lorot_EQ, "_warn_lorot_EQ");
  map.io_int(a.acf_warn_hirot_EQ, "_warn_hirot_EQ");
  map.io_int(a.acf_warn_transonic_EQ, "_warn_transonic_EQ");
  map.io_int(a.acf_warn_verbal_500_agl, "_warn_verbal_500_agl");
  map.io_flt(a.acf_stall_warn_aoa, "_stall_warn_aoa");
  map.io_flt(a.acf_radio_alt_callout_advance, "_radio_alt_callout_advance");
  map.io_int(a.acf_hud_tapes_track_vector, "_hud_tapes_track_vector");
  map.io_int(a.acf_show_ott_asi, "_show_ott_asi");
  map.io_int(a.acf_asi_is_kts, "_asi_is_kts");
  map.io_int(a.acf_cockpit_type, "_cockpit_type");
  map.io_int(a.acf_vario_type, "_vario_type");
  map.io_int(a.acf_is_glossy, "_is_glossy");
  map.io_int(a.acf_windshield_scratchy, "_windshield_scratchy");
  map.io_int(a.acf_livery_req, "_livery_req");
  map.io_int(a.acf_cockpit_obj_lit, "_cockpit_obj_lit");
  map.io_int(a.acf_hoops_hud_EQ, "_hoops_hud_EQ");
  map.io_int(a.acf_beacon_EQ, "_beacon_EQ");
  map.io_int(a.acf_avionics_EQ, "_avionics_EQ");
}

// Engines and propellers (values shared by all engines).
void io_engines(io_pmap_class& map, veh_fields_aircraft& a)
{
  map.io_int(a.acf_num_engn, "_num_engn");
  map.io_int(a.acf_num_prop, "_num_prop");
  map.io_flt(a.acf_rock_max_sl, "_rock_max_sl");
  map.io_flt(a.acf_power_max_limit, "_power_max_limit");
  map.io_flt(a.acf_thrust_max_limit, "_thrust_max_limit");
  map.io_flt(a.acf_rock_max_opt, "_rock_max_opt");
  map.io_flt(a.acf_power_max_thermo, "_power_max_thermo");
  map.io_flt(a.acf_thrust_max_thermo, "_thrust_max_thermo");
  map.io_flt(a.acf_rock_max_vac, "_rock_max_vac");
  map.io_flt(a.acf_trq_max_eng_nm_limit, "_trq_max_eng_nm_limit");
  map.io_flt(a.acf_rock_h_opt, "_rock_h_opt");
  map.io_flt(a.acf_trq_max_eng_nm_thermo, "_trq_max_eng_nm_thermo");
  map.io_flt(a.acf_face_rocket, "_face_rocket");
  map.io_flt(a.acf_trans_loss, "_trans_loss");
  map.io_flt(a.acf_crit_alt_mtr, "_crit_alt_mtr");
  map.io_flt(a.acf_engine_pwr_rat_from_crit_alt, "_engine_pwr_rat_from_crit_alt");
  map.io_flt(a.acf_rotor_mi_rat, "_rotor_mi_rat");
  map.io_flt(a.acf_tip_weight, "_tip_weight");
  map.io_flt(a.acf_burner_inc, "_burner_inc");
  map.io_flt(a.acf_bypass_ratio, "_bypass_ratio");
  map.io_flt(a.acf_max_mach_eff, "_max_mach_eff");
  map.io_flt(a.acf_face_jet, "_face_jet");
  map.io_flt(a.acf_EPR_max, "_EPR_max");
  map.io_flt(a.acf_min_n1, "_min_n1");
  map.io_flt(a.acf_spool_time_jet, "_spool_time_jet");
  map.io_flt(a.acf_fan_rpm_for_n1_100, "_fan_rpm_for_n1_100");
  io_array(map, a.acf_idle_rat, "_idle_rat");
  map.io_flt(a.acf_throt_max_fwd_nrm, "_throt_max_fwd_nrm");
  map.io_flt(a.acf_throt_max_fwd_emr, "_throt_max_fwd_emr");
  map.io_flt(a.acf_throt_max_rev, "_throt_max_rev");
  map.io_flt(a.acf_thrust_rev_dep_time, "_thrust_rev_dep_time");
  map.io_flt(a.acf_RSC_idlespeed_ENGN, "_RSC_idlespeed_ENGN");
  map.io_flt(a.acf_RSC_mingov_ENGN, "_RSC_mingov_ENGN");
  map.io_flt(a.acf_RSC_mingreen_ENGN, "_RSC_mingreen_ENGN");
  map.io_flt(a.acf_RSC_maxgreen_ENGN, "_RSC_maxgreen_ENGN");
  map.io_flt(a.acf_RSC_redline_ENGN, "_RSC_redline_ENGN");
  map.io_flt(a.acf_RSC_idlespeed_PROP, "_RSC_idlespeed_PROP");
  map.io_flt(a.acf_RSC_mingov_PROP, "_RSC_mingov_PROP");
  map.io_flt(a.acf_RSC_mingreen_PROP, "_RSC_mingreen_PROP");
  map.io_flt(a.acf_RSC_maxgreen_PROP, "_RSC_maxgreen_PROP");
  map.io_flt(a.acf_RSC_redline_PROP, "_RSC_redline_PROP");
  map.io_flt(a.acf_auto_omega_idle, "_auto_omega_idle");
  map.io_flt(a.acf_auto_omega_open, "_auto_omega_open");
  map.io_flt(a.acf_auto_omega_fire, "_auto_omega_fire");
  map.io_flt(a.acf_fuel_intro_time_prop, "_fuel_intro_time_prop");
  map.io_flt(a.acf_throt_time_prop, "_throt_time_prop");
  map.io_flt(a.acf_fuel_intro_time_jet, "_fuel_intro_time_jet");
  map.io_flt(a.acf_throt_time_jet, "_throt_time_jet");
  map.io_flt(a.acf_boost_ratio, "_boost_ratio");
  map.io_flt(a.acf_boost_max_seconds, "_boost_max_seconds");
  map.io_flt(a.acf_tip_mach_des_50, "_tip_mach_des_50");
  map.io_flt(a.acf_tip_mach_des_100, "_tip_mach_des_100");
  map.io_flt(a.acf_go_to_beta_below_thro, "_go_to_beta_below_thro");
  map.io_flt(a.acf_go_to_revr_below_thro, "_go_to_revr_below_thro");
  map.io_flt(a.acf_feathered_pitch, "_feathered_pitch");
  map.io_flt(a.acf_beta_pitch, "_beta_pitch");
  map.io_flt(a.acf_reversed_pitch, "_reversed_pitch");
  io_array(map, a.acf_exhaust_os_xyz, "_exhaust_os_xyz");
  map.io_flt(a.acf_exhaust_rat, "_exhaust_rat");
  map.io_int(a.acf_shut_off_fuel_at_min_prop, "_shut_off_fuel_at_min_prop");
  map.io_int(a.acf_fadec_allows_overboost, "_fadec_allows_overboost");
  map.io_int(a.acf_collective_en, "_collective_en");
  map.io_int(a.acf_use_manual_prop_inc, "_use_manual_prop_inc");
  map.io_int(a.acf_folding_prop_EQ, "_folding_prop_EQ");
  map.io_int(a.acf_inverted_fuel_oil_EQ, "_inverted_fuel_oil_EQ");
  map.io_int(a.acf_feather_on_engn_fail_EQ, "_feather_on_engn_fail_EQ");
  map.io_int(a.acf_feather_on_prop_pull_EQ, "_feather_on_prop_pull_EQ");
  map.io_int(a.acf_feather_on_mixt_pull_EQ, "_feather_on_mixt_pull_EQ");
  map.io_int(a.acf_fadec_EQ_rpm_limit, "_fadec_EQ_rpm_limit");
  map.io_int(a.acf_fadec_EQ_mixture, "_fadec_EQ_mixture");
  map.io_int(a.acf_beta_prop_EQ, "_beta_prop_EQ");
  map.io_int(a.acf_rev_thrust_EQ, "_rev_thrust_EQ");
  map.io_int(a.acf_auto_rpm_EQ, "_auto_rpm_EQ");
  map.io_int(a.acf_auto_sync_EQ, "_auto_sync_EQ");
  map.io_int(a.acf_govnr_EQ, "_govnr_EQ");
  map.io_int(a.acf_auto_cowl_flaps_EQ, "_auto_cowl_flaps_EQ");
  map.io_int(a.acf_auto_trim_EQ, "_auto_trim_EQ");
  map.io_flt(a.acf_SFC_alt_lo_PRP, "_SFC_alt_lo_PRP");
  map.io_flt(a.acf_SFC_half_lo_PRP, "_SFC_half_lo_PRP");
  map.io_flt(a.acf_SFC_full_lo_PRP, "_SFC_full_lo_PRP");
  map.io_flt(a.acf_SFC_alt_hi_PRP, "_SFC_alt_hi_PRP");
  map.io_flt(a.acf_SFC_half_hi_PRP, "_SFC_half_hi_PRP");
  map.io_flt(a.acf_SFC_full_hi_PRP, "_SFC_full_hi_PRP");
  map.io_flt(a.acf_ff_rat_idle_PRP, "_ff_rat_idle_PRP");
  map.io_flt(a.acf_SFC_alt_lo_JET, "_SFC_alt_lo_JET");
  map.io_flt(a.acf_SFC_half_lo_JET, "_SFC_half_lo_JET");
  map.io_flt(a.acf_SFC_full_lo_JET, "_SFC_full_lo_JET");
  map.io_flt(a.acf_SFC_alt_hi_JET, "_SFC_alt_hi_JET");
  map.io_flt(a.acf_SFC_half_hi_JET, "_SFC_half_hi_JET");
  map.io_flt(a.acf_SFC_full_hi_JET, "_SFC_full_hi_JET");
  map.io_flt(a.acf_ff_rat_idle_JET, "_ff_rat_idle_JET");
  map.io_flt(a.acf_SFC_ROC, "_SFC_ROC");
}

// Transmissions, starters, electrical, hydraulic and pressurisation systems.
void io_systems(io_pmap_class& map, veh_fields_aircraft& a)
{
  map.io_int(a.acf_num_xmsn, "_num_xmsn");
  io_array(map, a.acf_xmsn_of_engn, "_xmsn_of_engn");
  io_array(map, a.acf_xmsn_of_prop, "_xmsn_of_prop");
  map.io_flt(a.acf_starter_rat, "_starter_rat");
  map.io_int(a.acf_starter_is_air_driven, "_starter_is_air_driven");
  map.io_int(a.acf_starter_engages_fuel, "_starter_engages_fuel");
  map.io_int(a.acf_starter_engages_ignition, "_starter_engages_ignition");
  map.io_int(a.acf_starter_engages_igniter_arm, "_starter_engages_igniter_arm");
  map.io_int(a.acf_starter_engages_igniter_on, "_starter_engages_igniter_on");
  map.io_int(a.acf_inverter_for_radar, "_inverter_for_radar");
  map.io_int(a.acf_inverter_for_otto, "_inverter_for_otto");
  map.io_int(a.acf_inverter_for_elec_gyros, "_inverter_for_elec_gyros");
  map.io_int(a.acf_inverter_for_ind_trq, "_inverter_for_ind_trq");
  map.io_int(a.acf_num_buses, "_num_buses");
  map.io_int(a.acf_buses_always_tied, "_buses_always_tied");
  map.io_int(a.acf_num_batteries, "_num_batteries");
  map.io_int(a.acf_num_generators, "_num_generators");
  map.io_int(a.acf_num_inverters, "_num_inverters");
  io_array(map, a.acf_max_gen_amp_per_gen, "_max_gen_amp_per_gen");
  io_array(map, a.acf_bus_bat_is_on, "_bus_bat_is_on");
  io_array(map, a.acf_bus_gen_is_on, "_bus_gen_is_on");
  map.io_flt(a.acf_solar_cover_part, "_solar_cover_part");
  map.io_flt(a.acf_solar_eta, "_solar_eta");
  map.io_flt(a.acf_battery_watt_hr_max, "_battery_watt_hr_max");
  map.io_flt(a.acf_hyd_max_p, "_hyd_max_p");
  map.io_flt(a.acf_hyd_max_p_eng, "_hyd_max_p_eng");
  map.io_flt(a.acf_hyd_max_p_rot, "_hyd_max_p_rot");
  map.io_flt(a.acf_hyd_max_p_ele, "_hyd_max_p_ele");
  map.io_int(a.acf_hyd_ele_pump_0123, "_hyd_ele_pump_0123");
  io_array(map, a.acf_hyd_prop_pump_0123, "_hyd_prop_pump_0123");
  map.io_flt(a.acf_hyd_max_p_RAT, "_hyd_max_p_RAT");
  map.io_int(a.acf_hyd_rat_pump_0123, "_hyd_rat_pump_0123");
  io_array(map, a.acf_hyd_engn_pump_0123, "_hyd_engn_pump_0123");
  map.io_int(a.acf_hyd_flaps, "_hyd_flaps");
  map.io_int(a.acf_hyd_gear, "_hyd_gear");
  map.io_int(a.acf_hyd_gear_fail_mode, "_hyd_gear_fail_mode");
  map.io_flt(a.acf_hyd_gear_fail_speed, "_hyd_gear_fail_speed");
  map.io_int(a.acf_hyd_nw_steer, "_hyd_nw_steer");
  map.io_int(a.acf_hyd_brakes, "_hyd_brakes");
  map.io_int(a.acf_hyd_flightcons, "_hyd_flightcons");
  map.io_flt(a.acf_manual_reversion_rat, "_manual_reversion_rat");
  map.io_int(a.acf_auto_pressurization, "_auto_pressurization");
  map.io_flt(a.acf_max_press_diff, "_max_press_diff");
  map.io_int(a.acf_dump_press_below_1k, "_dump_press_below_1k");
  map.io_flt(a.acf_dump_altitude, "_dump_altitude");
}

}  // namespace

void veh_class::io_aircraft_keys(io_pmap_class& map)
{
  io_identity(map, *this);
  io_limits(map, *this);
  io_reference_points(map, *this);
  io_views(map, *this);
  io_warnings_and_options(map, *this);
  io_engines(map, *this);
  io_systems(map, *this);
}
