#include "hwr_compound_widgets.h"

#include "hwr_edit_fields.h"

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
