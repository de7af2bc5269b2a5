#include "hwr_param_frame.h"

#include "ui/btn_label.h"
#include "ui/btn_number.h"
#include "ui/btn_textlist.h"
#include "utl/translate.h"
#include "veh/veh.h"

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

namespace {

// Runs a widget on the field and puts back what it held unless the user
// edited it in this frame.
template <class T, class Widget>
int keep_unless_edited(T* v, Widget&& widget)
{
  const T before = *v;
  const int edited = widget();
  if (edited == 0)
    *v = before;
  else
    hwr_mark_changed();
  return edited;
}

}  // namespace

void hwr_mark_changed()
{
  if (!veh.empty()) veh[0].needs_save = 1;
}

int hwr_flt(float x, float y, float* v, int digits, int decimals, int neg_ok, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_flt(x, y, v, digits, decimals, neg_ok, label); });
}

int hwr_flt_range(float x, float y, float* v, int digits, int decimals, float lo, float hi, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_flt_range(x, y, v, digits, decimals, lo, hi, label, nullptr); });
}

int hwr_weight(float x, float y, float* v, int digits, int decimals, const std::string& label)
{
  return hwr_flt(x, y, v, digits, decimals, 0, label);
}

int hwr_xyz(float x, float y, float* v, int neg_ok, const std::string& label, char axis, int digits, int decimals)
{
  return keep_unless_edited(v, [&] { return BTN_xyz(x, y, v, neg_ok, label, axis, digits, decimals, nullptr); });
}

int hwr_xyz_range(float x, float y, float* v, float lo, float hi, const std::string& label, char axis, int digits,
                  int decimals)
{
  return keep_unless_edited(v, [&] { return BTN_xyz(x, y, v, lo, hi, label, axis, digits, decimals, nullptr); });
}

int hwr_int(float x, float y, int* v, int digits, int neg_ok, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_int(x, y, v, digits, neg_ok, label); });
}

int hwr_int_range(float x, float y, int* v, int digits, int lo, int hi, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_int_range(x, y, v, digits, lo, hi, label); });
}

int hwr_textlist(float x, float y, int* sel, const std::string& label, const std::string& items, char separator)
{
  return keep_unless_edited(sel, [&] { return BTN_textlist(x, y, sel, label, items, separator); });
}
