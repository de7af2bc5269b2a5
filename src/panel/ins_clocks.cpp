// The digital clocks with their mode and timer buttons, the airliner's
// chronometer with its four buttons and sweep hand, and the digital DME
// readouts.
#include "panel/ins_clocks.h"

#include <cmath>
#include <string>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/number_text.h"

namespace {

constexpr int clock_modes = 4;
constexpr float button_half = 8.0f;
constexpr float chrono_half = 12.0f;
constexpr int fail_dme = 62;

struct clock_layout {
  int type;
  // x1 and x2 are the centres of the mode and timer buttons, both at height yb.
  float x1, x2, yb, digits_y;
};

constexpr clock_layout layouts[] = {
    {inst_ins_timer_GA, -16.0f, 16.0f, -15.0f, 6.0f},
    {inst_ins_timer_BC, -13.0f, 13.0f, -11.0f, 6.0f},
    {inst_ins_chrono_GA, -15.0f, 15.0f, -22.0f, 9.0f},
    {inst_ins_chrono_BC, -12.0f, 12.0f, -22.0f, 5.0f},
};

const clock_layout* layout_of(int type)
{
  for (const clock_layout& l : layouts)
    if (l.type == type) return &l;
  return nullptr;
}

void hours_minutes(float sec, int& a, int& b)
{
  // Both parts are cut, not rounded: 45296 s gives 12 hours, then 754 whole minutes less 720,
  // which is 34.
  a = static_cast<int>(sec / 3600.0f);
  b = static_cast<int>(sec / 60.0f) - 60 * a;
}

// Hours and minutes or minutes and seconds as the clock digits show them.
void plot_pair(float y, int a, int b, int lit)
{
  NUM_plot_number(-14.0f, y, static_cast<float>(a), 2, 0, 0, 2.0f, lit, 0.0f);
  NUM_plot_string(-2.0f, y, ":", 2.0f, lit);
  NUM_plot_number(3.0f, y, static_cast<float>(b), 2, 0, 0, 2.0f, lit, 0.0f);
}

void press(const char* name) { CMND_press_once(CMND_builtin_index(name)); }

}  // namespace

int clock_next_mode(int type, int mode)
{
  // Adding clock_modes before the second remainder brings a negative mode into range as well: -3
  // steps to -2 and becomes 2.
  const int next = ((mode + 1) % clock_modes + clock_modes) % clock_modes;
  // Only inst_ins_chrono_BC stops at GMT; the other clocks pass on to local time.
  return next == clock_mode_gmt && type != inst_ins_chrono_BC ? clock_mode_local : next;
}

void clock_values(int mode, int& a, int& b)
{
  switch (mode) {
    case clock_mode_gmt: hours_minutes(xtim.zulu_time_sec, a, b); break;
    case clock_mode_local: hours_minutes(xtim.local_time_sec, a, b); break;
    case clock_mode_date: {
      int month = 0, day = 0;
      xtim.current_month_day(month, day);
      // The month arrives counted from zero, so 0 is shown as 1.
      a = month + 1;
      b = day;
      break;
    }
    default: {
      // Every mode without a case of its own ends up here as the timer: 125 s gives 2 and 5.
      const int s = static_cast<int>(xtim.timer_elapsed_time_sec);
      a = s / 60;
      b = s % 60;
      break;
    }
  }
}

void clock_timer_press()
{
  // Successive presses start, stop and then zero the timer. A stopped timer cannot resume, because
  // the next press clears it first.
  if (xtim.timer_is_running != 0)
    xtim.timer_is_running = 0;
  else if (xtim.timer_elapsed_time_sec != 0.0f)
    xtim.timer_elapsed_time_sec = 0.0f;
  else
    xtim.timer_is_running = 1;
}

void update_timer()
{
  const int type = inst.ins_type;
  const clock_layout* l = layout_of(type);
  if (l == nullptr) return;
  // The held state only chooses the pressed picture. The actions below test for a button that went
  // down this frame, so a long press changes the mode once.
  const bool held1 = but_bool(l->x1, l->yb, button_half, 1) != 0;
  const bool held2 = but_bool(l->x2, l->yb, button_half, 1) != 0;
  plot_ins_overlay(l->x1, l->yb, 0.0f, held1 ? 1.0f : 0.0f, 4.0f, 0, 0, 0);
  plot_ins_overlay(l->x2, l->yb, 0.0f, held2 ? 3.0f : 2.0f, 4.0f, 0, 0, 0);
  if (but_bool(l->x1, l->yb, button_half, 0) != 0) indi.timer_mode = clock_next_mode(type, indi.timer_mode);
  if (but_bool(l->x2, l->yb, button_half, 0) != 0) {
    // The press acts at once even if another mode was showing, and brings the timer into view
    // along with it.
    indi.timer_mode = clock_mode_timer;
    clock_timer_press();
  }
  // The buttons are drawn and handled above this line, so they work without power; only the digits
  // and the mode marker need it.
  if (inst.pwr_ins == 0) return;
  // The stored mode may lie outside the range, so it is wrapped before it chooses a frame.
  const int mode = ((indi.timer_mode % clock_modes) + clock_modes) % clock_modes;
  // This strip has three pictures and none for mode 0, hence the shift by one; the other
  // chronometer has four and uses the mode directly.
  if (type == inst_ins_chrono_GA && mode > 0)
    plot_ins_overlay(0.0f, 2.0f, 0.0f, static_cast<float>(mode - 1), 3.0f, 0, 0, 2);
  if (type == inst_ins_chrono_BC) plot_ins_overlay(0.0f, -5.0f, 0.0f, static_cast<float>(mode), 4.0f, 0, 0, 2);
  int a = 0, b = 0;
  clock_values(mode, a, b);
  plot_pair(l->digits_y, a, b, type == inst_ins_timer_BC ? 1 : 0);
}

void update_HM_chrono()
{
  struct button {
    float x, y;
  };
  constexpr button reset{-37.0f, 34.0f}, date{37.0f, 34.0f}, start{-34.0f, -40.0f}, gmt{34.0f, -40.0f};
  const bool reset_held = but_bool(reset.x, reset.y, chrono_half, 1) != 0;
  const bool date_held = but_bool(date.x, date.y, chrono_half, 1) != 0;
  // Reset and date are sent on every frame while held, whereas start and GMT below are sent once
  // per press.
  if (reset_held) press("sim/instruments/timer_reset");
  if (date_held) press("sim/instruments/timer_show_date");
  if (but_bool(start.x, start.y, chrono_half, 0) != 0) press("sim/instruments/timer_start_stop");
  if (but_bool(gmt.x, gmt.y, chrono_half, 0) != 0) press("sim/instruments/timer_is_GMT");
  plot_ins_overlay(reset.x, reset.y, 0.0f, reset_held ? 5.0f : 4.0f, 8.0f, 0, 0, 0);
  plot_ins_overlay(date.x, date.y, 0.0f, date_held ? 7.0f : 6.0f, 8.0f, 0, 0, 0);
  // The start and GMT buttons show the clock's state instead of the mouse: they look pressed while
  // the timer runs or GMT is chosen.
  plot_ins_overlay(start.x, start.y, 0.0f, xtim.timer_is_running != 0 ? 1.0f : 0.0f, 8.0f, 0, 0, 0);
  plot_ins_overlay(gmt.x, gmt.y, 0.0f, xtim.timer_is_GMT != 0 ? 3.0f : 2.0f, 8.0f, 0, 0, 0);

  if (inst.pwr_ins != 0) {
    int a = 0, b = 0;
    // The date replaces the time of day until the running time reaches this limit, then the chosen
    // time returns by itself.
    if (xtim.date_shown_until > xtim.total_running_time)
      clock_values(clock_mode_date, a, b);
    else
      clock_values(xtim.timer_is_GMT != 0 ? clock_mode_gmt : clock_mode_local, a, b);
    NUM_plot_number(-12.0f, 15.0f, static_cast<float>(a), 2, 0, 0, 2.0f, 1, 0.0f);
    NUM_plot_string(-2.0f, 15.0f, ":", 2.0f, 1);
    NUM_plot_number(2.0f, 15.0f, static_cast<float>(b), 2, 0, 0, 2.0f, 1, 0.0f);
    // The lower pair shows the timer whatever the upper one shows, reusing the same two variables.
    clock_values(clock_mode_timer, a, b);
    NUM_plot_number(-12.0f, -18.0f, static_cast<float>(a), 2, 0, 0, 2.0f, 1, 0.0f);
    NUM_plot_string(-2.0f, -18.0f, ":", 2.0f, 1);
    NUM_plot_number(2.0f, -18.0f, static_cast<float>(b), 2, 0, 0, 2.0f, 1, 0.0f);
  }
  // Cutting to whole seconds makes the hand tick instead of glide. At 75.9 s it uses 75 and gives
  // 450 degrees, a full turn and a quarter. It is drawn without power too.
  const float sweep = static_cast<float>(static_cast<int>(xtim.timer_elapsed_time_sec)) / 60.0f * 360.0f;
  plot_ins_overlay(0.0f, 0.0f, sweep, 0.0f, 3.0f, 0, 1, 1);
}

void update_dme_dig_disp()
{
  const int type = inst.ins_type;
  if (type < inst_ins_DME1_dig || type > inst_ins_DME2_disp) return;
  const bool digital = type == inst_ins_DME1_dig || type == inst_ins_DME2_dig;
  // The failure blanks the digital readouts only; the drum versions go on showing their value.
  if (digital && !flt.empty() && flt[0].fail.broken(fail_dme)) return;
  const int rx = type == inst_ins_DME1_dig || type == inst_ins_DME1_disp ? 0 : 1;
  const float nm = navi.nav1_dme_dist_m[rx];
  // A distance that is infinite or not a number counts as no signal, so it never reaches the
  // formatting or the drum.
  const bool has = navi.has_dme[rx] != 0 && std::isfinite(nm);
  if (digital) {
    // The dashes remain when there is no distance, while the drum version falls back to zero.
    std::string text = "---.-";
    if (has) flt_to_str(nm, text, 4, 1, sf_plain);
    NUM_plot_string(-12.0f, 1.0f, text.c_str(), 4.0f, 1);
  } else {
    // The drum counts tenths, so 12.3 is passed as 123.
    plot_solid_0_10_vert(1.0f, 1.0f, has ? nm * 10.0f : 0.0f, 4, 0, 1, 0);
  }
}
