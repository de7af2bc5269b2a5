#include "hwr_subwin2_fields.h"

#include <cmath>

#include "hwr_param_frame.h"
#include "utl/translate.h"

std::string hwr_tr(const std::string& label) { return UTL_translate_string(label, 0); }

int hwr_tab(int window_id)
{
  const int* tab = HWR_cur_tab(window_id);
  return tab != nullptr ? *tab : 0;
}

int hwr_weight(float x, float y, float* v, int digits, int decimals, const std::string& label)
{
  return HWR_flt(x, y, v, digits, decimals, 0, label);
}

int hwr_int(float x, float y, int* v, int digits, int is_signed, const std::string& label)
{
  const int hi = static_cast<int>(std::pow(10.0, digits)) - 1;
  return HWR_int_range(x, y, v, digits, is_signed ? -hi : 0, hi, label);
}
