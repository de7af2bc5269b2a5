#include "ui/btn_push.h"

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/wins.h"

namespace {

constexpr int col_label = 52;
constexpr int col_face = 12;
constexpr int col_edge = 56;
constexpr float button_pad = 20.0f;
constexpr float radio_r = 5.0f;

// The pointer in box coordinates.
void mouse_in_box(float& x, float& y)
{
  x = mnw.mouse_x - wins.org_x;
  y = mnw.mouse_y - wins.org_y;
}

bool pressed_inside(float l, float b, float r, float t)
{
  if (!mnw.mouse_went_down) return false;
  float x, y;
  mouse_in_box(x, y);
  return x >= l && x <= r && y >= b && y <= t;
}

}  // namespace

int BTN_action(float x, float y, float width, int highlighted, int style, const std::string& label,
               const std::string& /*key_hint*/)
{
  const float w = width > 0.0f ? width : OGL_measure_string(label) + button_pad;
  float box[4];
  if (!BTN_frame1_box(style, x, y, w, box)) {
    style = 1;
    BTN_frame1_box(style, x, y, w, box);
  }
  BTN_frame1(style, x, y, w, highlighted ? col_edge : col_face);
  // The label's baseline sits a third of the way up the bar.
  const float baseline = box[1] + (box[3] - box[1]) / 3.0f;
  OGL_string(col_label, x, baseline, label, 0.0f, charset_prop, just_center);
  return pressed_inside(box[0], box[1], box[2], box[3]) ? 1 : 0;
}

int BTN_is_int(float x, float y, int* setting, int value, const std::string& label)
{
  std::string left, right, help;
  BTN_expand_label(label, left, right, help);
  const std::string& text = right.empty() ? left : right;
  const float cy = y + radio_r - 1.0f;
  OGL_framecircle(col_edge, 1.0f, x, cy, radio_r);
  if (*setting == value) OGL_fillcircle(col_label, 1.0f, x, cy, radio_r - 2.0f);
  OGL_string(col_label, x + radio_r * 2.0f, y, text, 0.0f, charset_prop, just_left);
  const float r = x + radio_r * 2.0f + OGL_measure_string(text);
  if (!pressed_inside(x - radio_r, cy - radio_r, r, cy + radio_r)) return 0;
  *setting = value;
  return 1;
}
