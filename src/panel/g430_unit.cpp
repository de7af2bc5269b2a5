// The 430-class unit: keys, range key and knobs (also through its
// commands), the COM and NAV radios, the direct-to entry and the frame
// order of its screen.
#include <algorithm>
#include <iterator>

#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/g430.h"
#include "panel/g430_draw.h"
#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/radio_heads.h"
#include "panel/radio_mechanics.h"
#include "panel/radio_tuning.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/xgps.h"

g430_unit_state g430_state[g430_units];

namespace {

constexpr float startup_sec = 5.0f;
constexpr float nav_selection_sec = 60.0f;
constexpr int max_zoom = 5;
constexpr int max_clutter = 2;
constexpr int id_cursor_max = 4;

// Flip-flop side flags in navi.standby_flip.
constexpr int flip_nav1 = 0, flip_com1 = 2;

// Picture frames of slot 0.
constexpr int frame_range = 18, frame_range_left = 19, frame_range_right = 20, frame_powered = 26;

// The CLR key's first row in the table below.
constexpr int first_clr_row = 7;

// x and y are the key's centre. g_but shows the next frame while the key is pressed, so the frames
// here go up in twos.
struct key_row {
  float x, y;
  int frame, key;
};
// CLR is listed twice on purpose: one press reaches press_key with row 7 and then with row 8. A
// row inserted before it means first_clr_row must change too.
constexpr key_row keys[] = {
    {-38, -33, 0, g430_key_cdi},      {-18, -33, 2, g430_key_obs}, {2, -33, 4, g430_key_msg},
    {22, -33, 6, g430_key_fpl},       {42, -33, 8, g430_key_proc}, {58, 13, 10, g430_key_direct},
    {73, 13, 12, g430_key_menu},      {58, 0, 14, g430_key_clr},   {58, 0, 14, g430_key_clr},
    {73, 0, 16, g430_key_ent},        {-54, 21, 21, g430_key_com_ff}, {-54, 0, 23, g430_key_nav_ff},
};

int side() { return navi.instrument_side == 1 ? 1 : 0; }

float now() { return xtim.total_running_time; }

void open_page(g430_unit_state& S, int chapter, int page)
{
  S.main_mode = chapter;
  S.page = page;
}

void press_key(int unit, int index, int key_id)
{
  g430_unit_state& S = g430_state[unit];
  switch (key_id) {
    case g430_key_cdi: {
      int& src = navi.hsi_selector[side()];
      // From either NAV source the HSI goes to this unit's GPS. From anything else, the other
      // unit's GPS included, it goes to the source numbered like the unit.
      src = (src == navi_nav1 || src == navi_nav2) ? navi_gps1 + unit : unit;
      break;
    }
    case g430_key_msg: open_page(S, g430_msg, 1); break;
    case g430_key_proc: open_page(S, g430_proc, 1); break;
    case g430_key_direct: g430_direct_reset(unit); break;
    case g430_key_clr:
      // Tested twice: on the map the first press thins it out, the second
      // (and any press elsewhere) shows the map.
      if (index == first_clr_row) {
        // The clutter level runs 2, 1, 0 and back to 2. This row has to come before the one that
        // opens the map, or a press on another page would also thin the map it has just opened.
        if (S.main_mode == g430_nav && S.page == 2) S.clutter = S.clutter == 0 ? max_clutter : S.clutter - 1;
      } else {
        open_page(S, g430_nav, 2);
      }
      break;
    case g430_key_ent: open_page(S, g430_nav, 1); break;
    case g430_key_com_ff:
      // Each unit owns a pair of frequencies, active then standby: unit 0 uses elements 0 and 1,
      // unit 1 uses 2 and 3.
      radio_flip(&flt[0].com_freq[2 * unit], &flt[0].com_freq[2 * unit + 1], &navi.standby_flip[flip_com1 + unit]);
      break;
    case g430_key_nav_ff:
      radio_flip(&navi.nav_freq[2 * unit], &navi.nav_freq[2 * unit + 1], &navi.standby_flip[flip_nav1 + unit]);
      break;
    default: break;
  }
}

// The range key: its picture frame, and the step change of this call.
int range_key(int unit, int key)
{
  g430_unit_state& S = g430_state[unit];
  int frame = frame_range;
  int step = 0;
  if (key == g430_key_zoom_out) {
    frame = frame_range_left;
    step = -1;
  }
  if (key == g430_key_zoom_in) {
    frame = frame_range_right;
    step = 1;
  }
  // The mouse is read in the panel pass alone. The held button chooses the picture, while the step
  // follows the moment it goes down, so holding it does not run through the ranges.
  if (key == 0) {
    const bool left = in_ins_box(48, 18, 64, 34), right = in_ins_box(68, 18, 84, 34);
    if (left || right) mnw.cursor_kind = ins_cursor_button;
    if (left && mnw.mouse_is_down != 0) frame = frame_range_left;
    if (right && mnw.mouse_is_down != 0) frame = frame_range_right;
    if (left && mnw.mouse_went_down != 0) step -= 1;
    if (right && mnw.mouse_went_down != 0) step += 1;
  }
  // The step stops at either end instead of wrapping. A higher step is a wider range: from 3 to 4
  // the map goes from 10 to 20 nm.
  S.g_zoom = std::clamp(S.g_zoom + step, 0, max_zoom);
  return frame;
}

// Commands and mouse give the same codes, 1 for a chapter and 2 for a page, with the sign as
// direction. An unrelated command gives 0, which right_knob_action treats as no turn.
int right_knob_value(int key)
{
  switch (key) {
    case g430_key_chapter_up: return 1;
    case g430_key_chapter_dn: return -1;
    case g430_key_page_up: return 2;
    case g430_key_page_dn: return -2;
    default: break;
  }
  if (key != 0) return 0;
  return radio_dual_knob(71, -29, {55, -45, 87, -13}, {63, -37, 79, -21});
}

void right_knob_action(int unit, int v)
{
  g430_unit_state& S = g430_state[unit];
  // In the direct-to chapter the knob edits the identifier, so it cannot turn away from it; a key
  // such as ENT or CLR leaves the chapter.
  if (S.main_mode == g430_direct) {
    g430_direct_knob(unit, v);
    return;
  }
  // Message and procedure lie below the knob's span, so a chapter turn either way from them lands
  // on the navigation chapter.
  if (v == 1 || v == -1) S.main_mode = std::clamp(S.main_mode + v, static_cast<int>(g430_nav), static_cast<int>(g430_nearest));
  if (v == 2 || v == -2) S.page += v / 2;
  const int last = S.main_mode == g430_nav || S.main_mode == g430_waypoint ? 6 : S.main_mode == g430_nearest ? 4 : 1;
  // Needed after a chapter change as well as a page turn: page 6 of the waypoint chapter becomes
  // page 4 of the nearest one.
  S.page = std::clamp(S.page, 1, last);
}

void toggle_selection(int unit)
{
  int& sel = navi.g430_nav_com_sel[unit];
  sel = sel == 0 ? 1 : 0;
  // The 60 seconds count from the push. Tuning in tune_and_show does not extend them.
  g430_state[unit].back_time = now() + nav_selection_sec;
}

void tune_and_show(int unit, int left)
{
  g430_unit_state& S = g430_state[unit];
  int& sel = navi.g430_nav_com_sel[unit];
  // Tested before the knob is applied, so a turn after the time has run out already tunes COM.
  if (now() > S.back_time) sel = 0;
  int* com = &flt[0].com_freq[2 * unit];
  int* nav = &navi.nav_freq[2 * unit];
  // The knob changes the standby frequency; the flip-flop keys bring it into use.
  if (left != 0 && sel == 0) com[1] = radio_com_step(com[1], left);
  if (left != 0 && sel == 1) nav[1] = radio_nav_step(nav[1], left);
  g_number(-47, 22, static_cast<float>(com[0]) * 0.01f, 5, 2, 7);
  // The standby that the knob tunes is drawn from another row of the digit sheet than the other
  // one.
  g_number(-47, 15, static_cast<float>(com[1]) * 0.01f, 5, 2, sel == 0 ? 5 : 3);
  g_number(-47, 1, static_cast<float>(nav[0]) * 0.01f, 5, 2, 7);
  g_number(-47, -6, static_cast<float>(nav[1]) * 0.01f, 5, 2, sel == 1 ? 5 : 3);
}

void draw_page(int unit, const g430_derived& d)
{
  const g430_unit_state& S = g430_state[unit];
  switch (S.main_mode) {
    case g430_msg: g_layer(5, 0); break;
    case g430_proc: g_layer(5, 1); break;
    case g430_direct: {
      g_layer(5, 2);
      const xfms_class& P = xfms[g430_followed_plan(unit)];
      const int e = g430_dest_entry(g430_followed_plan(unit));
      g_str(-20, 20, P.fms_id[e], 1);
      // The underscore moves 4 units for each character, in step with the identifier above: cursor
      // 2 stands at x = -12.
      g_str(4.0f * static_cast<float>(S.scroll_chr) - 20.0f, 18, "_", 1);
      char name[17] = {};
      // Copies 16 characters whatever the name's length; the zeroed 17th ends the text when the
      // name fills them all.
      std::copy_n(P.fms_name[e], 16, name);
      g_str(-20, 10, name, 1);
      break;
    }
    case g430_nav:
      if (S.page == 2) g430_draw_map(unit);
      else g430_draw_nav_page(unit, S.page, d);
      break;
    case g430_waypoint: g430_draw_waypoint_page(unit, S.page); break;
    case g430_nearest: g430_draw_nearest_page(S.page); break;
    default: break;
  }
}

}  // namespace

int g430_followed_plan(int unit)
{
  const int p = xgps[unit == 1 ? 1 : 0].fms_index;
  return p == 1 ? 1 : 0;
}

// Clamped because callers use the result directly as an index into the plan's arrays.
int g430_dest_entry(int plan) { return std::clamp(static_cast<int>(xfms[plan].dest_entry), 0, fms_entry_count - 1); }

// unit indexes the plans directly and must already be 0 or 1, as update_g430 makes sure. The
// cursor is left where it was.
void g430_direct_reset(int unit)
{
  g430_unit_state& S = g430_state[unit];
  S.main_mode = g430_direct;
  S.page = 1;
  xfms_class& P = xfms[unit];
  // Must come before the assignments below, which open entry 1 for an identifier of any kind.
  P.reset_plan();
  P.fms_type[1] = fms_kind_any;
  P.fms_found_type[1] = fms_kind_any;
  P.fms_ref[1] = 0;
  P.fms_lat[1] = P.fms_lon[1] = P.fms_ele[1] = 0.0f;
}

void g430_direct_knob(int unit, int value)
{
  g430_unit_state& S = g430_state[unit];
  if (value == 1 || value == -1) {
    S.scroll_chr = radio_wrap(S.scroll_chr + value, 0, id_cursor_max);
    return;
  }
  if (value != 2 && value != -2) return;
  const int d = value / 2;
  xfms_class& P = xfms[unit];
  // The order matters: entry 0 is set to the present position, the character in entry 1 is
  // changed, and the lookup then works on the new identifier.
  fms_present_position_entry(P, 0);
  fms_step_id_char(P, 1, std::clamp(S.scroll_chr, 0, id_cursor_max), d);
  fms_entry_lookup(P, 1, flt[0].lat_deg, flt[0].lon_deg);
}

// Serves a command (key not 0) and the panel pass (key 0). Both run the keys and the right knob,
// before the power test, so these act on an unpowered unit too. A command then returns without
// drawing the screen.
void update_g430(int unit, int key)
{
  if (flt.empty()) return;
  unit = unit == 1 ? 1 : 0;
  g430_unit_state& S = g430_state[unit];

  for (int k = 0; k < static_cast<int>(std::size(keys)); ++k)
    if (g_but(keys[k].x, keys[k].y, keys[k].frame, key, keys[k].key) != 0) press_key(unit, k, keys[k].key);
  const int range_frame = range_key(unit, key);
  const int right = right_knob_value(key);
  int left = 0;
  bool push = key == g430_key_nav_com_tog;
  if (key == 0) {
    // The push sits inside the inner knob; a press on it is the push only.
    push = radio_button({-73, -31, -69, -27});
    if (!push) left = radio_dual_knob(-71, -29, {-87, -45, -55, -13}, {-79, -37, -63, -21});
  }
  if (push) toggle_selection(unit);
  right_knob_action(unit, right);
  if (key != 0) return;

  plot_ins_overlay(66, 26, 0, static_cast<float>(range_frame), g430_key_frames, 1, 0, g430_slot_keys);
  inst.set_lit_col(1);
  if (inst.pwr_avio == 0) {
    // Renewed in each unpowered frame, so the start-up picture lasts 5 seconds from the return of
    // power. The initial -999 lets a unit that is powered from the start skip it.
    S.off_time = now();
    return;
  }
  plot_ins_overlay(-54, 34, 0, frame_powered, g430_key_frames, 1, 0, g430_slot_keys);
  if (now() < S.off_time + startup_sec) {
    plot_ins_overlay(1, 4, 0, 0, g430_screen_frames, 1, 0, g430_slot_screen);
    return;
  }
  const int sel = navi.g430_nav_com_sel[unit];
  plot_ins_overlay(1, 4, 0, sel == 0 ? 1.0f : sel == 1 ? 2.0f : 0.0f, g430_screen_frames, 1, 0, g430_slot_screen);
  const float W = inst.slot_w[g430_slot_screen], H = inst.slot_h[g430_slot_screen];
  if (W > 0.0f && H > 0.0f) {
    // The source label shows GPS just when this side's HSI follows this unit's own receiver. Both
    // labels are 22 pixels wide.
    const bool gps = navi.hsi_selector[side()] == navi_gps1 + unit;
    const float x1 = gps ? 539.0f : 515.0f, x2 = gps ? 561.0f : 537.0f;
    ins_quad(g430_slot_screen, 1.0f, -46, -27, x1 / W, 22.0f / H, -24, -19, x2 / W, 30.0f / H, 1);
  }
  // The radios are drawn after the screen background so that they lie over it. A turn of the left
  // knob is lost if the unit returned earlier for lack of power or during start-up.
  tune_and_show(unit, left);
  const g430_derived d = g430_derive(unit);
  draw_page(unit, d);
}
