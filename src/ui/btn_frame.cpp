#include "ui/btn_frame.h"

#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/alerts.h"

namespace {

constexpr int frame_col = 61;
constexpr float no_wrap = 9999.0f;

struct bar_style {
  int style;
  float height;  // H, points
  float extra;   // E, points added to the width
  bool hollow;   // a track: drawn as an outline in the flat look
};
constexpr bar_style bar_styles[] = {
    {0, 26, 0, false}, {1, 26, 0, false}, {2, 26, 0, false},  {3, 26, 0, false},  {4, 16, 0, true},
    {5, 16, 0, false}, {7, 24, 0, true},  {8, 16, 0, false},  {9, 26, 4, false},  {10, 24, 4, false},
    {11, 31, 0, false}, {12, 31, 0, false}, {13, 31, 0, false},
};

struct box_style {
  int style;
  float out_x, out_bottom, out_top;  // how far the frame reaches past the rectangle
  int title_col;
  float title_below_top;
};
constexpr box_style box_styles[] = {
    {14, 9, 14, 4, 49, 13}, {15, 9, 14, 4, 52, 16}, {16, 9, 14, 4, 52, 16}, {17, 9, 14, 4, 52, 16},
    {18, 9, 14, 4, 56, 16}, {19, 2, 2, 2, 52, 16},  {20, 8, 13, 15, 52, 16}, {21, 8, 13, 2, 52, 16},
    {22, 6, 9, 4, 52, 16},  {23, 1, 1, 1, 52, 16},
};
constexpr int title_left_style = 23;
constexpr float title_left_inset = 10.0f;

const bar_style* find_bar(int style)
{
  for (const bar_style& s : bar_styles)
    if (s.style == style) return &s;
  return nullptr;
}

const box_style* find_box(int style)
{
  for (const box_style& s : box_styles)
    if (s.style == style) return &s;
  return nullptr;
}

}  // namespace

bool BTN_frame1_box(int style, float x, float y, float width, float box[4])
{
  const bar_style* s = find_bar(style);
  if (s == nullptr) return false;
  constexpr int lowered_styles = 1;  // styles 0 and 1 sit 3 points lower
  if (style <= lowered_styles) y -= 3.0f;
  const float cx = std::round(x);
  const float w = 2.0f * std::round(width * 0.5f) + s->extra;
  box[0] = cx - w * 0.5f;
  box[1] = y - s->height * 0.5f;
  box[2] = cx + w * 0.5f;
  box[3] = y + s->height * 0.5f;
  return true;
}

void BTN_frame1(int style, float x, float y, float width, int col)
{
  float b[4];
  if (!BTN_frame1_box(style, x, y, width, b)) {
    MACIBM_alert(0, "Bad BTN_frame1 call!", "", "", "", t_crash);
    return;
  }
  if (find_bar(style)->hollow)
    OGL_framerect(col, 1.0f, b[0], b[1], b[2] - b[0] - 1.0f, b[3] - b[1] - 1.0f);
  else
    OGL_fillrect(col, 1.0f, b[0], b[1], b[2] - b[0], b[3] - b[1]);
}

void BTN_frame2(int style, float x, float y, float width, float height, const std::string& title, float alpha)
{
  const box_style* s = find_box(style);
  if (s == nullptr) {
    MACIBM_alert(0, "Bad BTN_frame2 call!", "", "", title, t_crash);
    return;
  }
  const float l = x - s->out_x;
  const float b = y - s->out_bottom;
  const float r = x + width + s->out_x;
  const float t = y + height + s->out_top;
  OGL_grayrect(l, b, r, t, alpha);
  OGL_framerect(frame_col, alpha, l, b, r - l - 1.0f, t - b - 1.0f);
  if (title.empty()) return;
  const float tx = style == title_left_style ? x + title_left_inset
                                             : x + width * 0.5f - OGL_measure_string(title) * 0.5f;
  OGL_string(s->title_col, tx, y + height - s->title_below_top, title, no_wrap, charset_prop, just_left);
}
