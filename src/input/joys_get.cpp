// The per-frame read: device events into axis values, calibrated and
// shaped function values, the mouse as a joystick, and buttons into
// command presses, holds and releases.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "input/joys.h"
#include "input/joystick_event.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "views/zoom.h"

namespace {

// Turns device events, the pointer and remote presses into one frame's control values, view angles
// and commands. joys_get saves the previous frame's buttons and axes, drains the devices, then
// handles axes, mouse and buttons in that order; the saved copies are what reveal movement,
// presses and releases. Axes and mouse both write joy_usage_value and joy_usage_active, while
// frame_state carries what must outlast a frame.
constexpr int joystick_win = 13;
constexpr float refresh_after_sec = 0.5f;
constexpr float mouse_centre_reach = 100.0f;  // pixels around the centre that toggle mouse flying
constexpr float mouse_full_travel = 100.0f;   // pixels from the centre for full deflection
constexpr int outside_view_a = 17;
constexpr int outside_view_b = 18;
constexpr int cockpit_cmnd_look = 14;   // the 3-D cockpit turned by commands only
constexpr int cockpit_mouse_look = 15;  // the 3-D cockpit turned by the pointer
constexpr float look_edge = 10.0f;       // pixels from the side that keep turning
constexpr double look_edge_rate = 90.0;  // degrees a second at the edges

// State kept between frames, apart from the public joystick record.
struct frame_state {
  int inited = 0;
  // Last reported state of each button. The devices report changes only, so a held button sends
  // nothing more and has to be remembered here.
  std::int8_t activebtns[joy_buttons] = {};
  float starting_joy_raw_dat[joy_axes] = {};
  // Set once the held buttons have been pressed again for the current flight.
  int pushed_1 = 0;
  float o_cntr_y_now = 0.0f;
  bool have_centre = false;
  float old_mx = 0.0f;  // the mouse of the previous frame, for mouse look
  float old_my = 0.0f;
  double look_base_psi = 0.0;  // mouse look's heading at the window's centre, view 15
};

// A function-local static, built on first use, so one instance serves all frames.
frame_state& state()
{
  static frame_state s;
  return s;
}

mnw_record::axis_flags* const all_groups[] = {&mnw.roll, &mnw.ptch, &mnw.hdng, &mnw.brakes,
                                              &mnw.throt, &mnw.prop, &mnw.mixt};

// Devices share one flat numbering, each starting where the earlier slots end: with counts 6, 4
// and 2, slot 2 starts at 10.
int first_index(const int* counts, int slot)
{
  int sum = 0;
  for (int s = 0; s < slot; ++s) sum += counts[s];
  return sum;
}

// Drains one device's queue; false when the device failed.
bool read_device(int slot, frame_state& s)
{
  unsigned char record[js_event_bytes];
  for (;;) {
    // Needs a non-blocking descriptor; otherwise the loop would wait here for the next event once
    // the queue is empty.
    const ssize_t n = read(js_fds[slot], record, sizeof record);
    // EAGAIN means the queue is drained and counts as success. End of file, a short record or
    // another error reports failure.
    if (n != static_cast<ssize_t>(sizeof record)) return n < 0 && errno == EAGAIN;
    const js_event_record e = JOY_decode_event(record);
    // Testing the bit instead of the whole type also accepts the initial-state events, which carry
    // an extra flag.
    if (e.type & js_event_button) {
      // A number past the table folds onto the last entry instead of writing outside it.
      const int b = std::clamp(first_index(js_buttons, slot) + e.number, 0, joy_buttons - 1);
      s.activebtns[b] = static_cast<std::int8_t>(e.value & 0xFF);
    } else {
      const int a = std::clamp(first_index(js_axes, slot) + e.number, 0, joy_axes - 1);
      joys.joystick_axis_values[a] = static_cast<float>(e.value);
      check_axis(a);
    }
  }
}

bool outside_view() { return zoom.view_type == outside_view_a || zoom.view_type == outside_view_b; }

// The value of one moved axis, r the calibrated ratio 0..1.
void apply_function(int f, float r)
{
  float* out = joys.joy_usage_value;
  // The plain ratio is the default, kept by functions such as prop and mixture; the cases below
  // replace it. f must be a valid usage code, which read_axes checks.
  out[f] = r;
  switch (f) {
    case joy_use_pitch:
      // Maps 0..1 to -1..1 before shaping, so a ratio of 0.75 enters the curve as 0.5.
      out[f] = joys.joys_curve(2.0f * r - 1.0f, 0, 0);
      break;
    case joy_use_roll:
      out[f] = joys.joys_curve(2.0f * r - 1.0f, 1, 0);
      break;
    case joy_use_yaw:
      out[f] = joys.joys_curve(2.0f * r - 1.0f, 2, 0);
      break;
    case joy_use_throttle:
    case joy_use_throttle_1:
    case joy_use_throttle_1 + 1:
    case joy_use_throttle_1 + 2:
    case joy_use_throttle_1 + 3:
      // Throttles run opposite to the raw ratio: 0.2 becomes 0.8.
      out[f] = 1.0f - r;
      break;
    case joy_use_view_heading: {
      const float s = 2.0f * r - 1.0f;
      // Squares the deflection but keeps its sign, giving finer control near the centre. At s =
      // -0.5, q is -0.25, which turns the head to -45 degrees at zoom 1.
      const double q = s * std::fabs(s);
      out[f] = s;
      if (outside_view())
        zoom.orb_psi = -180.0 * q;
      else
        zoom.head_psi_now = zoom.head_psi = 180.0 * q / zoom.zoom_rat_now;
      break;
    }
    case joy_use_view_pitch: {
      const float s = 2.0f * r - 1.0f;
      const double q = s * std::fabs(s);
      out[f] = s;
      if (outside_view())
        zoom.orb_the = -90.0 * q;
      else
        zoom.head_the_now = zoom.head_the = 90.0 * q / zoom.zoom_rat_now;
      break;
    }
    case joy_use_view_zoom:
      // Gives zoom 100 at r = 0 and 1 at r = 1; the 0.01 keeps the divisor above zero.
      zoom.zoom_rat_now = zoom.zoom_rat = 1.0 / (0.99 * r + 0.01);
      break;
    default:
      break;
  }
}

void read_axes(const frame_state& s)
{
  for (int i = 0; i < joy_axes; ++i) {
    const float raw = joys.joystick_axis_values[i];
    // Calibration takes the value before averaging, so the ends of the travel are not pulled
    // inwards. It runs for unassigned axes as well.
    joys.lo_raw_dat[i] = std::min(joys.lo_raw_dat[i], raw);
    joys.hi_raw_dat[i] = std::max(joys.hi_raw_dat[i], raw);
    // Averages with the value at the start of the frame: 0 and 1000 give 500. Without a new event
    // the two are equal and the axis counts as still.
    const float v = (s.starting_joy_raw_dat[i] + raw) * 0.5f;
    joys.joystick_axis_values[i] = v;
    const int f = joys.joy_AXIS_use[i];
    if (f <= 0 || f >= joy_usages) continue;
    const bool moved = std::fabs(v - s.starting_joy_raw_dat[i]) > 0.0f;
    joys.joy_usage_active[f] = moved;
    // An axis at rest leaves the value from its last movement in place.
    if (!moved) continue;
    const float lo = joys.lo_raw_dat[i];
    const float hi = joys.hi_raw_dat[i];
    float r = 0.5f;
    // With no travel seen yet the ratio stays at the middle, avoiding a division by zero. With
    // extremes -100 and 300, a value of 200 gives 0.75, or 0.25 when reversed.
    if (hi != lo) {
      r = (v - lo) / (hi - lo);
      if (joys.joy_rev_axis[i]) r = 1.0f - r;
      r = std::clamp(r, 0.0f, 1.0f);
    }
    if (!mnw.has_joystick) continue;
    apply_function(f, r);
  }
}

// The mouse as a joystick, toggled by a click near the screen centre.
double wrap_180(double a)
{
  // fmod keeps the sign of its argument, hence the correction below. 190 becomes -170 and -190
  // becomes 170; 180 itself becomes -180.
  a = std::fmod(a + 180.0, 360.0);
  return (a < 0.0 ? a + 360.0 : a) - 180.0;
}

double wrap_360(double a)
{
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

// Mouse look: the pointer turns the head in the 3-D cockpit, and a drag
// turns the view in the others.
void mouse_look(frame_state& s, float mx, float my, float x0, float y0)
{
  const float w = std::max(static_cast<float>(wins.draw_dx), 1.0f);
  const float h = std::max(static_cast<float>(wins.draw_dy), 1.0f);
  if (zoom.view_type == cockpit_mouse_look) {
    if (mnw.mouse_is_down || zoom.hold_angle) return;
    const double dt = xtim.smoothed_frame_period;
    // Near a side the base heading keeps turning, since the pointer can't go further: a 0.02
    // second frame adds 1.8 degrees.
    if (mx < look_edge) s.look_base_psi = wrap_180(s.look_base_psi - look_edge_rate * dt);
    if (mx > w - look_edge) s.look_base_psi = wrap_180(s.look_base_psi + look_edge_rate * dt);
    // The window's width spans a full turn around the base heading, and its height spans 180
    // degrees of pitch.
    zoom.head_psi_now = zoom.head_psi = wrap_180(s.look_base_psi + (mx - x0) / w * 360.0);
    zoom.head_the_now = zoom.head_the = std::clamp((my - y0) / h * 180.0, -90.0, 90.0);
    return;
  }
  if (zoom.view_type == cockpit_cmnd_look) return;
  if (mnw.mouse_is_down) {
    // A drag across the whole width turns the view 180 degrees at zoom 1, and less in proportion
    // when zoomed in.
    const double dx = (mx - s.old_mx) / w * 180.0 / zoom.zoom_rat_now;
    const double dy = (my - s.old_my) / h * 180.0 / zoom.zoom_rat_now;
    if (outside_view()) {
      zoom.orb_psi = wrap_360(zoom.orb_psi - dx);
      zoom.orb_the = std::clamp(zoom.orb_the - dy, -80.0, 80.0);
    } else {
      zoom.head_psi_now = zoom.head_psi = wrap_360(zoom.head_psi + dx);
      zoom.head_the_now = zoom.head_the = std::clamp(zoom.head_the + dy, -90.0, 90.0);
    }
  }
  // Recorded with the button up too, so a new drag starts from the pointer's current place without
  // a jump.
  s.old_mx = mx;
  s.old_my = my;
}

void read_mouse(frame_state& s, int window_up_last_frame)
{
  if (window_up_last_frame) return;
  const float mx = mnw.mouse_x * wins.ui_scale;
  const float my = mnw.mouse_y * wins.ui_scale;
  // The yoke's centre is the middle of the window: the panel-relative
  // centre of the cockpit views needs the panel's HUD centre, which the
  // panels do not carry yet.
  const float x0 = static_cast<float>(wins.draw_dx) * 0.5f;
  const float y0 = static_cast<float>(wins.draw_dy) * 0.5f;
  const bool centre_click = mnw.mouse_went_down && std::fabs(mx - x0) <= mouse_centre_reach &&
                            std::fabs(my - y0) <= mouse_centre_reach;
  // These conditions are checked each frame, so mouse flying drops out as soon as one holds, and a
  // centre click can't turn it on meanwhile.
  if (mnw.has_joystick || joys.eq_pfc_yoke || !what.this_machine_runs_fm() || inet.override_joystick ||
      inet.override_flightcontrol)
    joys.mouse_is_joystick = 0;
  else if (centre_click)
    joys.mouse_is_joystick = !joys.mouse_is_joystick;

  if (!s.have_centre) {
    s.o_cntr_y_now = y0;
    s.have_centre = true;
  }
  // A shifted centre would change the deflection without the mouse moving, so mouse flying is
  // switched off.
  const bool centre_moved = std::fabs(y0 - s.o_cntr_y_now) > 1.0f;
  if (centre_moved) joys.mouse_is_joystick = 0;
  s.o_cntr_y_now = y0;
  if (joys.mouse_is_joystick && !centre_moved) {
    joys.joy_usage_active[joy_use_roll] = 1;
    joys.joy_usage_value[joy_use_roll] =
        joys.joys_curve(std::clamp((mx - x0) / mouse_full_travel, -1.0f, 1.0f), 1, 0);
    joys.joy_usage_active[joy_use_pitch] = 1;
    // Negated, so my below y0 gives positive pitch: 50 pixels under it enters the curve as 0.5.
    joys.joy_usage_value[joy_use_pitch] =
        joys.joys_curve(-std::clamp((my - y0) / mouse_full_travel, -1.0f, 1.0f), 0, 0);
    return;
  }
  if (hard.eq_track_IR && !flt.empty()) {
    // The tracker gets local copies, so the view itself is not changed here. A nonzero result
    // skips mouse look.
    double x = zoom.eye_x, y = zoom.eye_y, z = zoom.eye_z;
    double psi = zoom.cock_psi, the = zoom.cock_the, phi = zoom.cock_phi;
    if (track_ir_per_frame(&x, &y, &z, &psi, &the, &phi) != 0) return;
  }
  mouse_look(s, mx, my, x0, y0);
}

void run_buttons(bool refresh)
{
  const float dt = xtim.smoothed_frame_period;
  for (int i = 0; i < joy_buttons; ++i) {
    const int cmd = joys.joy_BUTN_use[i];
    const auto idx = static_cast<std::size_t>(cmd);
    // A negative command turns into a huge unsigned index and fails this test, which guards the
    // held_count accesses.
    const bool counted = idx < cmnd.held_count.size();
    if (joys.joystick_button_values[i]) {
      // Forgetting the previous state makes a button that is already held count as newly pressed.
      if (refresh) joys.button_previous[i] = 0;
      if (!joys.button_previous[i]) {
        cmnd.hold_seconds = 0.0f;
        if (counted) ++cmnd.held_count[idx];
        cmnd.app_press_one(cmd);
      }
      // Read again because the press command may have changed the entry; if it was cleared, the
      // hold is skipped.
      if (joys.joystick_button_values[i]) {
        cmnd.hold_seconds += dt;
        cmnd.hold_step = CMND_hold_multiplier(cmnd.hold_seconds) * dt;
        cmnd.app_press_always(cmd);
      }
    } else if (joys.button_previous[i]) {
      cmnd.hold_seconds = 0.0f;
      if (counted && cmnd.held_count[idx] > 0) --cmnd.held_count[idx];
      cmnd.app_release_one(cmd);
    }
  }
}

}  // namespace

void joys_class::joys_get()
{
  frame_state& s = state();
  static int window_last_frame = 0;

  if (!s.inited) {
    joys_init();
    s.inited = 1;
  }
  const bool new_devices = !std::equal(std::begin(dev_rank_saved), std::end(dev_rank_saved), std::begin(dev_rank));

  // Must precede the clearing below: comparing the two arrays is how run_buttons finds presses and
  // releases.
  std::copy(std::begin(joystick_button_values), std::end(joystick_button_values), std::begin(button_previous));
  std::fill(std::begin(joystick_button_values), std::end(joystick_button_values), 0);
  std::copy(std::begin(joystick_axis_values), std::end(joystick_axis_values), std::begin(s.starting_joy_raw_dat));
  std::fill(std::begin(joy_usage_active), std::end(joy_usage_active), 0);

  for (int d = 0; d < num_devs; ++d) {
    if (js_fds[d] == js_fd_closed) continue;
    // Any failure but an empty queue drops every device for the run.
    if (!read_device(d, s)) num_devs = 0;
  }

  for (int i = 0; i < joy_buttons; ++i) joystick_button_values[i] = s.activebtns[i];
  for (int i = 0; i < joy_buttons; ++i)
    if (remote_button_press[i]) {
      // Consumed at once, so the press lasts one frame and the next sees a release unless the
      // button is also held on a device.
      remote_button_press[i] = 0;
      joystick_button_values[i] = 1;
    }

  if (new_devices)
    for (mnw_record::axis_flags* g : all_groups) g->seen_moving = 0;

  if (!xtim.first_frame) read_axes(s);
  // Called before window_last_frame is updated, so it sees the window of the previous frame.
  read_mouse(s, window_last_frame);
  window_last_frame = wins.cur_win;
  update_hardware_out();

  // Cleared ahead of run_buttons, so whatever a command sets there stands for this frame.
  if (!flt.empty()) flt[0].l_toe_brake_held = flt[0].r_toe_brake_held = 0;

  bool refresh = false;
  // Flight time falling below half a second re-arms the refresh, which then fires once per flight.
  if (xtim.total_flight_time < refresh_after_sec) {
    s.pushed_1 = 0;
  } else if (!s.pushed_1) {
    s.pushed_1 = 1;
    refresh = true;
  }
  // With the joystick window open, axes and button states stay current for display, but no
  // commands run.
  if (wins.cur_win == joystick_win) return;
  run_buttons(refresh);
}
