/*
 * Places and runs the tabs of the open window, and a dial that shows a heading and lets the mouse
 * set it. Both work in a single call per frame, reading the mouse first and drawing afterwards, so
 * a change shows in the same frame. Neither keeps state of its own: the selection and the heading
 * live with the caller.
 */
#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ui/btn_element.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "ogl/ogl_string.h"

namespace {
constexpr float tab_pitch = 88.0f, tab_first = 53.0f;
constexpr float tab_below_top = 38.0f, row_pitch = 32.0f;
constexpr float tab_u = 253.0f, tab_v = 472.0f, tab_v_selected = 499.0f;
constexpr float tab_half_w = 49.0f, tab_half_h = 13.0f;
constexpr int col_tab_selected = 50, col_tab = 51;

constexpr float dial_reach = 30.0f;
constexpr float needle_u0 = 156.0f, needle_v0 = 315.0f, needle_v0_lit = 272.0f;
constexpr float needle_w = 10.0f, needle_h = 42.0f;
constexpr float face_u = 206.0f, face_v = 189.0f;
constexpr float face_half_w = 28.0f, face_half_h = 29.0f;
constexpr int col_heading = 54;
constexpr float sheet = interface_tex_size;
}  // namespace

int BTN_tab(int index, int row, int* selection, int value, const std::string& label)
{
  // Tabs are placed by their centres: index 2 is at 88 * 2 + 53 = 229, and each further row lies
  // 32 units lower.
  const float x = tab_pitch * static_cast<float>(index) + tab_first;
  const float y = wins.box_dy - tab_below_top - row_pitch * static_cast<float>(row);
  // The tab is hit from 50 units left of its centre to 40 right of it.
  const bool clicked = BTN_hit_box(x - 50.0f, y - tab_half_h, x + 40.0f, y + tab_half_h).clicked;
  if (clicked) *selection = value;
  // Read after the click is stored, so the clicked tab is already drawn as selected. Clicking the
  // selected tab again still returns 1.
  const bool selected = *selection == value;
  BTN_util_element(x, y, tab_u, selected ? tab_v_selected : tab_v, tab_half_w, tab_half_h, col_element);
  OGL_string(selected ? col_tab_selected : col_tab, x - 40.0f, y - 4.0f, label, 0.0f, charset_prop, just_left);
  return clicked ? 1 : 0;
}

void plot_dir(float x, float y, float* heading, int lit)
{
  if (BTN_mouse_down() && std::fabs(BTN_mouse_x() - x) <= dial_reach && std::fabs(BTN_mouse_y() - y) <= dial_reach) {
    // Passing x before y measures the angle clockwise from straight up: a mouse to the right gives
    // 90, and one to the left gives -90, which becomes 270.
    float deg = std::atan2(BTN_mouse_x() - x, BTN_mouse_y() - y) * 57.29578f;
    if (deg < 0.0f) deg += 360.0f;
    *heading = deg;
  }
  // The needle turns clockwise with the heading about the dial's centre.
  const float a = -*heading / 57.29578f;
  const float c = std::cos(a), s = std::sin(a);
  // Rotates an offset from the centre. At heading 90, c is 0 and s is -1, so the needle's top (0,
  // 21) lands at (21, 0), pointing right.
  const auto corner = [&](float dx, float dy, float& ox, float& oy) {
    ox = x + dx * c - dy * s;
    oy = y + dx * s + dy * c;
  };
  const float hw = needle_w * 0.5f, hh = needle_h * 0.5f;
  const float v0 = lit ? needle_v0_lit : needle_v0;
  float x1, y1, x2, y2, x3, y3, x4, y4;
  corner(-hw, -hh, x1, y1);
  corner(-hw, hh, x2, y2);
  corner(hw, hh, x3, y3);
  corner(hw, -hh, x4, y4);
  if (BTN_interface_ready())
    OGL_2dquad(interface_tex_slot, col_element, 1.0f, x1, y1, needle_u0 / sheet, v0 / sheet, x2, y2,
               needle_u0 / sheet, (v0 + needle_h) / sheet, x3, y3, (needle_u0 + needle_w) / sheet,
               (v0 + needle_h) / sheet, x4, y4, (needle_u0 + needle_w) / sheet, v0 / sheet, 1, 1, 0);
  BTN_util_element(x, y, face_u, face_v, face_half_w, face_half_h, col_element);
  // Only the number shown is rounded; *heading keeps its fraction, and 359.6 reads 360.
  OGL_number(col_heading, x - 14.0f, y - 2.0f, std::round(*heading), 3, 0, charset_mono10, str_format_type{},
             just_left);
}
