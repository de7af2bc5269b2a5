#include "hwr_compound_widgets.h"

#include "hwr_edit_fields.h"

#include <vector>

#include "ui/btn_push.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {
constexpr float arc_field_max = 9999.0f;
}

void enter_arc(float x, float y, float* red_lo, float* green_lo, float* green_hi, float* red_hi, int* yel_lo,
               int* yel_hi, int digits, int decimals, const std::string& label, const std::string& units_label,
               int* choice, const std::string& choice_label_1, const std::string& choice_label_0)
{
  // Wide numbers move left so that the row keeps its columns.
  const float o = digits < 4 ? 0.0f : digits == 4 ? -10.0f : -20.0f;
  HWR_flt_range(x + 210 + o, y, red_lo, digits, decimals, 0, arc_field_max, label);
  HWR_flt_range(x + 310 + o, y, green_lo, digits, decimals, *red_lo, arc_field_max, "");
  HWR_flt_range(x + 380 + o, y, green_hi, digits, decimals, *green_lo + 1.0f, arc_field_max, "");
  HWR_flt_range(x + 480 + o, y, red_hi, digits, decimals, *green_hi, arc_field_max, units_label);
  HWR_bool(x + 265, y, yel_lo, "");
  HWR_bool(x + 435, y, yel_hi, "");
  if (!choice) return;
  HWR_is_int(x + 60, y + 8, choice, 1, choice_label_1);
  HWR_is_int(x + 60, y - 8, choice, 0, choice_label_0);
}

void hyd_apply(float x, float y, int* value, const std::string& label)
{
  int a = *value == 1 || *value == 3 ? 1 : 0;
  int b = *value == 2 || *value == 3 ? 1 : 0;
  const int changed = HWR_bool(x, y, &a, label) | HWR_bool(x + 15, y, &b, "|system A/B");
  if (changed) *value = 2 * b + a;
}

int select_v10_att_part(veh_class& d, float y, veh_att_class* att, int no_roll)
{
  int cleared = 0;
  if (BTN_action(40, y + 4, 0, 0, 0, UTL_translate_string("clear"), "-")) {
    att->v10_att_file_stl.clear();
    HWR_mark_changed();
    cleared = 1;
  }
  HWR_xyz(80, y, &att->v10_att_z_acf_prt_ref, 1, "", '-', 5, 2);
  HWR_xyz(145, y, &att->v10_att_x_acf_prt_ref, 1, "", '-', 5, 2);
  HWR_xyz(210, y, &att->v10_att_y_acf_prt_ref, 1, "", '-', 5, 2);

  constexpr int first_part = 8, last_part = 84, first_gear = 85;
  std::string items = UTL_translate_string("aircraft reference");
  std::vector<int> parts{-1};
  for (int p = first_part; p <= last_part && p < static_cast<int>(d.part.size()); ++p)
    if (d.part[p].part_specs_eq) items += "-" + partname(p), parts.push_back(p);
  for (int g = 0; g < static_cast<int>(d.gear.size()) && g < veh_gears; ++g)
    if (d.gear[g].gear_type != 0)
      items += "-" + UTL_translate_string("landing gear #") + std::to_string(g + 1), parts.push_back(first_gear + g);
  int shown = 0;
  for (std::size_t k = 0; k < parts.size(); ++k)
    if (parts[k] == att->v10_att_part) shown = static_cast<int>(k);
  if (HWR_textlist(320, y, &shown, "", items)) att->v10_att_part = parts[shown];

  HWR_flt(400, y, &att->v10_att_psi_ref, 4, 1, 1, "");
  HWR_flt(455, y, &att->v10_att_the_ref, 4, 1, 1, "");
  if (!no_roll) HWR_flt(510, y, &att->v10_att_phi_ref, 4, 1, 1, "");
  if (parts[shown] >= first_gear) HWR_bool(510, y, &att->v10_steers_with_gear, "|-steers w gear");
  return cleared;
}
