/*
 * Draws the open window's frame and lays out boxes inside it, measuring from the window size in
 * wins. BTN_subwin hands back the next free position so that calls can be chained.
 */
#include "ui/btn_window.h"

#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/wins.h"

namespace {
constexpr int frame_closable = 14;
constexpr int frame_plain = 15;
constexpr int kind_tabs = 1;
constexpr int kind_bare = 24;
constexpr int tab_strip_style = 1;
constexpr float tab_strip_below_top = 50.0f;
constexpr float margin = 10.0f;
constexpr float title_reserve = 28.0f;
}  // namespace

void BTN_fillwin(int closable, int kind)
{
  const float w = wins.box_dx, h = wins.box_dy;
  BTN_frame2(closable ? frame_closable : frame_plain, 0.0f, 0.0f, w, h, wins.title, 1.0f);
  if (kind == kind_tabs)
    BTN_frame1(tab_strip_style, w * 0.5f, h - tab_strip_below_top, w, col_element);
  else if (kind != kind_bare)
    BTN_frame2(kind, margin, margin, w - 2.0f * margin, h - 4.0f * margin, "", 1.0f);
}

void BTN_subwin(float top_reserve, int style, float x, float y, float width, float height, const std::string& title,
                float* next_x, float* next_y)
{
  // x and y are settled first because the width and height depend on them. In a window 400 wide, x
  // -1 and width -1 give x 10, width 380 and next_x 400.
  if (x < 0.0f) x = margin;
  if (y < 0.0f) y = margin;
  if (width < 0.0f) width = wins.box_dx - margin - x;
  if (height < 0.0f) height = wins.box_dy - title_reserve - y - top_reserve;
  BTN_frame2(style, x, y, width, height, title, 1.0f);
  if (next_x) *next_x = x + width + margin;
  if (next_y) *next_y = y + height + margin;
}
