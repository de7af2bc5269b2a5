// The part visibility window: one check box per part slot to make the part
// invisible, and buttons that show or hide every part at once.
#include <algorithm>
#include <string>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int box_style = 16;
constexpr int fairing_column = 6;

// The columns of the grid: the first part index of each kind of part.
constexpr int column_first[] = {0, 8, 20, 40, 56, 77, 85, veh_parts};

void set_all(veh_class& a, unsigned char invisible)
{
  for (veh_part_class& p : a.part) p.part_specs_invis = invisible;
}

}  // namespace

void hwr_part_visibility_screen(veh_class& a)
{
  float wx = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, -1, hwr_tr("Check a box to make a part invisible!"), &wx, &wy);
  const int parts = std::min(static_cast<int>(a.part.size()), veh_parts);
  for (int c = 0; c <= fairing_column; ++c)
    for (int i = column_first[c]; i < column_first[c + 1] && i < parts; ++i) {
      // The fairing column stands further right for its longer labels.
      const float x = c == fairing_column ? 960.0f : 100.0f + 130.0f * static_cast<float>(c);
      const float y = 690.0f - 20.0f * static_cast<float>(i - column_first[c]);
      const std::string label = c == fairing_column ? hwr_tr("-WHEELS & ") + partname(i) : partname(i);
      BTN_xbyt(x, y, &a.part[static_cast<size_t>(i)].part_specs_invis, label);
    }
  if (BTN_action(80, 50, 0, 0, 1, hwr_tr("SHOW ALL PARTS"), "-")) set_all(a, 0);
  if (BTN_action(80, 25, 0, 0, 1, hwr_tr("HIDE ALL PARTS"), "-")) set_all(a, 1);
}
