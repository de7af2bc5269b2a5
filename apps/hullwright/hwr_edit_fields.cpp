/*
 * Binds the plain BTN widgets to stored values so that only a user's edit is written back. A call
 * translates its label, runs the widget on a copy, and on a nonzero result stores the copy and
 * calls HWR_mark_changed, which counts the edit and flags the weapon or the design. Lengths follow
 * the same path by hand because they are also converted between feet and metres. The widget's
 * result is returned, so a screen can react to an edit at once.
 */
#include "hwr_edit_fields.h"
#include "ui/wins.h"

#include <algorithm>
#include <cstring>

#include "hwr_settings.h"
#include "ui/btn_label.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr float metres_per_foot = 0.3048f;
const std::string unit_marker = "(--)";

std::string tr(const std::string& label) { return label.empty() ? label : UTL_translate_string(label); }

// Runs a field on a copy of the stored value; the copy goes back only when
// the user changed it.
template <class T, class Field>
int edit_copy(T* value, Field field)
{
  T shown = *value;
  const int changed = field(&shown);
  if (changed) {
    *value = shown;
    HWR_mark_changed();
  }
  return changed;
}

std::string with_unit(std::string label)
{
  const std::string unit = hwr_stg.is_metric ? "(m)" : "(ft)";
  // The search resumes where the unit was just put in, which ends because neither unit text
  // contains the marker. Translation comes first, so a translated label has to keep the marker.
  for (std::size_t at = label.find(unit_marker); at != std::string::npos; at = label.find(unit_marker, at))
    label.replace(at, unit_marker.size(), unit);
  return label;
}

}  // namespace

namespace {
int edit_count = 0;
}

// An edit on the weapon editor's screen changes the weapon, not the design.
void HWR_mark_changed()
{
  constexpr int weapon_editor_window = 909;
  ++edit_count;
  // The current window decides, not the value edited: a field shown in the weapon editor flags the
  // weapon even if it is bound to the design.
  if (wins.cur_win == weapon_editor_window)
    hwr_stg.wpn_changed = 1;
  else if (!veh.empty())
    veh[0].needs_save = 1;
}

// The count only rises and covers weapon edits too; compare readings taken before and after a
// group of fields.
int HWR_edit_count() { return edit_count; }

int HWR_flt(float x, float y, float* value, int digits, int decimals, int is_signed, const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value, [&](float* v) { return BTN_flt(x, y, v, digits, decimals, is_signed, text); });
}

int HWR_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value,
                   [&](float* v) { return BTN_flt_range(x, y, v, digits, decimals, lo, hi, text, nullptr); });
}

int HWR_int_range(float x, float y, int* value, int digits, int lo, int hi, const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value, [&](int* v) { return BTN_int_range(x, y, v, digits, lo, hi, text); });
}

int HWR_xyz_range(float x, float y, float* value, float lo, float hi, const std::string& label, char axis,
                  int digits, int decimals)
{
  const std::string text = with_unit(tr(label));
  const float k = hwr_stg.is_metric ? metres_per_foot : 1.0f;
  // The limits are passed on unscaled, beside a scaled value. In metric, 10 ft is shown as 3.048,
  // and an entry of 6.096 is stored as 20 ft. Storing only on a change keeps float rounding from
  // shifting untouched lengths.
  float shown = *value * k;
  const int changed = BTN_xyz(x, y, &shown, lo, hi, text, axis, digits, decimals, nullptr);
  if (changed) {
    *value = shown / k;
    HWR_mark_changed();
  }
  return changed;
}

int HWR_xyz(float x, float y, float* value, int is_signed, const std::string& label, char axis, int digits,
            int decimals)
{
  const float d = BTN_number_limit(digits, decimals);
  return HWR_xyz_range(x, y, value, is_signed ? -d : 0.0f, d, label, axis, digits, decimals);
}

int HWR_bool(float x, float y, int* value, const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value, [&](int* v) { return BTN_bool(x, y, v, text, 0); });
}

int HWR_is_int(float x, float y, int* value, int n, const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value, [&](int* v) { return BTN_is_int(x, y, v, n, text); });
}

int HWR_xbyt(float x, float y, unsigned char* value, const std::string& label)
{
  const std::string text = tr(label);
  return edit_copy(value, [&](unsigned char* v) { return BTN_xbyt(x, y, v, text); });
}

int HWR_textlist(float x, float y, int* selection, const std::string& label, const std::string& items)
{
  const std::string text = tr(label);
  return edit_copy(selection, [&](int* v) { return BTN_textlist(x, y, v, text, items, '-'); });
}

int HWR_enterstring(float x, float y, std::string* text, int max_len, const std::string& label, float width)
{
  const std::string shown_label = tr(label);
  return edit_copy(text, [&](std::string* t) { return BTN_enterstring(x, y, t, max_len, shown_label, width, 0); });
}

int HWR_enterchars(float x, float y, char* field, int size, int max_len, const std::string& label, float width)
{
  std::string text(field, strnlen(field, static_cast<std::size_t>(size)));
  // Room is kept for the terminator, so size must be at least 1. HWR_enterstring has already
  // marked the change.
  if (!HWR_enterstring(x, y, &text, std::min(max_len, size - 1), label, width)) return 0;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(field, text.data(), n);
  // Clearing the whole tail terminates the text and removes the old one: in an 8-byte field,
  // entering a 2-letter name zeroes the last 6 bytes.
  std::memset(field + n, 0, static_cast<std::size_t>(size) - n);
  return 1;
}

std::string label_part(const std::string& label, int keep_left, int keep_right)
{
  std::string left, right, help;
  BTN_expand_label(label, left, right, help);
  if (!keep_left) left.clear();
  if (!keep_right) right.clear();
  // Both separators are written even around empty parts, so the result can be expanded again: "a|b
  // { c" without its left text becomes "|b { c".
  return left + "|" + right + " { " + help;
}
