/*
 * Matches a group number in one switch and points the row's columns at variables of the flight,
 * navigation, autopilot, warning, input and rendering state. It returns true on a match, even when
 * some columns stay spare, and false with the row untouched otherwise. Group 115 is the one whose
 * values are worked out here; the other columns point at live variables, so input changes those
 * directly. Readings kept per side are taken for the side that navi.instrument_side selects. The
 * row must arrive spare and flt must not be empty.
 */
#include <algorithm>

#include "fm/flt.h"
#include "input/joys.h"
#include "net/dout_column_refs.h"
#include "plugins/zvdatarefs_computed_parts.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "veh/veh.h"

namespace {

// Group 115: the engine annunciators are runs of warning items, one per
// engine, packed one bit per engine as their data references publish them;
// worked out at each call, so DATA input to them is lost.
int engine_lights[dout_values_per_record] = {};

// Must run before the row for group 115 is used, as the array otherwise holds what an earlier call
// or DATA input left in it. The array is static so that the columns can still point at it after
// the return.
void pack_engine_lights()
{
  int* l = engine_lights;
  l[0] = dr_fuel_pressure_mask();
  l[1] = dr_oil_pressure_mask();
  l[2] = dr_oil_temperature_mask();
  l[3] = dr_inverter_mask();
  l[4] = dr_generator_mask();
  l[5] = dr_chip_detect_mask();
  l[6] = dr_engine_fire_mask();
  l[7] = dr_igniter_mask();
}

// The side (pilot or copilot) whose readings the groups show.
std::size_t side() { return static_cast<std::size_t>(std::clamp(navi.instrument_side, 0, navi_sides - 1)); }

// Groups 99 and 100: what NAV 1 or NAV 2 (receiver n) shows.
void nav_deflections(dout_row& r, std::size_t n)
{
  // side() clamps the setting, so an instrument_side of -1 reads side 0 and one that is too large
  // reads the last side.
  const std::size_t s = side();
  // Type, bearing, direction and distance are kept once per receiver. The from/to flag and the two
  // deflections are kept per receiver and side, hence their second index.
  r[0] = dout_ref(navi.nav_type[n]);
  r[1] = dout_ref(navi.nav1_fromto[n][s]);
  r[2] = dout_ref(navi.nav_bearing_deg_mag[n]);
  r[3] = dout_ref(navi.dir_degt[n]);
  r[4] = dout_ref(navi.nav1_dme_dist_m[n]);
  r[5] = dout_ref(navi.nav1_hdef_dot[n][s]);
  r[6] = dout_ref(navi.nav1_vdef_dot[n][s]);
}

}  // namespace

// Columns that a case does not assign keep the state they arrived in, so the gaps in the numbering
// below are spare columns. The overloads of dout_ref choose by the variable's type: an integer
// gets the marker dout_int_factor, and a float gets the factor 1.
bool dout_columns_panel(int group, dout_row& r)
{
  // dout_columns fills an empty flt before it calls this function; another caller would have to do
  // the same.
  flt_class& a = flt[0];
  const std::size_t s = side();
  switch (group) {
    // Two pairs with a gap after each, so array index and column differ from the second pair on:
    // com_freq[2] is column 3.
    case 96:
      r[0] = dout_ref(a.com_freq[0]);
      r[1] = dout_ref(a.com_freq[1]);
      r[3] = dout_ref(a.com_freq[2]);
      r[4] = dout_ref(a.com_freq[3]);
      r[6] = dout_ref(navi.audio_com_selection);
      return true;
    // The frequencies are numbered 0 to 3 in pairs, while the types are looked up by receiver
    // constant.
    case 97:
      r[0] = dout_ref(navi.nav_freq[0]);
      r[1] = dout_ref(navi.nav_freq[1]);
      r[2] = dout_ref(navi.nav_type[navi_nav1]);
      r[4] = dout_ref(navi.nav_freq[2]);
      r[5] = dout_ref(navi.nav_freq[3]);
      r[6] = dout_ref(navi.nav_type[navi_nav2]);
      return true;
    case 98:
      // Each receiver takes a block of four columns and fills three: n = 0 gives columns 0 to 2, n
      // = 1 gives 4 to 6, and 3 and 7 stay spare.
      for (std::size_t n = 0; n < 2; ++n) {
        r[4 * n] = dout_ref(navi.nav1_obs_degm[n][s]);
        r[4 * n + 1] = dout_ref(navi.nav1_course_degm[n][s]);
        r[4 * n + 2] = dout_ref(navi.nav1_fromto[n][s]);
      }
      return true;
    case 99: nav_deflections(r, navi_nav1); return true;
    case 100: nav_deflections(r, navi_nav2); return true;
    case 101:
      // The frequency index moves by two for each receiver, the others by one. For n = 1, columns
      // 4 to 7 show adf_freq[2], direction [s][1] and the entries at navi_adf1 + 1. Note that
      // adf_cardinal_dir has the side as its first index, unlike the NAV arrays.
      for (std::size_t n = 0; n < 2; ++n) {
        r[4 * n] = dout_ref(navi.adf_freq[2 * n]);
        r[4 * n + 1] = dout_ref(navi.adf_cardinal_dir[s][n]);
        r[4 * n + 2] = dout_ref(navi.dir_degt[navi_adf1 + n]);
        r[4 * n + 3] = dout_ref(navi.nav_type[navi_adf1 + n]);
      }
      return true;
    case 102: {
      r[0] = dout_ref(navi.dme_source);
      r[1] = dout_ref(navi.dme_mode);
      // Set before the range check below, so the source, mode and frequency columns are filled
      // even when the source names no receiver.
      r[7] = dout_ref(navi.dme_freq[0]);
      // The receiver index arrives by DATA like any other column: one
      // outside the receivers leaves their columns spare.
      if (navi.dme_source < 0 || navi.dme_source >= navi_receivers) return true;
      // The receiver is fixed when the row is built. If input then changes dme_source from 0 to 1
      // through column 0, columns 2 to 6 of this row still point at receiver 0, and the next call
      // picks receiver 1.
      const std::size_t k = static_cast<std::size_t>(navi.dme_source);
      r[2] = dout_ref(navi.has_dme[k]);
      r[3] = dout_ref(navi.nav1_dme_dist_m[k]);
      r[4] = dout_ref(navi.nav1_dme_speed_kts[k]);
      r[5] = dout_ref(navi.nav1_dme_time_secs[k]);
      r[6] = dout_ref(navi.nav_type[k]);
      return true;
    }
    case 103: {
      // The active entry of the flight plan the GPS follows.
      xfms_class& plan = xfms[std::clamp(navi.autopilot_gps_unit, 0, fms_plan_count - 1)];
      // The plan number is clamped above, but an entry number out of range is not moved to a
      // neighbour: columns 0 and 1 stay spare, as there is no active entry to show. The six
      // columns after them are filled either way.
      if (plan.dest_entry >= 0 && plan.dest_entry < fms_entry_count) {
        r[0] = dout_ref(plan.fms_found_type[plan.dest_entry]);
        r[1] = dout_ref(plan.fms_ref[plan.dest_entry]);
      }
      // From here on the values come from the receiver slot navi_gps1, not from the plan entry.
      r[2] = dout_ref(navi.nav1_dme_dist_m[navi_gps1]);
      r[3] = dout_ref(navi.nav1_obs_degm[navi_gps1][s]);
      r[4] = dout_ref(navi.nav1_bearing_deg_mag[navi_gps1]);
      r[5] = dout_ref(navi.dir_degt[navi_gps1]);
      r[6] = dout_ref(navi.nav1_hdef_dot[navi_gps1][s]);
      r[7] = dout_ref(navi.nav1_vdef_dot[navi_gps1][s]);
      return true;
    }
    case 104:
      r[0] = dout_ref(a.transponder_mode);
      r[1] = dout_ref(a.transponder_code);
      r[2] = dout_ref(a.transponder_id);
      r[3] = dout_ref(a.transponder_brightness);
      return true;
    case 105:
      for (std::size_t m = 0; m < 3; ++m) r[m] = dout_ref(navi.marker_lit[m]);
      r[3] = dout_ref(navi.marker_audio_working);
      return true;
    case 106:
      r[0] = dout_ref(a.avionics_on);
      r[1] = dout_ref(a.navigation_lights_on);
      r[2] = dout_ref(a.beacon_lights_on);
      r[3] = dout_ref(a.strobe_lights_on);
      // The landing lights are an array, and this column shows its first switch.
      r[4] = dout_ref(a.landing_lights_switch[0]);
      r[5] = dout_ref(a.taxi_light_on);
      return true;
    case 107:
      r[0] = dout_ref(navi.ecam_mode);
      r[3] = dout_ref(navi.hsi_selector[0]);
      r[4] = dout_ref(navi.hsi_selector[1]);
      r[5] = dout_ref(navi.hsi_is_arc);
      r[6] = dout_ref(navi.efis_map_range);
      r[7] = dout_ref(navi.map_range_nm);
      return true;
    case 108:
      r[0] = dout_ref(otto.autopilot_source);
      r[1] = dout_ref(otto.autopilot_mode);
      r[2] = dout_ref(otto.flight_director_pitch);
      r[3] = dout_ref(otto.flight_director_roll);
      r[5] = dout_ref(a.HUD_on);
      r[6] = dout_ref(navi.HUD_brightness);
      return true;
    case 109: {
      // The table fixes the order of the columns apart from the numbering of the enumeration. The
      // loop below runs over dout_values_per_record, so the table needs that many entries.
      constexpr flt_anti_ice order[] = {flt_ice_all_on,          flt_ice_inlet_heat_on,        flt_ice_prop_heat_on,
                                        flt_ice_window_heat_on,  flt_ice_pitot_heat_on_pilot,  flt_ice_pitot_heat_on_copilot,
                                        flt_ice_AOA_heat_on,     flt_ice_surfce_heat_on};
      for (std::size_t k = 0; k < dout_values_per_record; ++k) r[k] = dout_ref(a.anti_ice[order[k]]);
      return true;
    }
    // Engines 1 and 2 are shown side by side, first for alternate air and then for ignition;
    // further engines have no column here.
    case 110:
      r[0] = dout_ref(a.engn[0].alternate_air);
      r[1] = dout_ref(a.engn[1].alternate_air);
      r[2] = dout_ref(a.engn[0].auto_ignite_on);
      r[3] = dout_ref(a.engn[1].auto_ignite_on);
      r[6] = dout_ref(a.fuel.fuel_tank_selector_left);
      r[7] = dout_ref(a.fuel.fuel_tank_selector_right);
      return true;
    case 111:
      r[0] = dout_ref(a.clutch_engage[0]);
      r[1] = dout_ref(a.clutch_engage[1]);
      r[2] = dout_ref(a.clutch_ratio[0]);
      r[3] = dout_ref(a.clutch_ratio[1]);
      r[4] = dout_ref(a.artificial_stability_pitch_on);
      r[5] = dout_ref(a.artificial_stability_roll_on);
      r[6] = dout_ref(a.yaw_damper_on);
      r[7] = dout_ref(a.auto_brake_level);
      return true;
    case 112:
      r[0] = dout_ref(navi.total_energy_audio_on);
      r[1] = dout_ref(navi.radio_altimeter_minimum);
      r[2] = dout_ref(a.prop_sync_on);
      r[3] = dout_ref(a.auto_feather_mode);
      r[4] = dout_ref(a.puffers_on);
      r[5] = dout_ref(a.water_scoop_req);
      r[6] = dout_ref(a.arresting_gear);
      r[7] = dout_ref(a.parachute_on);
      return true;
    case 113:
      // The annunciator array holds master caution, master warning,
      // autopilot disconnect, low vacuum, low voltage, fuel quantity and
      // hydraulic pressure; master accept is kept beside it.
      r[0] = dout_ref(warn.annunciator[0]);
      r[1] = dout_ref(warn.annunciator[1]);
      r[2] = dout_ref(warn.master_accept_on);
      // Master accept takes column 2, so the array lags one behind from there on: column 3 shows
      // annunciator[2] and column 7 shows annunciator[6].
      for (std::size_t k = 3; k < dout_values_per_record; ++k) r[k] = dout_ref(warn.annunciator[k - 1]);
      return true;
    case 114:
      // Follows on from the last element that group 113 shows, annunciator[6].
      r[1] = dout_ref(warn.annunciator[7]);  // speedbrake
      r[7] = dout_ref(a.prop_ospeed_test_timeout);
      return true;
    case 115:
      // The masks are refreshed first, so that the columns do not show those of an earlier call.
      pack_engine_lights();
      for (std::size_t k = 0; k < dout_values_per_record; ++k) r[k] = dout_ref(engine_lights[k]);
      return true;
    case 116:
      r[0] = dout_ref(otto.hnav_armed);
      r[1] = dout_ref(otto.altitude_hold_armed);
      r[4] = dout_ref(otto.vnav_armed);
      r[5] = dout_ref(otto.vnav_arm_time);
      r[6] = dout_ref(navi.gps_has_glideslope);
      return true;
    case 117:
      r[0] = dout_ref(otto.autothrottle_enabled);
      r[1] = dout_ref(otto.heading_mode);
      r[2] = dout_ref(otto.altitude_mode);
      r[4] = dout_ref(otto.backcourse_on);
      r[7] = dout_ref(otto.servos_on);
      return true;
    case 118:
      r[0] = dout_ref(otto.airspeed);
      r[1] = dout_ref(otto.heading_mag);
      r[2] = dout_ref(otto.vertical_velocity);
      r[3] = dout_ref(otto.altitude);
      r[4] = dout_ref(otto.altitude_vnav_ft);
      r[5] = dout_ref(otto.current_altitude);
      r[6] = dout_ref(otto.sync_hold_roll_deg);
      r[7] = dout_ref(otto.sync_hold_pitch_deg);
      return true;
    case 120:
      // No factor is applied, here or in the other groups of this switch, so these values go out
      // in the units in which the simulator keeps them.
      r[0] = dout_ref(a.cabin_altitude_set_m_msl);
      r[1] = dout_ref(a.cabin_vvi_set_m_msec);
      r[2] = dout_ref(a.cabin_altitude_actual_m_msl);
      r[3] = dout_ref(a.cabin_vvi_actual_m_msec);
      r[4] = dout_ref(a.pressure_test_timeout);
      r[5] = dout_ref(a.cabin_pressure_differential_psi);
      r[6] = dout_ref(a.dump_all);
      r[7] = dout_ref(a.bleed_air_mode);
      return true;
    case 121:
      // This flag belongs to the aircraft model, not to the flight state, so with no aircraft
      // loaded column 0 stays spare while the others are still filled.
      if (!veh.empty()) r[0] = dout_ref(veh[0].acf_has_APU_switch);
      r[2] = dout_ref(a.APU_switch);
      r[3] = dout_ref(a.APU_running);
      r[4] = dout_ref(a.APU_N1);
      r[5] = dout_ref(a.APU_generator_on);
      r[7] = dout_ref(a.gpu_on);
      return true;
    case 122: r[0] = dout_ref(a.plane_target_index); return true;
    case 123:
      r[4] = dout_ref(a.hydraulic_fluid_ratio_1);
      r[5] = dout_ref(a.hydraulic_fluid_ratio_2);
      r[6] = dout_ref(a.hydraulic_pressure_ratio);
      r[7] = dout_ref(a.hydraulic_pressure_ratio2);
      return true;
    case 124:
      r[0] = dout_ref(a.battery_volts_indicated[0]);
      r[1] = dout_ref(a.battery_volts_indicated[1]);
      r[2] = dout_ref(a.bus_volts[0]);
      r[3] = dout_ref(a.bus_volts[1]);
      r[7] = dout_ref(navi.dc_voltmeter_value);
      return true;
    case 125:
      // Each quantity takes two neighbouring columns: k = 0 fills columns 0, 2, 4 and 6, and k = 1
      // fills 1, 3, 5 and 7.
      for (std::size_t k = 0; k < 2; ++k) {
        r[k] = dout_ref(a.dice.inlet_ice[k]);
        r[2 + k] = dout_ref(a.dice.prop_ice[k]);
        r[4 + k] = dout_ref(a.dice.pitot_ice[k]);
        r[6 + k] = dout_ref(a.dice.static_ice[k]);
      }
      return true;
    case 126:
      for (std::size_t k = 0; k < 2; ++k) {
        r[k] = dout_ref(a.dice.aoa_ice[k]);
        r[2 + k] = dout_ref(a.dice.wing_ice[k]);
      }
      // The window has a single value, so it follows the two pairs in column 4 and the rest stays
      // spare.
      r[4] = dout_ref(a.dice.window_ice);
      return true;
    case 127:
      // These are fields of their own, separate from the annunciator elements that group 113 shows
      // for the same two warnings.
      r[2] = dout_ref(warn.master_warning_on);
      r[3] = dout_ref(warn.master_caution_on);
      r[4] = dout_ref(navi.gear_audio_working);
      r[5] = dout_ref(navi.gear_warning);
      r[6] = dout_ref(a.stallwarning);
      r[7] = dout_ref(a.vortex_ring_rat);
      return true;
    case 129:
      // These columns point straight at the settings in joys, so DATA input changes the settings
      // themselves.
      r[0] = dout_ref(joys.eq_ped_nobrk);
      r[1] = dout_ref(joys.eq_ped_wibrk);
      r[2] = dout_ref(joys.eq_pfc_yoke);
      r[3] = dout_ref(joys.eq_pfc_pedals);
      r[4] = dout_ref(joys.eq_pfc_throt);
      r[5] = dout_ref(joys.eq_pfc_centercon);
      r[6] = dout_ref(joys.eq_pfc_avio);
      r[7] = dout_ref(joys.eq_pfc_brake_tog);
      return true;
    case 131:
      for (std::size_t k = 0; k < 3; ++k) r[k] = dout_ref(ren.plugin_ground_center[k]);
      // Components 0 and 2 of the slope normal are shown; component 1 has no column.
      r[3] = dout_ref(ren.plugin_ground_slope_normal[0]);
      r[4] = dout_ref(ren.plugin_ground_slope_normal[2]);
      return true;
    // Nothing in the row has been touched at this point, so an unknown group comes back spare.
    default: return false;
  }
}
