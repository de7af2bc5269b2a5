/*
 * Works out data references that are not plain copies of one field: autopilot states, trim ratios
 * and speeds, clock parts, radio windows, HSI readings and the like. The helpers in the unnamed
 * namespace choose the field or do the arithmetic, and the dr_ functions bind them to a particular
 * radio, side or aircraft. Values are computed from the simulator's globals on each call, so
 * nothing here needs refreshing. Some getters also write, because they bring a pair of fields into
 * step before answering. Accessors that go through g_flt read 0 while it is null, except the com
 * radios, which fall back to flt[0].
 */
#include "plugins/zvdatarefs_computed.h"

#include <arpa/inet.h>

#include <array>
#include <cmath>

#include "cmnd/builtin_index.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "net/inet_roles.h"
#include "obj/obj_datarefs.h"
#include "plugins/zvdatarefs_access.h"
#include "sim/fms_plan.h"
#include "systems/xgps.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

namespace {

constexpr int status_off = 0, status_armed = 1, status_engaged = 2;
constexpr int navaid_ils_glideslope = 6, navaid_localizer_glideslope = 10;

int engaged_if(bool on) { return on ? status_engaged : status_off; }

// The receiver behind the autopilot has a glide slope to capture.
bool guiding_receiver_has_glideslope()
{
  // Only the value 1 chooses the second side; anything else counts as side 0, which keeps the
  // index into hsi_selector within two entries.
  const int side = navi.instrument_side == 1 ? 1 : 0;
  const int r = navi.hsi_selector[side];
  if (r == navi_nav1 || r == navi_nav2)
    return navi.nav_type[r] == navaid_ils_glideslope || navi.nav_type[r] == navaid_localizer_glideslope;
  // A GPS source needs both the GPS course type and the separate glide slope flag, since its type
  // alone does not tell whether there is vertical guidance.
  if (r == navi_gps1 || r == navi_gps2)
    return navi.nav_type[r] == navi_type_gps_course && navi.gps_has_glideslope != 0;
  return false;
}

// Back course and approach: engaged while navigating with the selection on,
// armed while lateral navigation is armed with it on.
int selection_status(int selected)
{
  // In navigation mode the answer is engaged or off, never armed, even if hnav_armed is still set.
  // With heading_mode at ott_nav and the selection on this gives 2; in another mode with
  // hnav_armed set it gives 1.
  if (otto.heading_mode == ott_nav) return engaged_if(selected != 0);
  return selected != 0 && otto.hnav_armed != 0 ? status_armed : status_off;
}

// A quotient that reads 0 where it would be no number or infinite.
float finite_or_zero(float q) { return std::isfinite(q) ? q : 0.0f; }

using veh_field = float veh_class::*;

// Trim travel as a share of the full control travel: 5 over 20 reads 0.25. A design with zero
// travel would divide by zero, and finite_or_zero turns that into 0.
float trim_range(veh_field trim, veh_field travel) { return finite_or_zero(veh[0].*trim / (veh[0].*travel)); }

// The inverse of trim_range: writing 0.25 with a travel of 20 stores a trim of 5. The travel
// itself is not touched, and a value that is not finite or exceeds a million in magnitude leaves
// the trim as it was.
void set_trim_range(veh_field trim, veh_field travel, float v)
{
  if (!dr_finite(v)) return;
  veh[0].*trim = v * (veh[0].*travel);
}

// The trim speed: both trim travels over the trim time, times 20.
constexpr float trim_speed_factor = 20.0f;

// With travels of 10 and 5 and a time of 30 this gives 15 * 20 / 30 = 10. A zero time reads 0.
float trim_speed(veh_field up, veh_field down, veh_field time)
{
  const veh_class& d = veh[0];
  return finite_or_zero((d.*up + d.*down) * trim_speed_factor / (d.*time));
}

// Solves the trim_speed formula for the time, so with travels of 10 and 5 a speed of 10 stores 300
// / 10 = 30. Zero is refused because it would be the divisor, and the result is checked again
// since a tiny speed can still overflow to infinity.
void set_trim_speed(veh_field up, veh_field down, veh_field time, float v)
{
  if (!dr_finite(v) || v == 0.0f) return;
  veh_class& d = veh[0];
  const float t = (d.*up + d.*down) * trim_speed_factor / v;
  if (std::isfinite(t)) d.*time = t;
}

// Reading has a side effect: the right selector is copied over the left, so where the two differ
// the right one wins and both agree afterwards.
int read_both_selectors(flt_class& f)
{
  return f.fuel.fuel_tank_selector_left = f.fuel.fuel_tank_selector_right;
}

void write_both_selectors(flt_class& f, int v) { f.fuel.fuel_tank_selector_right = f.fuel.fuel_tank_selector_left = v; }

// Here the plain surface heat switch is the master and overwrites the right-hand one on every
// read.
int read_both_surface_heats(flt_class& f)
{
  return f.anti_ice[flt_ice_surfce_heat_right_on] = f.anti_ice[flt_ice_surfce_heat_on];
}

void write_both_surface_heats(flt_class& f, int v)
{
  f.anti_ice[flt_ice_surfce_heat_on] = f.anti_ice[flt_ice_surfce_heat_right_on] = v;
}

// One time split into its three parts; the dr_clock_ functions each take a single member of it.
struct clock_reading {
  int hours, minutes, seconds;
};

// Whole seconds truncated toward zero; the remainders keep the sign of a
// negative time.
clock_reading clock_of(float time_sec)
{
  constexpr int sec_per_hour = 3600, sec_per_min = 60;
  // 3725.9 becomes 3725 and splits into 1 hour, 62 % 60 = 2 minutes and 5 seconds; -61 gives 0, -1
  // and -1. Hours are not wrapped at 24, and a time outside the int range reads as 0 throughout.
  const int s = dr_float_to_int(time_sec);
  return {s / sec_per_hour, (s / sec_per_min) % sec_per_min, s % sec_per_min};
}

// Positions past the records the design holds keep values of their own
// that nothing else reads, so a plug-in's write there reads back and never
// reaches outside the design.
template <class Record, int Positions>
Record& design_record(std::vector<Record>& records, int index)
{
  // Each record type has its own spare array, which lives for the whole run, so the reference
  // returned for a missing record stays valid. An index outside 0..Positions-1 shares spare[0]. A
  // reference into the design's vector holds only until that vector is resized.
  static std::array<Record, Positions> spare{};
  if (index < 0 || index >= Positions) return spare[0];
  if (static_cast<std::size_t>(index) < records.size()) return records[static_cast<std::size_t>(index)];
  return spare[static_cast<std::size_t>(index)];
}

// A radio's active and standby frequency and the index of its right-window
// flag in navi_class::standby_flip.
struct radio_head {
  // References rather than copies, so that an assignment through window_frequency reaches the
  // radio's own field.
  int& active;
  int& standby;
  int flag;
};

radio_head head_of(int radio)
{
  // Only the com frequencies live in the flight state; nav, adf and dme are read from navi
  // whatever g_flt is.
  flt_class& f = g_flt ? *g_flt : flt[0];
  switch (radio) {
    case 0: return {navi.nav_freq[0], navi.nav_freq[1], 0};
    case 1: return {navi.nav_freq[2], navi.nav_freq[3], 1};
    case 2: return {f.com_freq[0], f.com_freq[1], 2};
    case 3: return {f.com_freq[2], f.com_freq[3], 3};
    case 4: return {navi.adf_freq[0], navi.adf_freq[1], 4};
    case 5: return {navi.adf_freq[2], navi.adf_freq[3], 5};
    // Radio 6 is the dme, and any other number lands here too, so the switch always yields valid
    // references.
    default: return {navi.dme_freq[0], navi.dme_freq[1], 6};
  }
}

int& window_frequency(int radio, bool right)
{
  const radio_head h = head_of(radio);
  // A flag of 0 puts the active frequency in the left window and the standby in the right; any
  // other value swaps them. Asking for the right window with the flag at 0 compares true with
  // false and so picks the standby.
  const bool right_is_active = navi.standby_flip[h.flag] != 0;
  return right == right_is_active ? h.active : h.standby;
}

// The obs_course entry of the side's HSI source.
float& hsi_obs(int side)
{
  const int source = navi.hsi_selector[side];
  // Only the two nav receivers have an entry of their own. Every other source, none included,
  // shares the GPS entry, so the index stays valid without a range check.
  return navi.obs_course[side][source == navi_nav1 || source == navi_nav2 ? source : dr_gps_obs_course];
}

const xfms_class* followed_plan()
{
  // The plan index comes from the first GPS unit and is checked before use; callers must expect
  // null when it names no plan.
  const int p = xgps[0].fms_index;
  return p >= 0 && p < fms_plan_count ? &xfms[p] : nullptr;
}

// The receiver slot behind the side's HSI, or -1 when its source is none.
int hsi_receiver(int side)
{
  const int r = navi.hsi_selector[side];
  return r >= 0 && r < navi_receivers ? r : -1;
}

// Looks up the value of whichever receiver the side's HSI is showing, or zero when it shows none.
// The index is checked against navi_receivers and not against N, so the arrays passed must have at
// least that many entries.
template <class T, std::size_t N>
T per_receiver(const T (&values)[N], int side)
{
  const int r = hsi_receiver(side);
  return r < 0 ? T{} : values[r];
}

// For values kept separately for each side. The receiver comes first and the side second, the
// reverse of obs_course.
template <class T, std::size_t N, std::size_t S>
T per_receiver_side(const T (&values)[N][S], int side)
{
  const int r = hsi_receiver(side);
  return r < 0 ? T{} : values[r][side];
}

float in_thermometer_unit(double celsius)
{
  // The conversion runs in double and is narrowed once at the end: 15 Celsius reads 15 with metric
  // units on and 15 * 1.8 + 32 = 59 with them off.
  return static_cast<float>(stg.thermo_metric_units != 0 ? celsius : celsius * 1.8 + 32.0);
}

}  // namespace

// These six compare one mode field with one mode, so they read 2 or 0 and have no armed state.
int dr_ap_roll_status() { return engaged_if(otto.heading_mode == ott_rol); }
int dr_ap_heading_status() { return engaged_if(otto.heading_mode == ott_hdg); }
int dr_ap_toga_lateral_status() { return engaged_if(otto.heading_mode == ott_TOGA); }
int dr_ap_pitch_status() { return engaged_if(otto.altitude_mode == ott_pit); }
int dr_ap_speed_status() { return engaged_if(otto.altitude_mode == ott_spd); }
int dr_ap_toga_status() { return engaged_if(otto.altitude_mode == ott_TOGA); }

int dr_ap_vnav_status()
{
  // Engaged is tested first, so a vnav_armed flag still set while the mode is active does not turn
  // the answer back to armed.
  if (otto.altitude_mode == ott_vnv) return status_engaged;
  return otto.vnav_armed != 0 ? status_armed : status_off;
}

int dr_ap_backcourse_status() { return selection_status(otto.backcourse_on); }
int dr_ap_approach_status() { return selection_status(otto.approach_armed); }

int dr_ap_glideslope_armed()
{
  // A plain 1 or 0, not the three-valued status. It drops to 0 once altitude_mode is ott_gls,
  // because the glide slope is then captured rather than armed, and a back course selection rules
  // it out altogether.
  return otto.approach_armed != 0 && otto.backcourse_on == 0 &&
                 (otto.hnav_armed != 0 || otto.heading_mode == ott_nav) && otto.altitude_mode != ott_gls &&
                 guiding_receiver_has_glideslope()
             ? 1
             : 0;
}

// The switch, then the failure and power test of the item it needs; the
// test is made only when the switch is on, since it counts the item's load.
int dr_ap_autopilot_on() { return otto.autopilot_mode > 0 && !flt[0].broken(1, dr_fail_autopilot_computer, 0) ? 1 : 0; }
int dr_ap_servos_on() { return flt[0].servos_engaged() ? 1 : 0; }
int dr_ap_autothrottle_on()
{
  return otto.autothrottle_enabled != 0 && !flt[0].broken(1, dr_fail_autothrottle, 0) ? 1 : 0;
}

// Reading copies the nav1 override onto nav2, so nav1 decides where the two differ.
int dr_get_override_navneedles()
{
  inet.override_nav2_needles = inet.override_nav1_needles;
  return inet.override_nav1_needles;
}

void dr_set_override_navneedles(int v) { inet.override_nav1_needles = inet.override_nav2_needles = v; }

// This setter and the five after it store the value in both inet and flt[0]; writing only one
// would leave the two copies apart.
void dr_set_fnrml_prop(float v) { flt[0].fnrml_prop = inet.fnrml_prop = v; }
void dr_set_faxil_prop(float v) { flt[0].faxil_prop = inet.faxil_prop = v; }
void dr_set_fside_prop(float v) { flt[0].fside_prop = inet.fside_prop = v; }
void dr_set_L_prop(float v) { flt[0].L_prop = inet.L_prop = v; }
void dr_set_M_prop(float v) { flt[0].M_prop = inet.M_prop = v; }
void dr_set_N_prop(float v) { flt[0].N_prop = inet.N_prop = v; }

int dr_net_is_multiplayer_session() { return inet_any_in_use(inet_players) ? 1 : 0; }
int dr_net_is_external_visual() { return inet_any_in_use(inet_my_master) ? 1 : 0; }
int dr_net_is_instructor_station() { return inet_any_in_use(inet_masters) ? 1 : 0; }

int dr_dc_voltmeter_selection()
{
  // The command index is looked up on the first call and kept for the run. The result counts from
  // that command: if its index were 500, a stored selection of 502 would read 2.
  static const int first_source = CMND_builtin_index("sim/electrical/dc_volt_ext");
  return navi.dc_voltmeter_selection - first_source;
}

int dr_fuel_showing_aux()
{
  if (!g_flt) return 0;
  // The field holds a moment, not a flag: the reading is 1 until the running time reaches it and 0
  // from that instant on.
  return g_flt->fuel.showing_aux_until > xtim.total_running_time ? 1 : 0;
}

float dr_rho_water() { return 1000.0f; }

int dr_wxr_is_real() { return wxr_region_master_reference.wxr_init_type == wxr_init_real ? 1 : 0; }
// Any nonzero value selects real weather. Writing 0 always selects uniform, even if the type was
// some third one, which also reads as 0.
void dr_wxr_set_real(int v) { wxr_region_master_reference.wxr_init_type = v != 0 ? wxr_init_real : wxr_init_uniform; }

float dr_wind_direction_degt()
{
  const wind_class& w = flt[0].wind;
  // The negated x component turns the vector into the direction the wind comes from. With x = 5
  // and z = 0 the angle is -90, which dr_wrap360 makes 270; with x = -5 it is 90. Calm air gives
  // 0, and a result that is no number is refused by the wrap and reads 0.
  float deg = std::atan2(-w.wind_now_x_msc, w.wind_now_z_msc) * dr_deg_per_rad;
  return dr_wrap360(deg) ? deg : 0.0f;
}

float dr_wind_speed()
{
  constexpr float cap = 999.0f;
  const wind_class& w = flt[0].wind;
  // Only the horizontal components count: 3 and 4 give 5.
  const float s = std::sqrt(w.wind_now_x_msc * w.wind_now_x_msc + w.wind_now_z_msc * w.wind_now_z_msc);
  return s > cap ? cap : s;
}

int dr_get_surface_heat_older() { return read_both_surface_heats(flt[0]); }
void dr_set_surface_heat_older(int v) { write_both_surface_heats(flt[0], v); }
// The older pair above works on flt[0]; this one follows g_flt, reading 0 and dropping writes
// while it is null.
int dr_get_surface_heat() { return g_flt ? read_both_surface_heats(*g_flt) : 0; }
void dr_set_surface_heat(int v)
{
  if (g_flt) write_both_surface_heats(*g_flt, v);
}

// Roll is the master here, while in dr_get_art_stab_newer it is pitch. On one aircraft with pitch
// 1 and roll 0, this getter returns 0 and clears pitch, whereas the newer one returns 1 and sets
// roll. The setters write both fields, so the difference shows only after something else has
// changed one of them.
int dr_get_art_stab_older()
{
  flt_class& f = flt[0];
  return f.artificial_stability_pitch_on = f.artificial_stability_roll_on;
}

int dr_get_art_stab_newer()
{
  if (!g_flt) return 0;
  return g_flt->artificial_stability_roll_on = g_flt->artificial_stability_pitch_on;
}

void dr_set_art_stab_older(int v) { flt[0].artificial_stability_pitch_on = flt[0].artificial_stability_roll_on = v; }

void dr_set_art_stab_newer(int v)
{
  if (!g_flt) return;
  g_flt->artificial_stability_pitch_on = g_flt->artificial_stability_roll_on = v;
}

// The minimum pairs the down trim with the down travel and the maximum the up trim with the up
// travel. No sign is applied, so a down limit reads positive when both fields are positive.
float dr_get_min_trim_elev() { return trim_range(&veh_class::acf_elev_dn_trim, &veh_class::acf_elev1_dn); }
void dr_set_min_trim_elev(float v) { set_trim_range(&veh_class::acf_elev_dn_trim, &veh_class::acf_elev1_dn, v); }
float dr_get_max_trim_elev() { return trim_range(&veh_class::acf_elev_up_trim, &veh_class::acf_elev1_up); }
void dr_set_max_trim_elev(float v) { set_trim_range(&veh_class::acf_elev_up_trim, &veh_class::acf_elev1_up, v); }
float dr_get_min_trim_ailn() { return trim_range(&veh_class::acf_ailn_dn_trim, &veh_class::acf_ailn1_dn); }
void dr_set_min_trim_ailn(float v) { set_trim_range(&veh_class::acf_ailn_dn_trim, &veh_class::acf_ailn1_dn, v); }
float dr_get_max_trim_ailn() { return trim_range(&veh_class::acf_ailn_up_trim, &veh_class::acf_ailn1_up); }
void dr_set_max_trim_ailn(float v) { set_trim_range(&veh_class::acf_ailn_up_trim, &veh_class::acf_ailn1_up, v); }
// For the rudder, left takes the place of down and right that of up.
float dr_get_min_trim_rudd() { return trim_range(&veh_class::acf_rudd_lf_trim, &veh_class::acf_rudd1_lf); }
void dr_set_min_trim_rudd(float v) { set_trim_range(&veh_class::acf_rudd_lf_trim, &veh_class::acf_rudd1_lf, v); }
float dr_get_max_trim_rudd() { return trim_range(&veh_class::acf_rudd_rt_trim, &veh_class::acf_rudd1_rt); }
void dr_set_max_trim_rudd(float v) { set_trim_range(&veh_class::acf_rudd_rt_trim, &veh_class::acf_rudd1_rt, v); }

float dr_get_elev_trim_speed()
{
  return trim_speed(&veh_class::acf_elev_up_trim, &veh_class::acf_elev_dn_trim, &veh_class::acf_elev_trim_time);
}
// Only the trim time changes. Since the speed is derived from the travels as well, a later write
// to a trim limit alters the speed read back: at time 30, raising the summed travel from 15 to 30
// doubles it from 10 to 20.
void dr_set_elev_trim_speed(float v)
{
  set_trim_speed(&veh_class::acf_elev_up_trim, &veh_class::acf_elev_dn_trim, &veh_class::acf_elev_trim_time, v);
}
float dr_get_ailn_trim_speed()
{
  return trim_speed(&veh_class::acf_ailn_up_trim, &veh_class::acf_ailn_dn_trim, &veh_class::acf_ailn_trim_time);
}
void dr_set_ailn_trim_speed(float v)
{
  set_trim_speed(&veh_class::acf_ailn_up_trim, &veh_class::acf_ailn_dn_trim, &veh_class::acf_ailn_trim_time, v);
}
float dr_get_rudd_trim_speed()
{
  return trim_speed(&veh_class::acf_rudd_lf_trim, &veh_class::acf_rudd_rt_trim, &veh_class::acf_rudd_trim_time);
}
void dr_set_rudd_trim_speed(float v)
{
  set_trim_speed(&veh_class::acf_rudd_lf_trim, &veh_class::acf_rudd_rt_trim, &veh_class::acf_rudd_trim_time, v);
}

int dr_get_fuel_tank_selector_older() { return read_both_selectors(flt[0]); }
void dr_set_fuel_tank_selector_older(int v) { write_both_selectors(flt[0], v); }
// Same pairing as the older reference, but on the aircraft g_flt points at.
int dr_get_fuel_tank_selector() { return g_flt ? read_both_selectors(*g_flt) : 0; }
void dr_set_fuel_tank_selector(int v)
{
  if (g_flt) write_both_selectors(*g_flt, v);
}

// Without an aircraft this is a bare 0 in either unit, not 0 Celsius converted.
float dr_le_temperature_in_thermometer_unit() { return g_flt ? in_thermometer_unit(g_flt->temperature_le_c) : 0.0f; }

float dr_ambient_temperature_in_thermometer_unit()
{
  return g_flt ? in_thermometer_unit(g_flt->temperature_ambient_c) : 0.0f;
}

int dr_clock_zulu_time_hours() { return clock_of(xtim.zulu_time_sec).hours; }
int dr_clock_zulu_time_minutes() { return clock_of(xtim.zulu_time_sec).minutes; }
int dr_clock_zulu_time_seconds() { return clock_of(xtim.zulu_time_sec).seconds; }
int dr_clock_local_time_hours() { return clock_of(xtim.local_time_sec).hours; }
int dr_clock_local_time_minutes() { return clock_of(xtim.local_time_sec).minutes; }
int dr_clock_local_time_seconds() { return clock_of(xtim.local_time_sec).seconds; }
int dr_clock_elapsed_time_hours() { return clock_of(xtim.timer_elapsed_time_sec).hours; }
int dr_clock_elapsed_time_minutes() { return clock_of(xtim.timer_elapsed_time_sec).minutes; }
int dr_clock_elapsed_time_seconds() { return clock_of(xtim.timer_elapsed_time_sec).seconds; }
// Running hours go past a day unwrapped: 90000 seconds read as 25 hours.
int dr_clock_hobbs_time_hours() { return clock_of(xtim.hobbs_time).hours; }
int dr_clock_hobbs_time_minutes() { return clock_of(xtim.hobbs_time).minutes; }
int dr_clock_hobbs_time_seconds() { return clock_of(xtim.hobbs_time).seconds; }

int dr_clock_current_month()
{
  int month = 0, day = 0;
  xtim.current_month_day(month, day);
  // current_month_day counts months from 0, so 0 reads as 1 and 11 as 12; the day is passed on
  // unchanged by dr_clock_current_day.
  return month + 1;
}

int dr_clock_current_day()
{
  int month = 0, day = 0;
  xtim.current_month_day(month, day);
  return day;
}

int dr_net_multiplayer_ip(int i)
{
  if (inet.in_use[static_cast<std::size_t>(i)] == 0) return 0;
  // inet_addr returns network byte order, and ntohl puts the first octet in the top byte on any
  // host. A first octet of 128 or more therefore makes the int negative, and text that is no
  // address reads as -1.
  return static_cast<int>(ntohl(inet_addr(inet.snd_ip_str[i])));
}

veh_wing_class& dr_design_wing(int index) { return design_record<veh_wing_class, veh_wings>(veh[0].wing, index); }
// A design with two engines answers index 3 from the spare records, as long as veh_engines is
// above 3, so callers need not check how many engines exist.
veh_engn_class& dr_design_engine(int index) { return design_record<veh_engn_class, veh_engines>(veh[0].engn, index); }
veh_prop_class& dr_design_prop(int index) { return design_record<veh_prop_class, veh_props>(veh[0].prop, index); }

// Handles count from 1, which keeps 0 free of any slot.
int dr_design_slot_handle(int i) { return i + 1; }

// The first argument in this block must match the cases of head_of: 0 and 1 nav, 2 and 3 com, 4
// and 5 adf, 6 dme. Setters assign through the returned reference, so a write to the left window
// lands in the standby field while that radio's flag is set.
int dr_get_nav1_left_frequency() { return window_frequency(0, false); }
void dr_set_nav1_left_frequency(int v) { window_frequency(0, false) = v; }
int dr_get_nav1_right_frequency() { return window_frequency(0, true); }
void dr_set_nav1_right_frequency(int v) { window_frequency(0, true) = v; }
int dr_get_nav2_left_frequency() { return window_frequency(1, false); }
void dr_set_nav2_left_frequency(int v) { window_frequency(1, false) = v; }
int dr_get_nav2_right_frequency() { return window_frequency(1, true); }
void dr_set_nav2_right_frequency(int v) { window_frequency(1, true) = v; }
int dr_get_com1_left_frequency() { return window_frequency(2, false); }
void dr_set_com1_left_frequency(int v) { window_frequency(2, false) = v; }
int dr_get_com1_right_frequency() { return window_frequency(2, true); }
void dr_set_com1_right_frequency(int v) { window_frequency(2, true) = v; }
int dr_get_com2_left_frequency() { return window_frequency(3, false); }
void dr_set_com2_left_frequency(int v) { window_frequency(3, false) = v; }
int dr_get_com2_right_frequency() { return window_frequency(3, true); }
void dr_set_com2_right_frequency(int v) { window_frequency(3, true) = v; }
int dr_get_adf1_left_frequency() { return window_frequency(4, false); }
void dr_set_adf1_left_frequency(int v) { window_frequency(4, false) = v; }
int dr_get_adf1_right_frequency() { return window_frequency(4, true); }
void dr_set_adf1_right_frequency(int v) { window_frequency(4, true) = v; }
int dr_get_adf2_left_frequency() { return window_frequency(5, false); }
void dr_set_adf2_left_frequency(int v) { window_frequency(5, false) = v; }
int dr_get_adf2_right_frequency() { return window_frequency(5, true); }
void dr_set_adf2_right_frequency(int v) { window_frequency(5, true) = v; }
int dr_get_dme_left_frequency() { return window_frequency(6, false); }
void dr_set_dme_left_frequency(int v) { window_frequency(6, false) = v; }
int dr_get_dme_right_frequency() { return window_frequency(6, true); }
void dr_set_dme_right_frequency(int v) { window_frequency(6, true) = v; }

// The course belongs to the source selected at the moment of the call, so after a change of source
// the same reference reads and writes another entry.
float dr_get_hsi_obs_pilot() { return hsi_obs(0); }
void dr_set_hsi_obs_pilot(float v) { hsi_obs(0) = v; }
float dr_get_hsi_obs_copilot() { return hsi_obs(1); }
void dr_set_hsi_obs_copilot(float v) { hsi_obs(1) = v; }

int dr_gps_destination_type()
{
  const xfms_class* plan = followed_plan();
  // The plan and its destination entry are checked separately, since a valid plan may have no
  // valid destination; either failure reads 0.
  if (!plan || plan->dest_entry < 0 || plan->dest_entry >= fms_entry_count) return 0;
  return plan->fms_type[plan->dest_entry];
}

int dr_gps_destination_index()
{
  const xfms_class* plan = followed_plan();
  if (!plan || plan->dest_entry < 0 || plan->dest_entry >= fms_entry_count) return 0;
  return plan->fms_ref[plan->dest_entry];
}

float dr_radio_altimeter_height_ft()
{
  if (!g_flt) return 0.0f;
  const float ft = g_flt->y_agl * dr_ft_per_m;
  // A height below zero reads 0, and so does one that is no number, because the comparison is then
  // false.
  return ft > 0.0f ? ft : 0.0f;
}

float dr_water_ratio()
{
  if (!g_flt || !g_veh) return 0.0f;
  // 500 left of a capacity of 2000 reads 0.25. An aircraft without capacity would divide by zero
  // and reads 0 instead.
  return finite_or_zero(g_flt->m_jettison / g_veh->acf_m_jett);
}

int dr_nav_type(int k)
{
  constexpr int localizer = 4, localizer_with_glideslope = 10;
  // The last position stands for the dme, whose slot in navi.nav_type is navi_dme; earlier
  // positions map straight through.
  const int slot = k < dr_nav_type_slots - 1 ? k : navi_dme;
  const int type = navi.nav_type[slot];
  // Type 10 is reported as 4, so a reader of this reference cannot tell whether the localizer has
  // a glide slope.
  return type == localizer_with_glideslope ? localizer : type;
}

int dr_nav1_display_horizontal()
{
  // Tests the stored type, not the one dr_nav_type reports, which is why 10 needs a case beside 4.
  switch (navi.nav_type[navi_nav1]) {
    case 3: case 4: case 5: case 10: case navi_type_gps_course: return 1;
    default: return 0;
  }
}

// Side 0 throughout this group. Every value follows the pilot's HSI source and reads 0 when that
// source is no receiver.
float dr_hsi_bearing_deg_mag_pilot() { return per_receiver(navi.nav1_bearing_deg_mag, 0); }
float dr_hsi_relative_bearing_deg_pilot() { return per_receiver(navi.dir_degt, 0); }
int dr_hsi_flag_from_to_pilot() { return per_receiver_side(navi.nav1_fromto, 0); }
float dr_hsi_hdef_dots_pilot() { return per_receiver_side(navi.nav1_hdef_dot, 0); }
float dr_hsi_vdef_dots_pilot() { return per_receiver_side(navi.nav1_vdef_dot, 0); }
int dr_hsi_has_dme_pilot() { return per_receiver(navi.has_dme, 0); }
float dr_hsi_dme_distance_nm_pilot() { return per_receiver(navi.nav1_dme_dist_m, 0); }
float dr_hsi_dme_speed_kts_pilot() { return per_receiver(navi.nav1_dme_speed_kts, 0); }
float dr_hsi_dme_time_min_pilot() { return per_receiver(navi.nav1_dme_time_secs, 0); }

// The same readings for side 1. With both HSIs on one receiver the per_receiver values are equal
// on both sides, while flag and deflections may still differ because they are stored for each
// side.
float dr_hsi_bearing_deg_mag_copilot() { return per_receiver(navi.nav1_bearing_deg_mag, 1); }
float dr_hsi_relative_bearing_deg_copilot() { return per_receiver(navi.dir_degt, 1); }
int dr_hsi_flag_from_to_copilot() { return per_receiver_side(navi.nav1_fromto, 1); }
float dr_hsi_hdef_dots_copilot() { return per_receiver_side(navi.nav1_hdef_dot, 1); }
float dr_hsi_vdef_dots_copilot() { return per_receiver_side(navi.nav1_vdef_dot, 1); }
int dr_hsi_has_dme_copilot() { return per_receiver(navi.has_dme, 1); }
float dr_hsi_dme_distance_nm_copilot() { return per_receiver(navi.nav1_dme_dist_m, 1); }
float dr_hsi_dme_speed_kts_copilot() { return per_receiver(navi.nav1_dme_speed_kts, 1); }
float dr_hsi_dme_time_min_copilot() { return per_receiver(navi.nav1_dme_time_secs, 1); }
