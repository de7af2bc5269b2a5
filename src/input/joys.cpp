/*
 * Finds the Linux joystick devices, works out which pedals the axis assignments provide, and
 * shapes raw axis values into control deflections. joys_init fills the shared descriptor and count
 * arrays and ends with joys_check_axis, whose flags follow the assignments only as of its last
 * call. joys_center stores the resting positions that joys_curve later subtracts. The head tracker
 * functions at the end are stubs that report nothing.
 */
#include "input/joys.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/shell_globals.h"
#include "ui/wins.h"

namespace {

constexpr float pfc_axis_start = 64.0f;
constexpr float pfc_axis_val_start = -999.0f;
// A driver this old, or a failed query, cannot be read as js_event records.
constexpr unsigned int oldest_driver_version = 0xFFFF;
constexpr unsigned int assumed_driver_version = 0x800;
constexpr unsigned int forced_driver_version = 0xFFFFFF;
constexpr int joystick_win = 13;

// The seven control groups of mnw, by axis function; null for the
// functions that belong to none.
mnw_record::axis_flags* group_of(int usage)
{
  switch (usage) {
    case 1:
      return &mnw.ptch;
    case 2:
      return &mnw.roll;
    case 3:
      return &mnw.hdng;
    case 4:
    case 20:
    case 21:
    case 22:
    case 23:
      return &mnw.throt;
    case 6:
    case 7:
      return &mnw.brakes;
    case 8:
    case 24:
    case 25:
    case 26:
    case 27:
      return &mnw.prop;
    case 9:
    case 28:
    case 29:
    case 30:
    case 31:
      return &mnw.mixt;
    default:
      return nullptr;
  }
}

// The count queries answer one byte, which replaces the low byte.
void set_low_byte(int& count, unsigned char b) { count = (count & ~0xFF) | b; }

}  // namespace

int num_devs = 0;
int js_fds[joy_device_slots] = {js_fd_closed, js_fd_closed, js_fd_closed, js_fd_closed};
int js_axes[joy_device_slots] = {};
int js_buttons[joy_device_slots] = {};
std::string js_base = "/dev/input/js";

joys_class joys;

joys_class::joys_class()
{
  for (int i = 0; i < joy_pfc_axes; ++i) {
    PFC_axis_min[i] = PFC_axis_cen[i] = PFC_axis_max[i] = PFC_axis_raw[i] = pfc_axis_start;
    PFC_axis_val[i] = pfc_axis_val_start;
  }
  for (int i = 0; i < joy_axes; ++i) {
    lo_raw_dat[i] = joy_raw_low_start;
    hi_raw_dat[i] = joy_raw_high_start;
  }
  joy_AXIS_use[0] = joy_use_roll;
  joy_AXIS_use[1] = joy_use_pitch;
  joy_AXIS_use[3] = joy_use_throttle;
}

joys_class::~joys_class()
{
  // The descriptors are global, so only an object that ran joys_init closes them.
  if (!devices_opened) return;
  for (int& fd : js_fds)
    if (fd != js_fd_closed) {
      close(fd);
      fd = js_fd_closed;
    }
}

void joys_class::joys_init()
{
  devices_opened = 1;
  num_devs = 0;
  for (int d = 0; d < joy_device_slots; ++d) {
    const std::string path = js_base + std::to_string(d);
    const int fd = open(path.c_str(), O_RDONLY);
    // The first missing node ends the search.
    if (fd < 0) break;
    mnw.has_joystick = 1;

    // If the version query fails this value stays, and being below the limit it gets the device
    // rejected. The environment override starts from a value above the limit, so there a failed
    // query is accepted.
    unsigned int version = assumed_driver_version;
    const std::string axes_var = "JS_AXES_" + std::to_string(d);
    const std::string btns_var = "JS_BTNS_" + std::to_string(d);
    const char* axes_env = std::getenv(axes_var.c_str());
    const char* btns_env = std::getenv(btns_var.c_str());
    if (axes_env && btns_env) {
      std::printf(
          "LINUX: Joystick: 64-bit kernel breakage overridden by environment variables -- I hope you know "
          "what you're doing!\n");
      js_axes[d] = std::atoi(axes_env);
      js_buttons[d] = std::atoi(btns_env);
      version = forced_driver_version;
    }
    ioctl(fd, JSIOCGVERSION, &version);
    if (version <= oldest_driver_version) {
      std::printf(
          "LINUX: Joystick: Found a joystick on %s, but ioctls seem to be failing. This may be because you are "
          "on a 64-bit system. If you are not, please write to Zarvex support with your joystick's make and "
          "model. If you are, you can override this message and force detection of a joystick by setting the "
          "environment variable JS_AXES_%d to the number of axes on this joystick, and JS_BTNS_%d to the "
          "number of buttons on this joystick. Sorry!\n",
          path.c_str(), d, d);
      close(fd);
      js_fds[d] = js_fd_closed;
      js_axes[d] = 0;
      js_buttons[d] = 0;
      num_devs = d + 1;  // keeps its place in the numbering of later slots
      continue;
    }
    js_fds[d] = fd;
    unsigned char count = 0;
    // A failed query leaves the count alone, which is how the numbers from the environment
    // survive.
    if (ioctl(fd, JSIOCGAXES, &count) == 0) set_low_byte(js_axes[d], count);
    count = 0;
    if (ioctl(fd, JSIOCGBUTTONS, &count) == 0) set_low_byte(js_buttons[d], count);
    // Without this a read with no event waiting would block the caller.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    num_devs = d + 1;
  }
  joys_check_axis();
}

// At most one of the two flags ends up set: toe brakes on any axis, or the PFC pedals, win over a
// plain yaw axis. Joystick axes count only when a joystick was found.
void joys_class::joys_check_axis()
{
  eq_ped_nobrk = 0;
  eq_ped_wibrk = eq_pfc_pedals;
  if (mnw.has_joystick)
    for (int use : joy_AXIS_use) {
      if (use == joy_use_yaw) eq_ped_nobrk = 1;
      if (use == joy_use_left_toe_brake || use == joy_use_right_toe_brake) eq_ped_wibrk = 1;
    }
  if (eq_ped_wibrk) eq_ped_nobrk = 0;
}

void joys_class::joys_center()
{
  // The order pitch, roll, yaw is the index k that joys_curve expects.
  joy_ctr[0] = joy_usage_value[joy_use_pitch];
  joy_ctr[1] = joy_usage_value[joy_use_roll];
  joy_ctr[2] = joy_usage_value[joy_use_yaw];
}

// Removes the centre offset and null zone, then applies a power curve. In the joystick window both
// removals are skipped, and without `keep` the value comes back untouched. With neither joystick
// nor PFC yoke only the curve applies.
float joys_class::joys_curve(float v, int k, int keep) const
{
  float x = v;
  if (wins.cur_win == joystick_win) {
    if (!keep) return v;
  } else if (mnw.has_joystick || eq_pfc_yoke) {
    const float d = v - joy_ctr[k];
    const float z = joy_null;
    // Rescales what lies outside the null zone so that output starts from 0 at its edge: with a
    // zone of 0.1, 0.55 gives 0.5 and 1.0 gives 1.0. The clamp is needed because an offset centre
    // can push d past 1, and a zone of exactly 1 would divide by zero.
    if (d < -z)
      x = z == 1.0f ? -0.5f : std::clamp((d + 1.0f) / (1.0f - z) - 1.0f, -1.0f, 0.0f);
    else if (d > z)
      x = z == 1.0f ? 0.5f : std::clamp(1.0f + (d - 1.0f) / (1.0f - z), 0.0f, 1.0f);
    else
      x = 0.0f;
  }
  // A setting of 0 gives exponent 1, a straight line; 0.5 gives 2, so half travel yields 0.25.
  // Full travel stays at 1.
  const double p = std::clamp(2.0 * joy_power_rat[k] + 1.0, 1.0, 3.0);
  if (x > 0.0f) return static_cast<float>(std::pow(static_cast<double>(x), p));
  // The sign is taken out first, because pow of a negative base with a fractional exponent is not
  // a number.
  if (x < 0.0f) return static_cast<float>(-std::pow(-static_cast<double>(x), p));
  return 0.0f;
}

// Records in `mnw` that the control on this axis is present; functions outside the seven groups,
// other than yaw, change nothing.
void check_axis(int axis)
{
  if (axis < 0 || axis >= joy_axes) return;
  const int use = joys.joy_AXIS_use[axis];
  if (mnw_record::axis_flags* g = group_of(use)) g->seen_moving = 1;
  if (use == joy_use_yaw) mnw.has_joy_yaw = 1;
}

void track_ir_init_once() {}
void track_ir_close() {}

namespace {
int track_ir_tried = 0;  // noted on the first call; nothing is ever found
}  // namespace

// Returns 0 and leaves the six outputs unwritten, so callers must not read them.
int track_ir_per_frame(double*, double*, double*, double*, double*, double*)
{
  track_ir_tried = 1;
  return 0;
}
