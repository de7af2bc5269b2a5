/*
 * Draws push buttons, check boxes and radio buttons and reports clicks on them in the same call.
 * BTN_action and BTN_bool do the work, each drawing first and testing the pointer afterwards, so a
 * widget stays visible while an open menu blocks it. The remaining functions wrap BTN_bool for
 * radio choices and other variable types, passing it a local int and copying the result back.
 */
#include "ui/btn_push.h"

#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "ogl/ogl_viewport.h"
#include "shell/cons.h"
#include "shell/mouse_help.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"

namespace {

constexpr int bar_button = 2;
constexpr int bar_button_pressed = 3;
constexpr float button_pad = 21.0f;
constexpr float button_half_h = 10.0f;
constexpr int col_hint = 54;
constexpr float hint_width = 500.0f;

constexpr float box_half = 9.0f;
constexpr float square_u = 148.0f, square_v = 187.0f, tick_v = 206.0f;
constexpr float round_u = 92.0f, round_v = 132.0f, dot_v = 151.0f;

// Draws over the normal frame, which the caller must have drawn already.
void draw_face(float x, float y, float w, bool pressed, bool lit_label, const std::string& text)
{
  if (pressed) BTN_frame1(bar_button_pressed, x, y, w, col_element);
  BTN_util_draw_label(x, y - 3.0f, label_centre, text, lit_label ? 1 : 0);
}

}  // namespace

int BTN_action(float x, float y, float width, int pressed, int flash, const std::string& label,
               const std::string& key_hint)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const float w = width > 0.0f ? width : OGL_measure_string(left) + button_pad;
  BTN_frame1(bar_button, x, y, w, col_element);
  // The label is lit only in the pressed state, so flash 2 on an unpressed button shows nothing
  // until the click.
  draw_face(x, y, w, pressed != 0, flash == 2 && pressed, left);
  if (key_hint != "-")
    OGL_string(col_hint, x + w * 0.5f + 10.0f, y + 7.0f, key_hint, hint_width, charset_prop, just_left);
  if (BTN_menu_open()) return 0;
  const btn_hit hit = BTN_hit_box(x - w * 0.5f, y - button_half_h, x + w * 0.5f, y + button_half_h);
  if (hit.over) help.text = help_text;
  if (!hit.clicked) return 0;
  // A button already shown pressed needs no flash. Otherwise it is drawn a second time in this
  // frame and the buffers are swapped at once, provided there is a display.
  if (!pressed && flash != 0) {
    // The pressed look reaches the screen before the caller acts on it.
    BTN_frame1(bar_button, x, y, w, col_element);
    draw_face(x, y, w, true, flash == 2, left);
    if (cons.display != nullptr) OGL_sbuff();
  }
  return 1;
}

int BTN_bool(float x, float y, int* value, const std::string& label, int round)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const float u = round ? round_u : square_u;
  BTN_util_element(x, y + 3.0f, u, round ? round_v : square_v, box_half, box_half, col_element);
  // The mark goes on top of the empty box at the same place; both share u and differ only in v.
  if (*value) BTN_util_element(x, y + 3.0f, u, round ? dot_v : tick_v, box_half, box_half, col_element);
  BTN_util_draw_label(x - 12.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + 12.0f, y, label_left, right, 0);
  if (BTN_menu_open()) return 0;
  const btn_hit hit = BTN_hit_box(x - 8.0f, y - 4.0f, x + 8.0f, y + 12.0f);
  if (hit.over) help.text = help_text;
  // Any nonzero value counts as checked, so a click turns 5 into 0 and the next one gives 1.
  if (!hit.clicked) return 0;
  *value = *value == 0 ? 1 : 0;
  return 1;
}

int BTN_is_int(float x, float y, int* value, int n, const std::string& label)
{
  // BTN_bool toggles this copy, not *value. A click on a button already checked therefore leaves
  // *value at n and still returns 1.
  int checked = *value == n ? 1 : 0;
  if (!BTN_bool(x, y, &checked, label, 1)) return 0;
  *value = n;
  return 1;
}

int BTN_xbyt(float x, float y, unsigned char* value, const std::string& label)
{
  // Copied back in every frame, which changes nothing without a click: a 5 stays 5 until the box
  // is clicked.
  int v = *value;
  const int r = BTN_bool(x, y, &v, label, 0);
  *value = static_cast<unsigned char>(v);
  return r;
}

int BTN_xchr(float x, float y, char* value, const std::string& label)
{
  int v = *value;
  const int r = BTN_bool(x, y, &v, label, 0);
  *value = static_cast<char>(v);
  return r;
}

int BTN_xbol(float x, float y, bool* value, const std::string& label)
{
  // BTN_bool writes through an int pointer, so a bool cannot be handed to it directly.
  int v = *value ? 1 : 0;
  const int r = BTN_bool(x, y, &v, label, 0);
  *value = v != 0;
  return r;
}
