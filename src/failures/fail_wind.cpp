/*
 * Draws the failures window and the rows of its chosen tab. The tab number selects one of four
 * layouts: flowing lists for the first seven tabs, fixed blocks for engines, fixed columns for
 * surfaces, and check boxes for navaids. The first three hand each row to set_fail_sit, which
 * edits the aircraft's failure state, while the navaid boxes work on the navigation records
 * themselves. The chosen tab and engine sub-tab are kept in file-level variables between calls.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "failures/fail.h"
#include "failures/fail_catalogue.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// Tabs 0 to 6 index tab_ranges directly, so a new list tab needs a range there and shifts these
// numbers.
constexpr int tab_world = 0, tab_engines = 7, tab_surfaces = 8, tab_navaids = 9;
constexpr const char* tab_labels[] = {"World / MTBF", "Equipment 1", "Equipment 2", "Equipment 3", "Inst Types",
                                      "G430",         "G1000",       "Engines",     "Flying Surfaces", "NAVAIDs"};
struct index_range {
  int first, last;
};
constexpr index_range tab_ranges[] = {{0, 21}, {22, 67}, {68, 123}, {124, 166}, {167, 192}, {193, 196}, {197, 229}};

constexpr const char* engine_tab_labels[] = {"Failures", "Fuel", "Start", "Accessories", "Prop", "Reversers"};
// Where each engine family sits on its sub-tab: column 0 to 2, upper or
// lower block of eight rows.
struct family_place {
  int sub_tab, first, column, lower;
};
constexpr family_place family_places[] = {
    {0, 230, 0, 0}, {0, 238, 0, 1}, {0, 246, 1, 0}, {0, 254, 1, 1}, {0, 262, 2, 0}, {0, 270, 2, 1},
    {1, 278, 0, 0}, {1, 286, 0, 1}, {1, 294, 1, 0}, {1, 302, 1, 1},
    {2, 310, 0, 0}, {2, 318, 1, 0}, {2, 326, 1, 1}, {2, 334, 2, 0}, {2, 342, 2, 1},
    {3, 350, 0, 0}, {3, 358, 0, 1}, {3, 366, 1, 0}, {3, 374, 1, 1}, {3, 382, 2, 0}, {3, 390, 2, 1},
    {4, 398, 0, 0}, {4, 406, 0, 1}, {4, 414, 1, 0}, {4, 422, 1, 1},
    {5, 430, 0, 0}, {5, 438, 0, 1}, {5, 446, 1, 0},
};
struct surface_column {
  int first, last;
  float x;
};
constexpr surface_column surface_columns[] = {{454, 465, 185.0f}, {466, 475, 505.0f}, {476, 491, 825.0f}};

constexpr float column_x[] = {185.0f, 505.0f, 825.0f};
constexpr float column_dx = 320.0f;
constexpr float row_dy = 35.0f;
constexpr float rows_top = 80.0f;         // below the window's top
constexpr float engine_rows_top = 110.0f;
// Eight engine rows take 0 to 7, which leaves row 8 empty between the blocks.
constexpr int lower_block_row = 9;
constexpr float lowest_row = 20.0f;
constexpr int box_style = 16;

// Entries that open a group get an empty row before them; some start a
// new column.
constexpr int group_heads[] = {9, 20, 24, 30, 36, 45, 51, 53, 74, 80, 88, 90, 100, 118, 121, 132, 137, 171, 181,
                               189, 195, 206, 216, 222};
constexpr int column_heads[] = {2, 18, 39, 56, 86, 110, 135, 150, 177, 185, 215};

int relW_tab = 0;
int engT_tab = 0;

// With no aircraft loaded there is nothing to ask, so every index apart from the excluded gears is
// shown.
bool listed(int i)
{
  if ((i >= 96 && i <= 99) || (i >= 106 && i <= 109)) return false;  // gears 7 to 10 have no row
  return veh.empty() || veh[0].can_break(i) != 0;
}

// Places rows one below another and closes up over those not listed. A skipped entry also loses
// its group gap or column start, since both are tested after the skip.
void flowing_rows(index_range r, float top)
{
  float x = column_x[0];
  float y = top - rows_top;
  for (int i = r.first; i <= r.last; ++i) {
    if (!listed(i)) continue;
    if (std::find(std::begin(group_heads), std::end(group_heads), i) != std::end(group_heads)) y -= row_dy;
    // A gap that pushes y below the lowest row is dropped, because the new column starts again at
    // the top.
    if (y < lowest_row || std::find(std::begin(column_heads), std::end(column_heads), i) != std::end(column_heads)) {
      x += column_dx;
      y = top - rows_top;
    }
    set_fail_sit(i, x, y, fail_class::grab_label_ui(i));
    y -= row_dy;
  }
}

// Unlike the flowing lists, an engine keeps its place when others are hidden. Failure 241 is n = 3
// in a lower block: row 12, drawn 110 + 12 * 35 = 530 below the top.
void engine_rows(float top)
{
  for (const family_place& p : family_places) {
    if (p.sub_tab != engT_tab) continue;
    for (int n = 0; n < fail_engine_group; ++n) {
      const int i = p.first + n;
      if (!listed(i)) continue;
      const float row = static_cast<float>(n + (p.lower != 0 ? lower_block_row : 0));
      set_fail_sit(i, column_x[p.column], top - engine_rows_top - row * row_dy, fail_class::grab_label_ui(i));
    }
  }
}

// Needs no call to listed, as can_break has no rule against 454 to 491.
void surface_rows(float top)
{
  for (const surface_column& c : surface_columns)
    for (int i = c.first; i <= c.last; ++i)
      set_fail_sit(i, c.x, top - rows_top - static_cast<float>(i - c.first) * row_dy, fail_class::grab_label_ui(i));
}

const char* navaid_suffix(int type)
{
  switch (type) {
    case 2: return " (NDB)";
    case 3: return " (VOR)";
    case 4:
    case 5: return " (LOC)";
    case 6: return " (GLS)";
    case 7:
    case 8:
    case 9: return " (MAR)";
    case 12:
    case 13: return " (DME)";
    default: return "";
  }
}

// Local entries that do not point into vec_nav are dropped first, so the sort and the drawing can
// index it freely.
void navaid_boxes(float top)
{
  std::vector<std::int32_t> order;
  for (std::int32_t n : nav_lcl_to_wrl)
    if (n >= 0 && static_cast<std::size_t>(n) < vec_nav.size()) order.push_back(n);
  // Stable, so a VOR and its DME of the same name stay in the local order.
  std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) {
    // The compare is bounded by the field size, so an id that fills its field needs no terminator;
    // strnlen below does the same.
    return std::strncmp(vec_nav[static_cast<std::size_t>(a)].id, vec_nav[static_cast<std::size_t>(b)].id, nav_id_size) < 0;
  });
  constexpr float first_x = 20.0f, column = 200.0f, rows_from_top = 58.0f, lowest = 25.0f, step = 15.0f;
  float x = first_x;
  float y = top - rows_from_top;
  for (std::int32_t n : order) {
    vec_nav_struct& nav = vec_nav[static_cast<std::size_t>(n)];
    // Tested before the step down, so a row can still sit as low as 25 - 15 = 10.
    if (y < lowest) {
      y = top - rows_from_top;
      x += column;
    }
    y -= step;
    const std::string id(nav.id, strnlen(nav.id, nav_id_size));
    BTN_xbol(x, y, &nav.failed, "-|-" + id + navaid_suffix(nav.type) + " { Check a box to fail a NAVAID");
  }
}

}  // namespace

void fail_class::fail_wind()
{
  const float top = wins.box_dy;
  BTN_fillwin(1, 1);
  // The tabs come first because they are given relW_tab to work on, and everything below depends
  // on its value.
  for (int n = 0; n <= tab_navaids; ++n) BTN_tab(n, 0, &relW_tab, n, UTL_translate_string(tab_labels[n]));
  BTN_subwin(relW_tab == tab_engines ? 64.0f : 32.0f, box_style, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);

  if (relW_tab == tab_world) {
    if (BTN_action(115.0f, 53.0f, 0.0f, 0, 1, UTL_translate_string("Reset all systems to operational"), "-"))
      fail_reset(0, 1);
    BTN_bool(375.0f, 50.0f, &use_MTBF, UTL_translate_string("use mean-time-between failures random failures"), 0);
    // The hours field appears only while random failures are switched on.
    if (use_MTBF != 0)
      BTN_flt(512.0f, 50.0f, &real_MTBF_hours, 5, 0, 0,
              UTL_translate_string(
                  "mean time between failure, in hours|This effects all systems on the plane, and is IN ADDITION TO "
                  "the failure probabilities listed in the other failure screens. { This is an indication of how "
                  "likely the equipment on the aircraft is to fail."));
  }
  if (relW_tab == tab_engines) {
    BTN_frame1(1, wins.box_dx / 2.0f, top - 82.0f, wins.box_dx, 61);
    for (int n = 0; n < 6; ++n) BTN_tab(n, 1, &engT_tab, n, UTL_translate_string(engine_tab_labels[n]));
  }

  // The range table has seven entries, so this test also guards the index into it.
  if (relW_tab < tab_engines) flowing_rows(tab_ranges[relW_tab], top);
  else if (relW_tab == tab_engines) engine_rows(top);
  else if (relW_tab == tab_surfaces) surface_rows(top);
  else navaid_boxes(top);
}
