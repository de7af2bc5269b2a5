#include "hwr_edit_fields.h"

#include "hwr_settings.h"
#include "ui/btn_label.h"
#include "ui/btn_number.h"
#include "ui/btn_textlist.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

int edits = 0;
constexpr int weapon_editor_window = 909;

// Runs a widget on the field and puts back what it held unless the user
// edited it in this frame, so showing a screen never rewrites a value.
template <class T, class Widget>
int keep_unless_edited(T* v, Widget&& widget)
{
  const T before = *v;
  const int edited = widget();
  if (edited == 0)
    *v = before;
  else
    HWR_mark_changed();
  return edited;
}

std::string tr(const std::string& label) { return UTL_translate_string(label, 0); }

constexpr float m_per_ft = 0.3048f;

// The label with each "(--)" naming the unit the field shows.
std::string with_unit(const std::string& label, const char* unit)
{
  std::string out = label;
  for (std::size_t at = out.find("(--)"); at != std::string::npos; at = out.find("(--)", at))
    out.replace(at + 1, 2, unit);
  return out;
}

// A length field on a value stored in feet, shown in metres in metric
// units; the stored value is touched only by an edit.
template <class Widget>
int length_field(float* v, Widget&& widget)
{
  if (hwr_stg.is_metric == 0) return widget(v, "ft");
  float shown = *v * m_per_ft;
  const int edited = widget(&shown, "m");
  if (edited) *v = shown / m_per_ft;
  return edited;
}

}  // namespace

// An edit on the weapon editor's screen changes the weapon, not the design.
void HWR_mark_changed()
{
  ++edits;
  if (wins.cur_win == weapon_editor_window)
    hwr_stg.wpn_changed = 1;
  else if (!veh.empty())
    veh[0].needs_save = 1;
}

int HWR_edit_count() { return edits; }

int HWR_flt(float x, float y, float* v, int digits, int decimals, int is_signed, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_flt(x, y, v, digits, decimals, is_signed, tr(label)); });
}

int HWR_flt_range(float x, float y, float* v, int digits, int decimals, float lo, float hi, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_flt_range(x, y, v, digits, decimals, lo, hi, tr(label), nullptr); });
}

int HWR_int_range(float x, float y, int* v, int digits, int lo, int hi, const std::string& label)
{
  return keep_unless_edited(v, [&] { return BTN_int_range(x, y, v, digits, lo, hi, tr(label)); });
}

int HWR_xyz(float x, float y, float* v, int is_signed, const std::string& label, char axis, int digits, int decimals)
{
  return length_field(v, [&](float* f, const char* unit) {
    return keep_unless_edited(
        f, [&] { return BTN_xyz(x, y, f, is_signed, with_unit(tr(label), unit), axis, digits, decimals, nullptr); });
  });
}

int HWR_xyz_range(float x, float y, float* v, float lo, float hi, const std::string& label, char axis, int digits,
                  int decimals)
{
  return length_field(v, [&](float* f, const char* unit) {
    return keep_unless_edited(
        f, [&] { return BTN_xyz(x, y, f, lo, hi, with_unit(tr(label), unit), axis, digits, decimals, nullptr); });
  });
}

int HWR_textlist(float x, float y, int* sel, const std::string& label, const std::string& items)
{
  return keep_unless_edited(sel, [&] { return BTN_textlist(x, y, sel, tr(label), tr(items), '-'); });
}

std::string label_part(const std::string& label, int keep_left, int keep_right)
{
  std::string left, right, help;
  BTN_expand_label(label, left, right, help);
  if (keep_left == 0) left.clear();
  if (keep_right == 0) right.clear();
  return left + "|" + right + " { " + help;
}
