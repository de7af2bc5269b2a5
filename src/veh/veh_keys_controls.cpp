/*
 * Passes the vehicle's gauge, control, trim, stability and autopilot settings through a keyed map.
 * The member function at the end hands the map and the vehicle itself to file-local helpers, each
 * covering one group of settings, and they share no state beyond those two. A key is the member's
 * name without its leading acf, so acf_max_ITT goes under _max_ITT, and the member's type decides
 * between io_flt, io_int and io_arr. No helper tests a value to decide what comes next, so the
 * same calls are made whatever the settings hold.
 */
#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

// One gauge's markings in their fixed order: lower red line, green arc,
// upper red line, then the two yellow-arc switches.
void io_gauge(io_pmap_class& map, const char* code, float& red_lo, float& green_lo, float& green_hi, float& red_hi,
              int& yel_lo, int& yel_hi)
{
  // The gauge code fills the %s, so the code N1 gives _red_lo_N1, _green_lo_N1 and so on. The code
  // must be spelled as the member names end, case included, or the six keys no longer match their
  // members.
  map.io_flt(red_lo, "_red_lo_%s", code);
  map.io_flt(green_lo, "_green_lo_%s", code);
  // The four limits are all plain float references, so the compiler cannot notice two of them
  // swapped in a call. With green_hi and red_hi exchanged, the top of the green arc would travel
  // under the red line's key and the other way round.
  map.io_flt(green_hi, "_green_hi_%s", code);
  map.io_flt(red_hi, "_red_hi_%s", code);
  // Yellow has no limit values of its own in this group, just these two ints, which is why they
  // need io_int where the four markings above use io_flt.
  map.io_int(yel_lo, "_yel_lo_%s", code);
  map.io_int(yel_hi, "_yel_hi_%s", code);
}

// Custom dial scales and digital readouts, one slot per gauge kind.
void io_custom_gauges(io_pmap_class& map, veh_fields_controls& v)
{
  // All fourteen arrays here are passed with the same length, so one index means the same gauge in
  // each of them. If veh_cus_gauge_slots grows, every one of these members has to be at least that
  // long.
  map.io_arr(v.acf_cus_rnd_use, veh_cus_gauge_slots, "_cus_rnd_use");
  // The ends of a dial scale are split over four arrays, low and high for the value and low and
  // high for the angle. The scale of slot 2, for example, is element 2 of lo_val, hi_val, lo_ang
  // and hi_ang, so the four must be edited together.
  map.io_arr(v.acf_cus_rnd_lo_val, veh_cus_gauge_slots, "_cus_rnd_lo_val");
  map.io_arr(v.acf_cus_rnd_hi_val, veh_cus_gauge_slots, "_cus_rnd_hi_val");
  map.io_arr(v.acf_cus_rnd_lo_ang, veh_cus_gauge_slots, "_cus_rnd_lo_ang");
  map.io_arr(v.acf_cus_rnd_hi_ang, veh_cus_gauge_slots, "_cus_rnd_hi_ang");
  map.io_arr(v.acf_cus_rnd_mirror, veh_cus_gauge_slots, "_cus_rnd_mirror");
  map.io_arr(v.acf_cus_non_lin, veh_cus_gauge_slots, "_cus_non_lin");
  map.io_arr(v.acf_cus_doub_val, veh_cus_gauge_slots, "_cus_doub_val");
  map.io_arr(v.acf_cus_rnd_label, veh_cus_gauge_slots, "_cus_rnd_label");
  // The readout has its own use array, separate from _cus_rnd_use, so a slot's dial and its
  // readout are switched independently. Neither array is consulted here: the scale, offset and
  // digit settings go through the map for slots that are switched off as well.
  map.io_arr(v.acf_cus_dig_use, veh_cus_gauge_slots, "_cus_dig_use");
  map.io_arr(v.acf_cus_dig_offset, veh_cus_gauge_slots, "_cus_dig_offset");
  map.io_arr(v.acf_cus_dig_scale, veh_cus_gauge_slots, "_cus_dig_scale");
  map.io_arr(v.acf_cus_dig_dig, veh_cus_gauge_slots, "_cus_dig_dig");
  map.io_arr(v.acf_cus_dig_dec, veh_cus_gauge_slots, "_cus_dig_dec");
}

// Gauge units and arc colours.
void io_gauge_units(io_pmap_class& map, veh_fields_controls& v)
{
  // TRQ and pwr have their percent flags here, apart from their markings. The temperature gauges
  // keep their _is_C flags next to the markings in io_gauge_markings instead.
  map.io_int(v.acf_TRQ_is_pcnt, "_TRQ_is_pcnt");
  map.io_int(v.acf_pwr_is_pcnt, "_pwr_is_pcnt");
  // The arc colours carry no gauge code in their keys: there is one green, one yellow and one red
  // for the whole vehicle, each with three components.
  map.io_arr(v.acf_rgb_green_arc, 3, "_rgb_green_arc");
  map.io_arr(v.acf_rgb_yellow_arc, 3, "_rgb_yellow_arc");
  map.io_arr(v.acf_rgb_red_arc, 3, "_rgb_red_arc");
}

// The markings of every gauge, each followed by the further limits of that gauge.
void io_gauge_markings(io_pmap_class& map, veh_fields_controls& v)
{
  // Twenty-one gauges go through io_gauge with six keys each, which makes 126, and the single
  // calls in between add twenty more. Each call repeats the gauge's suffix seven times, once as
  // the code and once in each member. When copying a call for a new gauge, change all seven: a
  // leftover suffix still compiles and files one gauge's limit under another's key.
  io_gauge(map, "N1", v.acf_red_lo_N1, v.acf_green_lo_N1, v.acf_green_hi_N1,
           v.acf_red_hi_N1, v.acf_yel_lo_N1, v.acf_yel_hi_N1);
  io_gauge(map, "N2", v.acf_red_lo_N2, v.acf_green_lo_N2, v.acf_green_hi_N2,
           v.acf_red_hi_N2, v.acf_yel_lo_N2, v.acf_yel_hi_N2);
  io_gauge(map, "EPR", v.acf_red_lo_EPR, v.acf_green_lo_EPR, v.acf_green_hi_EPR,
           v.acf_red_hi_EPR, v.acf_yel_lo_EPR, v.acf_yel_hi_EPR);
  io_gauge(map, "FF", v.acf_red_lo_FF, v.acf_green_lo_FF, v.acf_green_hi_FF,
           v.acf_red_hi_FF, v.acf_yel_lo_FF, v.acf_yel_hi_FF);
  io_gauge(map, "TRQ", v.acf_red_lo_TRQ, v.acf_green_lo_TRQ, v.acf_green_hi_TRQ,
           v.acf_red_hi_TRQ, v.acf_yel_lo_TRQ, v.acf_yel_hi_TRQ);
  io_gauge(map, "pwr", v.acf_red_lo_pwr, v.acf_green_lo_pwr, v.acf_green_hi_pwr,
           v.acf_red_hi_pwr, v.acf_yel_lo_pwr, v.acf_yel_hi_pwr);
  io_gauge(map, "MP", v.acf_red_lo_MP, v.acf_green_lo_MP, v.acf_green_hi_MP,
           v.acf_red_hi_MP, v.acf_yel_lo_MP, v.acf_yel_hi_MP);
  // The extra limits are written out one by one because their names follow no common pattern that
  // io_gauge could build from the code: _max_MP_limit has a tail that _max_ITT lacks, and oilP has
  // a _nom_ value where oilT has a _max_ one.
  map.io_flt(v.acf_max_MP_limit, "_max_MP_limit");
  io_gauge(map, "ITT", v.acf_red_lo_ITT, v.acf_green_lo_ITT, v.acf_green_hi_ITT,
           v.acf_red_hi_ITT, v.acf_yel_lo_ITT, v.acf_yel_hi_ITT);
  map.io_flt(v.acf_max_ITT, "_max_ITT");
  // Nothing is converted according to this flag; the limits above are handed over as plain
  // numbers. Flipping the flag alone would leave a red line of 700 at 700 and change just the unit
  // it is said to be in, so flag and limits have to be changed together. The same holds for EGT,
  // CHT and oilT below.
  map.io_int(v.acf_ITT_is_C, "_ITT_is_C");
  io_gauge(map, "EGT", v.acf_red_lo_EGT, v.acf_green_lo_EGT, v.acf_green_hi_EGT,
           v.acf_red_hi_EGT, v.acf_yel_lo_EGT, v.acf_yel_hi_EGT);
  map.io_flt(v.acf_max_EGT, "_max_EGT");
  map.io_int(v.acf_EGT_is_C, "_EGT_is_C");
  io_gauge(map, "CHT", v.acf_red_lo_CHT, v.acf_green_lo_CHT, v.acf_green_hi_CHT,
           v.acf_red_hi_CHT, v.acf_yel_lo_CHT, v.acf_yel_hi_CHT);
  map.io_flt(v.acf_max_CHT, "_max_CHT");
  map.io_int(v.acf_CHT_is_C, "_CHT_is_C");
  io_gauge(map, "oilT", v.acf_red_lo_oilT, v.acf_green_lo_oilT, v.acf_green_hi_oilT,
           v.acf_red_hi_oilT, v.acf_yel_lo_oilT, v.acf_yel_hi_oilT);
  map.io_flt(v.acf_max_oilT, "_max_oilT");
  map.io_int(v.acf_oilT_is_C, "_oilT_is_C");
  io_gauge(map, "oilP", v.acf_red_lo_oilP, v.acf_green_lo_oilP, v.acf_green_hi_oilP,
           v.acf_red_hi_oilP, v.acf_yel_lo_oilP, v.acf_yel_hi_oilP);
  map.io_flt(v.acf_nom_oilP, "_nom_oilP");
  io_gauge(map, "fuelP", v.acf_red_lo_fuelP, v.acf_green_lo_fuelP, v.acf_green_hi_fuelP,
           v.acf_red_hi_fuelP, v.acf_yel_lo_fuelP, v.acf_yel_hi_fuelP);
  // fuelP has three further values, more than the other gauges here. They stay separate entries,
  // so changing the nominal pressure does not move the warning value with it.
  map.io_flt(v.acf_nom_fuelP, "_nom_fuelP");
  map.io_flt(v.acf_elec_fuelP, "_elec_fuelP");
  map.io_flt(v.acf_warn_fuelP, "_warn_fuelP");
  io_gauge(map, "bat_volt", v.acf_red_lo_bat_volt, v.acf_green_lo_bat_volt, v.acf_green_hi_bat_volt,
           v.acf_red_hi_bat_volt, v.acf_yel_lo_bat_volt, v.acf_yel_hi_bat_volt);
  // For battery and generator alike, the volt gauge is followed by a nominal value and the amp
  // gauge by a maximum.
  map.io_flt(v.acf_nom_bat_volt, "_nom_bat_volt");
  io_gauge(map, "bat_amp", v.acf_red_lo_bat_amp, v.acf_green_lo_bat_amp, v.acf_green_hi_bat_amp,
           v.acf_red_hi_bat_amp, v.acf_yel_lo_bat_amp, v.acf_yel_hi_bat_amp);
  map.io_flt(v.acf_max_bat_amp, "_max_bat_amp");
  io_gauge(map, "gen_volt", v.acf_red_lo_gen_volt, v.acf_green_lo_gen_volt, v.acf_green_hi_gen_volt,
           v.acf_red_hi_gen_volt, v.acf_yel_lo_gen_volt, v.acf_yel_hi_gen_volt);
  map.io_flt(v.acf_nom_gen_volt, "_nom_gen_volt");
  io_gauge(map, "gen_amp", v.acf_red_lo_gen_amp, v.acf_green_lo_gen_amp, v.acf_green_hi_gen_amp,
           v.acf_red_hi_gen_amp, v.acf_yel_lo_gen_amp, v.acf_yel_hi_gen_amp);
  // The trailing 0 is part of both the member's name and the key. Tidying it away in the key would
  // give _max_gen_amp, which is a different entry.
  map.io_flt(v.acf_max_gen_amp0, "_max_gen_amp0");
  io_gauge(map, "xmsn_P", v.acf_red_lo_xmsn_P, v.acf_green_lo_xmsn_P, v.acf_green_hi_xmsn_P,
           v.acf_red_hi_xmsn_P, v.acf_yel_lo_xmsn_P, v.acf_yel_hi_xmsn_P);
  map.io_flt(v.acf_max_xmsn_P, "_max_xmsn_P");
  io_gauge(map, "xmsn_T", v.acf_red_lo_xmsn_T, v.acf_green_lo_xmsn_T, v.acf_green_hi_xmsn_T,
           v.acf_red_hi_xmsn_T, v.acf_yel_lo_xmsn_T, v.acf_yel_hi_xmsn_T);
  map.io_flt(v.acf_max_xmsn_T, "_max_xmsn_T");
  io_gauge(map, "vac", v.acf_red_lo_vac, v.acf_green_lo_vac, v.acf_green_hi_vac,
           v.acf_red_hi_vac, v.acf_yel_lo_vac, v.acf_yel_hi_vac);
  map.io_flt(v.acf_max_vac, "_max_vac");
  // A code may contain underscores itself. This one gives _red_lo_N1_apu, which begins with the
  // whole of _red_lo_N1, so compare complete keys when searching for or renaming the N1 entries.
  io_gauge(map, "N1_apu", v.acf_red_lo_N1_apu, v.acf_green_lo_N1_apu, v.acf_green_hi_N1_apu,
           v.acf_red_hi_N1_apu, v.acf_yel_lo_N1_apu, v.acf_yel_hi_N1_apu);
}

// The camera instrument and the centres of the control levers on the panel.
void io_camera_and_levers(io_pmap_class& map, veh_fields_controls& v)
{
  // The camera's offsets and angles are separate floats rather than arrays of three, so each
  // component has a readable key of its own. The angles run psi, the, phi; keep each key with its
  // member if the lines are reordered.
  map.io_flt(v.acf_camera_fov_zoom, "_camera_fov_zoom");
  map.io_flt(v.acf_camera_offset_x, "_camera_offset_x");
  map.io_flt(v.acf_camera_offset_y, "_camera_offset_y");
  map.io_flt(v.acf_camera_offset_z, "_camera_offset_z");
  map.io_flt(v.acf_camera_offset_psi, "_camera_offset_psi");
  map.io_flt(v.acf_camera_offset_the, "_camera_offset_the");
  map.io_flt(v.acf_camera_offset_phi, "_camera_offset_phi");
  // Each of the six levers has just its x centre in this group, again as a scalar with its own
  // key, so a further lever needs a new member and a new call.
  map.io_flt(v.acf_thro_x_ctr, "_thro_x_ctr");
  map.io_flt(v.acf_prop_x_ctr, "_prop_x_ctr");
  map.io_flt(v.acf_mixt_x_ctr, "_mixt_x_ctr");
  map.io_flt(v.acf_heat_x_ctr, "_heat_x_ctr");
  map.io_flt(v.acf_cowl_x_ctr, "_cowl_x_ctr");
  map.io_flt(v.acf_alta_x_ctr, "_alta_x_ctr");
}

// Panel equipment.
void io_panel_equipment(io_pmap_class& map, veh_fields_controls& v)
{
  // These nineteen entries are all ints and independent of one another. Both acf_has_hsi and
  // acf_has_GLASS_hsi are passed, for example, and nothing here makes one exclude the other.
  // Capitals such as GLASS, SC and APU belong to the keys.
  map.io_int(v.acf_has_hsi, "_has_hsi");
  map.io_int(v.acf_has_GLASS_hsi, "_has_GLASS_hsi");
  map.io_int(v.acf_has_SC_fd, "_has_SC_fd");
  map.io_int(v.acf_has_DC_fd, "_has_DC_fd");
  map.io_int(v.acf_has_ADG, "_has_ADG");
  map.io_int(v.acf_has_APU_switch, "_has_APU_switch");
  map.io_int(v.acf_has_clutch_switch, "_has_clutch_switch");
  map.io_int(v.acf_has_pre_rotate, "_has_pre_rotate");
  map.io_int(v.acf_has_yawdamp_but, "_has_yawdamp_but");
  map.io_int(v.acf_has_elec_hyd_switch, "_has_elec_hyd_switch");
  map.io_int(v.acf_has_crossfeed_but, "_has_crossfeed_but");
  map.io_int(v.acf_has_radio_alt_callout, "_has_radio_alt_callout");
  map.io_int(v.acf_has_spot_lite, "_has_spot_lite");
  map.io_int(v.acf_has_a_fuel_any, "_has_a_fuel_any");
  map.io_int(v.acf_has_a_fuel_sel, "_has_a_fuel_sel");
  map.io_int(v.acf_has_full_bleed_air, "_has_full_bleed_air");
  map.io_int(v.acf_has_com_radios, "_has_com_radios");
  // The number is part of the name here, not an array index, so a third entry would need its own
  // member and its own line.
  map.io_int(v.acf_has_litemap_tex_1, "_has_litemap_tex_1");
  map.io_int(v.acf_has_litemap_tex_2, "_has_litemap_tex_2");
}

// Control surfaces, flaps and slats.
void io_surfaces(io_pmap_class& map, veh_fields_controls& v)
{
  // The one int comes first, then 36 floats: nine surfaces with v1, v2, rat1 and rat2 each. Names
  // carry two numbers, and in _ailn2_v1 the 2 belongs to the surface and the 1 to the value.
  // Exchanging them gives _ailn1_v2, which is also a real key, so such a slip compiles without
  // complaint.
  map.io_int(v.acf_con_smooth, "_con_smooth");
  map.io_flt(v.acf_ailn1_v1, "_ailn1_v1");
  map.io_flt(v.acf_ailn1_v2, "_ailn1_v2");
  map.io_flt(v.acf_ailn1_rat1, "_ailn1_rat1");
  map.io_flt(v.acf_ailn1_rat2, "_ailn1_rat2");
  map.io_flt(v.acf_ailn2_v1, "_ailn2_v1");
  map.io_flt(v.acf_ailn2_v2, "_ailn2_v2");
  map.io_flt(v.acf_ailn2_rat1, "_ailn2_rat1");
  map.io_flt(v.acf_ailn2_rat2, "_ailn2_rat2");
  map.io_flt(v.acf_elev1_v1, "_elev1_v1");
  map.io_flt(v.acf_elev1_v2, "_elev1_v2");
  map.io_flt(v.acf_elev1_rat1, "_elev1_rat1");
  map.io_flt(v.acf_elev1_rat2, "_elev1_rat2");
  map.io_flt(v.acf_elev2_v1, "_elev2_v1");
  map.io_flt(v.acf_elev2_v2, "_elev2_v2");
  map.io_flt(v.acf_elev2_rat1, "_elev2_rat1");
  map.io_flt(v.acf_elev2_rat2, "_elev2_rat2");
  map.io_flt(v.acf_rudd1_v1, "_rudd1_v1");
  map.io_flt(v.acf_rudd1_v2, "_rudd1_v2");
  map.io_flt(v.acf_rudd1_rat1, "_rudd1_rat1");
  map.io_flt(v.acf_rudd1_rat2, "_rudd1_rat2");
  map.io_flt(v.acf_rudd2_v1, "_rudd2_v1");
  map.io_flt(v.acf_rudd2_v2, "_rudd2_v2");
  map.io_flt(v.acf_rudd2_rat1, "_rudd2_rat1");
  map.io_flt(v.acf_rudd2_rat2, "_rudd2_rat2");
  map.io_flt(v.acf_spoi1_v1, "_spoi1_v1");
  map.io_flt(v.acf_spoi1_v2, "_spoi1_v2");
  map.io_flt(v.acf_spoi1_rat1, "_spoi1_rat1");
  map.io_flt(v.acf_spoi1_rat2, "_spoi1_rat2");
  map.io_flt(v.acf_spoi2_v1, "_spoi2_v1");
  map.io_flt(v.acf_spoi2_v2, "_spoi2_v2");
  map.io_flt(v.acf_spoi2_rat1, "_spoi2_rat1");
  map.io_flt(v.acf_spoi2_rat2, "_spoi2_rat2");
  map.io_flt(v.acf_yawbr_v1, "_yawbr_v1");
  map.io_flt(v.acf_yawbr_v2, "_yawbr_v2");
  map.io_flt(v.acf_yawbr_rat1, "_yawbr_rat1");
  map.io_flt(v.acf_yawbr_rat2, "_yawbr_rat2");
  // The set of limits differs by surface: ailn and elev have _up and _dn, rudd has _lf and _rt,
  // spoi has only _up, and yawbr has a single _ud. That is why these lines do not share a helper
  // in the way the gauges share io_gauge.
  map.io_flt(v.acf_ailn1_up, "_ailn1_up");
  map.io_flt(v.acf_ailn1_dn, "_ailn1_dn");
  map.io_flt(v.acf_ailn1_cratR, "_ailn1_cratR");
  map.io_flt(v.acf_ailn1_cratT, "_ailn1_cratT");
  map.io_flt(v.acf_ailn2_up, "_ailn2_up");
  map.io_flt(v.acf_ailn2_dn, "_ailn2_dn");
  map.io_flt(v.acf_ailn2_cratR, "_ailn2_cratR");
  map.io_flt(v.acf_ailn2_cratT, "_ailn2_cratT");
  map.io_flt(v.acf_spoi1_up, "_spoi1_up");
  map.io_flt(v.acf_spoi1_cratR, "_spoi1_cratR");
  map.io_flt(v.acf_spoi1_cratT, "_spoi1_cratT");
  // The key ends in spo1, not in spoi1 like its neighbours, and matches the member. Search for
  // both spellings when tracing everything that concerns this surface.
  map.io_flt(v.acf_roll_to_eng_spo1, "_roll_to_eng_spo1");
  map.io_flt(v.acf_spoi2_up, "_spoi2_up");
  map.io_flt(v.acf_spoi2_cratR, "_spoi2_cratR");
  map.io_flt(v.acf_spoi2_cratT, "_spoi2_cratT");
  map.io_flt(v.acf_roll_to_eng_spo2, "_roll_to_eng_spo2");
  map.io_flt(v.acf_yawbr_ud, "_yawbr_ud");
  map.io_flt(v.acf_yawbr_cratR, "_yawbr_cratR");
  map.io_flt(v.acf_yawbr_cratT, "_yawbr_cratT");
  map.io_flt(v.acf_elev1_up, "_elev1_up");
  map.io_flt(v.acf_elev1_dn, "_elev1_dn");
  map.io_flt(v.acf_elev1_cratR, "_elev1_cratR");
  map.io_flt(v.acf_elev1_cratT, "_elev1_cratT");
  // One time serves both elev surfaces, as the missing number in the name shows. It stands between
  // the elev1 and elev2 limits, and the time for ailn follows the elev2 limits, so find these
  // entries by key rather than by their place in the list.
  map.io_flt(v.acf_elev_def_time, "_elev_def_time");
  map.io_flt(v.acf_elev2_up, "_elev2_up");
  map.io_flt(v.acf_elev2_dn, "_elev2_dn");
  map.io_flt(v.acf_elev2_cratR, "_elev2_cratR");
  map.io_flt(v.acf_elev2_cratT, "_elev2_cratT");
  map.io_flt(v.acf_ailn_def_time, "_ailn_def_time");
  map.io_flt(v.acf_rudd1_lf, "_rudd1_lf");
  map.io_flt(v.acf_rudd1_rt, "_rudd1_rt");
  map.io_flt(v.acf_rudd1_cratR, "_rudd1_cratR");
  map.io_flt(v.acf_rudd1_cratT, "_rudd1_cratT");
  map.io_flt(v.acf_rudd_def_time, "_rudd_def_time");
  map.io_flt(v.acf_rudd2_lf, "_rudd2_lf");
  map.io_flt(v.acf_rudd2_rt, "_rudd2_rt");
  map.io_flt(v.acf_rudd2_cratR, "_rudd2_cratR");
  map.io_flt(v.acf_rudd2_cratT, "_rudd2_cratT");
  // Speed-brake and flap entries alternate from here on. Each speed brake has one upper limit for
  // the ground and another for flight, but a single cratR and cratT, whose names mention neither
  // case.
  map.io_flt(v.acf_sbrk1_up_grnd, "_sbrk1_up_grnd");
  map.io_flt(v.acf_flap1_cratR, "_flap1_cratR");
  map.io_flt(v.acf_flap1_cratT, "_flap1_cratT");
  // This count does not restrict what is passed further down. With acf_flap_detents at 3, the
  // detent arrays at the end of this function are still handed over at their full slot count.
  map.io_int(v.acf_flap_detents, "_flap_detents");
  map.io_int(v.acf_flaps_are_infinite, "_flaps_are_infinite");
  map.io_flt(v.acf_sbrk2_up_grnd, "_sbrk2_up_grnd");
  map.io_flt(v.acf_flap2_cratR, "_flap2_cratR");
  map.io_flt(v.acf_flap2_cratT, "_flap2_cratT");
  map.io_flt(v.acf_flap_deftime, "_flap_deftime");
  map.io_flt(v.acf_sbrk1_up_flit, "_sbrk1_up_flit");
  map.io_flt(v.acf_sbrk1_cratR, "_sbrk1_cratR");
  map.io_flt(v.acf_sbrk1_cratT, "_sbrk1_cratT");
  map.io_flt(v.acf_speedbrake_ext_time, "_speedbrake_ext_time");
  map.io_flt(v.acf_sbrk2_up_flit, "_sbrk2_up_flit");
  map.io_flt(v.acf_sbrk2_cratR, "_sbrk2_cratR");
  map.io_flt(v.acf_sbrk2_cratT, "_sbrk2_cratT");
  // The speed brakes have separate times for extending and retracting, while the flaps have the
  // single acf_flap_deftime for both directions.
  map.io_flt(v.acf_speedbrake_ret_time, "_speedbrake_ret_time");
  // A slat is described by an int type and one increment, a flap by an int type and three
  // coefficients. The type changes nothing here: the numbers go through the map whichever type is
  // set.
  map.io_int(v.acf_slat1_type, "_slat1_type");
  map.io_flt(v.acf_slat1_inc, "_slat1_inc");
  map.io_int(v.acf_slat2_type, "_slat2_type");
  map.io_flt(v.acf_slat2_inc, "_slat2_inc");
  map.io_int(v.acf_flap1_type, "_flap1_type");
  map.io_flt(v.acf_flap1_cl, "_flap1_cl");
  map.io_flt(v.acf_flap1_cd, "_flap1_cd");
  map.io_flt(v.acf_flap1_cm, "_flap1_cm");
  map.io_int(v.acf_flap2_type, "_flap2_type");
  map.io_flt(v.acf_flap2_cl, "_flap2_cl");
  map.io_flt(v.acf_flap2_cd, "_flap2_cd");
  map.io_flt(v.acf_flap2_cm, "_flap2_cm");
  // The same index means the same detent in all four arrays. The length is the fixed slot count
  // rather than acf_flap_detents, so positions beyond the detents in use keep their entries too,
  // and all four members must be at least that long.
  map.io_arr(v.acf_slat1_dn, veh_flap_detent_slots, "_slat1_dn");
  map.io_arr(v.acf_slat2_dn, veh_flap_detent_slots, "_slat2_dn");
  map.io_arr(v.acf_flap1_dn, veh_flap_detent_slots, "_flap1_dn");
  map.io_arr(v.acf_flap2_dn, veh_flap_detent_slots, "_flap2_dn");
}

// Trim.
void io_trim(io_pmap_class& map, veh_fields_controls& v)
{
  // elev, ailn and rudd each have two limits, a time and a tab value. The down limit comes before
  // the up limit here, the reverse of io_surfaces, so watch the pairing when copying lines between
  // the two.
  map.io_flt(v.acf_elev_dn_trim, "_elev_dn_trim");
  map.io_flt(v.acf_elev_up_trim, "_elev_up_trim");
  map.io_flt(v.acf_elev_trim_time, "_elev_trim_time");
  map.io_flt(v.acf_elev_tab, "_elev_tab");
  map.io_flt(v.acf_ailn_dn_trim, "_ailn_dn_trim");
  map.io_flt(v.acf_ailn_up_trim, "_ailn_up_trim");
  map.io_flt(v.acf_ailn_trim_time, "_ailn_trim_time");
  map.io_flt(v.acf_ailn_tab, "_ailn_tab");
  map.io_flt(v.acf_rudd_lf_trim, "_rudd_lf_trim");
  map.io_flt(v.acf_rudd_rt_trim, "_rudd_rt_trim");
  map.io_flt(v.acf_rudd_trim_time, "_rudd_trim_time");
  map.io_flt(v.acf_rudd_tab, "_rudd_tab");
  // The stabiliser has limits but no time or tab entry in this group, and its direction stands at
  // the end of the name: _stab_trim_dn against _elev_dn_trim.
  map.io_flt(v.acf_stab_trim_dn, "_stab_trim_dn");
  map.io_flt(v.acf_stab_trim_up, "_stab_trim_up");
  map.io_flt(v.acf_takeoff_trim_11, "_takeoff_trim_11");
}

// Helicopter, VTOL and thrust-vectoring controls.
void io_rotor_and_vector(io_pmap_class& map, veh_fields_controls& v)
{
  map.io_int(v.acf_tailrotor_EQ, "_tailrotor_EQ");
  map.io_int(v.acf_collective_EQ, "_collective_EQ");
  map.io_int(v.acf_auto_rpm_with_tvec, "_auto_rpm_with_tvec");
  map.io_flt(v.acf_min_vec_on_ground, "_min_vec_on_ground");
  map.io_flt(v.acf_vectarmY, "_vectarmY");
  map.io_flt(v.acf_vectarmZ, "_vectarmZ");
  // The vectoring range is given twice, once for nace and once for disc, and nothing here keeps a
  // minimum below its maximum or the two ranges in step.
  map.io_flt(v.acf_vect_min_nace, "_vect_min_nace");
  map.io_flt(v.acf_vect_max_nace, "_vect_max_nace");
  map.io_flt(v.acf_vect_min_disc, "_vect_min_disc");
  map.io_flt(v.acf_vect_max_disc, "_vect_max_disc");
  map.io_flt(v.acf_cyclic_def_elev, "_cyclic_def_elev");
  map.io_flt(v.acf_cyclic_def_ailn, "_cyclic_def_ailn");
  map.io_flt(v.acf_diff_collective, "_diff_collective");
  map.io_flt(v.acf_diff_cycl_with_hdng_lon, "_diff_cycl_with_hdng_lon");
  map.io_flt(v.acf_diff_cycl_with_hdng_lat, "_diff_cycl_with_hdng_lat");
  map.io_flt(v.acf_diff_coll_with_roll, "_diff_coll_with_roll");
  map.io_flt(v.acf_diff_coll_with_hdng, "_diff_coll_with_hdng");
  map.io_flt(v.acf_diff_coll_with_ptch, "_diff_coll_with_ptch");
  map.io_flt(v.acf_cyclic_lf_trim_rat, "_cyclic_lf_trim_rat");
  map.io_flt(v.acf_cyclic_rt_trim_rat, "_cyclic_rt_trim_rat");
  map.io_flt(v.acf_cyclic_dn_trim_rat, "_cyclic_dn_trim_rat");
  map.io_flt(v.acf_cyclic_up_trim_rat, "_cyclic_up_trim_rat");
  map.io_flt(v.acf_rotor_trim_max_fwd, "_rotor_trim_max_fwd");
  map.io_flt(v.acf_rotor_trim_max_aft, "_rotor_trim_max_aft");
  // The two arrays are independent triples under separate keys, one for the LMN components and one
  // for a position, so their lengths of 3 do not mean three puffers.
  map.io_arr(v.acf_puff_LMN, 3, "_puff_LMN");
  map.io_arr(v.acf_puff_xyz, 3, "_puff_xyz");
  // For each of pitch, roll and heading, a tvec value is followed by a diff_thro value. They are
  // separate settings, and both may be non-zero for the same axis as far as this code is
  // concerned.
  map.io_flt(v.acf_tvec_ptch, "_tvec_ptch");
  map.io_flt(v.acf_diff_thro_ptch, "_diff_thro_ptch");
  map.io_flt(v.acf_tvec_roll, "_tvec_roll");
  map.io_flt(v.acf_diff_thro_roll, "_diff_thro_roll");
  map.io_flt(v.acf_tvec_hdng, "_tvec_hdng");
  map.io_flt(v.acf_diff_thro_hdng, "_diff_thro_hdng");
  // Six ints cover three axes at two vector positions. The zero position is written with two
  // digits, so a key put together from the plain number 0 would give _at_0 and miss _at_00.
  map.io_int(v.acf_phase_ptch_tvect_in_at_90, "_phase_ptch_tvect_in_at_90");
  map.io_int(v.acf_phase_ptch_tvect_in_at_00, "_phase_ptch_tvect_in_at_00");
  map.io_int(v.acf_phase_roll_tvect_in_at_90, "_phase_roll_tvect_in_at_90");
  map.io_int(v.acf_phase_roll_tvect_in_at_00, "_phase_roll_tvect_in_at_00");
  map.io_int(v.acf_phase_hdng_tvect_in_at_90, "_phase_hdng_tvect_in_at_90");
  map.io_int(v.acf_phase_hdng_tvect_in_at_00, "_phase_hdng_tvect_in_at_00");
  map.io_flt(v.acf_rrpm_trim_time, "_rrpm_trim_time");
  map.io_flt(v.acf_rrpm_trim_rpm_fast, "_rrpm_trim_rpm_fast");
  map.io_flt(v.acf_rrpm_trim_rpm_slow, "_rrpm_trim_rpm_slow");
  // The v1 point has a speed only, while the v2 point has a speed and an angle, for pitch_cyc and
  // tail_rot alike. There is thus no _v1_deg key to pair with _v1_kts.
  map.io_flt(v.acf_pitch_cyc_with_v1_kts, "_pitch_cyc_with_v1_kts");
  map.io_flt(v.acf_tail_rot_with_v1_kts, "_tail_rot_with_v1_kts");
  map.io_flt(v.acf_pitch_cyc_with_v2_kts, "_pitch_cyc_with_v2_kts");
  map.io_flt(v.acf_tail_rot_with_v2_kts, "_tail_rot_with_v2_kts");
  map.io_flt(v.acf_pitch_cyc_with_v2_deg, "_pitch_cyc_with_v2_deg");
  map.io_flt(v.acf_tail_rot_with_v2_deg, "_tail_rot_with_v2_deg");
  map.io_flt(v.acf_flap_arm, "_flap_arm");
  map.io_flt(v.acf_delta3, "_delta3");
  map.io_flt(v.acf_vect_rate, "_vect_rate");
  map.io_int(v.acf_add_def_exceeds_base_def, "_add_def_exceeds_base_def");
  map.io_int(v.acf_hide_prop_at_90_vect, "_hide_prop_at_90_vect");
}

// Control interconnects and automatic functions.
void io_interconnects(io_pmap_class& map, veh_fields_controls& v)
{
  map.io_flt(v.acf_flap1_roll, "_flap1_roll");
  map.io_flt(v.acf_flap1_ptch, "_flap1_ptch");
  map.io_flt(v.acf_flap2_roll, "_flap2_roll");
  map.io_flt(v.acf_flap2_ptch, "_flap2_ptch");
  // These four are ints, unlike the flap ratios just above, although their names differ from those
  // only by the _above_50 tail.
  map.io_int(v.acf_flap1_ptch_above_50, "_flap1_ptch_above_50");
  map.io_int(v.acf_flap2_ptch_above_50, "_flap2_ptch_above_50");
  map.io_int(v.acf_flap1_roll_above_50, "_flap1_roll_above_50");
  map.io_int(v.acf_flap2_roll_above_50, "_flap2_roll_above_50");
  map.io_flt(v.acf_ailn1_pitch, "_ailn1_pitch");
  // Each spoiler has one ratio for the speed brake in flight and, a few lines down, another for
  // the ground. They alternate with the ailn entries, so one spoiler's pair is not on adjacent
  // lines.
  map.io_flt(v.acf_spoi1_with_flit_sbrk, "_spoi1_with_flit_sbrk");
  map.io_flt(v.acf_ailn2_pitch, "_ailn2_pitch");
  map.io_flt(v.acf_spoi2_with_flit_sbrk, "_spoi2_with_flit_sbrk");
  map.io_flt(v.acf_ailn1_flaps, "_ailn1_flaps");
  map.io_flt(v.acf_spoi1_with_grnd_sbrk, "_spoi1_with_grnd_sbrk");
  map.io_flt(v.acf_ailn2_flaps, "_ailn2_flaps");
  map.io_flt(v.acf_spoi2_with_grnd_sbrk, "_spoi2_with_grnd_sbrk");
  map.io_flt(v.acf_rudd_with_ailn_rat, "_rudd_with_ailn_rat");
  map.io_flt(v.acf_stab_roll, "_stab_roll");
  map.io_flt(v.acf_elev_with_flap_rat, "_elev_with_flap_rat");
  map.io_flt(v.acf_stab_hdng, "_stab_hdng");
  map.io_flt(v.acf_rudd_with_fail, "_rudd_with_fail");
  map.io_flt(v.acf_tail_with_coll, "_tail_with_coll");
  map.io_flt(v.acf_slat_with_Vind, "_slat_with_Vind");
  map.io_flt(v.acf_stab_with_Vind, "_stab_with_Vind");
  map.io_flt(v.acf_stab_with_flap, "_stab_with_flap");
  // From here to _arresting_EQ come eleven ints, then the floats resume. If a member's type is
  // changed, its call has to move between io_int and io_flt as well.
  map.io_int(v.acf_sweep_with_flaps_EQ, "_sweep_with_flaps_EQ");
  map.io_int(v.acf_sweep_with_vect_EQ, "_sweep_with_vect_EQ");
  map.io_int(v.acf_flaps_with_gear_EQ, "_flaps_with_gear_EQ");
  // The name has vec where the sweep entry two lines up has vect. Key and member agree within each
  // line, so copy the spelling rather than assuming it.
  map.io_int(v.acf_flaps_with_vec_EQ, "_flaps_with_vec_EQ");
  map.io_int(v.acf_slat_with_stall_EQ, "_slat_with_stall_EQ");
  map.io_int(v.acf_flap_with_stall_EQ, "_flap_with_stall_EQ");
  map.io_int(v.acf_sbrk_on_td_EQ, "_sbrk_on_td_EQ");
  map.io_int(v.acf_fbrk_on_td_EQ, "_fbrk_on_td_EQ");
  map.io_int(v.acf_revt_on_td_EQ, "_revt_on_td_EQ");
  map.io_int(v.acf_anti_ice_EQ, "_anti_ice_EQ");
  map.io_int(v.acf_arresting_EQ, "_arresting_EQ");
  map.io_flt(v.acf_sweep_m1, "_sweep_m1");
  map.io_flt(v.acf_sweep_m2, "_sweep_m2");
  map.io_flt(v.acf_blown_flap_throt_red, "_blown_flap_throt_red");
  map.io_flt(v.acf_blown_flap_min_engag, "_blown_flap_min_engag");
  map.io_flt(v.acf_blown_flap_cl_inc, "_blown_flap_cl_inc");
  map.io_flt(v.acf_m_shift, "_m_shift");
  map.io_flt(v.acf_m_shift_dx, "_m_shift_dx");
  map.io_flt(v.acf_m_shift_dz, "_m_shift_dz");
  map.io_flt(v.acf_wing_tilt_ptch, "_wing_tilt_ptch");
  map.io_flt(v.acf_wing_tilt_roll, "_wing_tilt_roll");
}

// Artificial stability, low-speed and high-speed systems.
void io_art_stability(io_pmap_class& map, veh_fields_controls& v)
{
  // This int comes before the two families that fill the rest of the group, ASlo and AShi. Both
  // are passed in full whatever it holds, so switching it loses none of the other settings.
  map.io_int(v.acf_lo_speed_is_position, "_lo_speed_is_position");
  map.io_flt(v.acf_ASlo_the_V, "_ASlo_the_V");
  map.io_flt(v.acf_ASlo_psi_V, "_ASlo_psi_V");
  map.io_flt(v.acf_ASlo_phi_V, "_ASlo_phi_V");
  map.io_flt(v.acf_AShi_the_V, "_AShi_the_V");
  map.io_flt(v.acf_AShi_psi_V, "_AShi_psi_V");
  map.io_flt(v.acf_AShi_phi_V, "_AShi_phi_V");
  map.io_flt(v.acf_ASlo_max_thedot, "_ASlo_max_thedot");
  map.io_flt(v.acf_ASlo_thedot_k, "_ASlo_thedot_k");
  map.io_flt(v.acf_ASlo_max_psidot, "_ASlo_max_psidot");
  map.io_flt(v.acf_ASlo_psidot_k, "_ASlo_psidot_k");
  map.io_flt(v.acf_ASlo_max_phidot, "_ASlo_max_phidot");
  map.io_flt(v.acf_ASlo_phidot_k, "_ASlo_phidot_k");
  // Each limit is followed by the _k values that go with it. G, alpha and beta have two, one for
  // the quantity and one for its dot, whereas phidot has a single one. The ASlo limits also have
  // one _k each.
  map.io_flt(v.acf_AShi_max_G, "_AShi_max_G");
  map.io_flt(v.acf_AShi_G_k, "_AShi_G_k");
  map.io_flt(v.acf_AShi_Gdot_k, "_AShi_Gdot_k");
  map.io_flt(v.acf_AShi_max_alpha, "_AShi_max_alpha");
  map.io_flt(v.acf_AShi_alpha_k, "_AShi_alpha_k");
  map.io_flt(v.acf_AShi_alphadot_k, "_AShi_alphadot_k");
  map.io_flt(v.acf_AShi_max_beta, "_AShi_max_beta");
  map.io_flt(v.acf_AShi_beta_k, "_AShi_beta_k");
  map.io_flt(v.acf_AShi_betadot_k, "_AShi_betadot_k");
  map.io_flt(v.acf_AShi_max_phidot, "_AShi_max_phidot");
  map.io_flt(v.acf_AShi_phidot_k, "_AShi_phidot_k");
  map.io_flt(v.acf_ASlo_max_the, "_ASlo_max_the");
  map.io_flt(v.acf_ASlo_the_k, "_ASlo_the_k");
  map.io_flt(v.acf_ASlo_max_phi, "_ASlo_max_phi");
  map.io_flt(v.acf_ASlo_phi_k, "_ASlo_phi_k");
  // The closing ratios alternate between lo and hi for each axis, unlike the V entries at the top,
  // which list all three lo values before the hi ones.
  map.io_flt(v.acf_ASlo_ptch_rat, "_ASlo_ptch_rat");
  map.io_flt(v.acf_AShi_ptch_rat, "_AShi_ptch_rat");
  map.io_flt(v.acf_ASlo_hdng_rat, "_ASlo_hdng_rat");
  map.io_flt(v.acf_AShi_hdng_rat, "_AShi_hdng_rat");
  map.io_flt(v.acf_ASlo_roll_rat, "_ASlo_roll_rat");
  map.io_flt(v.acf_AShi_roll_rat, "_AShi_roll_rat");
}

// Autopilot and governor constants.
void io_autopilot_and_governor(io_pmap_class& map, veh_fields_controls& v)
{
  // The first ten entries are ints, but not all are yes-or-no switches: the two source types hold
  // a choice. Their keys begin with _otto_, while the tuning constants below begin with _ott_.
  map.io_int(v.acf_custom_autopilot, "_custom_autopilot");
  map.io_int(v.acf_otto_ah_source_type, "_otto_ah_source_type");
  map.io_int(v.acf_otto_dg_source_type, "_otto_dg_source_type");
  map.io_int(v.acf_load_alt_presel_on_alt_hit, "_load_alt_presel_on_alt_hit");
  map.io_int(v.acf_go_to_pitch_mode_on_alt_arm, "_go_to_pitch_mode_on_alt_arm");
  map.io_int(v.acf_TOGA_discos_servos, "_TOGA_discos_servos");
  map.io_int(v.acf_alt_always_armed, "_alt_always_armed");
  map.io_int(v.acf_ptch_but_adjusts_alt_hold, "_ptch_but_adjusts_alt_hold");
  map.io_int(v.acf_fdir_needed_to_engage_servo, "_fdir_needed_to_engage_servo");
  map.io_int(v.acf_alt_hard_locked_on_cws, "_alt_hard_locked_on_cws");
  map.io_flt(v.acf_auto_psi_for_dir_change, "_auto_psi_for_dir_change");
  map.io_flt(v.acf_auto_engage_BC_deg, "_auto_engage_BC_deg");
  // Each constant is passed whether or not acf_custom_autopilot is set, so switching the custom
  // autopilot off does not drop its tuning.
  map.io_flt(v.acf_ott_asi_thro_per_sec, "_ott_asi_thro_per_sec");
  map.io_flt(v.acf_ott_asi_sec_into_future, "_ott_asi_sec_into_future");
  map.io_flt(v.acf_ott_asi_kts_off_for_full_def, "_ott_asi_kts_off_for_full_def");
  map.io_flt(v.acf_ott_gls_sec_into_future, "_ott_gls_sec_into_future");
  map.io_flt(v.acf_ott_phi_sec_into_future, "_ott_phi_sec_into_future");
  map.io_flt(v.acf_ott_phi_deg_off_for_full_def, "_ott_phi_deg_off_for_full_def");
  map.io_flt(v.acf_ott_phi_sec_to_tune, "_ott_phi_sec_to_tune");
  map.io_flt(v.acf_ott_loc_sec_into_future, "_ott_loc_sec_into_future");
  map.io_flt(v.acf_deg_psi_per_deg_def, "_deg_psi_per_deg_def");
  map.io_flt(v.acf_deg_the_per_deg_def, "_deg_the_per_deg_def");
  map.io_flt(v.acf_ott_the_sec_into_future, "_ott_the_sec_into_future");
  map.io_flt(v.acf_ott_the_deg_off_for_full_def, "_ott_the_deg_off_for_full_def");
  map.io_flt(v.acf_ott_the_sec_to_tune, "_ott_the_sec_to_tune");
  map.io_flt(v.acf_ott_the_deg_per_kt, "_ott_the_deg_per_kt");
  // As with the autopilot, this flag does not guard the three governor constants that follow; they
  // go through the map in either case.
  map.io_int(v.acf_custom_govnr, "_custom_govnr");
  map.io_flt(v.acf_govnr_del, "_govnr_del");
  map.io_flt(v.acf_govnr_dot, "_govnr_dot");
  map.io_flt(v.acf_govnr_jrk, "_govnr_jrk");
}

}  // namespace

// Every helper above is reachable only from here, since the unnamed namespace hides them from
// other source files; a new group therefore needs its call added to this list. Passing *this as
// veh_fields_controls limits a helper to the fields of that part. The map must outlive the call
// only, as the helpers take it by reference and store it nowhere. No helper uses a result of an
// earlier one.
void veh_class::io_control_keys(io_pmap_class& map)
{
  io_custom_gauges(map, *this);
  io_gauge_units(map, *this);
  io_gauge_markings(map, *this);
  io_camera_and_levers(map, *this);
  io_panel_equipment(map, *this);
  io_surfaces(map, *this);
  io_trim(map, *this);
  io_rotor_and_vector(map, *this);
  io_interconnects(map, *this);
  io_art_stability(map, *this);
  io_autopilot_and_governor(map, *this);
}
