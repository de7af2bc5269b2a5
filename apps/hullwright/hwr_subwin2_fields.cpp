/*
 * Thin helpers between the screens and the HWR_ fields: they translate labels, show stored pounds
 * in the user's unit and derive a count's limits from its digits, handing the field's edit result
 * back to the caller.
 */
#include "hwr_subwin2_fields.h"

#include <cmath>

#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "utl/translate.h"

namespace {
constexpr float kg_per_lb = 0.4535925f;
}  // namespace

std::string hwr_tr(const std::string& label) { return UTL_translate_string(label, 0); }

int hwr_tab(int window_id)
{
  const int* tab = HWR_cur_tab(window_id);
  return tab != nullptr ? *tab : 0;
}

int hwr_weight(float x, float y, float* v, int digits, int decimals, const std::string& label)
{
  std::string shown_label = hwr_tr(label);
  const std::string unit = hwr_tr(hwr_stg.is_metric ? "kg" : "lb");
  // Only the two dashes are replaced, giving "(kg)" or "(lb)"; the text then no longer matches, so
  // the search moves on and ends.
  for (std::size_t at = shown_label.find("(--)"); at != std::string::npos; at = shown_label.find("(--)", at))
    shown_label.replace(at + 1, 2, unit);
  if (hwr_stg.is_metric == 0) return HWR_flt(x, y, v, digits, decimals, 0, shown_label);
  // Shown in kilograms; the stored pounds change only with an edit.
  float kg = *v * kg_per_lb;
  const int edited = HWR_flt(x, y, &kg, digits, decimals, 0, shown_label);
  if (edited) *v = kg / kg_per_lb;
  return edited;
}

int hwr_int(float x, float y, int* v, int digits, int is_signed, const std::string& label)
{
  // Three digits give 999, so the range is 0 to 999, or -999 to 999 when signed.
  const int hi = static_cast<int>(std::pow(10.0, digits)) - 1;
  return HWR_int_range(x, y, v, digits, is_signed ? -hi : 0, hi, label);
}
