// The flight-management head: one plan entry at a time, edited by line
// select, function and keypad keys or their commands, with the plan file
// requests.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "panel/radio_heads.h"
#include "panel/radio_tuning.h"
#include "panel/text_plot.h"
#include "sim/fms_plan.h"
#include "systems/xgps.h"

namespace {

// Command indices of the head's keys.
constexpr int cmd_ls_first = 773;   // "sim/FMS/ls_1l" .. "ls_5l", then "ls_1r" .. "ls_5r"
constexpr int cmd_init = 783, cmd_prev = 784, cmd_next = 785, cmd_clear = 786, cmd_direct = 787, cmd_sign = 788;
constexpr int cmd_type_first = 789;  // apt, vor, ndb, fix, latlon
constexpr int cmd_key_0 = 794, cmd_key_A = 804, cmd_back = 830, cmd_space = 831, cmd_load = 832, cmd_save = 833;

constexpr int kind_vor = 3, kind_ndb = 2, kind_fix = 11;
constexpr int alt_digits = 5;
constexpr int sign_wrap = 13;
constexpr int name_chars = 19;
constexpr float text_rows = 2.0f;
constexpr float kt_per_ms = 1.9438444f;

// Shared by both units and every head.
int entry_chr = 0;
// 0 while the keys edit the identifier, 1 while they edit the altitude; entry_chr is the cursor
// within whichever is chosen.
int entry_alt = 0;

enum class key_kind { line, init, prev, next, clear, direct, type, sign, character, back, load, save };
// One key as both a click area and a command, so mouse and command presses reach act() as the same
// record.
struct fms_key {
  key_kind kind;
  int value;  // line row, entry kind or character
  int cmd;
  float x, y;  // centre, per the type's layout
  float half;
};

// Key positions and sizes of one instrument type; text_dy shifts the whole text block to suit its
// rows.
struct fms_layout {
  float row_y[5];
  float f1_y, f2_y, f_half;
  float pad_x0, pad_y0, pad_dy, pad_half;
  float text_dy;
};
const fms_layout big{{70, 60, 50, 40, 30}, 11, -7, 9, -60, -24, 15, 7, 0};
const fms_layout small{{60, 50, 40, 30, 20}, 4, -8, 6, -59, -22, 10, 5, -17};

constexpr const char* pad_legend[5][8] = {
    {"1", "2", "3", "A", "B", "C", "D", "E"}, {"4", "5", "6", "F", "G", "H", "I", "J"},
    {"7", "8", "9", "K", "L", "M", "N", "O"}, {"back", "0", " ", "P", "Q", "R", "S", "T"},
    {"load", "save", "U", "V", "W", "X", "Y", "Z"}};

// Every key in the order the mouse tests them.
std::vector<fms_key> keys_of(const fms_layout& l)
{
  std::vector<fms_key> k;
  // Left keys take commands 773 to 777 and right keys 778 to 782: row 2 on the right is 773 + 1 +
  // 5 = 779.
  for (int row = 1; row <= 5; ++row)
    for (int side = 0; side < 2; ++side)
      k.push_back({key_kind::line, row, cmd_ls_first + row - 1 + 5 * side, side == 0 ? -76.0f : 76.0f,
                   l.row_y[row - 1], 5});
  constexpr float fx[6] = {-58, -35, -12, 11, 34, 57};
  const key_kind row1[5] = {key_kind::init, key_kind::prev, key_kind::next, key_kind::clear, key_kind::direct};
  const int row1_cmd[5] = {cmd_init, cmd_prev, cmd_next, cmd_clear, cmd_direct};
  for (int i = 0; i < 5; ++i) k.push_back({row1[i], 0, row1_cmd[i], fx[i], l.f1_y, l.f_half});
  // The order must follow the type commands, since the command is the first one plus the position
  // here: the NDB key, at place 2, gets 791.
  const int kinds[5] = {fms_kind_airport, kind_vor, kind_ndb, kind_fix, fms_kind_lat_lon};
  for (int i = 0; i < 5; ++i) k.push_back({key_kind::type, kinds[i], cmd_type_first + i, fx[i], l.f2_y, l.f_half});
  k.push_back({key_kind::sign, 0, cmd_sign, fx[5], l.f2_y, l.f_half});
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 5; ++r) {
      const std::string leg = pad_legend[r][c];
      fms_key key{key_kind::character, leg[0], 0, 17.0f * static_cast<float>(c) + l.pad_x0,
                  l.pad_y0 - l.pad_dy * static_cast<float>(r), l.pad_half};
      // The word legends are matched whole before the arithmetic on the first character, which
      // would otherwise give them a command beyond the letters. D, for example, becomes 804 + 3 =
      // 807.
      if (leg == "back") key.kind = key_kind::back, key.cmd = cmd_back;
      else if (leg == "load") key.kind = key_kind::load, key.cmd = cmd_load;
      else if (leg == "save") key.kind = key_kind::save, key.cmd = cmd_save;
      else if (leg == " ") key.cmd = cmd_space;
      else if (leg[0] >= '0' && leg[0] <= '9') key.cmd = cmd_key_0 + (leg[0] - '0');
      else key.cmd = cmd_key_A + (leg[0] - 'A');
      k.push_back(key);
    }
  return k;
}

// Last cursor position for a kind, counted from 0: five characters for a fix, sixteen for a
// latitude/longitude, four for the rest.
int cursor_limit(int kind) { return kind == kind_fix ? 4 : kind == fms_kind_lat_lon ? 15 : 3; }

void press_command(const char* name)
{
  const int32_t index = cmnd.get_cmnd_by_name(name);
  if (index > 0) cmnd.app_press_one(index);
}

// Applies one key; true when the shown entry wants a lookup.
bool act(int unit, const fms_key& k)
{
  xfms_class& P = xfms[unit];
  // The shown entry is clamped before it indexes the plan arrays.
  const int e = std::clamp(static_cast<int>(P.disp_entry), 0, fms_entry_count - 1);
  char* id = P.fms_id[e];
  switch (k.kind) {
    case key_kind::line:
      // Rows 2 and 3 select the identifier and the others the altitude; the side makes no
      // difference, as the key carries only its row.
      entry_alt = k.value == 2 || k.value == 3 ? 0 : 1;
      entry_chr = 0;
      return false;
    case key_kind::init:
      P.reset_plan();
      entry_chr = entry_alt = 0;
      return false;
    case key_kind::prev:
    case key_kind::next:
      // The entry is changed through the simulator's own command, and the cursor goes home because
      // it belonged to the entry being left.
      press_command(k.kind == key_kind::prev ? "sim/FMS/fix_prev" : "sim/FMS/fix_next");
      entry_chr = entry_alt = 0;
      return false;
    case key_kind::clear:
      P.fms_alt[e] = P.fms_lat[e] = P.fms_lon[e] = P.fms_ele[e] = 0.0f;
      // The whole buffer is zeroed, since characters are later written singly and old ones would
      // show up behind them. Type 0 then makes the character and back keys do nothing until a type
      // is chosen.
      std::fill_n(P.fms_id[e], fms_text_size, '\0');
      std::fill_n(P.fms_name[e], fms_text_size, '\0');
      P.fms_type[e] = P.fms_found_type[e] = P.fms_ref[e] = 0;
      entry_chr = entry_alt = 0;
      return false;
    case key_kind::direct:
      P.dest_entry = e;
      // The entry before the destination becomes the present position, so the leg starts at the
      // aircraft. It writes its own coordinates, and no lookup is asked for.
      fms_present_position_entry(P, std::clamp(e - 1, 0, fms_entry_count - 1));
      return false;
    case key_kind::type:
      P.fms_alt[e] = P.fms_lat[e] = P.fms_lon[e] = P.fms_ele[e] = 0.0f;
      std::fill_n(P.fms_id[e], fms_text_size, '\0');
      std::fill_n(P.fms_name[e], fms_text_size, '\0');
      P.fms_ref[e] = 0;
      P.fms_type[e] = P.fms_found_type[e] = k.value;
      // The lookup runs at once on the emptied identifier; for a latitude/longitude it fills in
      // the template "+00.000 +000.000", ready to be overtyped.
      return true;
    case key_kind::sign: {
      const int pos = std::clamp(entry_chr, 0, sign_wrap);
      id[pos] = id[pos] == '-' ? '+' : '-';
      entry_chr = radio_wrap(pos + 1, 0, sign_wrap);
      if (entry_chr == 3 || entry_chr == 6 || entry_chr == 11) ++entry_chr;
      return true;
    }
    case key_kind::load: P.load_plan_request = 1; return false;
    case key_kind::save: P.save_plan_request = 1; return false;
    case key_kind::back:
      // Back only moves the identifier cursor and erases nothing; it is ignored without a type or
      // during altitude entry.
      if (P.fms_type[e] == 0 || entry_alt != 0) return false;
      entry_chr = std::clamp(entry_chr - 1, 0, cursor_limit(P.fms_type[e]));
      return false;
    case key_kind::character: {
      if (P.fms_type[e] == 0) return false;
      if (entry_alt == 0) {
        const int limit = cursor_limit(P.fms_type[e]);
        const int pos = std::clamp(entry_chr, 0, limit);
        id[pos] = static_cast<char>(k.value);
        // At the limit the cursor stays put, so further keys overwrite the last character.
        entry_chr = std::min(pos + 1, limit);
        // Steps over the point, blank and point of the latitude/longitude form: after the digit at
        // 2 the cursor goes to 4, not 3.
        if (P.fms_type[e] == fms_kind_lat_lon && (entry_chr == 3 || entry_chr == 7 || entry_chr == 12)) ++entry_chr;
        // Each typed character triggers a lookup, so the found name follows the typing and a
        // letter typed into a latitude/longitude digit turns into 0.
        return true;
      }
      if (k.value < '0' || k.value > '9') return false;
      // Altitudes outside 0 to 99999 are brought into it so the digit text
      // always has five places.
      const float alt = std::isfinite(P.fms_alt[e]) ? P.fms_alt[e] : 0.0f;
      // The altitude is edited as text, one digit replaced at a time: 5000 is "05000", and a 1
      // typed at position 0 makes it "15000".
      char digits[alt_digits + 1];
      std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(std::clamp(alt, 0.0f, 99999.0f)));
      const int pos = radio_wrap(entry_chr, 0, alt_digits - 1);
      digits[pos] = static_cast<char>(k.value);
      entry_chr = radio_wrap(pos + 1, 0, alt_digits - 1);
      P.fms_alt[e] = static_cast<float>(std::atoi(digits));
      return false;
    }
  }
  return false;
}

// Looks up the shown entry near the one before it, or near the aircraft for entry 0, so that equal
// identifiers resolve to the closest along the route. Needs at least one aircraft, which
// update_FMS checks.
void lookup_shown(int unit)
{
  xfms_class& P = xfms[unit];
  const int e = std::clamp(static_cast<int>(P.disp_entry), 0, fms_entry_count - 1);
  float lat = flt[0].lat_deg, lon = flt[0].lon_deg;
  if (e > 0) {
    lat = P.fms_lat[e - 1];
    lon = P.fms_lon[e - 1];
  }
  // An edit of entry 1 also replaces entry 0 by the present position, making the first leg begin
  // at the aircraft.
  if (e == 1) fms_present_position_entry(P, 0);
  fms_entry_lookup(P, e, lat, lon);
}

void draw_texts(int unit, float Y)
{
  const xfms_class& P = xfms[unit];
  const int e = std::clamp(static_cast<int>(P.disp_entry), 0, fms_entry_count - 1);
  const float a = inst.slot_w[3] / 53.0f;
  // Converts a character column to a panel coordinate; the identifier starts at column 4 and the
  // altitude at column 7, hence the same offsets in the cursor below.
  auto x = [&](float n) { return n * a - 60.0f; };
  auto str = [&](float px, float py, const std::string& t) { TEXT_plot_string(px, py + Y, t, 0, text_rows, 1); };
  auto num = [&](float px, float py, float v, int digits, int decimals) {
    TEXT_plot_number(px, py + Y, v, digits, decimals, 0, text_rows, 1);
  };
  str(-60, 65, "Plan Segment");
  num(x(13), 65, static_cast<float>(e % 100), 2, 0);
  const int kind = P.fms_type[e];
  const char* label = kind == fms_kind_airport ? "APT" : kind == kind_ndb ? "NDB" : kind == kind_vor ? "VOR"
                      : kind == kind_fix ? "FIX" : kind == fms_kind_lat_lon ? "L-L" : "";
  str(-60, 55, label);
  str(x(4), 55, P.fms_id[e]);
  if (entry_alt == 0) str(x(static_cast<float>(entry_chr + 4)), 53, "_");
  else str(x(static_cast<float>(entry_chr + 7)), 33, "_");
  // Without a found type just the segment, kind, identifier and cursor are drawn.
  if (P.fms_found_type[e] == 0) return;
  str(-60, 45, std::string(P.fms_name[e]).substr(0, name_chars));
  str(-60, 35, "fly at");
  num(x(7), 35, std::isfinite(P.fms_alt[e]) ? P.fms_alt[e] : 0.0f, 5, 0);
  str(x(13), 35, "ft");
  str(-60, 25, "dis");
  const float dist = std::isfinite(xgps[0].dist_to_displayed) ? xgps[0].dist_to_displayed : 0.0f;
  num(x(4), 25, dist, 6, 1);
  str(x(12), 25, "nm ete");
  const flt_class& f = flt[0];
  // Ground speed is held to at least 1 knot so the time below never divides by zero.
  const float g = std::max(std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz) * kt_per_ms, 1.0f);
  // Nautical miles over knots gives hours, here in seconds: 60 nm at 120 kt is 1800 s, shown as 0
  // hours 30 minutes.
  const float t = dist / g * 3600.0f;
  int hours = 0, minutes = 0;
  // Written as a negation so that NaN, like a negative time, falls in here and leaves 0:00.
  if (!(t >= 0.0f)) {
  } else if (t > 359940.0f) {
    // 359940 s is 99 h 59 min, the most the two-digit fields can hold.
    hours = 99, minutes = 59;
  } else {
    const int s = static_cast<int>(t);
    hours = s / 3600;
    minutes = s / 60 - 60 * hours;
  }
  num(x(19), 25, static_cast<float>(hours), 2, 0);
  str(x(21), 25, ":");
  num(x(22), 25, static_cast<float>(minutes), 2, 0);
}

}  // namespace

// Key 0 is the drawing pass, which tests the mouse on each key and draws the texts; any other
// value is a command index, applied without drawing.
void update_FMS(int unit, int key)
{
  if (flt.empty()) return;
  unit = unit == 1 ? 1 : 0;
  if (key == 0 && inst.pwr_avio == 0) return;
  // Both layouts carry the same commands, so a command press can use either; the layout matters
  // just for clicks and drawing.
  const fms_layout& l = key == 0 && inst.ins_type == inst_rad_FMS_small ? small : big;
  bool lookup = false;
  for (const fms_key& k : keys_of(l))
    if (key == 0 ? but_bool(k.x, k.y, k.half, 0) != 0 : key == k.cmd) lookup |= act(unit, k);
  // One lookup after the loop serves all the keys applied, and it precedes the drawing so the
  // texts show its result in the same pass.
  if (lookup) lookup_shown(unit);
  if (key != 0) return;
  inst.set_lit_col(1);
  draw_texts(unit, l.text_dy);
}
