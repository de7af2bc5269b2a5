/*
 * Draws the airport window and the compact panel of the map window from one shared filter, list
 * and selection. Each call brings the filtered list up to date, sets stg.shown_apt from it, and
 * then draws the buttons for that airport. A click goes through start_at, which places slot 0 and
 * turns the filter into the airport's code. In the full window a start also calls start_win(0) and
 * ends the frame, while the map panel just returns.
 */
#include "windows/airp_wind.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "apt/apt_designators.h"
#include "apt/apt_tables.h"
#include "ogl/ogl_string.h"
#include "placement/reset_flt.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/btn_list.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_text_field.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "utl/translate.h"
#include "windows/airp_layout.h"

namespace {

constexpr int airport_win = 1;
constexpr int map_win = 15;
// The kind decides what the index given to start_at means: a start location for kind_ramp, a
// runway for the other three.
constexpr int kind_ramp = 9, kind_takeoff = 10, kind_final_3 = 11, kind_final_10 = 12;
constexpr int rows_kept_below = 10;  // the selection stays within this many rows of the scroll
constexpr int map_panel_runways = 6;
constexpr int col_header = 52, col_info = 56;
constexpr float ft_per_m = 3.28084f;

// filtered_apts holds indices of vec_apt, while select and scroll are rows of filtered_apts; the
// two must not be mixed. i_os is the first visible row of start locations.
struct window_state {
  std::vector<int> filtered_apts;
  // A filler that differs from an ordinary filter, so the first call builds the list even when the
  // search text is blank.
  std::string last_filter = std::string(27, '@');
  int select = -1;
  int scroll = 0;
  int i_os = 0;
};

window_state& state()
{
  // One instance serves both windows, so the selection carries over between them.
  static window_state s;
  return s;
}

std::string list_name(int row, const void* list) { return apt_fetch_name(row, const_cast<void*>(list)); }
std::string list_icao(int row, const void* list) { return apt_fetch_icao(row, const_cast<void*>(list)); }

// Builds the list again when the filter changed, keeping the selected
// airport where it is still listed.
void refilter(window_state& s, bool names)
{
  std::string& filter = stls.apt_search;
  // The capitals are written back into the stored search text. The cast is needed because toupper
  // is undefined for negative char values.
  for (char& c : filter) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (filter != s.last_filter) {
    // Remembers the airport rather than its row, as rows shift when the list is rebuilt. This must
    // be read before apt_refilter overwrites the list; with no valid row, the current airport is
    // used.
    int keep = stg.current_apt;
    if (s.select >= 0 && static_cast<std::size_t>(s.select) < s.filtered_apts.size())
      keep = s.filtered_apts[static_cast<std::size_t>(s.select)];
    apt_refilter(filter, s.filtered_apts, names ? 1 : 0);
    const auto it = std::find(s.filtered_apts.begin(), s.filtered_apts.end(), keep);
    if (it != s.filtered_apts.end()) {
      s.select = static_cast<int>(it - s.filtered_apts.begin());
      // Moves the scroll just enough to show the selection: for row 25, a scroll of 30 becomes 25
      // and a scroll of 0 becomes 15.
      if (s.select < s.scroll) s.scroll = s.select;
      if (s.scroll + rows_kept_below < s.select) s.scroll = s.select - rows_kept_below;
    }
    s.last_filter = filter;
  }
  // Catches a kept airport that dropped out: row 40 with three airports left becomes row 2. An
  // empty list is passed over because clamp needs its lower bound not to exceed the upper.
  if (!s.filtered_apts.empty()) s.select = std::clamp(s.select, 0, static_cast<int>(s.filtered_apts.size()) - 1);
}

bool airport_exists(int apt) { return apt >= 0 && static_cast<std::size_t>(apt) < vec_apt.size(); }

// apt must be a valid index of vec_apt, as it is not checked here.
void start_at(int apt, int kind, int index, int opposite)
{
  stls.apt_search = vec_apt[static_cast<std::size_t>(apt)].icao;
  reset_flt.init_flt_p_apt(0, kind, apt, index, opposite, false);
}

// The six start buttons of each runway; true when one was clicked.
bool runway_buttons(float ox, float oy, bool map_panel)
{
  const int apt = stg.shown_apt;
  OGL_string(col_header, ox + 12.0f, oy + 28.0f,
             UTL_translate_string(map_panel ? "TAKEOFF     FINAL APPROACH" : "TAKEOFF     FINAL APPROACH       RAMP START"),
             0.0f, charset_prop, just_left);
  float y = oy + 16.0f;
  const auto& runways = vec_apt[static_cast<std::size_t>(apt)].runways;
  for (int r = 0; static_cast<std::size_t>(r) < runways.size(); ++r) {
    // In the full window oy is 380 by now, so rows run from 396 down in steps of 40 and stop after
    // ten runways.
    if (map_panel ? r >= map_panel_runways : y <= 20.0f) break;
    // Declared inside the loop because rway_to_cs appends; reused strings would pile up the names
    // of earlier runways.
    std::string own, opposite, own_text, opposite_text;
    get_rway_strings(apt, r, own, opposite, 1);
    rway_to_cs(own, &own_text);
    rway_to_cs(opposite, &opposite_text);
    int kind = 0, backwards = 0;
    const struct {
      float dy;
      const std::string* text;
      int end;
    } rows[] = {{0.0f, &own_text, 0}, {-20.0f, &opposite_text, 1}};
    for (const auto& row : rows) {
      const float ry = y + row.dy;
      if (BTN_action(ox + 40.0f, ry, 68.0f, 0, 1, *row.text, "-")) kind = kind_takeoff, backwards = row.end;
      if (BTN_action(ox + 94.0f, ry, 52.0f, 0, 1, "3 nm", "-")) kind = kind_final_3, backwards = row.end;
      if (BTN_action(ox + 140.0f, ry, 52.0f, 0, 1, "10 nm", "-")) kind = kind_final_10, backwards = row.end;
    }
    y -= 40.0f;
    // Acted on only after both ends are drawn; kind 0 means no click.
    if (kind != 0) {
      start_at(apt, kind, r, backwards);
      return true;
    }
  }
  return false;
}

// The start locations in two columns; true when one was clicked.
bool start_buttons(window_state& s, float ox, float oy)
{
  const int apt = stg.shown_apt;
  const auto& starts = vec_apt[static_cast<std::size_t>(apt)].starts;
  const int n = static_cast<int>(starts.size());
  // Two starts share a row, so nine starts give a slider from 0 to 3. Below four starts there is
  // no slider and the offset returns to 0.
  const int m = n / 2 - 1;
  if (m < 1) s.i_os = 0;
  else BTN_vert_slider(0, 615.0f, 25.0f, 390.0f, 0, m, &s.i_os);
  const float x0 = ox + 285.0f, yb = oy + 38.0f;
  for (int i = 0; i < n; ++i) {
    // With i_os at 2, starts 4 and 5 sit at oy + 18, and the two rows before them rise past the
    // upper limit and are skipped.
    const float y = static_cast<float>((s.i_os - i / 2) * 20 - 20) + yb;
    if (y < 10.0f || y > oy + 20.0f) continue;
    const float x = x0 + (i % 2 != 0 ? 212.0f : 0.0f);
    if (BTN_action(x, y, 210.0f, 0, 1, starts[static_cast<std::size_t>(i)].name, "-")) {
      start_at(apt, kind_ramp, i, 0);
      return true;
    }
  }
  return false;
}

void information(float ox, float oy)
{
  const float left = ox + 331.0f, bottom = oy + 50.0f, w = 290.0f, h = 280.0f;
  BTN_frame2(18, left, bottom, w, h, "", 1.0f);
  // Needed because airp_wind sets shown_apt to 0 when nothing is listed, even if the table is
  // empty.
  if (!airport_exists(stg.shown_apt)) return;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(stg.shown_apt)];
  std::string feet;
  int_to_str(static_cast<int>(a.elevation_mtr * ft_per_m), feet, 1, sf_plain, 0);
  OGL_string(col_info, left + 10.0f, bottom + h - 15.0f,
             a.name + " (" + a.icao + ")" + UTL_translate_string(" elev ") + feet + UTL_translate_string(" ft."), 275.0f,
             charset_prop, just_left);
  airp_layout(stg.shown_apt, left, bottom, w, h);
}

}  // namespace

// Appends to text, which must not be null. "08x" gives "RWY 08 " and "H1" gives "PAD H1".
void rway_to_cs(const std::string& designator, std::string* text)
{
  *text += !designator.empty() && designator[0] == 'H' ? "PAD " : "RWY ";
  *text += designator;
  if (!text->empty() && text->back() == 'x') text->back() = ' ';
}

void airp_wind()
{
  const bool map_panel = wins.cur_win == map_win;
  if (!map_panel && wins.cur_win != airport_win) return;
  window_state& s = state();
  if (!map_panel) BTN_fillwin(1, 24);
  float ox = map_panel ? -6.0f : 0.0f;
  float oy = map_panel ? wins.box_dy - 122.0f : 420.0f;
  // Has to come before select is used below, since it is what keeps that row inside the list.
  refilter(s, !map_panel);
  stg.shown_apt = -1;

  if (map_panel) {
    BTN_enterstring(ox + 45.0f, oy + 49.0f, &stls.apt_search, 16, UTL_translate_string("Apt:"), 112.0f, 0);
    // The panel has no list to pick from, so it waits until the filter leaves exactly one airport.
    if (s.filtered_apts.size() == 1) stg.shown_apt = s.filtered_apts[0];
  } else {
    if (!s.filtered_apts.empty()) stg.shown_apt = s.filtered_apts[static_cast<std::size_t>(s.select)];
    BTN_list_and_search(0, ox + 10.0f, oy + 180.0f, 0.0f, 0.0f, &s.scroll, &s.select, 0,
                        static_cast<int>(s.filtered_apts.size()) - 1, &stls.apt_search, UTL_translate_string("Apt:"),
                        list_name, &s.filtered_apts, list_icao, &s.filtered_apts, nullptr, nullptr);
    // Return and the button need an airport to go to.
    const bool can_go = stg.shown_apt >= 0;
    // In the frame of a Return neither button is drawn, as they sit in the else branches. Index 0
    // stands for the first ramp start or the first runway.
    if (return_hit != 0) {
      if (can_go) {
        start_at(stg.shown_apt, stg.start_onramp != 0 ? kind_ramp : kind_takeoff, 0, 0);
        wins.start_win(0);
        return;
      }
    } else if (BTN_action(ox + 247.0f, oy + 18.0f, 0.0f, 0, 1, UTL_translate_string("Go To This Airport"), "-")) {
      if (can_go) {
        start_at(stg.shown_apt, stg.start_onramp != 0 ? kind_ramp : kind_takeoff, 0, 0);
        wins.start_win(0);
        return;
      }
    } else if (escape_hit != 0 || BTN_action(ox + 33.0f, oy + 18.0f, 0.0f, 0, 1, UTL_translate_string("Cancel"), "-")) {
      wins.start_win(0);
      return;
    }
    oy -= 40.0f;
  }

  if (stg.shown_apt == -1) {
    stg.shown_apt = 0;
    if (map_panel) return;
  } else {
    if (runway_buttons(ox, oy, map_panel)) {
      if (!map_panel) wins.start_win(0);
      return;
    }
    if (map_panel) return;
    if (start_buttons(s, ox, oy)) {
      wins.start_win(0);
      return;
    }
  }
  information(ox, oy);
}
