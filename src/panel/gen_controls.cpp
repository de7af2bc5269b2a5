/*
 * Runs the instruments the user operates with the mouse, turning clicks and holds into new values
 * or commands. gen_control_kind picks a handler by the record's type; a changed value leaves
 * through gen_ins_store, while the trigger drives a command instead. Press state that must outlast
 * a frame sits in gen_state of the instrument's ins_temp slot. A knob handler first chooses a
 * cursor in mnw.cursor_kind, and set_custum_cursor must follow, because it reads the turning
 * direction from that choice.
 */
#include "panel/gen_controls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cmnd/cmnd.h"
#include "panel/gen_ins_update.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/key_frames.h"
#include "panel/panel_utils.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

enum rotary_kind { rot_rotary, rot_left_right, rot_up_down, rot_push, rot_momentary, rot_no_click, rot_rheostat, rot_radio };
enum radio_kind { radio_com, radio_nav, radio_adf, radio_xpdr, radio_adf3 };

// In each pair the right or up shape is one above its partner. set_custum_cursor tests the same
// numbers written out, so both places must change together.
constexpr int cursor_left = 16, cursor_right = 17, cursor_down = 13, cursor_up = 14;
constexpr int cursor_small_l = 4, cursor_small_r = 5, cursor_medium_l = 7, cursor_medium_r = 8;
constexpr int cursor_big_l = 10, cursor_big_r = 11;
constexpr int handle_detent = 6;

struct output_range {
  bool known;
  float lo, hi;
};

output_range range_of(const veh_panl_class& r)
{
  if (r.kf_count < 1) return {false, 0, 0};
  // The count is capped before it becomes an index. Outputs may fall as well as rise, so the ends
  // are sorted for std::clamp: first 10 and last 0 give lo 0, hi 10.
  const int last = std::min(r.kf_count, panl_key_frames) - 1;
  return {true, std::min(r.kf_output[0], r.kf_output[last]), std::max(r.kf_output[0], r.kf_output[last])};
}

// Cuts toward zero, not down: 2.7 becomes 2 and -1.5 becomes -1.
float whole(float v) { return std::trunc(v); }

int& press_state(int index) { return inst.ins_temp[static_cast<std::size_t>(index)].gen_state; }

// The standard click box, hover-tested; sets the button cursor on hover
// when asked to.
bool hover_box(const veh_panl_class& r, bool button_cursor)
{
  const float cx = static_cast<float>(r.click_dx), cy = static_cast<float>(r.click_dy);
  // click_rad_dy adds height only: click_rad 10 with click_rad_dy 5 gives a box 20 wide and 30
  // high.
  const float h = r.click_rad + r.click_rad_dy;
  const bool in = in_ins_box(cx - r.click_rad, cy - h, cx + r.click_rad, cy + h);
  if (in && button_cursor) mnw.cursor_kind = ins_cursor_button;
  return in;
}

bool hover_square(float cx, float cy, float half)
{
  return in_ins_box(cx - half, cy - half, cx + half, cy + half);
}

// +1 on the upper-right half of the knob at (cx, cy), -1 on the lower-left,
// 0 on the diagonal.
int knob_half(float cx, float cy)
{
  // The knob centre is scaled and moved to the window origin to match the mouse. A mouse 3 left of
  // and 5 above the centre gives the sum 2, so +1.
  const float s = inst.ins_size;
  const float dx = mnw.mouse_x - (wins.org_x + s * cx), dy = mnw.mouse_y - (wins.org_y + s * cy);
  return dx + dy > 0.0f ? 1 : (dx + dy < 0.0f ? -1 : 0);
}

int knob_cursor(float rad, int dir)
{
  if (rad < 10.0f) return dir > 0 ? cursor_small_r : cursor_small_l;
  if (rad < 15.0f) return dir > 0 ? cursor_medium_r : cursor_medium_l;
  return dir > 0 ? cursor_big_r : cursor_big_l;
}

// The saved mouse flags and cursor of a knob, and its dead centre that
// neither turns it nor changes the cursor.
class knob_mouse {
 public:
  knob_mouse(const veh_panl_class& r, int interactive)
      : went_down(mnw.mouse_went_down), is_down(mnw.mouse_is_down), held(mnw.mouse_held_quarter),
        cursor(mnw.cursor_kind)
  {
    if (interactive == 0 || r.offset <= 0.0f) return;
    dead = hover_square(static_cast<float>(r.click_dx), static_cast<float>(r.click_dy), r.offset);
    // With these flags at zero, the hover code that runs while the guard lives sees no click or
    // hold. The destructor gives the real flags back to whatever comes next.
    if (dead) mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
  }
  ~knob_mouse()
  {
    mnw.mouse_went_down = went_down;
    mnw.mouse_is_down = is_down;
    mnw.mouse_held_quarter = held;
    if (dead) mnw.cursor_kind = cursor;
  }
  // A copy would write the saved flags back a second time.
  knob_mouse(const knob_mouse&) = delete;
  knob_mouse& operator=(const knob_mouse&) = delete;

 private:
  int went_down, is_down, held, cursor;
  bool dead = false;
};

// The step of a turning knob in this frame: step1 on the click, step2 per
// second once held past the quarter second (or from the frame after the
// click when no wait), signed by the half.
float knob_step(float step1, float step2, int dir, bool wait)
{
  float s = 0.0f;
  // The click is tested first, so its frame gives step1 alone. While held, a step2 of 20 per
  // second and a frame of 0.05 s give 1 per frame.
  if (mnw.mouse_went_down != 0)
    s = step1;
  else if (mnw.mouse_is_down != 0 && (!wait || mnw.mouse_held_quarter != 0))
    s = step2 * xtim.frame_period;
  return s * static_cast<float>(dir);
}

void gen_trigger(int index, veh_panl_class& r, int lit, int interactive)
{
  // Moving off the box with the button still down counts as a release.
  const bool pressed = hover_box(r, true) && mnw.mouse_is_down != 0;
  const int cmd = inst.ins_temp[static_cast<std::size_t>(index)].cmnd_id;
  if (interactive != 0) {
    // Comparing last frame's press with this one gives one begin_cmnd and one end_cmnd per press,
    // with continue_cmnd in each pressed frame, the first included.
    int& was = press_state(index);
    if (was == 0 && pressed) {
      cmnd.begin_cmnd(cmd);
      cmnd.continue_cmnd(cmd);
    } else if (was != 0 && pressed) {
      cmnd.continue_cmnd(cmd);
    } else if (was != 0 && !pressed) {
      cmnd.end_cmnd(cmd);
    }
    was = pressed ? 1 : 0;
  }
  if (inst.tex_draw[0] != 0) {
    // The picture follows the command's held count, not this mouse press. The id is range-checked
    // before it indexes the counts.
    const bool held = cmd >= 0 && static_cast<std::size_t>(cmd) < cmnd.held_count.size() &&
                      cmnd.held_count[static_cast<std::size_t>(cmd)] >= 1;
    plot_ins_overlay(0.0f, 0.0f, 0.0f, held ? 1.0f : 0.0f, 2.0f, lit, 0, 0);
  }
  if (r.custom_cursor != 0) set_custum_cursor(&r);
}

// Steps a rotary of the stepping kinds by dir within whole(lo)..whole(hi).
float step_whole(float v, int dir, const output_range& o)
{
  // The cut comes after the step, so 3.7 turned by -1 gives 2.
  const float n = whole(v + static_cast<float>(dir));
  return o.known ? std::clamp(n, whole(o.lo), whole(o.hi)) : n;
}

float rotary_value(int index, veh_panl_class& r, float v)
{
  const output_range o = range_of(r);
  const float cx = static_cast<float>(r.click_dx), cy = static_cast<float>(r.click_dy);
  // Hovering sets the cursor, but only the frame of the click steps the value, so holding does not
  // repeat.
  const auto stepper = [&](int dir, int cursor) {
    if (dir == 0) return v;
    mnw.cursor_kind = cursor;
    return mnw.mouse_went_down != 0 ? step_whole(v, dir, o) : v;
  };
  const float s = inst.ins_size;
  switch (r.rotary_type) {
    case rot_rotary: {
      if (!hover_box(r, false)) return v;
      const int dir = knob_half(cx, cy);
      return stepper(dir, knob_cursor(r.click_rad, dir));
    }
    case rot_left_right: {
      if (!hover_box(r, false)) return v;
      const float dx = mnw.mouse_x - (wins.org_x + s * cx);
      const int dir = dx < 0.0f ? -1 : (dx > 0.0f ? 1 : 0);
      return stepper(dir, dir < 0 ? cursor_left : cursor_right);
    }
    case rot_up_down: {
      if (!hover_box(r, false)) return v;
      const float dy = mnw.mouse_y - (wins.org_y + s * cy);
      const int dir = dy < 0.0f ? -1 : (dy > 0.0f ? 1 : 0);
      return stepper(dir, dir < 0 ? cursor_down : cursor_up);
    }
    case rot_push: {
      if (!hover_box(r, true) || mnw.mouse_went_down == 0) return v;
      float n = whole(v + 1.0f);
      if (o.known) {
        // Past the last position it starts again at the first: lo 0 and hi 3 make 4 positions, and
        // 3 + 1 = 4 comes back as 0. The loops need a positive count to end.
        const float lo = whole(o.lo), hi = whole(o.hi), count = hi + 1.0f - lo;
        if (count > 0.0f) {
          while (n > hi) n -= count;
          while (n < lo) n += count;
        }
      }
      return n;
    }
    case rot_momentary:
    case rot_radio: {
      const int pressed = hover_box(r, true) && mnw.mouse_is_down != 0 ? 1 : 0;
      int& state = press_state(index);
      // Acts only when the press changes; during a hold v passes through untouched.
      if (pressed == state) return v;
      state = pressed;
      // On release the momentary kind falls back to 0 and the radio kind keeps its value. A press
      // gives digits - 1 for both.
      if (r.rotary_type == rot_momentary) v = 0.0f;
      return pressed != 0 ? static_cast<float>(r.digits - 1) : v;
    }
    case rot_rheostat: {
      float step = 0.0f;
      if (hover_box(r, false)) {
        const int dir = knob_half(cx, cy);
        if (dir != 0) mnw.cursor_kind = knob_cursor(r.click_rad, dir);
        step = knob_step(r.rhe_step1, r.rhe_step2, dir, true);
      }
      if (step != 0.0f) v = o.known ? std::clamp(v + step, o.lo, o.hi) : v + step;
      // Without a grid there is nothing to snap to.
      if (r.rhe_step1 != 0.0f) v = std::round(v / r.rhe_step1) * r.rhe_step1;
      return v;
    }
    default:
      return v;
  }
}

void gen_rotary(int index, veh_panl_class& r, float v_in, int lit, int interactive)
{
  float v = v_in;
  {
    // The guard ends with this block, so the mouse flags are restored before the custom cursor is
    // chosen below.
    const knob_mouse guard(r, interactive);
    if (interactive != 0) v = rotary_value(index, r, v_in);
  }
  if (v >= 0.0f && r.digits != 0 && inst.tex_draw[0] != 0) {
    // The value picks the picture in turn: with 4 digits, 5 shows frame 1. The test above keeps
    // out zero digits, for which fmod gives NaN, and uses the new v, so a click shows at once.
    const float frame = std::fmod(whole(v), static_cast<float>(r.digits));
    plot_ins_overlay(0.0f, 0.0f, 0.0f, frame, static_cast<float>(r.digits), lit, 0, 0);
  }
  if (interactive == 0) return;
  if (v != v_in && r.rotary_type != rot_no_click) gen_ins_store(index, v);
  if (r.custom_cursor != 0) set_custum_cursor(&r);
}

void gen_rheostat(int index, veh_panl_class& r, float v, int lit, int interactive, bool one_way)
{
  // Drawn from the incoming v before the mouse is read, so a turn in this frame is not in this
  // picture.
  if (inst.tex_draw[0] != 0) plot_ins_overlay(0.0f, 0.0f, v, 0.0f, 1.0f, lit, 1, 0);
  if (interactive == 0) return;
  const knob_mouse guard(r, interactive);
  float step = 0.0f;
  if (one_way) {
    int& state = press_state(index);
    const bool on = hover_box(r, true);
    // The state marks a press that began on this box. Release or leaving clears it, so a button
    // already held when the mouse slides in does not step.
    if (!on || mnw.mouse_is_down == 0) state = 0;
    if (on && mnw.mouse_went_down != 0) {
      step = r.rhe_step1;
      state = 1;
    } else if (on && state != 0) {
      step = r.rhe_step2 * xtim.frame_period;
    }
  } else if (hover_box(r, false)) {
    const int dir = knob_half(static_cast<float>(r.click_dx), static_cast<float>(r.click_dy));
    if (dir != 0) mnw.cursor_kind = knob_cursor(r.click_rad, dir);
    step = knob_step(r.rhe_step1, r.rhe_step2, dir, true);
  }
  const output_range o = range_of(r);
  float n = v + step;
  // wrap_rheo chooses between stopping at the ends and running round. For 0 to 360, 365 wraps to
  // 5, while exactly 360 stays because the test is strict.
  if (o.known && r.wrap_rheo == 0) {
    n = std::clamp(n, o.lo, o.hi);
  } else if (o.known && o.hi > o.lo) {
    // An empty range has nothing to wrap by; the value then runs free.
    const float span = o.hi - o.lo;
    while (n > o.hi) n -= span;
    while (n < o.lo) n += span;
  }
  // Testing the step rather than n keeps an idle knob from writing back a value that was merely
  // clamped or wrapped.
  if (step != 0.0f) gen_ins_store(index, n);
  if (r.custom_cursor != 0) set_custum_cursor(&r);
}

void gen_handle(int index, veh_panl_class& r, float v)
{
  // Unlike range_of, the ends keep their order here, and both are 0 without key frames.
  const float first = r.kf_count > 0 ? r.kf_output[0] : 0.0f;
  const float last = r.kf_count > 0 ? r.kf_output[std::min(r.kf_count, panl_key_frames) - 1] : 0.0f;
  // plot_eng_slider gets v by address, so the old value is kept to detect a change.
  const float v_in = v;
  plot_eng_slider(0.0f, last, first, last, first, r.click_rad, 0, &v, 0, 1.0f, r.has_detents != 0 ? handle_detent : 0);
  if (v != v_in || std::isnan(v)) gen_ins_store(index, v);
}

int digit(int f, int place) { return (f / place) % 10; }

void gen_radiofreq(int index, veh_panl_class& r, float v, int interactive)
{
  if (interactive == 0) return;
  const float cx = static_cast<float>(r.click_dx), cy = static_cast<float>(r.click_dy);
  // Reports a turn only in the frame of the click. A later call overwrites an earlier cursor, so
  // the calls below go from the largest square to the smallest.
  const auto knob = [&](float half, int cur_r, int cur_l) {
    if (!hover_square(cx, cy, half)) return 0;
    const int dir = knob_half(cx, cy);
    if (dir == 0) return 0;
    mnw.cursor_kind = dir > 0 ? cur_r : cur_l;
    return mnw.mouse_went_down != 0 ? dir : 0;
  };
  const int f = static_cast<int>(whole(v));
  int n = f, dir = 0;
  switch (r.radio_type) {
    case radio_com:
    case radio_nav: {
      const int outer = knob(16.0f, cursor_big_r, cursor_big_l);
      const int inner = knob(8.0f, cursor_small_r, cursor_small_l);
      // The squares share a centre, so a click on the inner knob also registers on the outer one;
      // the inner must win.
      dir = inner != 0 ? inner : outer;
      n = gen_radiofreq_tune(r.radio_type, r.digits, f, inner != 0 ? 1 : 0, dir);
      break;
    }
    case radio_adf:
    case radio_xpdr: {
      const int d = knob(r.click_rad, knob_cursor(r.click_rad, 1), knob_cursor(r.click_rad, -1));
      dir = d;
      n = gen_radiofreq_tune(r.radio_type, r.digits, f, 0, d);
      break;
    }
    case radio_adf3: {
      const int d0 = knob(16.0f, cursor_big_r, cursor_big_l);
      const int d1 = knob(10.0f, cursor_medium_r, cursor_medium_l);
      const int d2 = knob(4.0f, cursor_small_r, cursor_small_l);
      const int k = d2 != 0 ? 2 : (d1 != 0 ? 1 : 0);
      dir = d2 != 0 ? d2 : (d1 != 0 ? d1 : d0);
      if (dir == 0) return;
      n = gen_radiofreq_tune(r.radio_type, r.digits, f, k, dir);
      break;
    }
    default:
      return;
  }
  // Tuning can snap the frequency even when dir is 0, so this test keeps an idle frame from
  // storing.
  if (dir != 0) gen_ins_store(index, static_cast<float>(n));
}

int wrap(int v, int lo, int hi)
{
  // Both ends count: 118 to 136 has 19 values, so 137 becomes 118 and 117 becomes 136. hi must not
  // be below lo.
  const int count = hi + 1 - lo;
  while (v > hi) v -= count;
  while (v < lo) v += count;
  return v;
}

}  // namespace

int gen_radiofreq_tune(int radio_type, int digits, int f, int knob, int dir)
{
  switch (radio_type) {
    case radio_com:
    case radio_nav: {
      const bool com = radio_type == radio_com;
      // 12190 splits into 121 and 90. The two parts wrap apart, so hundredths passing 99 do not
      // carry.
      int M = f / 100, h = f % 100;
      if (knob == 0 && dir != 0) M = com ? wrap(M + dir, 118, 136) : wrap(M + dir, 108, 117);
      if (knob == 1 && dir != 0) h = wrap(h + dir * (com ? 2 : 5), 0, 99);
      if (com) {
        // Indexed by the last digit, this moves h onto an ending of 0, 2, 5 or 7. Going up from 0,
        // the steps of 2 give 2, then 4 moved to 5, then 7, then 9 moved to 10.
        static constexpr int channel_end[10] = {0, -1, 0, -1, 1, 0, -1, 0, -1, 1};
        h = wrap(h + channel_end[h % 10], 0, 99);
      } else {
        // 98 rounds to 100, which wraps to 0.
        h = wrap(static_cast<int>(std::round(h / 5.0)) * 5, 0, 99);
      }
      return M * 100 + h;
    }
    case radio_adf:
    case radio_adf3: {
      int d[3] = {digit(f, 100), digit(f, 10), digit(f, 1)};
      // The place counts from the left. Digits turn without a carry: 390 with which 1 and dir +1
      // gives 300.
      const int which = radio_type == radio_adf ? digits - 1 : knob;
      if (which >= 0 && which < 3) d[which] = wrap(d[which] + dir, 0, 9);
      return d[0] * 100 + d[1] * 10 + d[2];
    }
    case radio_xpdr: {
      int d[4] = {(f / 1000) % 10, digit(f, 100), digit(f, 10), digit(f, 1)};
      const int which = digits - 1;
      // These digits run from 0 to 7: 1273 with digits 3 and dir +1 gives 1203.
      if (which >= 0 && which < 4) d[which] = wrap(d[which] + dir, 0, 7);
      return d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
    }
    default:
      return f;
  }
}

void set_custum_cursor(veh_panl_class* rec)
{
  if (rec == nullptr || !hover_box(*rec, false)) return;
  if (rec->offset > 0.0f) {
    const float h = rec->offset + rec->click_rad_dy;
    const float cx = static_cast<float>(rec->click_dx), cy = static_cast<float>(rec->click_dy);
    if (in_ins_box(cx - rec->offset, cy - h, cx + rec->offset, cy + h)) return;
  }
  const int c = rec->custom_cursor;
  static constexpr int two_way[] = {1, 4, 7, 10, 13};  // ROT_SMALL, ROT_MEDIUM, ROT_BIG, UP_DOWN, LEFT_RIGHT
  if (std::find(std::begin(two_way), std::end(two_way), c) != std::end(two_way)) {
    const int now = mnw.cursor_kind;
    // From here the shapes lie in a row: neutral, left or down, right or up. If the handler chose
    // 5 and c is 7, base is 9 and the result 11.
    const int base = c + 2;  // the neutral shape
    if (now == 5 || now == 8 || now == 11 || now == 14 || now == 17)
      mnw.cursor_kind = base + 2;
    else if (now == 4 || now == 7 || now == 10 || now == 13 || now == 16)
      mnw.cursor_kind = base + 1;
    else
      mnw.cursor_kind = base;
    return;
  }
  // The two-way codes have returned by now, so these shapes are fixed. A code outside 1 to 17
  // leaves the cursor alone.
  if (c >= 1 && c <= 15)
    mnw.cursor_kind = c + 2;
  else if (c == 16)
    mnw.cursor_kind = ins_cursor_hand;
  else if (c == 17)
    mnw.cursor_kind = ins_cursor_button;
}

// v comes by value, so the caller does not see a change here. The trigger takes no v, since it
// shows the command's state.
bool gen_control_kind(int index, veh_panl_class& r, float v, int lit, int interactive)
{
  switch (r.ins_type) {
    case inst_gen_trigger:
      gen_trigger(index, r, lit, interactive);
      return true;
    case inst_gen_rotary:
      gen_rotary(index, r, v, lit, interactive);
      return true;
    case inst_gen_rheostat:
      gen_rheostat(index, r, v, lit, interactive, false);
      return true;
    case inst_gen_rheostat_oneway:
      gen_rheostat(index, r, v, lit, interactive, true);
      return true;
    case inst_gen_handle:
      gen_handle(index, r, v);
      return true;
    case inst_gen_radiofreq:
      gen_radiofreq(index, r, v, interactive);
      return true;
    default:
      return false;
  }
}
