// The combined altitude and vertical-speed selector: one double knob sets
// the selected altitude or vertical speed, whichever the window shows; two
// buttons arm altitude capture or engage vertical speed; the window lights
// its mode and altitude-alert legends.
#include "panel/ins_otto_altvvi.h"

#include <algorithm>
#include <cmath>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/panel_switches.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/otto.h"
#include "ui/wins.h"

namespace {

constexpr int fail_autopilot_computer = 110;
constexpr int cursor_turn_down = 4, cursor_turn_up = 5;
constexpr float knob_x = 40.0f, knob_y = -4.0f;
constexpr float outer_half = 16.0f, inner_half = 8.0f;
constexpr float button_x = -40.0f, button_half = 10.0f;
constexpr float alert_band_ft = 25.0f, alert_show_sec = 3.0f, nose_show_sec = 2.0f;
constexpr float alert_near_lo = 300.0f, alert_near_hi = 1000.0f;
constexpr float alt_step = 100.0f, alt_rate = 1500.0f, vvi_rate = 500.0f;
constexpr float alt_max = 99990.0f, vvi_max = 3000.0f;
constexpr int icon_frames = 8;

enum icon : int { alt_shown, alt_armed, holding_off, alt_alert, vvi_shown, vvi_down, vvi_up, vvi_engaged };

// The signed turn of the knob whose zone is the square of half size r
// about its centre: click on the press, held once held past the repeat
// delay, by the diagonal half the pointer is in.
float knob(float r, float click, float held)
{
  if (!in_ins_box(knob_x - r, knob_y - r, knob_x + r, knob_y + r)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_went_down != 0) step = click;
  if (mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0) step = held;
  const float s = inst.ins_size;
  const float d = (mnw.mouse_x - wins.org_x - s * knob_x) + (mnw.mouse_y - wins.org_y - s * knob_y);
  if (d > 0.0f) {
    mnw.cursor_kind = cursor_turn_up;
    return step;
  }
  if (d < 0.0f) {
    mnw.cursor_kind = cursor_turn_down;
    return -step;
  }
  return 0.0f;
}

void press(const char* command) { CMND_press_once(CMND_builtin_index(command)); }

void icon_at(int frame, float x, float y, bool on)
{
  if (on || otto.test_modes_lit != 0)
    plot_ins_overlay(x, y, 0.0f, static_cast<float>(frame), static_cast<float>(icon_frames), 1, 0, 0);
}

}  // namespace

int altvvi_capture_step(int capt_mode, bool captured, float alt_minus_sel)
{
  if (!captured) return 0;
  if (capt_mode == 0 && std::fabs(alt_minus_sel) > alert_band_ft) return 1;
  if (capt_mode == 1 && alt_minus_sel >= -alert_band_ft && alt_minus_sel <= alert_band_ft) return 2;
  return capt_mode;
}

void update_otto_altvvi_sel_disp(int cmnd_index)
{
  if (!flt.empty() && flt[0].fail.broken(fail_autopilot_computer)) return;
  if (cmnd_index != 0) {
    if (cmnd_index == CMND_builtin_index("sim/autopilot/set_ott_seldisp_ALT_VVI_vvi")) otto.alt_vvi_is_showing_vvi = 1;
    if (cmnd_index == CMND_builtin_index("sim/autopilot/set_ott_seldisp_ALT_VVI_alt")) otto.alt_vvi_is_showing_vvi = 0;
    return;
  }
  static float nose_up_dn_rel_dur = 0.0f;
  static int capt_mode = 0;
  static float alert_dur = 0.0f;
  const float real_dt = xtim.smoothed_frame_period, dt = xtim.frame_period;

  // The inner knob turns the vertical speed, the outer one the altitude; a
  // knob turned while the window shows the other value first switches it.
  const float outer = knob(outer_half, 1.0f, real_dt);
  const float inner = knob(inner_half, 2.0f, 2.0f * real_dt);
  float change = 0.0f;
  if (inner != 0.0f) {
    if (otto.alt_vvi_is_showing_vvi == 0)
      otto.alt_vvi_is_showing_vvi = 1;
    else
      change = inner;
  } else if (outer != 0.0f) {
    if (otto.alt_vvi_is_showing_vvi != 0)
      otto.alt_vvi_is_showing_vvi = 0;
    else
      change = outer;
  }
  bool show_vvi = otto.alt_vvi_is_showing_vvi != 0;

  // After a nose up or down command the window shows the vertical speed it
  // left for a while.
  nose_up_dn_rel_dur += dt;
  if (otto.pitch_button_held != 0)
    nose_up_dn_rel_dur = 0.0f;
  else if (nose_up_dn_rel_dur < nose_show_sec)
    show_vvi = true;
  const float synced = std::round(indi.vvi_fpm_pilot / 100.0f) * 100.0f;
  if (otto.servos_held_off != 0) {
    show_vvi = true;
    otto.vertical_velocity = synced;
  }
  if (otto.pitch_button_held != 0 && otto.altitude_mode == ott_pit) otto.vertical_velocity = synced;

  if (but_bool(button_x, button_half, button_half, 0) != 0)
    press(show_vvi ? "sim/autopilot/vertical_speed_pre_sel" : "sim/autopilot/vertical_speed");
  if (!show_vvi && but_bool(button_x, -button_half, button_half, 0) != 0) press("sim/autopilot/altitude_arm");

  if (change != 0.0f) {
    const bool held = mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0;
    const float step = std::copysign(held ? (show_vvi ? vvi_rate : alt_rate) * real_dt : alt_step, change);
    if (show_vvi) {
      otto.vertical_velocity = std::clamp(otto.vertical_velocity + step, -vvi_max, vvi_max);
    } else {
      otto.altitude = std::clamp(otto.altitude + step, 0.0f, alt_max);
      otto.altitude_hold_armed = 0;
    }
  }
  if (mnw.mouse_is_down == 0) otto.altitude = std::round(otto.altitude / alt_step) * alt_step;

  const float vvi = otto.vertical_velocity;
  if (show_vvi)
    NUM_plot_number(-5.0f, 0.0f, std::fabs(vvi), 4, 0, 0, 5.0f, 1, 0.0f);
  else
    NUM_plot_number(-5.0f, 0.0f, otto.altitude, 5, 0, 0, 5.0f, 1, 0.0f);

  const float A = otto.autopilot_source == 0 ? indi.altitude_ft_pilot : indi.altitude_ft_copilot;
  const float S = otto.altitude;
  const bool captured = otto.altitude_mode == ott_alt && std::fabs(S - otto.altitude_hold_ft) < 1.0f;
  capt_mode = altvvi_capture_step(capt_mode, captured, A - S);
  const bool in_band = A - S >= -alert_band_ft && A - S <= alert_band_ft;
  if (in_band)
    alert_dur += dt;
  else if (otto.altitude_mode != ott_alt)
    alert_dur = 0.0f;

  const bool vs_mode = otto.altitude_mode == ott_vvi;
  icon_at(vvi_engaged, -20.0f, 9.0f, vs_mode);
  icon_at(vvi_down, -20.0f, -2.0f, (show_vvi || vs_mode) && vvi < 0.0f);
  icon_at(vvi_up, -20.0f, 2.0f, (show_vvi || vs_mode) && vvi > 0.0f);
  icon_at(alt_armed, -20.0f, -9.0f, otto.altitude_hold_armed != 0);
  icon_at(holding_off, 0.0f, -9.0f, capt_mode == 1);
  icon_at(alt_shown, 20.0f, -9.0f, !show_vvi);
  icon_at(vvi_shown, 20.0f, -9.0f, show_vvi);
  const float off = std::fabs(S - A);
  icon_at(alt_alert, 20.0f, 9.0f,
          (in_band && alert_dur < alert_show_sec) || (off >= alert_near_lo && off <= alert_near_hi));
}
