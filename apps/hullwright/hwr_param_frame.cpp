#include "hwr_param_frame.h"

#include <array>
#include <iterator>

#include "hwr_undo.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

float tab_dy = 0.0f;

namespace {

constexpr int tab_labels = 20;
constexpr int second_set = 10;
constexpr float row_height = 32.0f;
constexpr float strip_below_rows = 18.0f;
constexpr int strip_style = 1;

struct tab_row {
  int window;
  std::array<const char*, tab_labels> labels;
};

// The tabbed windows, in the order of their current-tab slots.
const tab_row kTabs[] = {
    {600, {"Default", "View", "Ext Lights", "Int Lights"}},
    {601, {"Round", "Round", "Digital", "Digital"}},
    {605, {"Description", "Location", "Transmission", "SFC/Sound", "Propeller", "Jet"}},
    {606, {"General 1", "General 2", "Warnings", "Electrical", "Bus 1", "Bus 2", "Limits 1", "Limits 2", "Bouncers",
           "Sliders", "Arc Colors"}},
    {608, {"Wing 1", "Wing 2", "Wing 3", "Wing 4", "Horiz Stab", "Vert Stab 1", "Vert Stab 2", "Wing Flex"}},
    {609, {"MISC WING 1",  "MISC WING 2",  "MISC WING 3",  "MISC WING 4",  "MISC WING 5",
           "MISC WING 6",  "MISC WING 7",  "MISC WING 8",  "MISC WING 9",  "MISC WING 10",
           "MISC WING 11", "MISC WING 12", "MISC WING 13", "MISC WING 14", "MISC WING 15",
           "MISC WING 16", "MISC WING 17", "MISC WING 18", "MISC WING 19", "MISC WING 20"}},
    {610, {"Pylon 1", "Pylon 2"}},
    {613, {"MISC BODY 1",  "MISC BODY 2",  "MISC BODY 3",  "MISC BODY 4",  "MISC BODY 5",
           "MISC BODY 6",  "MISC BODY 7",  "MISC BODY 8",  "MISC BODY 9",  "MISC BODY 10",
           "MISC BODY 11", "MISC BODY 12", "MISC BODY 13", "MISC BODY 14", "MISC BODY 15",
           "MISC BODY 16", "MISC BODY 17", "MISC BODY 18", "MISC BODY 19", "MISC BODY 20"}},
    {622, {"WEIGHT & BAL", "TANKS", "CG SET", "CG CHECK"}},
    {614, {"OBJECTS 1", "OBJECTS 2"}},
    {615, {"NACELLE 1", "NACELLE 2", "NACELLE 3", "NACELLE 4", "NACELLE 5", "NACELLE 6", "NACELLE 7", "NACELLE 8"}},
    {616, {"W-FAIRING 1", "W-FAIRING 2", "W-FAIRING 3", "W-FAIRING 4", "W-FAIRING 5", "W-FAIRING 6", "W-FAIRING 7",
           "W-FAIRING 8", "W-FAIRING 9", "W-FAIRING 10"}},
    {618, {"Controls", "Phase-Out", "Trim & Speed", "Speedbrakes", "Control Forces"}},
    {620, {"Gear Loc", "Gear Data", "Gear Cons"}},
    {900, {"Props", "Wings", "Misc Wings", "Misc Wings", "Misc Wings", "Misc Wings", "Pylons 1", "Pylons 2"}},
    {906, {"Art Stab", "Autopilot", "FADEC"}},
    {908, {"Weapons 1", "Weapons 2"}},
    {909, {"General", "Prop & Guide", "Geometry"}},
    {911, {"Props", "Wings", "Misc Wings", "Pylons", "Fuselage", "Misc Bodies", "Nacelles", "Fairings", "Speed Brakes",
           "Wheels & Tires"}},
};

constexpr int tabbed_windows = static_cast<int>(std::size(kTabs));
int cur_tabs[tabbed_windows] = {};

const tab_row* row_of(int window_id)
{
  for (const tab_row& r : kTabs)
    if (r.window == window_id) return &r;
  return nullptr;
}

// The first part of the windows whose tabs each stand for one part.
int first_part_of_tabs(int window_id)
{
  switch (window_id) {
    case 609: return 20;
    case 613: return 57;
    case 615: return 77;
    case 616: return 85;
    default: return -1;
  }
}

// Windows whose eleventh tab stays on the first row.
bool one_row(int window_id) { return window_id == 606 || window_id == 911; }

}  // namespace

int* HWR_cur_tab(int window_id)
{
  const tab_row* r = row_of(window_id);
  return r ? &cur_tabs[r - kTabs] : nullptr;
}

void HWR_tab_labels(int window_id, std::string labels[tab_labels])
{
  for (int i = 0; i < tab_labels; ++i) labels[i].clear();
  const tab_row* r = row_of(window_id);
  if (!r) return;
  for (int i = 0; i < tab_labels; ++i)
    if (r->labels[i]) labels[i] = r->labels[i];
}

void HWR_draw_tab_bar(int window_id)
{
  std::string labels[tab_labels];
  HWR_tab_labels(window_id, labels);
  for (std::string& l : labels)
    if (!l.empty()) l = UTL_translate_string(l);

  const float w = wins.box_dx, h = wins.box_dy;
  tab_dy = 0.0f;
  if (!labels[0].empty()) {
    tab_dy = row_height;
    if (!labels[second_set].empty() && !one_row(window_id)) tab_dy = 2.0f * row_height;
    BTN_frame1(strip_style, w * 0.5f, h - tab_dy - strip_below_rows, w, col_element);
  }

  // An absent part keeps its tab, clickable, without a name.
  const int first_part = first_part_of_tabs(window_id);
  if (first_part >= 0 && !veh.empty()) {
    const veh_class& design = veh[0];
    for (int i = 0; i < tab_labels; ++i) {
      const int p = first_part + i;
      if (labels[i].empty() || p >= static_cast<int>(design.part.size())) continue;
      if (design.part[p].part_specs_eq == 0) labels[i] = " ";
    }
  }

  int* cur = HWR_cur_tab(window_id);
  if (!cur) return;
  for (int i = 0; i < tab_labels; ++i) {
    if (labels[i].empty()) continue;
    int position = i, row = 0;
    if (i >= second_set && !(i == second_set && one_row(window_id))) {
      position = i - second_set;
      row = 1;
    }
    if (BTN_tab(position, row, cur, i, labels[i])) UNDO_PurgeUndo();
  }
}
