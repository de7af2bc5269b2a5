// The "Data Set" and "Data See" tabs of the data input and output window:
// where each data group goes, the output rates, and the graph of the
// recorded history with its legends.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "net/dout.h"
#include "net/dout_catalogue.h"
#include "net/dout_columns.h"
#include "net/inet.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

constexpr int col_text = 52;
constexpr int col_axis = 54;
constexpr int col_line = 61;
constexpr int max_graph_groups = dout_graph_slots;
constexpr int max_cockpit_groups = 16;
constexpr int graph_width_sec = 5;  // d_t
constexpr std::array<int, dout_values_per_record> row_colours = {69, 76, 62, 61, 87, 63, 66, 65};

// first and last are both inclusive. x is where the first of a group's four switches sits; the
// others follow at x + 18, + 36 and + 54.
struct grid_column {
  int first, last;
  float x;
  std::initializer_list<int> gaps;  // a blank row before each of these
};
const grid_column grid[] = {
    {0, 32, 40.0f, {3, 5, 8, 12, 15, 20, 22, 25}},
    {33, 69, 295.0f, {55, 62, 64, 68}},
    {70, 105, 550.0f, {78, 84, 92, 96}},
    {106, 132, 805.0f, {113, 116, 119, 129, 132}},
};

std::string tr(const char* text) { return UTL_translate_string(text); }

bool empty_sample(float v) { return std::fabs(v - dout_val_empty) < 0.01f; }

// One group selected too many: the lowest-numbered selection gives way.
void keep_at_most(std::array<int, dout_groups>& selected, int most)
{
  // Clears one entry per call, so a selection two over the limit needs two calls. The choice goes
  // by number, not by age: if group 0 is ticked as the seventeenth where 16 are allowed, group 0
  // itself goes out again.
  const int n = static_cast<int>(std::count_if(selected.begin(), selected.end(), [](int v) { return v != 0; }));
  if (n <= most) return;
  *std::find_if(selected.begin(), selected.end(), [](int v) { return v != 0; }) = 0;
}

// The graph's own state, kept while the program runs.
struct graph_view {
  float zoom = 1.0f;
  // Filled with 1 because a zeroed array would start with the curves hidden. Indexed by graph
  // slot, not by group, so a hidden row stays hidden when another group takes the slot over.
  std::array<std::array<int, dout_values_per_record>, dout_graph_slots> show = [] {
    std::array<std::array<int, dout_values_per_record>, dout_graph_slots> s{};
    for (auto& slot : s) slot.fill(1);
    return s;
  }();
  // left_time is the graph time at the left edge, rel_time the cursor's offset from it within 0 to
  // graph_width_sec, and look_time their sum kept inside the recorded span.
  float left_time = 0.0f, rel_time = 0.0f, look_time = 0.0f;
  int one_scale = 0;
} view;

float decimals_for(float v)
{
  // Keeps about four significant digits: 1234 gets 0 decimals, 123.4 gets 1, 12.34 gets 2 and
  // 1.234 gets 3.
  const float a = std::fabs(v);
  return a > 999.9f ? 0.0f : a > 99.9f ? 1.0f : a > 9.9f ? 2.0f : 3.0f;
}

}  // namespace

// Draws the tab and takes its input in the same pass, through pointers to the settings themselves.
// Clearing comes before the grid, so the boxes show it at once; the limits come after the grid, so
// they count this pass's clicks.
void dout_class::dout_wind_set()
{
  BTN_subwin(60.0f, 16, 10.0f, 10.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  const std::string switch_help = tr("{ UN-CHECK any of these to disable that type of output for now.");
  int changed = 0;
  // Joined with |= instead of ||, which would skip drawing the later switches once one had
  // changed.
  changed |= BTN_bool(600.0f, 730.0f, &output_internet, tr("enable:|internet") + switch_help, 0);
  changed |= BTN_bool(680.0f, 730.0f, &output_disk, tr("|-disk file") + switch_help, 0);
  changed |= BTN_bool(760.0f, 730.0f, &output_graphical, tr("|-graphical") + switch_help, 0);
  changed |= BTN_bool(840.0f, 730.0f, &output_cockpit, tr("|-cockpit display") + switch_help, 0);
  if (changed) reset_data();

  if (BTN_action(985.0f, 736.0f, 60.0f, 0, 0, tr("clear all"), "-")) {
    for (auto* sel : {&data_to_internet, &data_to_disk, &data_to_graph, &data_to_screen})
      std::fill(sel->begin(), sel->begin() + dout_catalogue_groups, 0);
    dump_parts_props.fill(0);
  }

  for (const grid_column& c : grid) {
    int gaps_so_far = 0;
    for (int g = c.first; g <= c.last; ++g) {
      if (std::find(c.gaps.begin(), c.gaps.end(), g) != c.gaps.end()) ++gaps_so_far;
      // Group 5 has the gaps before 3 and 5 above it, so it sits 5 + 2 rows down: 695 - 17 * 7 =
      // 576.
      const float y = 695.0f - 17.0f * static_cast<float>(g - c.first + gaps_so_far);
      const std::size_t k = static_cast<std::size_t>(g);
      BTN_bool(c.x, y, &data_to_internet[k], tr("{ Send this data to the internet, to the address set in the net connections window."), 0);
      if (BTN_bool(c.x + 18.0f, y, &data_to_disk[k], tr("{ Write this data to the file 'data.txt' in simple text format."), 0))
        disk_sel_changed = 1;
      // dout_wind_see matches graph slots to selected groups by their order, so switching one
      // group can change what the later slots stand for.
      if (BTN_bool(c.x + 36.0f, y, &data_to_graph[k], tr("{ Show this data on the graphics display one tab to the right."), 0))
        reset_data();
      BTN_bool(c.x + 54.0f, y, &data_to_screen[k], tr("{ Show this data on the cockpit display in numerical form."), 0);
      const float nx = g < 10 ? c.x - 22.0f : g < 100 ? c.x - 26.0f : c.x - 30.0f;
      OGL_number(col_text, nx, y - 1.0f, static_cast<float>(g), 3, 0, charset_prop, sf_plain, just_left);
      OGL_string(col_text, c.x + 66.0f, y - 1.0f, tr(dout_catalogue[k].name), 0.0f, charset_prop, just_left);
    }
  }

  // line_x repeats the switch positions of the last grid column: 805 plus 0, 18, 36 and 54. The
  // lines end at 163, just under that column's bottom row, group 132, which is 26 rows and 5 gaps
  // down at 695 - 17 * 31 = 168.
  const struct {
    const char* caption;
    float x, y, line_x, line_y;
  } captions[] = {
      {"Internet via UDP", 802.0f, 98.0f, 805.0f, 108.0f},
      {"Disk file 'data.txt'", 820.0f, 108.0f, 823.0f, 118.0f},
      {"Graphical Display in 'Data See'", 838.0f, 118.0f, 841.0f, 128.0f},
      {"Cockpit During Flight", 856.0f, 128.0f, 859.0f, 138.0f},
  };
  for (const auto& c : captions) {
    OGL_string(col_text, c.x, c.y, tr(c.caption), 0.0f, charset_prop, just_left);
    OGL_line(col_text, 1.0f, c.line_x, c.line_y, c.line_x, 163.0f);
  }

  keep_at_most(data_to_graph, max_graph_groups);
  keep_at_most(data_to_screen, max_cockpit_groups);

  const std::string detail_help = tr("{ These give more detail than the totals, for the cockpit display only.");
  const char* details[] = {"detail:|rotors", "detail:|propellers", "detail:|wings", "detail:|stabs"};
  const float detail_y[] = {66.0f, 49.0f, 32.0f, 15.0f};
  for (int i = 0; i < dout_part_switches; ++i)
    BTN_bool(800.0f, detail_y[i], &dump_parts_props[static_cast<std::size_t>(i)], tr(details[i]) + detail_help, 0);

  BTN_flt_range(945.0f, 75.0f, &inet.network_data_rate, 3, 1, 0.1f, 99.9f,
                tr("UDP rate|/sec { This is how many times per second data goes to the selected address. Enter 10 to "
                   "send data 10 times per second."),
                nullptr);
  BTN_flt_range(945.0f, 30.0f, &inet.disk_data_rate, 3, 1, 0.1f, 99.9f,
                tr("disk rate|/sec { This is how many times per second data goes to the disk file. Enter 10 to send "
                   "data 10 times per second."),
                nullptr);
}

// Goes over the history twice. The first pass finds the time span and the scales, from which the
// mouse input sets the window; the second draws the curves and finds the sample nearest the
// cursor, which the legends then read.
void dout_class::dout_wind_see()
{
  const float x_lo = 10.0f, x_hi = wins.box_dx - 10.0f, y_lo = 172.0f, y_hi = wins.box_dy - 62.0f;
  const float y_c = std::floor((y_hi + y_lo) / 2.0f);
  BTN_subwin(0.0f, 18, x_lo, y_lo, x_hi - x_lo, y_hi - y_lo, "", nullptr, nullptr);
  BTN_bool(wins.box_dx - 162.0f, wins.box_dy - 37.0f, &view.one_scale, tr("|-Use same scale for all data"), 0);

  float min_t = 9.9e9f, max_t = 0.0f;
  std::array<float, dout_graph_slots> scale{};
  // The floor of 1 keeps Y from dividing by zero when a slot holds only zeros, and keeps values
  // below 1 from being stretched to full height.
  scale.fill(1.0f);
  for (int s = 0; s < dout_graph_slots; ++s)
    for (int r = 0; r < dout_values_per_record; ++r)
      for (int i = 0; i < dout_graph_samples; ++i) {
        const float v = graph_hist[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
        if (empty_sample(v)) continue;
        // Hidden rows still count for the time span, so hiding a curve does not move the window's
        // limits; only the scale leaves them out.
        min_t = std::min(min_t, graph_time[static_cast<std::size_t>(i)]);
        max_t = std::max(max_t, graph_time[static_cast<std::size_t>(i)]);
        if (view.show[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)])
          scale[static_cast<std::size_t>(s)] = std::max(scale[static_cast<std::size_t>(s)], std::fabs(v));
      }
  if (view.one_scale) scale.fill(*std::max_element(scale.begin(), scale.end()));

  const float d_t = static_cast<float>(graph_width_sec);
  if (mnw.mouse_y >= y_lo && mnw.mouse_y <= y_hi) {
    view.rel_time = x_hi == x_lo ? d_t / 2.0f : std::clamp(d_t * (mnw.mouse_x - x_lo) / (x_hi - x_lo), 0.0f, d_t);
    if (mnw.mouse_x < x_lo) view.left_time -= 10.0f * xtim.frame_period;
    if (mnw.mouse_x > x_hi) view.left_time += 10.0f * xtim.frame_period;
  }
  // A history from 12 to 40 s lets the left edge go from 12 to 35. One shorter than the window
  // pins it to min_t; without the max, the clamp below would get a low bound above its high one,
  // which std::clamp does not allow.
  const float left_hi = std::max(min_t, max_t - d_t);
  view.left_time = std::clamp(view.left_time, min_t, left_hi);
  view.look_time = std::clamp(view.left_time + view.rel_time, min_t, std::max(min_t, max_t));

  BTN_flt_range(975.0f, 80.0f, &view.zoom, 3, 0, 1.0f, 999.0f, tr("zoom{ This is how much to zoom in on the data."),
                nullptr);
  BTN_flt_range(955.0f, 30.0f, &view.left_time, 5, 0, min_t, left_hi,
                tr("time{ This is the time index for the left-hand side of the graph."), nullptr);

  const auto X = [&](float t) { return std::clamp(x_lo + (x_hi - x_lo) * t / d_t, x_lo, x_hi); };
  // At zoom 1, -sc to +sc fills the height less 5 at either end, with 0 in the middle. With y_lo
  // 172 and y_hi 572, v = sc / 2 gives 177 + 1.5 * 390 / 2 = 469.5.
  const auto Y = [&](float v, float sc) {
    return (y_lo + 5.0f) + (v / sc * view.zoom + 1.0f) * ((y_hi - 5.0f) - (y_lo + 5.0f)) / 2.0f;
  };
  BTN_frame1(9, X(d_t / 2.0f) - (X(d_t) - X(0.0f) + 20.0f) / 2.0f, 153.0f, X(d_t) - X(0.0f) + 20.0f, col_line);
  BTN_frame1(9, X(d_t / 2.0f) - (X(d_t) - X(0.0f) + 20.0f) / 2.0f, 138.0f, X(d_t) - X(0.0f) + 20.0f, col_line);
  for (int k = 1; k < graph_width_sec; ++k)
    OGL_number(col_axis, X(static_cast<float>(k)), 149.0f, view.left_time + static_cast<float>(k), 5, 0, charset_prop,
               sf_plain, just_center);
  OGL_number(col_axis, X(view.rel_time), 134.0f, view.look_time, 5, 1, charset_prop, sf_plain, just_center);
  OGL_line(col_line, 1.0f, x_lo, y_c, x_hi, y_c);
  OGL_line(col_line, 0.5f, X(view.rel_time), y_lo, X(view.rel_time), y_hi);

  // Y does not clamp, so a zoomed curve can run past the plot and is cut here. The scissors must
  // end before the legends, which lie below the plot.
  OGL_scissors(x_lo, y_lo, x_hi - x_lo, y_hi - y_lo);
  float nearest = 9.9e9f;
  int nearest_i = 0;
  const float right_time = view.left_time + d_t;
  for (int s = 0; s < dout_graph_slots; ++s)
    for (int r = 0; r < dout_values_per_record; ++r) {
      const auto& row = graph_hist[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
      for (int i = 0; i < dout_graph_samples; ++i) {
        const float v = row[static_cast<std::size_t>(i)];
        if (empty_sample(v)) continue;
        const float t = graph_time[static_cast<std::size_t>(i)];
        // The rows share graph_time, so one index serves all the legends. Hidden rows take part as
        // well, and with no sample in the window the index stays 0.
        if (t >= view.left_time && t <= right_time && std::fabs(view.look_time - t) < nearest) {
          nearest = std::fabs(view.look_time - t);
          nearest_i = i;
        }
        const std::size_t j = static_cast<std::size_t>((i + 1) % dout_graph_samples);
        const float w = row[j], ts = graph_time[j];
        // ts <= t catches the seam of the ring: when the newest sample is at index 7, index 8
        // holds an older one, and no line may join them. A segment that crosses a side of the
        // window is left out whole.
        if (empty_sample(w) || t < view.left_time || ts > right_time || ts <= t ||
            !view.show[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)])
          continue;
        OGL_line(row_colours[static_cast<std::size_t>(r)], 1.0f, X(t - view.left_time), Y(v, scale[static_cast<std::size_t>(s)]),
                 X(ts - view.left_time), Y(w, scale[static_cast<std::size_t>(s)]));
      }
    }
  OGL_scissors_end();

  // The user's replay marks inside the five seconds shown, with their names.
  constexpr int col_mark = 61;
  for (const snap_event& mark : snap[0].marks) {
    const float t = mark.time - graph_t0;
    if (t < view.left_time || t > right_time) continue;
    const float x = std::floor(X(t - view.left_time));
    OGL_line(col_mark, 1.0f, x, y_lo + 15.0f, x, y_hi - 5.0f);
    OGL_string(col_mark, x - 14.0f, y_lo + 5.0f, mark.text, 9999.0f, charset_prop, just_left);
  }

  int k = 0;
  // k counts the selected groups and doubles as the slot number, so it relies on the history being
  // filled in the same order of group numbers.
  for (int g = 0; g < dout_groups && k < dout_graph_slots; ++g) {
    if (!data_to_graph[static_cast<std::size_t>(g)]) continue;
    const float x = 55.0f + 182.0f * static_cast<float>(k);
    BTN_subwin(0.0f, 18, x - 8.0f, 6.0f, 128.0f, 120.0f, "", nullptr, nullptr);
    for (int r = 0; r < dout_values_per_record; ++r) {
      const float v = graph_hist[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)][static_cast<std::size_t>(nearest_i)];
      // A group beyond the catalogue has no words, so this test must come before the catalogue is
      // read below.
      if (empty_sample(v) || g >= dout_catalogue_groups) continue;
      const float y = 115.0f - 15.0f * static_cast<float>(r);
      const int col = row_colours[static_cast<std::size_t>(r)];
      // The legend words of the row, then its show box and the value under the cursor.
      std::string words(dout_catalogue[static_cast<std::size_t>(g)].words);
      // Padding to 95 keeps both substr calls in range, since a start past the end throws: for row
      // 7 the second word starts at 12 * 7 + 6 = 90 and runs 5 characters.
      words.resize(95, ' ');
      // Each row owns 12 characters: row 2 takes its words from 24 to 28 and from 30 to 34.
      // Underscores in them stand for spaces.
      std::string top = words.substr(static_cast<std::size_t>(12 * r), 5), bottom = words.substr(static_cast<std::size_t>(12 * r + 6), 5);
      std::replace(top.begin(), top.end(), '_', ' ');
      std::replace(bottom.begin(), bottom.end(), '_', ' ');
      OGL_string(col, x, y, top, 9999.0f, charset_mono6, just_left);
      OGL_string(col, x + 80.0f, y, bottom, 9999.0f, charset_mono6, just_left);
      BTN_bool(x - 18.0f, y - 1.0f, &view.show[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)], "", 0);
      // Right-justified against x + 80, where the second word starts, so the line reads word,
      // value, word.
      OGL_number(col, x + 80.0f, y, v, 4, static_cast<int>(decimals_for(v)), charset_mono6, sf_plain, just_right);
    }
    ++k;
  }
}
