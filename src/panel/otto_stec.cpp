// The S-Tec 55 style autopilot head: six mode buttons that press the
// autopilot's own commands, the annunciator window showing the modes the
// autopilot reports, and the vertical-speed knob with its readout.
#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/ins_vert_stack.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "shell/shell_globals.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"

namespace {

constexpr int lat_hdg = 1, lat_nav = 2;
constexpr int vert_vs = 4, vert_alt = 6, vert_gs = 8;
constexpr float vs_limit = 9900.0f;
constexpr float button_w = 24.0f, button_y0 = -20.0f, button_y1 = 4.0f, button_cy = -8.0f;
constexpr int button_frames = 12;
constexpr float ann_x = 0.0f, ann_y = 10.0f, ann_rows = 16.0f;

struct stec_button {
  float left;
  const char* command;
};

// Left to right; neighbouring boxes overlap by 3 units, as on the real
// head, so a press in an overlap presses both.
constexpr stec_button buttons[6] = {
    {-78, "sim/autopilot/heading"},  {-57, "sim/autopilot/NAV"},           {-36, "sim/autopilot/approach"},
    {-15, "sim/autopilot/back_course"}, {6, "sim/autopilot/altitude_hold"}, {27, "sim/autopilot/vertical_speed"},
};

// An index of 0 or less is taken as no such command, and nothing is pressed.
void press(const char* name)
{
  const int32_t index = cmnd.get_cmnd_by_name(name);
  if (index > 0) cmnd.app_press_one(index);
}

}  // namespace

// Draws the head and handles its clicks in one pass. With the computer failed it returns at once,
// so nothing is drawn here and presses and knob turns are ignored.
void update_otto_stec()
{
  if (!flt.empty() && flt[0].broken(1, otto_fail_computer, 0) != 0) return;

  // Lit from arming onwards, not only once heading_mode has changed to NAV.
  const bool nav = otto.hnav_armed != 0 || otto.heading_mode == lat_nav;
  const bool approach = otto.approach_armed != 0;
  // Same order as buttons, since one index serves both; approach and back course light only
  // together with NAV.
  const bool lamps[6] = {otto.heading_mode == lat_hdg,         nav,
                         approach && nav,                      otto.backcourse_on != 0 && nav,
                         otto.altitude_mode == vert_alt,       otto.altitude_mode == vert_vs};

  for (int i = 0; i < 6; ++i) {
    const float x0 = buttons[i].left, x1 = x0 + button_w;
    bool on = lamps[i];
    if (in_ins_box(x0, button_y0, x1, button_y1)) {
      mnw.cursor_kind = ins_cursor_button;
      if (mnw.mouse_went_down != 0) {
        // The picture flips in the frame of the press; from the next frame it again follows what
        // otto reports.
        on = !on;
        press(buttons[i].command);
      }
    }
    // Each button has two neighbouring images, unlit then lit, so button 3 uses frames 6 and 7 of
    // the 12.
    plot_ins_overlay(0.5f * (x0 + x1), button_cy, 0.0f, static_cast<float>(2 * i + (on ? 1 : 0)), button_frames,
                     on ? 1 : 0, 0, 0);
  }

  // Rows 0 and 1 stay false here because they are the minus and plus signs, drawn with the knob
  // readout below.
  const bool rows[16] = {false, false, false, false, false, false, otto.altitude_mode == vert_vs,
                         otto.altitude_mode == vert_gs, otto.altitude_mode == vert_alt, false, false, false,
                         lamps[3], lamps[2], nav, otto.heading_mode == lat_hdg};
  for (int r = 15; r >= 0; --r)
    if (rows[r]) plot_ins_overlay_vert_stack(ann_x, ann_y, static_cast<float>(r), ann_rows, 0, 1);

  if (otto.altitude_mode != vert_vs) return;
  const float step = std_ins_knob_step(65.0f, -8.0f, 15.0f, 100.0f, 500.0f, 10, 11);
  float vs = otto.vertical_velocity + step;
  // A NaN would pass through std::clamp, so it is reset first.
  if (!std::isfinite(vs)) vs = 0.0f;
  otto.vertical_velocity = std::clamp(vs, -vs_limit, vs_limit);
  if (otto.vertical_velocity < 0.0f) plot_ins_overlay_vert_stack(ann_x, ann_y, 0.0f, ann_rows, 0, 1);
  if (otto.vertical_velocity > 0.0f) plot_ins_overlay_vert_stack(ann_x, ann_y, 1.0f, ann_rows, 0, 1);
  // The sign is already lit in the window, so only the size is shown, in hundreds: -1,500 reads
  // 15, and the 9,900 limit just fits two digits.
  NUM_plot_number(36.0f, 11.0f, std::fabs(otto.vertical_velocity) / 100.0f, 2, 0, 0, 2.0f, 1, 0.0f);
}
