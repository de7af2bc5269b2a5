// The single settings of the main file "Zarvex.prf", in their file order.
#include "failures/fail.h"
#include "hardware/hard.h"
#include "input/joys.h"
#include "prefs/pref_table.h"
#include "prefs/stls.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/qtim.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "views/pmap.h"
#include "views/zoom.h"
#include "weather/wxr_real_weather.h"
#include "weather/wxr_region.h"
#include "windows/book.h"
#include "world/colr.h"

namespace {

// Taking the array by reference keeps its length in the type, so an array of another size, or a
// plain pointer, does not compile. The size handed on with the pointer is therefore the real size
// of the field, which the pointer alone could not tell. The rows below use this for the
// character-array settings, such as the unit texts of hard and the relative paths of stg. A text
// field of another length needs a pref_fixed built with its own size.
pref_fixed fixed(char (&field)[path_buffer_size]) { return {field, path_buffer_size}; }

}  // namespace

// The table is built afresh on each call and holds addresses, not values: building it neither
// reads nor changes a setting. The values move later, when pref_run walks the rows with an open
// scan, so whatever a row points to must outlive this call. The keys are the names found in
// existing files and need not match the fields: "_voice_on" belongs to soun.speech_on and
// "_hours_offset" to xtim.gmt_correction_hours. A field can be renamed freely, but after a change
// of key an old file's line no longer reaches its setting, which then keeps the value it had.
pref_table pref_main_keys()
{
  // This has to stay a reference. The weather rows take addresses through it, and those must be
  // fields of the master region itself. As a plain local copy it would be gone when the function
  // returns, and the table would carry dangling pointers. The server row further down is addressed
  // directly, because rwx_server is not a member of the region.
  wxr_region_class& wx = wxr_region_master_reference;
  // The place of the gamma step matters: with 2.2 in the file, "_screen_gamma" first sets
  // colr.gamma to 2.2 and the step then rebuilds the ramp from it, while a step placed above that
  // row would use the previous value. Some rows steer other code. "_save_preferences" fills the
  // flag that pref_class::IO_set tests, so a 0 read here stops later gated writes. "_num_acf"
  // fills the count that ZVCountPlanes reports and that limits the slots ZVGetPlaneName answers
  // for: with 3, slots 0 to 2 can be named.
  return {
      {"_message_1", &stls.message_1},
      {"_message_2", &stls.message_2},
      {"_message_3", &stls.message_3},
      {"_message_4", &stls.message_4},
      {"_fol_name_mod", &stls.fol_name_mod},

      {"_screen_gamma", &colr.gamma},
      // The ramp follows the gamma whether or not the file held it.
      {"", pref_step([](scan_class&) { colr.rebuild_gamma(); })},
      {"_use_sys_time", &xtim.use_system_time},
      {"_hours_offset", &xtim.gmt_correction_hours},
      {"_log_pilot", &book.log_pilot},
      {"_movie_dx", &qtim.movie_dx},
      {"_movie_framerate", &qtim.movie_framerate},
      {"_time_compression", &qtim.time_compression},
      {"_use_pbos", &qtim.use_pbos},

      {"_cloud_pref_alpha", &wx.cloud_pref_alpha},
      {"_cloud_pref_number", &wx.cloud_pref_number},
      {"_cloud_pref_radius", &wx.cloud_pref_radius},
      {"_wxr_init_type", &wx.wxr_init_type},
      {"_coverage_rat", &wx.coverage_rat},
      {"_intensity_rat", &wx.intensity_rat},
      {"_temperature_rat", &wx.temperature_rat},
      {"_cell_size_rat", &wx.cell_size_rat},
      {"_random_rat", &wx.random_rat},
      {"_rwx_download_selected", &wx.rwx_download_selected},
      {"_rwx_server", &rwx_server},

      {"_sound_on", &soun.sound_on},
      {"_voice_on", &soun.speech_on},
      {"_text_out", &soun.text_out},
      {"_warn_bb", &soun.warn_bb},

      {"_FOVx", &zoom.FOVx},
      {"_FOVy", &zoom.FOVy},
      {"_off_lat_deg", &zoom.off_lat_deg},
      {"_off_vrt_deg", &zoom.off_vrt_deg},
      {"_off_phi_deg", &zoom.off_phi_deg},
      {"_cin_verite", &zoom.cin_verite},

      {"_map_is_ios", &pmap.map_is_ios},
      {"_map_has_gs", &pmap.map_has_gs},
      {"_map_has_ins", &pmap.map_has_ins},
      {"_map_has_clouds", &pmap.map_has_clouds},
      {"_map_has_precip", &pmap.map_has_precip},
      {"_map_has_ndb", &pmap.map_has_ndb},
      {"_map_has_vor", &pmap.map_has_vor},
      {"_map_has_dme", &pmap.map_has_dme},
      {"_map_has_loc_all", &pmap.map_has_loc_all},
      {"_map_has_loc_our", &pmap.map_has_loc_our},
      {"_map_has_fix", &pmap.map_has_fix},
      {"_map_has_apt", &pmap.map_has_apt},
      {"_map_has_rose", &pmap.map_has_rose},
      {"_map_has_path", &pmap.map_has_path},
      {"_map_has_us", &pmap.map_has_us},
      {"_map_gls_time", &pmap.map_gls_time},
      {"_mapW_tab", &pmap.mapW_tab},

      {"_require_fr", &joys.require_fr},
      {"_require_joy", &joys.require_joy},
      {"_joy_null", &joys.joy_null},
      {"_eq_pfc_ailn_trim", &joys.eq_pfc_ailn_trim},
      {"_eq_pfc_rudd_trim", &joys.eq_pfc_rudd_trim},
      {"_eq_pfc_elev_trim", &joys.eq_pfc_elev_trim},
      {"_eq_pfc_dual_cowl", &joys.eq_pfc_dual_cowl},
      {"_eq_pfc_cowl_slide", &joys.eq_pfc_cowl_slide},
      {"_eq_pfc_dual_fuel", &joys.eq_pfc_dual_fuel},
      {"_eq_pfc_c90fuel", &joys.eq_pfc_c90fuel},
      {"_eq_pfc_yoke", &joys.eq_pfc_yoke},
      {"_eq_pfc_pedals", &joys.eq_pfc_pedals},
      {"_eq_pfc_throt", &joys.eq_pfc_throt},
      {"_eq_pfc_centercon", &joys.eq_pfc_centercon},
      {"_eq_pfc_avio", &joys.eq_pfc_avio},
      {"_eq_pfc_brake_tog", &joys.eq_pfc_brake_tog},
      {"_eq_pfc_prop_sync", &joys.eq_pfc_prop_sync},
      {"_eq_pfc_3_flaps", &joys.eq_pfc_3_flaps},
      {"_eq_pfc_4_flaps", &joys.eq_pfc_4_flaps},
      {"_eq_pfc_ice_pitot", &joys.eq_pfc_ice_pitot},
      {"_eq_pfc_ice_inlet", &joys.eq_pfc_ice_inlet},
      {"_eq_pfc_ice_all", &joys.eq_pfc_ice_all},
      {"_eq_pfc_fuel_cutoff", &joys.eq_pfc_fuel_cutoff},

      {"_eq_CHthroquad", &hard.eq_CHthroquad},
      {"_eq_eDimensional", &hard.eq_eDimensional},
      {"_eq_NMEA", &hard.eq_NMEA},
      {"_eq_fiss", &hard.eq_fiss},
      {"_eq_NMEA_per_sec", &hard.eq_NMEA_per_sec},
      {"_eq_gps3", &hard.eq_gps3},
      {"_eq_gps3_per_sec", &hard.eq_gps3_per_sec},
      {"_eq_G430a_base", &hard.eq_G430a_base},
      {"_eq_G430b_base", &hard.eq_G430b_base},
      {"_eq_G430a_waas", &hard.eq_G430a_waas},
      {"_eq_G430b_waas", &hard.eq_G430b_waas},
      {"_eq_G1000", &hard.eq_G1000},
      {"_eq_track_IR", &hard.eq_track_IR},
      {"_eq_matrox_TH", &hard.eq_matrox_TH},
      {"_g1000_acf_enum", &hard.g1000_acf_enum},
      {"_g1000_waas", &hard.g1000_waas},
      {"_g1000_vnav", &hard.g1000_vnav},
      {"_g1000_audio", &hard.g1000_audio},
      {"_g1000_gdu_vers", fixed(hard.g1000_gdu_vers)},
      {"_g1000_gia_part", fixed(hard.g1000_gia_part)},
      {"_g1000_gia_vers", fixed(hard.g1000_gia_vers)},
      {"_g1000_unit_ip", fixed(hard.g1000_unit_ip)},

      {"_tex_res", &reno.tex_res},
      {"_diff_FOV", &reno.diff_FOV},
      {"_proj_cyl", &reno.proj_cyl},
      {"_proj_dome", &reno.proj_dome},
      {"_bow_lft", &reno.bow_lft},
      {"_bow_rgt", &reno.bow_rgt},
      {"_bow_bot", &reno.bow_bot},
      {"_bow_top", &reno.bow_top},
      {"_dis_lft", &reno.dis_lft},
      {"_dis_rgt", &reno.dis_rgt},
      {"_dis_bot", &reno.dis_bot},
      {"_dis_top", &reno.dis_top},
      {"_gradient_width_tl", &reno.gradient_width_tl},
      {"_gradient_width_bl", &reno.gradient_width_bl},
      {"_gradient_width_tr", &reno.gradient_width_tr},
      {"_gradient_width_br", &reno.gradient_width_br},
      {"_bl_dx", &reno.bl_dx},
      {"_tl_dx", &reno.tl_dx},
      {"_br_dx", &reno.br_dx},
      {"_tr_dx", &reno.tr_dx},
      {"_bl_dy", &reno.bl_dy},
      {"_tl_dy", &reno.tl_dy},
      {"_br_dy", &reno.br_dy},
      {"_tr_dy", &reno.tr_dy},
      {"_master_view_setting", &reno.master_view_setting},
      {"_aniso_filter", &reno.aniso_filter},

      {"_metric_temp", &stg.metric_temp},
      {"_metric_press", &stg.metric_press},
      {"_shut_down_tailwind_ils", &stg.shut_down_tailwind_ils},
      {"_thermo_metric_units", &stg.thermo_metric_units},
      {"_show_hotspots", &stg.show_hotspots},
      {"_show_descrips", &stg.show_descrips},
      {"_fms_per_frame", &stg.fms_per_frame},

      {"_warn_frame", &stg.warn_frame},
      {"_warn_scene", &stg.warn_scene},
      {"_warn_oV", &stg.warn_oV},
      {"_warn_oG", &stg.warn_oG},
      {"_warn_oVfe", &stg.warn_oVfe},
      {"_warn_oVle", &stg.warn_oVle},

      {"_num_acf", &stg.num_acf},
      {"_skill_level", &stg.skill_level},
      {"_start_running", &stg.start_running},
      {"_start_onramp", &stg.start_onramp},
      {"_save_preferences", &stg.save_preferences},
      {"_reset_on_crash", &stg.reset_on_crash},
      {"_warn_text", &stg.warn_text},

      {"_ref_v_ktas", &stg.ref_v_ktas},
      {"_ref_alt_ft", &stg.ref_alt_ft},
      {"_ref_psi_true", &stg.ref_psi_true},
      {"_car_v_ktas", &stg.car_v_ktas},
      {"_car_alt_ft", &stg.car_alt_ft},
      {"_car_psi_true", &stg.car_psi_true},
      {"_save_acf_sel", &stg.save_acf_sel},
      {"_for_v_rat", &stg.for_v_rat},
      {"_for_alt_ft", &stg.for_alt_ft},
      {"_for_psi_true", &stg.for_psi_true},

      {"_rel_path_x15", fixed(stg.rel_path_x15)},
      {"_rel_rel_path_nasa747", fixed(stg.rel_rel_path_nasa747)},
      {"_rel_path_shuttle", fixed(stg.rel_path_shuttle)},
      {"_rel_path_tow", fixed(stg.rel_path_tow)},
      {"_rel_path_ref_air", fixed(stg.rel_path_ref_air)},
      {"_rel_path_ref_navy", fixed(stg.rel_path_ref_navy)},
      {"_rel_path_carry", fixed(stg.rel_path_carry)},
      {"_rel_path_sit_1", fixed(stg.rel_path_sit_1)},
      {"_rel_path_sit_2", fixed(stg.rel_path_sit_2)},
      {"_rel_path_sit_3", fixed(stg.rel_path_sit_3)},

      {"_use_MTBF", &fail.use_MTBF},
      {"_real_MTBF_hours", &fail.real_MTBF_hours},

      {"_update_host", &stg.update_host},
  };
}
