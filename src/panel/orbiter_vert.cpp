/*
 * Draws the orbiter's vertical situation display and publishes its speed, altitude and energy
 * height. update_orb_vert picks one of seven pages from dis_nm, scales the plot between two
 * neighbouring entries of the nominal tables, and marks the vehicle against the nominal line.
 * Pages 0 to 4 add a trail, a predictor, a bank cue and an alpha and deceleration column; pages 5
 * and 6 show an energy scale instead. The trail, predictor and roll side live in file-scope
 * variables and carry over from frame to frame.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/orbiter_nav.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/navi.h"

float vel_fs = 0.0f, alt_ft = 0.0f, enr_ft = 0.0f;

namespace {

constexpr int fail_efis_mfd = 52;
constexpr int col_bright = 68, col_dark = 80;
constexpr int lit = 1;
constexpr float ft_per_m = 3.28084f;
constexpr float g_to_ftss = 9.79828f * 3.28084f;
constexpr float kt_per_fps = 0.5924838f;
constexpr float psf_per_pa = 0.020903269f;
// The plot frame.
constexpr float left = -67, right = 111, bottom = -98, top = 98;
constexpr int trail_points = 6;

const char* const titles[7] = {
    "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
    "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
    "  Entry Trajectory 5: Total Energy   ",  "  Vertical Situation 1: Altitude     ",
    "  Vertical Situation 2: Altitude     ",
};
const char* const tabs[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};

int old_mode = 999;
float orb_path_x[trail_points] = {}, orb_path_y[trail_points] = {};
int orb_index = 0;
float last_time = 0.0f;
float x_predictor = 0.0f;
float o_energy_offset = 0.0f;
int roll_dir = 0;

void all_on() { OGL_setstate(1, 1, 1, 1, 1, 1); }
void text(float x, float y, const std::string& s) { TEXT_plot_string(x, y, s, 0.0f, 1.0f, lit); }
std::string whole(float v) { return std::to_string(static_cast<int>(v)); }

// The label of a vertical-axis value of page m.
std::string axis_label(int m, float v)
{
  if (m <= 2) return whole(v * kt_per_fps) + "kt";
  if (m <= 4) return whole(v * 0.001f) + "kft";
  return whole(v) + "ft";
}

// Degrees against feet per second. At 10,000 the curve gives about 34.3 and at 14,000 about 40.2,
// so it almost meets the constant 40.
float alpha_reference(float v) { return v >= 14000.0f ? 40.0f : 4.177f + 0.0041f * v - 1.0907e-07f * v * v; }

// Straight pieces in ft/s² that meet at their ends, so changing a slope or breakpoint means
// changing the next piece too. At 6,500 ft/s the result is 20.5 + 4,000 * 0.0015625 = 26.75.
float decel_reference(float v)
{
  if (v < 2500.0f) return 20.5f;
  if (v < 10500.0f) return 20.5f + (v - 2500.0f) * 0.0015625f;
  if (v < 15000.0f) return 33.0f;
  if (v < 22000.0f) return 33.0f - (v - 15000.0f) * 0.0031428572f;
  if (v < 25000.0f) return 11.0f - (v - 22000.0f) * 0.0018333333f;
  if (v < 26000.0f) return 5.5f - (v - 25000.0f) * 0.0005f;
  return 5.0f;
}

// A marker of the alpha and deceleration column at value q.
void column_mark(float x, float q, const char* s)
{
  const float y = q < 0.0f ? -98.0f : q > 50.0f ? 77.0f : 3.5f * q - 95.0f - 3.0f;
  text(x, y, s);
}

void bank_cue(float ratio, const flt_class& f)
{
  // Bank grows from 0 at a ratio of 0.97 to 80 degrees at 1.05; exactly on the nominal, 1.00, it
  // is 30.
  const float bank = std::clamp((ratio - 0.97f) * 1000.0f, 0.0f, 80.0f);
  const float gps = navi.nav1_bearing_deg_mag[navi_gps1];
  float e = f.hpath - (gps - magv.value);
  while (e > 180.0f) e -= 360.0f;
  while (e < -180.0f) e += 360.0f;
  // Side 2 commands positive bank and 0 negative. Between -4 and 4 degrees the last side is kept,
  // so the command does not flip back and forth near zero error.
  if (e < -4.0f) roll_dir = 2;
  if (e > 4.0f) roll_dir = 0;
  OGL_line(col_bright, 1.0f, -60.0f, 80.0f, 20.0f, 80.0f);
  all_on();
  for (float x : {-62.0f, -22.0f, 18.0f}) text(x, 72.0f, "|");
  text(-48.0f, 65.0f, "delta roll");
  text(-48.0f, 55.0f, "Q:");
  TEXT_plot_number(-36.0f, 55.0f, f.Qstatic * psf_per_pa, 5, 1, 0.0f, 1.0f, lit);
  text(-48.0f, 45.0f, "dest:");
  TEXT_plot_number(-18.0f, 45.0f, std::min(std::fabs(gps - 90.0f), 90.0f), 2, 0, 0.0f, 1.0f, lit);
  text(0.0f, 45.0f, gps > 90.0f ? "right" : "left");
  const float commanded = roll_dir == 0 ? -bank : bank;
  // A roll error of 60 degrees fills the 40 units on either side of the line's middle at x = -20;
  // 30 degrees moves the mark 20 units.
  const float diff = std::clamp(commanded - f.phi, -60.0f, 60.0f);
  text(diff * 40.0f / 60.0f - 20.0f - 3.0f, 80.0f, "v");
}

void energy_scale(float nominal)
{
  OGL_line(col_bright, 1.0f, 80.0f, -90.0f, 80.0f, -10.0f);
  all_on();
  text(81.0f, -16.0f, "-hi");
  text(46.0f, -56.0f, "energy -nom");
  text(81.0f, -96.0f, "-lo");
  const float d = enr_ft - nominal;
  // The scale is lopsided: 4,000 ft below nominal and 8,000 ft above it both reach the 40-unit
  // end. An excess of 2,000 ft gives 10.
  const float shown = d < -4000.0f ? -40.0f : d < 0.0f ? d * 0.01f : d <= 8000.0f ? d * 0.005f : 40.0f;
  text(76.0f, shown - 50.0f - 6.0f, ">");
}

void alpha_decel_column(const flt_class& f)
{
  const float v = vel_fs;
  text(-108.0f, 88.0f, "alp dec");
  OGL_line(col_bright, 1.0f, -92.0f, -95.0f, -92.0f, 80.0f);
  all_on();
  for (int q = 0; q <= 50; q += 5) {
    const std::string n = std::to_string(q);
    text(q < 10 ? -103.0f : -109.0f, 3.5f * static_cast<float>(q) - 95.0f - 6.0f, n + " - " + n);
  }
  const float decel = (f.g_axil * f.calpha + f.g_nrml * f.salpha) * g_to_ftss;
  column_mark(-98.0f, alpha_reference(v), "=");
  column_mark(-98.0f, f.alpha, ">");
  column_mark(-89.0f, decel_reference(v), "=");
  column_mark(-89.0f, decel, "<");
}

}  // namespace

void update_orb_vert()
{
  // Leaving here keeps the published values and EFIS_mode as they were last drawn.
  if (inst.draw_lit == 0 || flt.empty() || flt[0].broken(0, fail_efis_mfd, 0) != 0) return;
  const flt_class& f = flt[0];

  vel_fs = f.groundspeed * ft_per_m;
  alt_ft = f.ele_mtr * ft_per_m - 2302.0f;
  // Energy height is altitude plus v²/2g, so 1,000 ft/s is worth about 15,542 ft; the two lines
  // above must come first.
  enr_ft = vel_fs * vel_fs / 64.34f + alt_ft;
  // The last matching index wins and m can reach 6, so the nominal tables need an entry at m + 1 =
  // 7.
  int m = 0;
  for (int i = 1; i <= 6; ++i)
    if (dis_nm < nomin_dis[i]) m = i;
  EFIS_mode = m;
  const bool entry = m <= 4;
  const int near = m + 1, far = m;

  all_on();
  text(-90.0f, 140.0f, titles[m]);
  for (int i = 0; i < 7; ++i)
    OGL_fillrect(i == m ? col_bright : col_dark, 1.0f, -100.0f + 30.0f * static_cast<float>(i), -112.0f, 21.0f, 10.0f);
  OGL_framerect(col_dark, 1.0f, left, bottom, right - left, top - bottom);
  all_on();
  for (int i = 0; i < 7; ++i) text(-96.0f + 30.0f * static_cast<float>(i), -113.0f, tabs[i]);

  // The page's vertical quantity and its table.
  const float* T = m <= 2 ? nomin_vel : m <= 4 ? nomin_enr : nomin_alt;
  const float Q = m <= 2 ? vel_fs : m <= 4 ? enr_ft : alt_ft;
  text(-64.0f, -3.0f, whole(nomin_dis[near]) + "nm");
  const std::string far_label = whole(nomin_dis[far]) + "nm";
  text(111.0f - 6.0f * static_cast<float>(far_label.size()), -3.0f, far_label);
  const std::string low = axis_label(m, T[near]), high = axis_label(m, T[far]);
  text(22.0f - 3.0f * static_cast<float>(low.size()), -98.0f, low);
  text(22.0f - 3.0f * static_cast<float>(high.size()), 87.0f, high);

  const float x_near = TAEM_disX(nomin_dis[near]), x_far = TAEM_disX(nomin_dis[far]), x_now = TAEM_disX(dis_nm);
  // The near entry maps to -78 and the far one to +78; equal table values give the middle instead
  // of a division by zero. Only pages 5 and 6 clamp, so on the entry pages the vehicle can run off
  // the plot vertically.
  const auto y_of = [&](float q) {
    if (T[far] == T[near]) return 0.0f;
    float r = (q - T[near]) / (T[far] - T[near]);
    if (m >= 5) r = std::clamp(r, 0.0f, 1.0f);
    return r * 156.0f - 78.0f;
  };
  const float y_near = y_of(T[near]), y_far = y_of(T[far]), y_now = y_of(Q);

  OGL_line(col_dark, 1.0f, x_near - 20.0f, y_near, x_far - 20.0f, y_far);
  OGL_line(col_bright, 1.0f, x_near, y_near, x_far, y_far);
  OGL_line(col_dark, 1.0f, x_near + 20.0f, y_near, x_far + 20.0f, y_far);
  all_on();

  // The nominal value at the current distance, and how far above it we are.
  const float y_nom =
      x_far == x_near ? (y_near + y_far) / 2.0f : y_near + (x_now - x_near) * (y_far - y_near) / (x_far - x_near);
  // Pages 5 and 6 plot altitude but are judged by energy, so the height on the nominal line serves
  // as a fraction between the two energy entries: y_nom = 0 gives the midpoint.
  const float* N = m <= 2 ? nomin_vel : nomin_enr;
  const float nominal = N[near] == N[far] ? (N[near] + N[far]) / 2.0f
                                          : N[near] + (y_nom + 78.0f) / 156.0f * (N[far] - N[near]);
  const float measured = m <= 2 ? vel_fs : enr_ft;
  const float ratio = nominal <= 1.0f ? measured : measured / nominal;

  const float now = xtim.total_running_time;
  if (entry) {
    // Old points belong to another page's scales, so the whole trail collapses onto the current
    // point. Pages 5 and 6 leave old_mode alone, so returning to the same entry page keeps its
    // trail.
    if (m != old_mode) {
      old_mode = m;
      std::fill(std::begin(orb_path_x), std::end(orb_path_x), x_now);
      std::fill(std::begin(orb_path_y), std::end(orb_path_y), y_now);
      last_time = -999.0f;
    }
    if (now > last_time + (m <= 2 ? 30.0f : 15.0f)) {
      last_time = now;
      orb_path_x[orb_index] = x_now;
      orb_path_y[orb_index] = y_now;
      orb_index = (orb_index + 1) % trail_points;
    }
    for (int i = 0; i < trail_points; ++i)
      plot_ins_overlay(std::clamp(orb_path_x[i], left, right), std::clamp(orb_path_y[i], bottom, top), 0.0f, 2.0f,
                       3.0f, lit, 0, 0);
  }

  // Off the plot the marker blinks at the frame's edge, once a second.
  const bool inside = x_now >= left && x_now <= right && y_now >= bottom && y_now <= top;
  if (inside || static_cast<long>(std::floor(2.0f * now)) % 2 == 0)
    plot_ins_overlay(std::clamp(x_now, left, right), std::clamp(y_now, bottom, top), f.theta, 0.0f, 3.0f, lit, 1, 0);

  if (entry) {
    // The predictor is the smoothed rate of dev times K, the change to expect K seconds ahead: a
    // steady 0.1 unit per second with K = 30 settles at 3 units.
    const float dev = y_now - y_nom, K = m <= 2 ? 30.0f : 15.0f;
    const float dt = xtim.frame_period;
    // Paused (no simulated time) the predictor holds.
    if (xtim.sim_speed != 0.0f && dt > 0.0f)
      x_predictor = (dt / 2.0f) * K * (dev - o_energy_offset) / dt + (1.0f - dt / 2.0f) * x_predictor;
    // Stored even while paused, so the next running frame sees only its own change.
    o_energy_offset = dev;
    plot_ins_overlay(std::clamp(x_now - std::clamp(x_predictor, -178.0f, 178.0f), left, right),
                     std::clamp(y_now, bottom, top), 0.0f, 1.0f, 3.0f, lit, 0, 0);
    bank_cue(ratio, f);
    alpha_decel_column(f);
  } else {
    energy_scale(nominal);
  }
}
