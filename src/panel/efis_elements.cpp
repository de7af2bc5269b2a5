/*
 * Draws the single-purpose elements of an electronic flight display, one instrument per call.
 * update_EFIS_element checks that there is something to draw, finds the instrument's side and
 * navigation source, and then draws the element, hands it to another gauge's update function, or
 * passes it to readouts for the plain numbers. The efis_ functions keep the decisions on times,
 * rows and frames apart from the drawing. The flap and gear elements remember a hide time between
 * frames.
 */
#include "panel/efis_elements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "acdraw/panel_paths.h"
#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/text_plot.h"
#include "panel/update_hsi_glass.h"
#include "shell/alerts.h"
#include "shell/shell_records.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

inline constexpr int fail_efis_pfd = 51;
inline constexpr float kt_per_ms = 1.9438444f;
inline constexpr float ft_per_m = 3.28084f;
inline constexpr float fpm_per_ms = 196.85039f;
inline constexpr float mph_per_kt = 1.1507795f;
inline constexpr float hpa_per_in_hg = 33.86531f;
inline constexpr float show_for_sec = 10.0f;
inline constexpr float max_arrival_sec = 3596400.0f;  // 999 hours
inline constexpr float day_sec = 86400.0f;
inline constexpr float radio_alt_top_ft = 2500.0f;
inline constexpr float deviation_per_dot = 15.0f;
inline constexpr int selector_adf = 0, selector_vor = 2;
inline constexpr int cus_vvi_slot = 2;

// Halves go away from zero, the same for climb and descent: with step 10, 1255 becomes 1260 and
// -1255 becomes -1260.
float round_to(float v, float step)
{
  const float q = v / step;
  return std::trunc(q + (q < 0.0f ? -0.5f : 0.5f)) * step;
}

void frame(int n, int of, int image = 0) { plot_ins_overlay(0, 0, 0, static_cast<float>(n), static_cast<float>(of), 1, 0, image); }

void digits(float x, float y, float value, int d, int p, int row, int rows)
{
  NUM_plot_number(x, y, value, d, p, row, static_cast<float>(rows), 1, 0.0f);
}

// Indexes the panel list unchecked, so it may be called only after update_EFIS_element has tested
// ins_num. The bit of value 2 in ins_specs selects the copilot's side.
int side_of_current()
{
  const veh_panl_class& r = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  return (r.ins_specs & 2) != 0 ? 1 : 0;
}

// The HSI source of a side as a receiver, and its slot in the per-side
// deviation tables (NAV 1, NAV 2, GPS).
int hsi_receiver(int side) { return navi.hsi_selector[side]; }
// Numbers below GPS 1 are pulled to 0 or 1, so the result is a valid table slot even for a
// receiver of -1.
int deviation_slot(int receiver) { return receiver >= navi_gps1 ? 2 : std::clamp(receiver, 0, 1); }

float ground_speed_kt(const flt_class& f) { return std::hypot(f.local_vx, f.local_vz) * kt_per_ms; }

// Wind from 270 on a heading of 240 turns the arrow to 30 + 180 = 210. Below 1 kt the relative
// angle shrinks with the speed, so in a calm the arrow rests at 180 and does not follow the
// heading.
void wind_arrow(float x, float y, float heading)
{
  const float f = std::clamp(indi.wind_speed_kts, 0.0f, 1.0f);
  plot_ins_overlay(x, y, f * (indi.wind_heading_deg_mag - heading) + 180.0f, 0, 1, 1, 1, 1);
}

// which is 0 or 1 and picks the first or second receiver of the selected kind. A selector that is
// neither VOR nor ADF leaves the window undrawn, background included.
void dme_window(int which)
{
  const int selector = navi.efis_selection[side_of_current()][which];
  const int receiver = selector == selector_vor ? navi_nav1 + which : navi_adf1 + which;
  const int row = efis_dme_row(selector, navi.nav_type[receiver]);
  if (row < 0) return;
  frame(row, 3);
  TEXT_plot_string(0, -7, navi.nav1_nav_id(receiver), static_cast<float>(row), 3, 1);
  if (navi.has_dme[receiver] != 0)
    TEXT_plot_number(0, -15, navi.nav1_dme_dist_m[receiver], 4, 1, static_cast<float>(row), 3, 1);
  else
    TEXT_plot_string(0, -15, "---", static_cast<float>(row), 3, 1);
}

void waypoint_window(const flt_class& f)
{
  // A destination entry outside the plan counts as type 0, which matches neither map mode below
  // and leaves row 2.
  const xfms_class& p = xfms[0];
  const int dest_type =
      p.dest_entry >= 0 && p.dest_entry < fms_entry_count ? p.fms_type[p.dest_entry] : 0;
  int row = 2;
  if (navi.efis_map_mode == 0 && (dest_type == 4 || dest_type == 5 || dest_type == 10)) row = 0;
  if (navi.efis_map_mode == 1 && dest_type == 3) row = 1;
  const float distance = navi.nav1_dme_dist_m[navi_gps1];
  // A time of day in zulu, not a time to go, so the hours stay below 24. The distance is taken as
  // nautical miles here.
  const float eta = efis_arrival_time_sec(distance, ground_speed_kt(f), xtim.zulu_time_sec);
  frame(0, 2);
  TEXT_plot_string(-4, 2, navi.nav1_nav_id(navi_gps1), static_cast<float>(row), 3, 1);
  const float hours = std::floor(eta / 3600.0f);
  TEXT_plot_number(-4, -6, hours, 2, 0, 0, 3, 1);
  TEXT_plot_number(6, -6, std::floor(std::fmod(eta, 3600.0f)) / 60.0f, 2, 0, 0, 3, 1);
  TEXT_plot_number(-10, -14, distance, 4, 1, 0, 3, 1);
}

// Shown while the flaps are out and for 10 seconds after they come in, the hide time being pushed
// on in each frame with the ratio above 0.01.
void flap_bar(const flt_class& f, const veh_class& v)
{
  // One timer for every flap element, as it is static.
  static float display_timeout = 0.0f;
  if (f.flap_handle_deploy_ratio > 0.01f) display_timeout = xtim.total_running_time + show_for_sec;
  if (xtim.total_running_time >= display_timeout) return;
  frame(0, 1);
  const float h0 = inst.slot_h[0], w1 = inst.slot_w[1];
  // The bar hangs from the top of the window: ratio 0 gives the upper edge, 0.5 the middle and 1
  // the lower edge.
  const float y = h0 / 2.0f - h0 * f.flap_handle_deploy_ratio;
  ins_quad(1, 1.0f, -w1 / 6.0f, y, 0.0f, 0.49f, w1 / 6.0f, h0 / 2.0f, 0.33f, 0.51f, 1);
  const bool in_place = std::fabs(f.flaprqst - f.flap_handle_deploy_ratio) <= 0.001f;
  const int row = in_place ? 0 : 2;
  plot_ins_overlay(0, y, 0, in_place ? 2.0f : 1.0f, 3, 1, 0, 1);
  // Keeps the index inside the detent table. The figure shown is the flap ratio times the
  // deflection at the last detent, so 0.5 of 40 degrees reads 20.
  const int last = std::clamp(v.acf_flap_detents, 0, veh_flap_detent_slots - 1);
  digits(7, y, f.flaprat * v.acf_flap1_dn[last], 2, 0, row, 4);
}

void readouts(int type, const flt_class& f, const veh_class& v, int side)
{
  const float gs = ground_speed_kt(f), tas = f.true_airspeed * kt_per_ms;
  const float heading = indi.attitude[side][0];
  const float vvi = side == 0 ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot;
  // Speed of a circular orbit at the present height, sqrt(gm / r), in knots.
  const float v_orb = std::sqrt(geoid.gm / static_cast<float>(geoid.radius + f.ele_mtr)) * kt_per_ms;
  const int wind_d = efis_wind_direction_shown(indi.wind_speed_kts, indi.wind_heading_deg_mag);
  switch (type) {
    case inst_EFIS_TAS_GS:
      frame(0, 1);
      digits(0, 4, tas, 4, 0, 5, 10);
      digits(0, -4, gs, 4, 0, 5, 10);
      break;
    case inst_EFIS_wind:
      frame(0, 1);
      digits(-24, 6, static_cast<float>(wind_d), 3, 0, 3, 10);
      digits(0, 6, indi.wind_speed_kts, 3, 0, 0, 10);
      wind_arrow(-14, -10, heading);
      break;
    case inst_EFIS_TAS_GS_wind:
      frame(0, 1);
      wind_arrow(-14, -10, heading);
      digits(1, 6, indi.wind_speed_kts, 3, 0, 0, 10);
      digits(-25, 6, static_cast<float>(wind_d), 3, 0, 3, 10);
      digits(-16, 15, gs, 4, 0, 6, 10);
      digits(13, 15, tas, 4, 0, 6, 10);
      break;
    case inst_EFIS_orbit_speed:
      frame(0, 1);
      digits(-10, -4, v_orb, 5, 0, 0, 5);
      break;
    case inst_EFIS_radio_alt: {
      frame(0, 1);
      const float h = f.y_agl * ft_per_m;
      // At 2500 ft and above only the background is drawn, without a number.
      if (h < radio_alt_top_ft) digits(-4, 0, h, 4, 0, 0, 4);
      break;
    }
    case inst_EFIS_decision_height: {
      frame(0, 1);
      const float dh = side == 0 ? navi.radio_altimeter_minimum : navi.radio_altimeter_bug_ft_copilot;
      if (dh > 0.0f) digits(-4, 0, dh, 4, 0, 0, 4);
      break;
    }
    case inst_EFIS_machnumber:
      frame(0, 1);
      digits(-17, 1, f.machno, 5, 3, 0, 5);
      break;
    case inst_EFIS_vvi_dig:
      frame(0, 1);
      digits(-10, 0, round_to(vvi, 10.0f), 5, 0, 0, 5);
      break;
    case inst_EFIS_vvi_dig_lim_lo:
    case inst_EFIS_vvi_dig_lim_hi: {
      frame(0, 1);
      const bool lo = type == inst_EFIS_vvi_dig_lim_lo;
      // The low element shows a number only below the lower limit and the high one only above the
      // upper; a rate exactly on a limit leaves the window empty.
      if (lo ? vvi < v.acf_cus_rnd_lo_val[cus_vvi_slot] : vvi > v.acf_cus_rnd_hi_val[cus_vvi_slot])
        digits(-10, 0, round_to(vvi, 100.0f), 5, 0, 0, 5);
      break;
    }
    case inst_EFIS_el_OBS1:
    case inst_EFIS_el_OBS2: {
      frame(1, 2);
      const int r = type == inst_EFIS_el_OBS1 ? navi_nav1 : navi_nav2;
      // fmod keeps the sign of its argument, so a course of -10 stays -10 and needs the added turn
      // to read 350.
      float obs = std::fmod(navi.nav1_obs_degm[r][side], 360.0f);
      if (obs < 0.0f) obs += 360.0f;
      digits(-6, -3, obs, 3, 0, 0, 3);
      break;
    }
    case inst_EFIS_groundspeed:
      frame(0, 1);
      digits(-1, 0, gs, 3, 0, 0, 3);
      break;
    case inst_EFIS_baro: {
      const bool metric = stg.metric_press != 0;
      const float in_hg = side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
      frame(metric ? 1 : 0, 2);
      // Four digits and no point in either unit: 29.92 inches shows as 2992, or as 1013 in
      // hectopascals.
      digits(-16, 0, metric ? in_hg * hpa_per_in_hg : in_hg * 100.0f, 4, 0, 0, 4);
      break;
    }
    case inst_EFIS_psi_disp:
      frame(0, 1);
      digits(-5, 0, heading, 3, 0, 0, 3);
      break;
    default:
      // The type is tested against the table's bounds before its path is looked up, so a wild
      // number still gets a message, with an empty path.
      MACIBM_alert(0, "Bad efis type!", type >= 0 && type < ins_enum_count ? ins_path[static_cast<std::size_t>(type)] : "",
                   v.acf_path_rel, "", 0);
      break;
  }
}

}  // namespace

// The result lies in 1 to 360, so due north given as 0 reads 1. Below 1 kt the direction is scaled
// by the speed, falling to 1 in a calm, and fractions are cut off, not rounded.
int efis_wind_direction_shown(float speed_kt, float direction_deg)
{
  const float f = std::clamp(speed_kt, 0.0f, 1.0f);
  const int d = static_cast<int>(f * direction_deg);
  return d <= 0 ? 1 : std::min(d, 360);
}

// 120 NM at 240 kt is 1800 s; added to 85500 s zulu that makes 87300, which wraps past midnight to
// 900, or 00:15.
float efis_arrival_time_sec(float distance_nm, float gs_kt, float zulu_sec)
{
  float t = distance_nm / gs_kt;  // hours; a standing aircraft gives infinity
  // Written as a negated test so that NaN, from zero distance at zero speed, also becomes 0.
  if (!(t >= 0.0f)) t = 0.0f;
  // Infinity ends here as 999 hours. That is 41 days and 15 hours, so a standing aircraft with
  // distance to go shows the present time plus 15 hours.
  t = t > 999.0f ? max_arrival_sec : t * 3600.0f;
  const float s = std::fmod(t + zulu_sec, day_sec);
  return s < 0.0f ? s + day_sec : s;
}

// Returns 0 with all three legs down, 2 with all up, 1 for anything between and -1 for hidden. The
// time-out is pushed on while a leg is out, so the up frame stays for 10 seconds after the last
// leg retracts. The caller keeps timeout between frames.
int efis_gear_frame(const float deploy[3], float now, float* timeout)
{
  bool all_down = true, all_up = true;
  for (int g = 0; g < 3; ++g) {
    all_down = all_down && deploy[g] > 0.99f;
    all_up = all_up && deploy[g] < 0.01f;
  }
  if (!all_up) *timeout = now + show_for_sec;
  if (now >= *timeout) return -1;
  return all_down ? 0 : (all_up ? 2 : 1);
}

// Row 0 is for a VOR selector receiving type 3, row 2 for one receiving anything else and row 1
// for ADF. -1 tells dme_window to draw nothing.
int efis_dme_row(int selector, int type_received)
{
  if (selector == selector_vor) return type_received == 3 ? 0 : 2;
  if (selector == selector_adf) return 1;
  return -1;
}

// The first test must stay ahead of side_of_current, which indexes the panel list with ins_num. A
// failed display draws nothing at all, as the return comes before the switch.
void update_EFIS_element()
{
  if (veh.empty() || flt.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size())
    return;
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  if (f.broken(1, fail_efis_pfd, 0) != 0) return;
  inst.set_lit_col(1);
  const int type = inst.ins_type, side = side_of_current();
  const int receiver = hsi_receiver(side);
  // An out-of-range source reads as type 0, which neither the localizer nor the glideslope
  // accepts, so both stay blank.
  const int received = receiver >= 0 && receiver < navi_receivers ? navi.nav_type[receiver] : 0;
  switch (type) {
    case inst_EFIS_vvi_adap: update_eng_asi(0, 0); return;
    case inst_EFIS_horizon:
    case inst_EFIS_horizon_CDIs: update_art_horiz(); return;
    case inst_EFIS_hsi_tape:
    case inst_EFIS_hsi_semiround:
    case inst_EFIS_hsi_fullround: update_glass_HSI(); return;
    case inst_EFIS_asi_trend: update_glass_ASI_trend(); return;
    case inst_EFIS_airspeed:
    case inst_EFIS_altitude:
    case inst_EFIS_re_entry:
      return;  // the tapes and re-entry table are drawn elsewhere once built
    case inst_EFIS_gear: {
      // Static, hence common to all gear elements. Legs the aircraft lacks keep a deployment of 0
      // and count as up.
      static float display_timeout = 0.0f;
      float deploy[3] = {};
      for (int g = 0; g < 3 && g < static_cast<int>(v.gear.size()); ++g)
        deploy[g] = v.gear[static_cast<std::size_t>(g)].dep_rat;
      const int fr = efis_gear_frame(deploy, xtim.total_running_time, &display_timeout);
      if (fr >= 0) frame(fr, 3);
      return;
    }
    case inst_EFIS_DME_voradf1: dme_window(0); return;
    case inst_EFIS_DME_voradf2: dme_window(1); return;
    case inst_EFIS_DME_waypoint: waypoint_window(f); return;
    case inst_EFIS_flap: flap_bar(f, v); return;
    case inst_EFIS_localizer:
      if (received == 3 || received == 4 || received == 5 || received == 10 || received == 21) {
        frame(0, 1);
        const float half = inst.slot_w[0] / 2.0f;
        // Each dot is 15 units, held at the window's edge: two dots ask for 30, but a window 50
        // wide stops the pointer at 25.
        const float x = std::clamp(deviation_per_dot * navi.hdef_dot[side][deviation_slot(receiver)], -half, half);
        plot_ins_overlay(x, 0, 0, 0, 1, 1, 1, 1);
      }
      return;
    case inst_EFIS_glideslope: {
      const bool nav = receiver == navi_nav1 || receiver == navi_nav2;
      const bool gps = receiver == navi_gps1 || receiver == navi_gps2;
      // A NAV receiver needs only the right station type, while GPS must also report that it has a
      // glideslope.
      if ((nav && (received == 6 || received == 10)) || (gps && received == 21 && navi.gps_has_glideslope != 0)) {
        frame(0, 1);
        const float half = inst.slot_h[0] / 2.0f;
        // The sign is turned round, so a positive deviation moves the pointer down.
        const float y = std::clamp(-deviation_per_dot * navi.vdef_dot[side][deviation_slot(receiver)], -half, half);
        plot_ins_overlay(0, y, 0, 0, 1, 1, 1, 1);
      }
      return;
    }
    case inst_EFIS_vvi_vert:
      frame(0, 1);
      update_VVI();
      return;
    default: readouts(type, f, v, side); return;
  }
}
