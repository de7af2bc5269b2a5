/*
 * Draws one row of fields for an attached object and writes the edits straight into its
 * veh_att_class. The list of things it can follow is rebuilt on each call from the parts and gears
 * the design has now, and the chosen position is translated back into a part number.
 */
#include "hwr_compound_widgets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_listed_part = 8;
// Numbers from here up stand for landing gears in v10_att_part: the first gear is 85 and the
// second 86.
constexpr int first_gear_part = 85;

// The parts an attachment can follow, with the list's item text of each.
void followable(const veh_class& a, std::vector<int>* parts, std::string* items)
{
  // The numbers and the item texts must be added in the same order, because a list position is
  // used as an index into parts. Position 0 is the aircraft itself, stored as -1.
  parts->push_back(-1);
  *items = hwr_tr("aircraft reference");
  const int n = std::min(static_cast<int>(a.part.size()), veh_parts);
  for (int p = first_listed_part; p < first_gear_part && p < n; ++p)
    if (a.part[static_cast<size_t>(p)].part_specs_eq != 0) {
      parts->push_back(p);
      *items += "-" + partname(p);
    }
  for (int g = 0; g < veh_gears && g < static_cast<int>(a.gear.size()); ++g)
    if (a.gear[static_cast<size_t>(g)].gear_type > 0) {
      parts->push_back(first_gear_part + g);
      *items += "-" + hwr_tr("landing gear #") + std::to_string(g + 1);
    }
}

}  // namespace

int select_v10_att_part(veh_class& design, float y, veh_att_class* r, int without_roll)
{
  int cleared = 0;
  // Only the file name is emptied; the arms, angles and followed part are kept.
  if (BTN_action(40, y + 4, 0, 0, 1, hwr_tr("clear"), "-")) {
    r->v10_att_file_stl.clear();
    cleared = 1;
  }
  HWR_xyz(80, y, &r->v10_att_z_acf_prt_ref, 1, "", '-', 5, 2);
  HWR_xyz(145, y, &r->v10_att_x_acf_prt_ref, 1, "", '-', 5, 2);
  HWR_xyz(210, y, &r->v10_att_y_acf_prt_ref, 1, "", '-', 5, 2);

  std::vector<int> parts;
  std::string items;
  followable(design, &parts, &items);
  const auto at = std::find(parts.begin(), parts.end(), r->v10_att_part);
  // A stored part that no longer exists is shown as the aircraft reference, but v10_att_part keeps
  // its number until the user picks from the list.
  int sel = at == parts.end() ? 0 : static_cast<int>(at - parts.begin());
  if (HWR_textlist(320, y, &sel, "", items) && sel >= 0 && sel < static_cast<int>(parts.size()))
    r->v10_att_part = parts[static_cast<size_t>(sel)];

  HWR_flt(400, y, &r->v10_att_psi_ref, 4, 1, 1, "");
  HWR_flt(455, y, &r->v10_att_the_ref, 4, 1, 1, "");
  if (without_roll == 0) HWR_flt(510, y, &r->v10_att_phi_ref, 4, 1, 1, "");
  if (r->v10_att_part >= first_gear_part && r->v10_att_part < first_gear_part + veh_gears)
    BTN_bool(510, y, &r->v10_steers_with_gear, hwr_tr("|-steers w gear"), 0);
  return cleared;
}
