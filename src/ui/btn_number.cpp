/*
 * Draws and edits numbers as rows of digit cells, redone in full each frame. BTN_flt_range does
 * the editing: it tests the pointer, registers for the focus, applies queued keys and arrow clicks
 * to a local copy, limits and rounds that copy, stores it and draws the cells. The other entry
 * fields reduce to it after working out a range, a grid position, a longer help text or a float
 * copy of the value. They share one key queue and one hot digit, which serve whichever field has
 * the focus. BTN_display_number takes no input.
 */
#include "ui/btn_number.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "ui/btn_cells.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/btn_text_field.h"
#include "ui/undo_app_hooks.h"
#include "ui/focus_ring.h"

namespace {

using namespace btn_cells;

constexpr int number_accept = 0xD0;
constexpr float grid_w = 75.0f, grid_h = 50.0f, grid_y0 = 25.0f;

key_queue number_keys;
// Index of the hot cell, 0 being the leftmost. Because the fields share it, it can exceed the
// digits of the field that gets the focus next and has to be clamped before use.
int hot_digit = 0;

double pow10(int n) { return std::pow(10.0, n); }

// The place value of cell i of a field.
float place(int digits, int decimals, int i) { return static_cast<float>(pow10(digits - i - 1) / pow10(decimals)); }

// A step past either end comes round: with 4 digits, -1 becomes 3 and 4 becomes 0.
int wrap(int i, int digits) { return i < 0 ? digits - 1 : (i >= digits ? 0 : i); }

// Overwrites cell hot of |value| with digit d, keeping the sign.
float type_digit(float value, int digits, int decimals, int hot, int d)
{
  // Scaled to a whole number, the value has one decimal digit per cell. For 12.34 with 4 digits, 2
  // decimals, hot 1 and d 7, n is 1234, p is 100 and old_digit is 2, so 1234 + 5 * 100 = 1734
  // gives 17.34.
  const double scale = pow10(decimals);
  const bool negative = value < 0.0f;
  // Rounded rather than truncated, since a float can scale to just under the whole number it
  // stands for and would lose its last digit.
  const double n = std::round(std::fabs(static_cast<double>(value)) * scale);
  const double p = pow10(digits - hot - 1);
  const double old_digit = std::fmod(std::floor(n / p), 10.0);
  const double m = std::trunc(n + (d - old_digit) * p);
  const float magnitude = static_cast<float>(m / scale);
  return negative ? -magnitude : magnitude;
}

// Rounds halves away from zero: 1.26 to one decimal runs 12.6, 13.1, 13, 1.3, and -1.26 gives
// -1.3.
float round_to(float value, int decimals)
{
  const double scale = pow10(decimals);
  const double p = static_cast<double>(value) * scale;
  return static_cast<float>(std::trunc(p + (p >= 0.0 ? 0.5 : -0.5)) / scale);
}

void draw_cells_and_labels(float x, float y, int digits, const std::string& left, const std::string& right)
{
  const float w = cell_w * static_cast<float>(digits);
  BTN_frame1(field_style, x + 5.0f * static_cast<float>(digits) - 1.0f, y + 3.0f, w + 15.0f, col_element);
  for (int i = 0; i < digits; ++i) {
    const float cx = x + 6.0f + cell_w * static_cast<float>(i);
    BTN_util_element(cx, y - 10.0f, arrow_u, arrow_down_v, arrow_half_w, arrow_half_h, col_element);
    BTN_util_element(cx, y + 18.0f, arrow_u, arrow_up_v, arrow_half_w, arrow_half_h, col_element);
  }
  BTN_util_draw_label(x - 12.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + w + 12.0f, y, label_left, right, 0);
}

// Puts the field's right end on the right side of its column: column 1 ends at 150, so the cells
// start at 150 minus their total width.
float grid_x(float i, int digits) { return grid_w * i + grid_w - cell_w * static_cast<float>(digits); }
float grid_y(float j) { return grid_h * j + grid_y0; }

}  // namespace

// All cells at nine with the point put in: 4 digits and 2 decimals give 9999 / 100 = 99.99.
float BTN_number_limit(int digits, int decimals)
{
  return static_cast<float>((pow10(digits) - 1.0) / pow10(decimals));
}

int BTN_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  const std::string& label, const char* undo_name)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  const float right_edge = x + cell_w * static_cast<float>(digits);
  const bool menu = BTN_menu_open() != 0;
  const bool in_band = mx >= x && mx <= right_edge && my >= y - 2.0f && my <= y + 8.0f;
  // Help shows even while a menu is open; menu holds back only the clicks.
  if (in_band) help.text = help_text;
  const bool take = !menu && BTN_mouse_clicked() && in_band;
  if (take) hot_digit = static_cast<int>((mx - 2.0f - x) / cell_w);
  const int id = BTN_focus_id(x, y);
  const bool focused = BTN_register_focus(id, number_keys, number_accept, take ? 1 : 0) != 0;
  // The field that had the focus before may have had more cells: hot digit 5 becomes 2 in a field
  // of 3.
  if (focused) hot_digit = std::clamp(hot_digit, 0, digits - 1);

  // Set by the edit itself, before the limits below apply, so a step up from hi returns 1 although
  // the clamp takes it back.
  int changed = 0;
  float v = *value;
  // An undo step begins just before each change the user makes, never for
  // moving the hot digit.
  const auto begin_undo = [&] {
    if (undo_name != nullptr) UNDO_BeginCommand(undo_name);
  };
  // Keys that arrive in one frame apply in order, each to the result of the one before. They work
  // on v; *value stays as it was until the limits have been applied.
  BTN_take_queued_keys(number_keys, id, [&](int ch, int vkey, int) {
    if (vkey == vk_left) {
      --hot_digit;
    } else if (vkey == vk_right) {
      ++hot_digit;
    } else if (vkey == vk_up || vkey == vk_down) {
      begin_undo();
      const float step = place(digits, decimals, std::clamp(hot_digit, 0, digits - 1));
      v += vkey == vk_up ? step : -step;
      changed = 1;
    } else if (ch >= '0' && ch <= '9') {
      begin_undo();
      v = type_digit(v, digits, decimals, std::clamp(hot_digit, 0, digits - 1), ch - '0');
      // Moves on so that a number can be typed straight through from left to right.
      ++hot_digit;
      changed = 1;
    } else if (ch == '+') {
      if (lo < 0.0f) {
        begin_undo();
        v = std::fabs(v);
        changed = 1;
      }
    } else if (ch == '-') {
      if (hi >= 0.0f) {
        begin_undo();
        v = -std::fabs(v);
        changed = 1;
      }
    }
    hot_digit = wrap(hot_digit, digits);
  });

  // The arrows share the columns of the cells. With the digit band from y - 2 to y + 8 excluded,
  // comparing with y + 3 is enough to tell the two rows apart. A click here steps the cell under
  // the pointer, leaves hot_digit alone and does not ask for the focus.
  if (!menu && !in_band && mx >= x && mx <= right_edge && my >= y - 18.0f && my <= y + 24.0f) {
    const bool above = my > y + 3.0f;
    mnw.cursor_kind = above ? cursor_up : cursor_down;
    if (BTN_mouse_clicked()) {
      // With mx on right_edge the division gives digits, one past the last cell, hence the min.
      const int cell = std::min(static_cast<int>((mx - x) / cell_w), digits - 1);
      begin_undo();
      const float step = place(digits, decimals, cell);
      v += above ? step : -step;
      changed = 1;
    }
  }

  // Runs in every frame, so merely showing a value pulls it into range and rounds it. std::clamp
  // needs its bounds in order; should hi be below lo, max makes both lo. The cells limit it next:
  // a hi of 1000 on 2 digits without decimals ends at 99.
  v = std::clamp(v, lo, std::max(lo, hi));
  const float limit = BTN_number_limit(digits, decimals);
  v = std::clamp(v, -limit, limit);
  v = round_to(v, decimals);
  *value = v;

  draw_cells_and_labels(x, y, digits, left, right);
  if (focused)
    OGL_fillrect(col_hot, 1.0f, x + cell_w * static_cast<float>(hot_digit) + 2.0f, y - 2.0f, 9.0f, 11.0f);
  OGL_number(col_digits, x + 4.0f, y - 1.0f, v, digits, decimals, charset_mono10, str_format_type{}, just_left);
  return changed;
}

int BTN_flt_rangeij(float i, float j, float* value, int digits, int decimals, float lo, float hi,
                    const std::string& label)
{
  return BTN_flt_range(grid_x(i, digits), grid_y(j), value, digits, decimals, lo, hi, label, nullptr);
}

int BTN_flt(float x, float y, float* value, int digits, int decimals, int is_signed, const std::string& label)
{
  const float d = BTN_number_limit(digits, decimals);
  return BTN_flt_range(x, y, value, digits, decimals, is_signed ? -d : 0.0f, d, label, nullptr);
}

int BTN_fltij(float i, float j, float* value, int digits, int decimals, int is_signed, const std::string& label)
{
  return BTN_flt(grid_x(i, digits), grid_y(j), value, digits, decimals, is_signed, label);
}

void BTN_weight(float x, float y, float* value, int digits, int decimals, const std::string& label)
{
  BTN_flt(x, y, value, digits, decimals, 0, label);
}

// The value travels as a float, which holds every whole number exactly only up to 16777216.
int BTN_int_range(float x, float y, int* value, int digits, int lo, int hi, const std::string& label)
{
  float v = static_cast<float>(*value);
  const int r = BTN_flt_range(x, y, &v, digits, 0, static_cast<float>(lo), static_cast<float>(hi), label, nullptr);
  *value = static_cast<int>(v);
  return r;
}

int BTN_int(float x, float y, int* value, int digits, int is_signed, const std::string& label)
{
  // digits may be at most 9, as ten nines do not fit in an int.
  const int d = static_cast<int>(pow10(digits) - 1.0);
  return BTN_int_range(x, y, value, digits, is_signed ? -d : 0, d, label);
}

int BTN_dob_range(float x, float y, double* value, int digits, int decimals, float lo, float hi,
                  const std::string& label)
{
  float v = static_cast<float>(*value);
  const int r = BTN_flt_range(x, y, &v, digits, decimals, lo, hi, label, nullptr);
  // Stored only after an edit, so a double that is just being shown keeps its full precision.
  if (r) *value = v;
  return r;
}

int BTN_dob(float x, float y, double* value, int digits, int decimals, int is_signed, const std::string& label)
{
  float v = static_cast<float>(*value);
  const int r = BTN_flt(x, y, &v, digits, decimals, is_signed, label);
  *value = v;
  return r;
}

int BTN_xyz(float x, float y, float* value, float lo, float hi, const std::string& label, char axis, int digits,
            int decimals, const char*)
{
  if (axis == '-') return BTN_flt_range(x, y, value, digits, decimals, lo, hi, label, nullptr);
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  // Puts the label back together in the form BTN_expand_label splits, because BTN_flt_range
  // expands it again. The label's own help becomes the noun of the sentence: "how far above the
  // reference point the ... is".
  std::string text = left + "|" + right + " { ";
  if (axis == 'x') text += "This is how far to the side of the reference point the ";
  if (axis == 'y') text += "This is how far above the reference point the ";
  if (axis == 'z') text += "This is how far behind the reference point the ";
  text += help_text +
          " is. The reference point may be any point on the aircraft, but you have to use the SAME reference point "
          "for ALL the data you enter on the aircraft. The nose of the aircraft is a typical reference point.";
  return BTN_flt_range(x, y, value, digits, decimals, lo, hi, text, nullptr);
}

int BTN_xyz(float x, float y, float* value, int is_signed, const std::string& label, char axis, int digits,
            int decimals, const char* undo_name)
{
  const float d = BTN_number_limit(digits, decimals);
  return BTN_xyz(x, y, value, is_signed ? -d : 0.0f, d, label, axis, digits, decimals, undo_name);
}

bool enter_lat_lon(float x, float* y, float* lon, float* lat)
{
  bool changed = false;
  // One row: whole degrees and minutes, written back into the angle.
  const auto row = [&](float deg_x, int deg_digits, const char* label, float* angle) {
    // -71.5 splits into -71 and 30 minutes and is rebuilt as -71 - 30 / 60. Zero degrees cannot
    // carry a minus sign, so there the minutes do: -0.25 shows as 0 and -15, which is why min_lo
    // drops to -60.
    float deg = std::trunc(*angle);
    float minutes = deg == 0.0f ? *angle * 60.0f : std::fabs(*angle - deg) * 60.0f;
    const float min_lo = deg == 0.0f ? -60.0f : 0.0f;
    *y -= 50.0f;
    // The |= evaluates its right side even when changed is already true; a short-circuiting ||
    // would leave the later fields undrawn after an edit.
    changed |= BTN_flt(deg_x, *y, &deg, deg_digits, 0, 1, label) != 0;
    changed |= BTN_flt_range(x + 50.0f, *y, &minutes, 5, 3, min_lo, 60.0f, "", nullptr) != 0;
    // Sixty minutes carry over by themselves: 12 and 60 are stored as 13, which the next frame
    // splits into 13 and 0.
    const float s = deg < 0.0f ? -1.0f : 1.0f;
    *angle = deg == 0.0f ? minutes / 60.0f : deg + s * minutes / 60.0f;
  };
  row(x, 3, "lon:", lon);
  row(x + 10.0f, 2, "lat:", lat);
  return changed;
}

void BTN_display_number(float x, float y, float value, int digits, int decimals, const std::string& label,
                        int charset)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const float cell = charset == charset_mono8 ? 8.0f : (charset == charset_mono10 ? 10.0f : 6.0f);
  const float w = cell * static_cast<float>(digits);
  BTN_frame1(field_style, x + w * 0.5f - 1.0f, y + 3.0f, w + 15.0f, col_element);
  BTN_util_draw_label(x - 12.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + w + 12.0f, y, label_left, right, 0);
  // This font starts at the first cell, like the digits of BTN_flt_range; the others are set
  // against the right end of the cells.
  if (charset == charset_mono10)
    OGL_number(col_digits, x + 4.0f, y - 1.0f, value, digits, decimals, charset_mono10, str_format_type{}, just_left);
  else
    OGL_number(col_digits, x + w + 2.0f, y - 1.0f, value, digits, decimals, static_cast<charset_t>(charset),
               str_format_type{}, just_right);
}
