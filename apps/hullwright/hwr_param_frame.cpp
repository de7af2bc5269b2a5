#include "hwr_param_frame.h"

#include "ui/btn_label.h"
#include "utl/translate.h"

float tab_dy = 0.0f;

std::string hwr_tr(const std::string& label) { return UTL_translate_string(label, 0); }

void label_part(const std::string& label, std::string* out, int keep_left, int keep_right)
{
  std::string left, right, help;
  BTN_expand_label(label, left, right, help);
  if (keep_left == 0) left.clear();
  if (keep_right == 0) right.clear();
  *out = left + "|" + right + " { " + help;
}
