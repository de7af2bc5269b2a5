/*
 * Draws the fuel, flight-control, hydraulic and status pages of the ECAM and handles the buttons
 * that choose them. The page number navi.ecam_mode is the one shared state: update_ECAM_mode sets
 * it from a separate button, update_ECAM from the display's own row, and update_ECAM then picks
 * ec2 to ec5 by it. Buttons are read before anything that depends on the page is drawn, so a press
 * shows in the same frame. An unpowered instrument neither draws nor takes clicks.
 */
#include "panel/ecam.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/text_plot.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

inline constexpr float lb_per_kg = 2.204622f;
inline constexpr float kt_per_ms = 1.9438444f;
inline constexpr int ecam_max_engines = 4;
inline constexpr int ecam_tanks_listed = 3;
inline constexpr int all_tanks = -9;
inline constexpr float font_rows = 3.0f;
inline constexpr float row_fuel = 0.0f, row_ok = 1.0f, row_failed = 2.0f;
inline constexpr int col_lit = 57, col_green = 62, col_red = 69, col_yellow = 70, col_blue = 71;

// The built-in button row of the mode display.
inline constexpr float button_row_y = -72.0f;
inline constexpr float button_row_x[5] = {-58.0f, -30.0f, -2.0f, 26.0f, 54.0f};
inline constexpr float button_row_half = 10.0f;
inline constexpr float content_raise = 15.0f;
// A page-select button.
inline constexpr float button_x = 0.0f, button_y = -3.0f, button_half = 5.0f;

// Limits the per-engine lines to four; with no aircraft loaded there are none.
int engines_listed() { return std::clamp(veh.empty() ? 0 : veh[0].acf_num_engn, 0, ecam_max_engines); }

// Failed, with the equipment's bus counted: a dead bus reads as failed.
bool failed(int i, int instance = 0) { return !flt.empty() && flt[0].broken(1, i, instance) != 0; }

float text_row(bool bad) { return bad ? row_failed : row_ok; }

// The label carries a run of blanks with the unit after it, and the number is drawn into that gap.
// Changing a label's spacing or the number's x therefore means changing the other.
void label_value(float y, const char* label, float value, int digits, int decimals)
{
  TEXT_plot_string(-65.0f, y, label, row_fuel, font_rows, 1);
  TEXT_plot_number(-5.0f, y, value, digits, decimals, row_fuel, font_rows, 1);
}

}  // namespace

// Relies on the five button types being consecutive in the instrument enumeration and in the order
// of the ecam_page_ constants.
int ecam_button_page(int t)
{
  if (t >= inst_ECAM_mode_ENG && t <= inst_ECAM_mode_FAIL) return t - inst_ECAM_mode_ENG;
  return -1;
}

// 900 kg at 0.05 kg/s gives 900 / 180 = 5 hours. The floor 0.036 is 3600 * 0.00001, so the result
// does not jump where it takes over, and with no flow it stays finite: 900 kg reads 25000 hours.
float ecam_endurance_hr(float total_fuel_kg, float fuel_flow_kg_sec)
{
  const float divisor = fuel_flow_kg_sec <= 0.00001f ? 0.036f : 3600.0f * fuel_flow_kg_sec;
  return total_fuel_kg / divisor;
}

void update_ECAM_mode()
{
  if (inst.pwr_ins == 0) return;
  const int page = ecam_button_page(inst.ins_type);
  if (page < 0) return;
  if (but_bool(button_x, button_y, button_half, 0) != 0) navi.ecam_mode = page;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, navi.ecam_mode == page ? 1.0f : 0.0f, 2.0f, 0, 0, 0);
}

// The button row is drawn at the instrument's own origin and only the page above it is raised.
// wins.org_y is shared, so it has to be put back on the way out; an early return added after the
// raise would shift whatever is drawn next.
void update_ECAM()
{
  if (inst.pwr_ins == 0) return;
  const float saved_y = wins.org_y;
  if (inst.ins_type == inst_ECAM_mode) {
    for (int p = 0; p < 5; ++p) {
      if (but_bool(button_row_x[p], button_row_y, button_row_half, 0) != 0) navi.ecam_mode = p;
      plot_ins_overlay(button_row_x[p], button_row_y, 0.0f, navi.ecam_mode == p ? 1.0f : 0.0f, 2.0f, 0, 0, 1);
    }
    wins.org_y += content_raise;
  }
  switch (navi.ecam_mode) {
    case ecam_page_fuel:
      if (!veh.empty() && veh[0].acf_num_engn >= 1) ec2();
      break;
    case ecam_page_fcon: ec3(); break;
    case ecam_page_hyd: ec4(); break;
    case ecam_page_fail: ec5(); break;
    // The engine page and unknown page numbers draw nothing here.
    default: break;
  }
  wins.org_y = saved_y;
}

// Lines are stacked downwards from y = 48, 10 apart, and a tank with no capacity share takes no
// line. With two tanks the total is at 28 and the first engine at 18, or at 8 on an instrument
// without the button row, which gets a blank line.
void ec2()
{
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  float y = 48.0f;
  static const char* const tank_labels[ecam_tanks_listed] = {"FUEL 1:            LB", "FUEL 2:            LB",
                                                             "FUEL 3:            LB"};
  for (int t = 0; t < ecam_tanks_listed; ++t) {
    if (!(v.acf_tank_rat[t] > 0.0f)) continue;
    label_value(y, tank_labels[t], f.m_fuel[t] * lb_per_kg, 6, 0);
    y -= 10.0f;
  }
  const float total = f.fuel.m_fuel_now_tot(all_tanks);
  label_value(y, "FUEL TOT:          LB", total * lb_per_kg, 6, 0);
  y -= 10.0f;
  if (inst.ins_type != inst_ECAM_mode) y -= 10.0f;
  // Summed over the listed engines only, then used for the endurance.
  float flow = 0.0f;
  for (int e = 0; e < engines_listed(); ++e) {
    const float ff = f.engn[static_cast<std::size_t>(e)].fuel_flow_kg_sec;
    flow += ff;
    const std::string label = "FF #" + std::to_string(e + 1) + ":             PPH";
    // From kg/s to pounds per hour: 0.1 kg/s shows as 794.
    label_value(y, label.c_str(), ff * lb_per_kg * 3600.0f, 6, 0);
    y -= 10.0f;
  }
  const float endurance = ecam_endurance_hr(total, flow);
  label_value(y, "ENDURANCE:         HR", endurance, 3, 1);
  y -= 10.0f;
  // Hours times knots over the ground, vertical speed left out. 5 hours at 100 m/s, or 194.4 kt,
  // is 972 NM; at a standstill the range is 0 however long the endurance.
  label_value(y, "RANGE:             NM", endurance * std::hypot(f.local_vx, f.local_vz) * kt_per_ms, 5, 0);
  y -= 10.0f;
  label_value(y, "WEIGHT:            LB", f.m_total * lb_per_kg, 6, 0);
}

void ec3()
{
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  const float boxes[4][4] = {{-68, 27, 63, 22}, {-65, 43, 57, 6}, {-52, 36, 19, 6}, {-52, 27, 47, 8}};
  // Left edges of the same boxes reflected about x = -3: the first box ends at -68 + 63 = -5, so
  // its twin starts at -1.
  const float mirrored[4] = {-1, 2, 27, -1};
  for (int b = 0; b < 4; ++b) {
    OGL_framerect(col_blue, 1.0f, boxes[b][0], boxes[b][1], boxes[b][2], boxes[b][3]);
    OGL_framerect(col_blue, 1.0f, mirrored[b], boxes[b][1], boxes[b][2], boxes[b][3]);
  }
  static const char* const labels[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
  for (int k = 0; k < 3; ++k) {
    const float y = 15.0f - 22.0f * static_cast<float>(k);
    OGL_line(col_blue, 1.0f, -70, y, 70, y);
    OGL_line(col_blue, 1.0f, -10, y - 4, 50, y - 4);
    OGL_line(col_blue, 1.0f, -10, y - 6, 50, y - 6);
    for (const float tx : {-10.0f, 19.0f, 48.0f}) OGL_fillrect(col_blue, 1.0f, tx, y - 4, 3, 3);
    TEXT_plot_string(-67.0f, y - 10.0f, labels[k], row_fuel, font_rows, 1);
  }
  // Yellow while the surfaces are more than 0.01 from the requested setting, green once there.
  // Slats and flaps share this colour and the same deployment ratio.
  const bool moving = std::fabs(f.flap_handle_deploy_ratio - f.flaprqst) > 0.01f;
  const int flap_col = moving ? col_yellow : col_green;
  const bool deployed = f.flap_handle_deploy_ratio > 0.01f;
  const bool has_slats = v.acf_slat1_inc > 0.0f || v.acf_slat2_inc > 0.0f;
  const bool has_flaps = v.acf_flap1_cratR > 0.0f || v.acf_flap2_cratR > 0.0f;
  const bool has_sbrk = v.acf_sbrk1_up_flit > 0.0f || v.acf_sbrk2_up_flit > 0.0f;
  if (has_slats && deployed) {
    OGL_fillrect(flap_col, 1.0f, -63, 45, 54, 3);
    OGL_fillrect(flap_col, 1.0f, 4, 45, 54, 3);
  }
  if (has_flaps && deployed) {
    OGL_fillrect(flap_col, 1.0f, -50, 29, 44, 5);
    OGL_fillrect(flap_col, 1.0f, 1, 29, 44, 5);
  }
  if (has_sbrk && f.sbrkrat > 0.01f) {
    OGL_fillrect(col_green, 1.0f, -50, 38, 16, 3);
    OGL_fillrect(col_green, 1.0f, 29, 38, 16, 3);
  }
  // In the order of the labels: aileron, rudder, elevator. Each y is 11 below that row's upper
  // line (15 - 11 = 4), so a change of row spacing must be made in ys too.
  const float ratios[3] = {f.yoke_roll_ratio, f.yoke_heading_ratio, f.yoke_pitch_ratio};
  const float ys[3] = {4.0f, -18.0f, -40.0f};
  for (int k = 0; k < 3; ++k)
    plot_ins_overlay(20.0f + 30.0f * std::clamp(ratios[k], -1.0f, 1.0f), ys[k], 0.0f, 0.0f, 2.0f, 1, 1, 0);
}

// Each system has a strip, the second 18 below the first. An aircraft with no maximum pressure set
// divides by 1 instead of 0.
void ec4()
{
  if (veh.empty() || flt.empty()) return;
  const float full = veh[0].acf_hyd_max_p > 0.0f ? veh[0].acf_hyd_max_p : 1.0f;
  const float pressures[2] = {flt[0].hydraulic_pressure_ratio, flt[0].hydraulic_pressure_ratio2};
  for (int s = 0; s < 2; ++s) {
    const float top = s == 0 ? 12.0f : -6.0f;
    OGL_line(col_lit, 1.0f, -70, top - 2, 70, top - 2);
    OGL_line(col_lit, 1.0f, -70, top, 70, top);
    const float b1 = top - 4.0f, b2 = top - 6.0f;
    // Drawn widest first, so that yellow covers the middle of red and green the middle of yellow,
    // leaving the outer colours at both ends.
    for (const float by : {b1, b2}) {
      OGL_line(col_red, 1.0f, 8, by, 68, by);
      OGL_line(col_yellow, 1.0f, 23, by, 63, by);
      OGL_line(col_green, 1.0f, 38, by, 58, by);
    }
    // Full pressure lies at x = 62 and half at 35.5. Green begins at 38, about 55 % of full, and
    // the pointer is not limited to the strip.
    plot_ins_overlay(9.0f + 53.0f * pressures[s] / full, s == 0 ? 0.0f : -18.0f, 0.0f, 1.0f, 2.0f, 1, 1, 0);
  }
  // The wording is the same whether the turbine runs or not; only the font row changes.
  TEXT_plot_string(-68.0f, 20.0f, "RAM AIR TURBINE ON", flt[0].ram_air_turbine_on != 0 ? row_failed : row_ok,
                   font_rows, 1);
}

// The left column lists systems and the right one engines. A line not shown leaves no gap, as y
// moves only after a line is drawn.
void ec5()
{
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  const float full = v.acf_hyd_max_p > 0.0f ? v.acf_hyd_max_p : 1.0f;
  // Gear type 1 on the first leg drops the three gear lines. An aircraft with no gear entries
  // keeps them.
  const bool skids = !v.gear.empty() && v.gear[0].gear_type == 1;
  struct line {
    const char* label;
    bool bad;
    bool shown;
  };
  // Where two failure numbers are joined, either one marks the line as failed. The hydraulic lines
  // have no failure number here and turn bad below 40 % of maximum pressure.
  const line left[] = {
      {"AILERONS", failed(70) || failed(71), true},
      {"ELEVATORS", failed(72) || failed(73), true},
      {"RUDDERS", failed(68) || failed(69), true},
      {"L FLAP", failed(82), true},
      {"R FLAP", failed(83), true},
      {"SLATS", failed(80), true},
      {"NOSE GEAR", failed(90), !skids},
      {"LEFT GEAR", failed(91), !skids},
      {"RIGHT GEAR", failed(92), !skids},
      {"ANTI-ICE", failed(150), true},
      {"HYD PRESS 1", f.hydraulic_pressure_ratio / full < 0.4f, true},
      {"HYD PRESS 2", f.hydraulic_pressure_ratio2 / full < 0.4f, true},
      {"S.A.S.", failed(117), true},
  };
  float y = 50.0f;
  for (const line& l : left) {
    if (!l.shown) continue;
    TEXT_plot_string(-68.0f, y, l.label, text_row(l.bad), font_rows, 1);
    y -= 8.0f;
  }
  y = 50.0f;
  const int n = engines_listed();
  // All engine lines come first, then oil pressure, then reversers. The engine number counts from
  // 1 and is added to a base, so engine 2 tests failures 263 and 247, then 391, then 431. Four
  // engines fill twelve rows, down to y = -38.
  for (int group = 0; group < 3; ++group)
    for (int e = 1; e <= n; ++e) {
      const std::string num = std::to_string(e);
      bool bad = false;
      std::string label;
      if (group == 0) {
        label = "ENGINE #" + num;
        bad = failed(261 + e) || failed(245 + e);
      } else if (group == 1) {
        label = "OIL PRES #" + num;
        bad = failed(389 + e);
      } else {
        label = "REVERSE #" + num;
        bad = failed(429 + e);
      }
      TEXT_plot_string(2.0f, y, label, text_row(bad), font_rows, 1);
      y -= 8.0f;
    }
}
