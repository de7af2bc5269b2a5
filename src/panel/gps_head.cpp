// The simple GPS receiver head: four mode buttons choose the kind of
// destination, the knob spells its identifier and every step looks it up,
// and the screen shows what the GPS receiver makes of it.
#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/radio_heads.h"
#include "panel/radio_tuning.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "systems/xgps.h"

namespace {

constexpr int fail_gps1 = 60, fail_gps2 = 61;
constexpr int kind_ndb = 2, kind_vor = 3, kind_fix = 11;
constexpr int key_ndb = 10, key_vor = 11, key_airport = 12, key_fix = 13;
// "fine_select_down" steps the character forward (d = +1), "fine_select_up" back.
constexpr int key_cursor_down = -2, key_cursor_up = 2, key_step_plus = -1, key_step_minus = 1;
constexpr float button_half = 8.0f, knob_half = 6.0f;
constexpr int id_last_pos = 4;
constexpr int name_chars = 19;
constexpr float text_rows = 2.0f;

// Shared by every GPS head and both units.
int scroll_chr = 0;

// Each pair is the centre of a button or knob half in instrument units; x0 and y0 anchor the text
// block.
struct gps_layout {
  int type;
  float ndb[2], vor[2], airport[2], fix[2];
  float cursor_down[2], cursor_up[2], step_plus[2], step_minus[2];
  float x0, y0;
};
constexpr gps_layout layouts[] = {
    {inst_rad_GPS_GA, {64, -18}, {64, -3}, {64, 12}, {64, -33}, {53, 30}, {73, 30}, {63, 20}, {63, 40}, -10, -4},
    {inst_rad_GPS_BC, {-65, -5}, {-65, 10}, {-65, 25}, {-65, -20}, {15, -45}, {35, -45}, {-5, -45}, {-25, -45}, 12, -6},
    {inst_rad_GPS_HM, {-50, -33}, {-25, -16}, {-50, -16}, {-25, -33}, {0, -16}, {50, -16}, {25, -33}, {25, -16}, 8, -4},
};
// Unit commands need no layout; they use the first one's buttons by key.
const gps_layout& layout_of(int type)
{
  for (const gps_layout& l : layouts)
    if (l.type == type) return l;
  return layouts[0];
}

struct mode_button {
  const float* at;
  int key, kind;
};

// Starts a new destination in entry 1 of the unit's plan: blank name and identifier, zero
// position, and the chosen kind in both type fields. reset_plan goes first so that what is written
// after it stands.
void press_mode(int unit, int kind)
{
  xfms_class& P = xfms[unit];
  P.reset_plan();
  std::fill_n(P.fms_id[1], fms_text_size, '\0');
  std::fill_n(P.fms_name[1], fms_text_size, '\0');
  P.fms_type[1] = P.fms_found_type[1] = kind;
  P.fms_ref[1] = 0;
  P.fms_lat[1] = P.fms_lon[1] = P.fms_ele[1] = P.fms_alt[1] = 0.0f;
  scroll_chr = 0;
}

// Entry 0 gets the present position, entry 1 has the character under the cursor changed, and the
// lookup then runs on the new identifier with the aircraft's position. The lookup must follow the
// change, or it would search for the old spelling. Reads flt[0], so flt must not be empty.
void step_char(int unit, int d)
{
  xfms_class& P = xfms[unit];
  fms_present_position_entry(P, 0);
  fms_step_id_char(P, 1, scroll_chr, d);
  fms_entry_lookup(P, 1, flt[0].lat_deg, flt[0].lon_deg);
}

// A knob half: a press, or every frame once held past a quarter second.
bool knob_half_acts(const float* at)
{
  // Being over the half is enough to change the cursor; acting also needs the button.
  if (!in_ins_box(at[0] - knob_half, at[1] - knob_half, at[0] + knob_half, at[1] + knob_half)) return false;
  mnw.cursor_kind = ins_cursor_button;
  return mnw.mouse_went_down != 0 || (mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0);
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

void draw_texts(int unit, const gps_layout& l)
{
  // Any index other than 1 falls back to the first plan.
  const xfms_class& P = xfms[xgps[unit].fms_index == 1 ? 1 : 0];
  const int e = std::clamp(static_cast<int>(P.dest_entry), 0, fms_entry_count - 1);
  // s is pixels per layout unit and a is one glyph's advance. As 265 is 5 times 53, a glyph is
  // five units wide: a 530-pixel font strip gives s = 2 and a = 10.
  const float s = inst.slot_w[3] / 265.0f, a = inst.slot_w[3] / 53.0f;
  const float x0 = l.x0, y0 = l.y0;
  const int rx = navi_gps1 + unit;
  // Offsets in layout units are scaled, and whole glyph widths are added on top, so a unit label
  // can follow its number by a count of characters.
  auto at = [&](float x, float y, float advances) { return std::pair{x * s + advances * a, y * s}; };
  auto str = [&](std::pair<float, float> p, const std::string& t) { TEXT_plot_string(p.first, p.second, t, 0, text_rows, 1); };
  auto num = [&](std::pair<float, float> p, float v, int digits, int decimals) {
    TEXT_plot_number(p.first, p.second, v, digits, decimals, 0, text_rows, 1);
  };
  str(at(x0 - 65, y0 + 18, 0), std::string(P.fms_name[e]).substr(0, name_chars));
  str(at(x0 - 65, y0 + 9, 0), P.fms_id[e]);
  // Starts at the identifier's own x, two units lower, and moves one glyph per position, so the
  // underscore sits under the character that a step will change.
  str({(x0 - 65) * s + static_cast<float>(scroll_chr) * a, (y0 + 7) * s}, "_");
  // Brings the bearing into one turn: -30 shows as 330.
  float brg = std::fmod(finite_or_zero(navi.nav1_bearing_deg_mag[rx]), 360.0f);
  if (brg < 0.0f) brg += 360.0f;
  num(at(x0 - 35, y0 + 9, 0), brg, 3, 0);
  str(at(x0 - 35, y0 + 9, 4), "mag");
  // Clamped so that a huge value cannot overrun the space before its unit label.
  num(at(x0 + 5, y0 + 9, 0), std::clamp(finite_or_zero(navi.nav1_dme_dist_m[rx]), 0.0f, 9999.0f), 5, 1);
  str(at(x0 + 5, y0 + 9, 7), "nm");
  num(at(x0 - 40, y0, 0), std::clamp(finite_or_zero(navi.nav1_dme_speed_kts[rx]), 0.0f, 9999.0f), 4, 0);
  str(at(x0 - 40, y0, 5), "kt");
  num(at(x0 + 10, y0, 0), std::clamp(finite_or_zero(navi.nav1_dme_time_secs[rx]), 0.0f, 999.0f), 3, 0);
  str(at(x0 + 10, y0, 4), "min");
  // This head shows no deviation row.
  if (l.type == inst_rad_GPS_HM) return;
  for (const float m : {-25.0f, 0.0f, 25.0f}) str(at(x0 + m, y0 - 9, 0), "|");
  const int side = navi.instrument_side == 1 ? 1 : 0;
  // Five layout units per dot, held to the outer marks: 2 dots put the "o" 10 units right of
  // centre, 7 dots stop at 25.
  const float D = std::clamp(5.0f * finite_or_zero(navi.nav1_hdef_dot[rx][side]), -25.0f, 25.0f);
  str(at(x0 + D, y0 - 9, 0), "o");
}

}  // namespace

// Serves two callers. Key 0 is the drawn head, which tests the mouse against its buttons and then
// draws; any other key is a command that changes the unit's plan and returns before drawing, so
// key 12 acts like a press of the airport button.
void update_GPS(int unit, int key)
{
  if (flt.empty()) return;
  unit = unit == 1 ? 1 : 0;
  // A failed receiver neither reacts nor draws.
  if (flt[0].broken(0, unit == 0 ? fail_gps1 : fail_gps2, 0) != 0) return;
  if (key == 0) inst.set_lit_col(1);
  const gps_layout& l = layout_of(key == 0 ? inst.ins_type : inst_rad_GPS_GA);

  const mode_button modes[] = {{l.ndb, key_ndb, kind_ndb},
                               {l.vor, key_vor, kind_vor},
                               {l.airport, key_airport, fms_kind_airport},
                               {l.fix, key_fix, kind_fix}};
  // Must run before the knob, since press_mode clears the identifier and returns the cursor to its
  // start.
  for (const mode_button& m : modes)
    if (key == 0 ? but_bool(m.at[0], m.at[1], button_half, 0) != 0 : key == m.key) press_mode(unit, m.kind);

  struct knob_part {
    const float* at;
    int key;
  } const halves[] = {{l.cursor_down, key_cursor_down},
                      {l.cursor_up, key_cursor_up},
                      {l.step_plus, key_step_plus},
                      {l.step_minus, key_step_minus}};
  // The first step found wins, so a single call changes the character by one place at most.
  int step = 0;
  for (const knob_part& h : halves) {
    if (!(key == 0 ? knob_half_acts(h.at) : key == h.key)) continue;
    if (h.key == key_cursor_down || h.key == key_cursor_up)
      scroll_chr = radio_wrap(scroll_chr + (h.key == key_cursor_up ? 1 : -1), 0, id_last_pos);
    else if (step == 0)
      step = h.key == key_step_plus ? 1 : -1;
  }
  // Waits until the loop is done, so the step uses the cursor's final position and the lookup runs
  // once.
  if (step != 0) step_char(unit, step);
  if (key != 0) return;

  // Taken from the active entry, so the light follows the destination in use.
  const int shown_kind = xfms[unit].fms_type[std::clamp(static_cast<int>(xfms[unit].dest_entry), 0, fms_entry_count - 1)];
  // This head has one four-frame image for the mode: airport, VOR, NDB, fix. Another kind gives -1
  // and draws nothing. The other heads light each button by itself.
  if (l.type == inst_rad_GPS_HM) {
    const int frame = shown_kind == fms_kind_airport ? 0 : shown_kind == kind_vor ? 1 : shown_kind == kind_ndb ? 2
                      : shown_kind == kind_fix ? 3 : -1;
    if (frame >= 0) plot_ins_overlay(-46, 29, 0, static_cast<float>(frame), 4, 1, 0, 0);
  } else {
    for (const mode_button& m : modes)
      plot_ins_overlay(m.at[0], m.at[1], 0, shown_kind == m.kind ? 1.0f : 0.0f, 2, 1, 0, 0);
  }
  draw_texts(unit, l);
}
