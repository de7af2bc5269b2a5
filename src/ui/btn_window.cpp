#include "ui/btn_window.h"

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ui/btn_frame.h"
#include "ui/wins.h"

namespace {

constexpr int col_plate = 12;
constexpr int col_edge = 56;
constexpr int col_strip = 52;
constexpr int col_title = 61;
constexpr float panel_margin = 10.0f;

}  // namespace

void BTN_fillwin(int fill, int strip_high)
{
  const float w = wins.box_dx, h = wins.box_dy;
  if (fill) OGL_fillrect(col_plate, 1.0f, 0.0f, 0.0f, w, h);
  OGL_framerect(col_edge, 1.0f, 0.0f, 0.0f, w, h);
  if (strip_high <= 0) return;
  const float sh = static_cast<float>(strip_high);
  OGL_fillrect(col_strip, 0.3f, 0.0f, h - sh, w, sh);
  OGL_string(col_title, w * 0.5f, h - sh + 8.0f, wins.title, 0.0f, charset_prop, just_center);
}

void BTN_subwin(int /*id*/, int frame_kind, float left, float bottom, float right, float top,
                const std::string& title, float* out_x, float* out_y)
{
  const float l = left < 0.0f ? panel_margin : left;
  const float b = bottom < 0.0f ? 35.0f : bottom;
  const float r = right < 0.0f ? wins.box_dx - panel_margin : right;
  const float t = top < 0.0f ? wins.box_dy - 24.0f - panel_margin : top;
  if (r > l && t > b) BTN_frame2(frame_kind, l, b, r - l, t - b, title, 1.0f);
  if (out_x) *out_x = l;
  if (out_y) *out_y = b;
}
