/*
 * Maps instrument types to the update functions that handle them, through a table built on first
 * use and indexed by type. panel_dispatch looks up the entry, picks the cursor it names from the
 * caller's panel_cursors and makes the call. Repeated gauges of one kind share a cursor, so each
 * call serves the next engine, battery or unit, and the outcome depends on the order in which the
 * records are dispatched. A walk over the records should therefore start with panel_cursors_reset
 * and keep a fixed order. The table holds no per-aircraft data; counts are read from veh[0] at the
 * time of the call.
 */
#include "panel/panel_dispatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/panel_utils.h"
#include "panel/text_plot.h"
#include "veh/veh.h"

namespace {

// Selects the function and how its index is found. The _cycle kinds wrap round at a count, the
// _next kinds leave the stepping to get_next_eng or get_next_han, and the _unit kinds stay on the
// last unit once they reach it.
enum class call : std::uint8_t {
  // Has to stay the default kind, since a type that no row covers is recognised by it.
  none,        // no entry
  // Unlike none, this makes panel_dispatch return true although no function is called.
  nothing,     // made current and counted, drawn elsewhere or by nobody
  plain,       // fn()
  tailnum,
  dash,        // update_dashbool(-1, 0)
  dash_cycle,  // update_dashbool(-1, k)
  gear_light,  // update_dashbool(-1, k), k skipping slots without gear
  ann,         // update_annunciator(0)
  ann_cycle,
  rhe,         // update_rhe(0, 0, type)
  handles,     // update_handles(0)
  handles_next,
  trim_act,
  eng_asi,     // update_eng_asi(0, 0)
  eng_asi_next,
  eng_asi_pair,  // two needles, two cursors
  num_eng_next,
  sqr,         // update_sqr_eng(0)
  sqr_cycle,
  dig_oil_cycle,
  suction_lo_cycle,
  rockets,
  xpndr,
  altvvi,
  gps_unit,
  g430_unit,
  fms_unit,
  fuel_single,
  fuel_multi,
};

// Where a cycling cursor's count comes from: an aircraft count, or the
// fixed number when above 0.
enum count_of : std::int8_t {
  // The aircraft counts are negative so that they can share one field with the fixed numbers:
  // count_for tells them apart by sign. 0 is neither and yields a count of 0.
  n_batteries = -1,
  n_inverters = -2,
  n_generators = -3,
  n_engines = -4,
  n_props = -5,
};

// One table cell. fn is set for the plain kind alone. Kinds without a cursor leave cursor at 0,
// which is still a valid index, so panel_dispatch can form its reference before it looks at the
// kind.
struct entry {
  call kind = call::none;
  std::int8_t count = 0;
  std::int16_t cursor = 0;   // the owning type of the cursor
  std::int16_t cursor2 = 0;  // the second needle's cursor
  void (*fn)() = nullptr;
};

// A run of types with the same entry; first and last both belong to it.
struct row {
  int first, last;
  entry e;
};

// The gear cursor runs over this many slots whatever the size of the aircraft's gear list, so a
// slot must be checked against that size before it is read.
constexpr int gear_slots = 10;
constexpr float rocket_hold_sec = 0.1f;
constexpr float tailnum_x = -18.0f;
constexpr float tailnum_y = -7.0f;
// Units are numbered from 0, so there are two of them.
constexpr int last_unit = 1;

row one(int type, entry e) { return {type, type, e}; }
row span(int first, int last, entry e) { return {first, last, e}; }
entry is(call kind) { return {kind, 0, 0, 0, nullptr}; }
entry fn(void (*f)()) { return {call::plain, 0, 0, 0, f}; }
// The cursor argument is the type that owns the cursor. Passing another type's number makes the
// two share their turns.
entry cycle(call kind, std::int8_t count, int cursor) { return {kind, count, static_cast<std::int16_t>(cursor), 0, nullptr}; }
// Leaves the count at 0, because the kinds that use it find the next index without one.
entry cursor(call kind, int owner) { return {kind, 0, static_cast<std::int16_t>(owner), 0, nullptr}; }
// The first cursor drives needle 0 and the second needle 1.
entry pair(int first, int second)
{
  return {call::eng_asi_pair, 0, static_cast<std::int16_t>(first), static_cast<std::int16_t>(second), nullptr};
}

// Filled completely by its constructor and handed out as const by table(), so it does not change
// afterwards.
struct dispatch_table {
  std::array<entry, ins_enum_count> e{};
  // Marks by owning type the cursors that get_next_eng or get_next_han moves; panel_cursors_reset
  // gives these another start value.
  std::array<bool, ins_enum_count> engine_cursor{};
  // The first type found to be entered twice, or -1 while there is none.
  int overlap = -1;

  // Requires both ends to lie from 0 to ins_enum_count - 1, as the index is not checked here.
  void add(const row& r)
  {
    for (int t = r.first; t <= r.last; ++t) {
      auto& slot = e[static_cast<std::size_t>(t)];
      // Keeps the first clash in the order of adding, which need not be the lowest type number.
      if (slot.kind != call::none && overlap < 0) overlap = t;
      // On a clash the later row wins, so the order of the rows matters wherever two of them
      // overlap.
      slot = r.e;
    }
  }
  void add_all(std::initializer_list<row> rows)
  {
    for (const row& r : rows) add(r);
  }
  // Gives each listed type a cursor of its own, so that two kinds of switch do not take turns from
  // one another.
  void own(std::initializer_list<int> types, call kind, std::int8_t count)
  {
    for (const int t : types) add(one(t, cycle(kind, count, t)));
  }

  dispatch_table();
};

// The rows come first and the marking of the engine cursors last, because that step reads the
// finished entries.
dispatch_table::dispatch_table()
{
  const entry dash = is(call::dash);
  // A span covers whatever lies between its ends in the enum. A type inserted there joins the span
  // without a change here, and one moved out of it loses its entry.
  add_all({
      one(inst_ins_tailnum, is(call::tailnum)),
      span(inst_but_nav_light, inst_but_auto_test_GA, dash),
      one(inst_but_avionics, dash),
      span(inst_but_auto_brake, inst_but_drop_tank, dash),
      span(inst_but_jetsync, inst_but_propsync, dash),
      one(inst_but_burner_level, dash),
      span(inst_but_prerotate, inst_but_rotor_brake, dash),
      one(inst_but_generator_apu, dash),
      span(inst_but_ospeed_test, inst_but_xfr_to_l_c_r, dash),
      one(inst_but_fuel_dump, dash),
      span(inst_wpn_sel_all, inst_ins_ice_surf_boot, dash),
      one(inst_ins_ice_detect_pwr, dash),
      span(inst_gear_handle_GA, inst_gear_light_any_transit, dash),
      one(inst_but_ann_test, dash),
      span(inst_press_bleed_air_mini, inst_press_dump_to_alt, dash),
      span(inst_wpn_sel_bom, inst_wpn_but_flare, dash),
      one(inst_but_crosstie, dash),
      one(inst_but_map_zoom_close, dash),
      one(inst_but_wipers, dash),
      one(inst_but_camera_pwr, dash),
      one(inst_but_otto_pwr, dash),
      one(inst_but_hsi_1GPS, dash),
      one(inst_but_fuel_ind_aux, dash),
      one(inst_but_cross_feed, dash),
      span(inst_but_artstab_ptch, inst_but_artstab_roll, dash),
      one(inst_wpn_but_paraf, dash),
      one(inst_ott_FD_GA, dash),
      one(inst_ott_AP_GA, dash),
      one(inst_but_spot_light, dash),
  });

  // Switches that step through the aircraft's parts.
  add(one(inst_but_battery, cycle(call::dash_cycle, n_batteries, inst_but_battery)));
  add(one(inst_but_inverter, cycle(call::dash_cycle, n_inverters, inst_but_inverter)));
  add(one(inst_but_generator, cycle(call::dash_cycle, n_generators, inst_but_generator)));
  // With two engines, the first fuel pump switch on the panel serves engine 0, the second engine 1
  // and a third engine 0 again. An ignition switch between them does not disturb this, having its
  // own cursor.
  own({inst_but_ignition, inst_but_off_run_start, inst_but_mag_l, inst_but_mag_r, inst_but_igniter, inst_but_idle,
       inst_but_fadec, inst_but_burner_enable, inst_but_fire_ext, inst_but_ammeter_volt, inst_but_primer,
       inst_but_fuel_engine_cutoff, inst_but_fuel_pump, inst_but_fuel_pump_light, inst_but_govnr,
       inst_but_hyd_pump_engn},
      call::dash_cycle, n_engines);
  // The starter styles share one cursor, so a GA starter followed by an HM starter serve engines 0
  // and 1.
  add(span(inst_but_starter_GA, inst_but_starter_HM, cycle(call::dash_cycle, n_engines, inst_but_starter_GA)));
  add(one(inst_but_hyd_pump_prop, cycle(call::dash_cycle, n_props, inst_but_hyd_pump_prop)));
  // The count is a fixed 8 here and does not follow the aircraft: the ninth switch of a type
  // starts again at 0.
  own({inst_but_clutch, inst_clutch_transit, inst_ins_ice_alt_eng_air_a, inst_ins_ice_auto_ignite}, call::dash_cycle, 8);
  add(one(inst_but_fuel_pump_tank, cycle(call::dash_cycle, 9, inst_but_fuel_pump_tank)));
  add(one(inst_but_cmnd_slider, cycle(call::dash_cycle, 24, inst_but_cmnd_slider)));
  // No count is given, since panel_cursor_take_gear looks for the next usable slot by itself.
  add(span(inst_gear_light_one_up, inst_gear_light_one_HM, cursor(call::gear_light, inst_gear_light_one_up)));

  // These lamps have no index to step through and are called with 0, so a second lamp of the same
  // type repeats the first one's call. The per-engine lamps follow below.
  const entry ann = is(call::ann);
  add_all({
      one(inst_ann_ice, ann),
      span(inst_ann_master_caution, inst_ann_speedbrake_on, ann),
      span(inst_ann_low_vacuum, inst_ann_hyd_press, ann),
      span(inst_ann_pitot_heat_off, inst_ann_hi_rotor, ann),
      one(inst_ann_transonic, ann),
      one(inst_ann_slats, ann),
      span(inst_ann_flt_dir_on, inst_ann_yaw_damp_on, ann),
  });
  own({inst_ann_reverse_on, inst_ann_generator_off, inst_ann_fuel_press_lo, inst_ann_oil_press_lo,
       inst_ann_oil_temp_hi, inst_ann_auto_ignit_on, inst_ann_chip_detect, inst_ann_engine_fire, inst_ann_burner},
      call::ann_cycle, n_engines);
  add(one(inst_ann_inverter_off, cycle(call::ann_cycle, n_inverters, inst_ann_inverter_off)));

  // The styles of one lever, from vern to lin, share the cursor of their vern type. A panel that
  // mixes styles therefore still goes on to the next lever, while throttle, prop and mixture keep
  // separate turns.
  add_all({
      span(inst_rhe_HUD_brt_GA, inst_rhe_DG_syn, is(call::rhe)),
      span(inst_rhe_ASI_bug_GA, inst_rhe_ASI_bug_HM, is(call::rhe)),
      span(inst_han_left_end, inst_han_rigt_end, is(call::nothing)),
      span(inst_han_thrott_vern, inst_han_thrott_lin, cursor(call::handles_next, inst_han_thrott_vern)),
      span(inst_han_prop_vern, inst_han_prop_lin, cursor(call::handles_next, inst_han_prop_vern)),
      span(inst_han_mixture_vern, inst_han_mixture_lin, cursor(call::handles_next, inst_han_mixture_vern)),
      span(inst_han_cheat_vern, inst_han_cheat_lin, cursor(call::handles_next, inst_han_cheat_vern)),
      one(inst_han_cowlflaps, cursor(call::handles_next, inst_han_cowlflaps)),
      one(inst_han_alt_air, cursor(call::handles_next, inst_han_alt_air)),
      one(inst_han_primer, cursor(call::handles_next, inst_han_primer)),
      span(inst_han_sbrake_manual, inst_han_water_ballast, is(call::handles)),
      one(inst_han_retract, is(call::handles)),
      one(inst_han_water_rudder, is(call::handles)),
      span(inst_han_flap_act_GA, inst_lgt_flap_tran, fn(update_flaps)),
      one(inst_flap_slat_ind_rnd, fn(update_flaps)),
      span(inst_han_elv_trim_act, inst_han_rot_trim_act, is(call::trim_act)),
      span(inst_elv_trim_ind, inst_rot_trim_ind, fn(update_trim_ind)),
      span(inst_elv_trim_ind_rnd, inst_ail_trim_ind_rnd, fn(update_trim_ind)),
      span(inst_ins_clock_GA, inst_ins_clock_BC, fn(update_clock)),
      span(inst_ins_timer_GA, inst_ins_chrono_BC, fn(update_timer)),
      one(inst_ins_chrono_HM, fn(update_HM_chrono)),
  });

  // Radios and navigation heads.
  add_all({
      span(inst_rad_audiopanel_GA, inst_rad_audiopanel_BC, fn(update_audiopanel)),
      one(inst_rad_audiopanel_HM, fn(update_audiopanel)),
      span(inst_rad_markers_GA, inst_rad_markers_BC, fn(update_markers)),
      span(inst_rad_nav1_GA, inst_rad_navcomadfFF_HM2, fn(update_NAV_COM_ADF)),
      span(inst_rad_DME_all_BC, inst_rad_navcom2_ff_GA, fn(update_NAV_COM_ADF)),
      span(inst_rad_ADF1_4_digit, inst_rad_ADF2_4_digit, fn(update_NAV_COM_ADF)),
      span(inst_rad_transponder_GA, inst_rad_transponder_HM2, is(call::xpndr)),
      one(inst_rad_transponder_HM3, is(call::xpndr)),
      span(inst_rad_GPS_GA, inst_rad_GPS_HM, cursor(call::gps_unit, inst_rad_GPS_GA)),
      one(inst_rad_GPS_430, cursor(call::g430_unit, inst_rad_GPS_430)),
      span(inst_rad_FMS, inst_rad_FMS_small, cursor(call::fms_unit, inst_rad_FMS)),
  });

  // Glass displays.
  add_all({
      span(inst_EFIS_screen_1_GA, inst_EFIS_screen_3_HM, is(call::nothing)),
      one(inst_EFIS_map_mode, fn(update_EFIS_mode)),
      span(inst_EFIS_map_apt, inst_EFIS_map_wxr, fn(update_EFIS_mode)),
      span(inst_EFIS_map_s_GA, inst_EFIS_radar, fn(update_EFIS_map)),
      span(inst_EFIS_camera, inst_EFIS_tvguide, fn(HITS_render)),
      one(inst_EFIS_HITS, fn(HITS_render)),
      one(inst_EFIS_orbiter_prim, fn(update_orb_prim)),
      one(inst_EFIS_orbiter_horz, fn(update_orb_horz)),
      one(inst_EFIS_orbiter_vert, fn(update_orb_vert)),
      one(inst_avidyne_PFD, fn(update_avidyne_PFD)),
      one(inst_avidyne_MFD, fn(update_avidyne_MFD)),
      span(inst_EFIS_airspeed, inst_EFIS_DME_waypoint, fn(update_EFIS_element)),
      span(inst_EFIS_radio_alt, inst_EFIS_re_entry, fn(update_EFIS_element)),
      span(inst_ECAM, inst_ECAM_mode, fn(update_ECAM)),
      one(inst_ECAM_carter, is(call::nothing)),
      span(inst_ECAM_mode_ENG, inst_ECAM_mode_FAIL, fn(update_ECAM_mode)),
  });

  // Engine gauges: one cursor per quantity for the six needle and readout
  // styles, a separate one per quantity for the numeric readouts.
  constexpr int quantities = 13;
  // Adds q to the first type of each style, so the enum must list the same thirteen quantities in
  // the same order for all of them. For q = 2 the third type of each of the six styles gets the
  // cursor owned by inst_eng_rnd_PRP + 2.
  for (int q = 0; q < quantities; ++q) {
    const entry next = cursor(call::eng_asi_next, inst_eng_rnd_PRP + q);
    for (const int style : {inst_eng_rnd_PRP, inst_eng_dig_PRP, inst_eng_lin_PRP, inst_ECAM_rnd_PRP,
                            inst_ECAM_pie_PRP, inst_ECAM_lin_PRP})
      add(one(style + q, next));
    // The EFIS and panel readouts share this cursor with each other but not with the needles. A
    // number placed beside a needle thus does not use up the needle's turn, and both can show the
    // same engine.
    const entry num = cursor(call::num_eng_next, inst_EFIS_num_PRP + q);
    add(one(inst_EFIS_num_PRP + q, num));
    add(one(inst_panel_num_PRP + q, num));
  }
  // These gauges have no part in the shared styles above, so each type owns its cursor.
  for (const int t : {inst_eng_rnd_N1_APU, inst_eng_rnd_N1_tenth, inst_eng_rnd_N2_tenth, inst_eng_rnd_vac,
                      inst_eng_rnd_bat_amp, inst_eng_rnd_bat_volt, inst_eng_rnd_gen_amp, inst_eng_rnd_pct_thrust,
                      inst_eng_rnd_xmsnP, inst_eng_rnd_xmsnT, inst_eng_rnd_carbT, inst_eng_rnd_OILQ})
    add(one(t, cursor(call::eng_asi_next, t)));
  // The eng_all types use the cursor of their round counterpart. The combined gauges move two such
  // cursors, so an oilT_oilP gauge takes a turn from the separate oilT and oilP gauges as well.
  add_all({
      one(inst_eng_rnd_fuelP, cursor(call::eng_asi_next, inst_eng_rnd_fuelP)),
      one(inst_eng_all_fuelP, cursor(call::eng_asi_next, inst_eng_rnd_fuelP)),
      one(inst_eng_rnd_oilP, cursor(call::eng_asi_next, inst_eng_rnd_oilP)),
      one(inst_eng_all_oilP, cursor(call::eng_asi_next, inst_eng_rnd_oilP)),
      one(inst_eng_rnd_oilT, cursor(call::eng_asi_next, inst_eng_rnd_oilT)),
      one(inst_eng_all_oilT, cursor(call::eng_asi_next, inst_eng_rnd_oilT)),
      one(inst_eng_rnd_oilT_oilP, pair(inst_eng_rnd_oilT, inst_eng_rnd_oilP)),
      one(inst_eng_rnd_CHT_EGT, pair(inst_eng_rnd_CHT, inst_eng_rnd_EGT)),
  });
  for (const int t : {inst_panel_num_bat_volt, inst_panel_num_bus_volt, inst_panel_num_bat_amps,
                      inst_panel_num_gen_amps, inst_panel_num_FP})
    add(one(t, cursor(call::num_eng_next, t)));
  // Called with 0 for both arguments and no cursor, so repeated gauges of one of these types make
  // identical calls.
  const entry eng_asi = is(call::eng_asi);
  add_all({
      span(inst_eng_rnd_helo, inst_eng_rnd_gyro, eng_asi),
      span(inst_eng_all_PRP, inst_eng_all_CHT, eng_asi),
      one(inst_ins_thermo_rnd, eng_asi),
      one(inst_ins_atmo_temp_rnd, eng_asi),
      span(inst_asi_adap_GA_nodig, inst_asi_preset_small, eng_asi),
      span(inst_asi_lin, inst_mach_lin, eng_asi),
      one(inst_vvi_adap, eng_asi),
      one(inst_oxygen_qty, eng_asi),
      one(inst_asi_preset_HM_smalldig, eng_asi),
      one(inst_IOS_asi, eng_asi),
  });

  own({inst_sqr_EGT, inst_sqr_CHT, inst_sqr_oilQ, inst_sqr_oilP, inst_sqr_oilT}, call::sqr_cycle, n_engines);
  // The hydraulic gauges alternate between 0 and 1 whatever the number of engines.
  own({inst_sqr_hydQ, inst_sqr_hydP}, call::sqr_cycle, 2);
  own({inst_sqr_bat_amp, inst_sqr_bat_volt}, call::sqr_cycle, n_batteries);
  add(one(inst_sqr_gen_amp, cycle(call::sqr_cycle, n_generators, inst_sqr_gen_amp)));
  // These pass index 0 each time, in contrast to the cycling types above.
  add_all({
      one(inst_sqr_gen_amp_apu, is(call::sqr)),
      span(inst_xmsn_oilP, inst_xmsn_oilT, is(call::sqr)),
      one(inst_sqr_prop_amp, is(call::sqr)),
  });
  own({inst_dig_oil_p, inst_dig_oil_t}, call::dig_oil_cycle, n_engines);
  add(one(inst_ins_suction_lo, cycle(call::suction_lo_cycle, 2, inst_ins_suction_lo)));

  // Fuel gauges: a single-tank and a multi-tank cursor.
  for (const int t : {inst_ins_fuel_linear_GA, inst_ins_fuel_round_GA, inst_ins_fuel_digital_GA})
    add(one(t, is(call::fuel_single)));
  // Fuel entries name no cursor, because panel_dispatch passes fuel_single or fuel_multi from
  // panel_cursors. The single-tank types thereby share one sequence and the multi-tank types
  // another.
  add(span(inst_ins_fuel_round, inst_ins_fuel_round_tape, is(call::fuel_single)));
  add(one(inst_ins_fuel_round_twin_GA, is(call::fuel_multi)));
  add(span(inst_ALL_fuel_linear_GA, inst_ALL_fuel_digital_GA, is(call::fuel_multi)));
  add(span(inst_ALL_fuel_round, inst_ALL_fuel_round_tape, is(call::fuel_multi)));

  // Autopilot heads, the other systems and the flight instruments.
  add_all({
      span(inst_press_cabin_alt_set, inst_press_combo, fn(update_cabin_press)),
      span(inst_roc_pos_lon, inst_roc_neg_vrt, is(call::rockets)),
      span(inst_ins_thermo_dig, inst_ins_thermo_linF, fn(update_thermo)),
      one(inst_ins_atmo_temp_dig, fn(update_thermo)),
      span(inst_EFIS_alt_disp, inst_EFIS_hdg_disp, fn(update_otto_EFIS)),
      one(inst_ott_stec55, fn(update_otto_stec)),
      span(inst_ott_spd_sel, inst_ott_vvi_seldisp_GA, fn(update_otto_sel_disp)),
      span(inst_ott_spd_disp, inst_ott_OBS2_disp, fn(update_otto_mec)),
      span(inst_ott_atr_ann, inst_ott_bac_ann, fn(update_otto_ann)),
      one(inst_ott_app_ann, fn(update_otto_ann)),
      span(inst_ott_loc_ann_arm, inst_ott_alt_ann_arm, fn(update_otto_ann)),
      one(inst_ott_pwr_ann, fn(update_otto_ann)),
      span(inst_ott_atr_eng_GA, inst_ott_bac_eng_HM, fn(update_otto_eng)),
      span(inst_ott_app_eng_GA, inst_ott_app_eng_HM, fn(update_otto_eng)),
      one(inst_ott_reentry_eng_GA, fn(update_otto_eng)),
      span(inst_ott_ter_eng_GA, inst_ott_ter_eng_HM, fn(update_otto_eng)),
      span(inst_ott_alt_arm_GA, inst_ott_TOGA_eng_HM, fn(update_otto_eng)),
      one(inst_ott_altvvi_seldisp, is(call::altvvi)),
      span(inst_but_auto_over_roll, inst_but_auto_over_pitch, fn(update_otto_ovrd)),
      span(inst_HUD_glass, inst_HUD_vector, is(call::nothing)),
      one(inst_asi_2_need, fn(update_asi_2_need)),
      span(inst_mach_tape_hm, inst_mach_tape_bc, fn(update_mach_disp)),
      span(inst_AOA_round, inst_AOA_stall, fn(update_AOA)),
      span(inst_horiz_gls_GA, inst_planet_globe, fn(update_art_horiz)),
      one(inst_IOS_horiz, fn(update_art_horiz)),
      span(inst_alt_GA, inst_alt_lin, fn(update_altitude)),
      one(inst_IOS_alt, fn(update_altitude)),
      span(inst_radalt_rnd, inst_radalt_dig, fn(update_radalt)),
      one(inst_radalt_lite, fn(update_radalt)),
      one(inst_ins_turn, fn(update_turn)),
      one(inst_ins_needle, fn(update_needle)),
      span(inst_ins_slip_GA, inst_ins_slip_HM, fn(update_slip)),
      one(inst_ins_slip_inverted, fn(update_slip)),
      span(inst_compass_GA, inst_compass_round, fn(update_compass)),
      span(inst_ins_DG, inst_ins_DG_linear, fn(update_DG)),
      span(inst_ins_HSI_1_GA, inst_ins_HSI_Sandel, fn(update_HSI)),
      one(inst_IOS_hsi, fn(update_HSI)),
      span(inst_vvi2k_GA, inst_vvi_lin, fn(update_VVI)),
      one(inst_IOS_vvi, fn(update_VVI)),
      span(inst_ins_VOR1, inst_ins_VOR2_OBS_wiper, fn(update_VOR)),
      span(inst_ins_DME1_dig, inst_ins_DME2_disp, fn(update_dme_dig_disp)),
      span(inst_ins_ADF_conven1_GA, inst_ins_RMI_ADF1VOR2_HM, fn(update_RMI_ADF)),
      one(inst_IOS_rmi, fn(update_RMI_ADF)),
      span(inst_ins_gmeter_round, inst_ins_gmeter_lin, fn(update_Gmeter)),
      span(inst_ins_totalenergy_inc, inst_ins_totalenergy_dec, fn(update_totenergy)),
      one(inst_baro_pressure_disp, fn(update_baro_pressdisp)),
      one(inst_baro_pressure_dig, fn(update_baro_pressdig)),
      one(inst_ins_stormscope, fn(update_stormscope)),
      one(inst_ins_stall, fn(update_stall)),
      one(inst_ins_hobbs, fn(update_hobbs)),
      one(inst_water_quan, fn(update_water_quan)),
      one(inst_ins_suction, fn(update_suction)),
      one(inst_eng_sync, fn(update_engine_sync)),
      one(inst_cg_ind, fn(update_cg)),
      span(inst_def_ailn_lin, inst_def_elev_rnd, fn(update_con_defs)),
      one(inst_console_ann, is(call::nothing)),
      one(inst_console_wpn, fn(update_weapon_console)),
      span(inst_console_ott_GA, inst_console_ott_ann, is(call::nothing)),
      one(inst_console_ott_filled, fn(update_otto_console)),
      span(inst_wpn_ind_chaff, inst_wpn_ind_bull, fn(update_wpn_ctr)),
      one(inst_side_slip, fn(update_sideslip)),
      one(inst_update_HSI_src, fn(update_HSI_src_disp)),
      span(inst_HUD_dig_heading, inst_HUD_wpn_sel, is(call::nothing)),
      span(inst_wiper_left, inst_wiper_right, is(call::nothing)),
      one(inst_apu_running, fn(update_apu_pwr)),
      span(inst_HUD_AOA_dig, inst_HUD_g_load_dig, is(call::nothing)),
      one(inst_gpu_connected, fn(update_gpu_con)),
  });

  // The generic instruments, whose records say how they look.
  add_all({
      span(inst_gen_trigger, inst_gen_tape, fn(update_gen_ins)),
      one(inst_gen_rheostat_oneway, fn(update_gen_ins)),
      one(inst_gen_annun, fn(update_gen_ins)),
      one(inst_gen_pointer, fn(update_gen_ins)),
      one(inst_gen_text, fn(update_gen_ins)),
      span(inst_gen_map_nav, inst_gen_map_vnav, fn(update_gen_ins)),
  });

  // Marks the owner of the cursor, not the type that uses it: the entry of inst_eng_dig_PRP marks
  // inst_eng_rnd_PRP. A new kind that steps through get_next_eng or get_next_han has to be added
  // to these tests, or its cursor would start at 0 instead of -1.
  for (std::size_t t = 0; t < e.size(); ++t) {
    const call k = e[t].kind;
    if (k == call::eng_asi_next || k == call::num_eng_next || k == call::handles_next)
      engine_cursor[static_cast<std::size_t>(e[t].cursor)] = true;
    // The paired gauge moves both cursors through get_next_eng, so both owners need the mark.
    if (k == call::eng_asi_pair) {
      engine_cursor[static_cast<std::size_t>(e[t].cursor)] = true;
      engine_cursor[static_cast<std::size_t>(e[t].cursor2)] = true;
    }
  }
}

const dispatch_table& table()
{
  // A local static is built on the first call and just once, so later lookups cost no rebuilding.
  static const dispatch_table t;
  return t;
}

// Turns an entry's count into a number at the time of the call, so a change of aircraft takes
// effect without a new table.
int count_for(std::int8_t count)
{
  if (count > 0) return count;
  const veh_class& v = veh[0];
  switch (count) {
    case n_batteries: return v.acf_num_batteries;
    case n_inverters: return v.acf_num_inverters;
    case n_generators: return v.acf_num_generators;
    case n_engines: return v.acf_num_engn;
    case n_props: return v.acf_num_prop;
    default: return 0;
  }
}

}  // namespace

// Returns the cursor as it stood and then steps it: with n = 3 and k = 2 the result is 2 and k
// becomes 0. The count thus limits the value for the next call, not the one returned now. A count
// of 0 or less puts k back to 0, which also avoids a division by zero.
int panel_cursor_take(int& k, int n)
{
  const int now = k;
  k = n > 0 ? (k + 1) % n : 0;
  // The remainder keeps the sign of a negative cursor: k = -5 with n = 3 gives -1, which this
  // lifts to 2.
  if (k < 0) k += n;
  return now;
}

// Returns the slot settled by the call before and searches ahead for the next one. If slot 1 has
// gear type 0 and slot 2 is fitted, a call with k = 0 returns 0 and leaves k at 2.
int panel_cursor_take_gear(int& k)
{
  const int now = panel_cursor_take(k, gear_slots);
  const veh_class& v = veh[0];
  // The limit ends the search on an aircraft without a usable slot; after ten steps k is back
  // where the search began.
  for (int tries = 0; tries < gear_slots; ++tries) {
    const auto slot = static_cast<std::size_t>(k);
    // The size test must come first, as k can point past the end of the gear list. Types 0 and 1
    // are both skipped.
    if (slot < v.gear.size() && v.gear[slot].gear_type != 0 && v.gear[slot].gear_type != 1) break;
    k = (k + 1) % gear_slots;
  }
  return now;
}

// Does not wrap round: starting from 0, successive calls return 0, 1, 1, so a third unit on the
// panel repeats the second.
int panel_cursor_take_unit(int& k)
{
  const int now = k;
  k = std::min(k + 1, last_unit);
  return now;
}

// Puts the cursors back to the start of a walk, so that the first gauge of each kind again gets
// the first index.
void panel_cursors_reset(panel_cursors& c)
{
  const dispatch_table& t = table();
  // Cursors moved by get_next_eng or get_next_han start before the first index. The others start
  // at 0, because the panel_cursor_take functions return the value before they step it.
  for (std::size_t i = 0; i < c.at.size(); ++i) c.at[i] = t.engine_cursor[i] ? -1 : 0;
  c.fuel_single = 0;
  c.fuel_multi = 0;
}

// The range test guards the table lookup, so an empty record's type of -1 may be passed and gives
// false.
bool panel_dispatch_has_entry(int type)
{
  return type >= 0 && type < ins_enum_count && table().e[static_cast<std::size_t>(type)].kind != call::none;
}

// Decided by the kind of call: whatever goes to update_dashbool counts as a switch, and this
// includes the gear lights. A new kind that calls update_dashbool has to be added here too.
bool panel_dispatch_is_switch(int type)
{
  if (!panel_dispatch_has_entry(type)) return false;
  const call k = table().e[static_cast<std::size_t>(type)].kind;
  return k == call::dash || k == call::dash_cycle || k == call::gear_light;
}

// Gives -1 when the rows are free of clashes, so a check at startup or in a test can compare with
// that.
int panel_dispatch_first_overlap() { return table().overlap; }

// Handles one instrument and moves its cursor. False means that the type has no entry and the
// cursors are unchanged; true is also returned for types on which nothing is called.
bool panel_dispatch(int type, panel_cursors& c)
{
  if (!panel_dispatch_has_entry(type)) return false;
  const entry& e = table().e[static_cast<std::size_t>(type)];
  // Has to be a reference, so that the step stays in the caller's cursors for the next record.
  int& k = c.at[static_cast<std::size_t>(e.cursor)];
  switch (e.kind) {
    case call::none:
    // none has been ruled out by the check above and is listed to keep the switch complete.
    case call::nothing: break;
    case call::plain: e.fn(); break;
    case call::tailnum: TEXT_plot_string(tailnum_x, tailnum_y, veh[0].acf_tailnum, 0.0f, 1.0f, 0); break;
    case call::dash: update_dashbool(-1, 0); break;
    // With two batteries, three battery switches in a row pass 0, 1 and 0.
    case call::dash_cycle: update_dashbool(-1, panel_cursor_take(k, count_for(e.count))); break;
    case call::gear_light: update_dashbool(-1, panel_cursor_take_gear(k)); break;
    case call::ann: update_annunciator(0); break;
    case call::ann_cycle: update_annunciator(panel_cursor_take(k, count_for(e.count))); break;
    case call::rhe: update_rhe(0.0f, 0.0f, type); break;
    case call::handles: update_handles(0); break;
    // The helper gets the cursor's address, so it both picks the lever and moves the cursor.
    case call::handles_next: update_handles(get_next_han(&k)); break;
    case call::trim_act: update_trim_act(-1); break;
    case call::eng_asi: update_eng_asi(0, 0); break;
    case call::eng_asi_next: update_eng_asi(get_next_eng(&k), 0); break;
    case call::eng_asi_pair:
      // Two calls for one gauge: the last argument is the needle, and each needle follows the
      // cursor of its own quantity.
      update_eng_asi(get_next_eng(&k), 0);
      update_eng_asi(get_next_eng(&c.at[static_cast<std::size_t>(e.cursor2)]), 1);
      break;
    case call::num_eng_next: update_num_eng(get_next_eng(&k)); break;
    case call::sqr: update_sqr_eng(0); break;
    case call::sqr_cycle: update_sqr_eng(panel_cursor_take(k, count_for(e.count))); break;
    case call::dig_oil_cycle: update_dig_oil(panel_cursor_take(k, count_for(e.count))); break;
    case call::suction_lo_cycle: update_suction_lo(panel_cursor_take(k, count_for(e.count))); break;
    case call::rockets: update_rockets(0, 0, rocket_hold_sec); break;
    case call::xpndr: update_XPNDR(0); break;
    case call::altvvi: update_otto_altvvi_sel_disp(0); break;
    // A first GPS on the panel passes unit 0 and further ones pass unit 1.
    case call::gps_unit: update_GPS(panel_cursor_take_unit(k), 0); break;
    case call::g430_unit: update_g430(panel_cursor_take_unit(k), 0); break;
    case call::fms_unit: update_FMS(panel_cursor_take_unit(k), 0); break;
    // Passes the address of the cursor, so the stepping is left to update_fuel.
    case call::fuel_single: update_fuel(&c.fuel_single); break;
    case call::fuel_multi: update_fuel(&c.fuel_multi); break;
  }
  return true;
}
