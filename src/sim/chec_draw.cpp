/*
 * Draws the loaded text page or the checklist box over the view and reports with 1 or 0 whether it
 * drew. It reads chec without changing it: a click on an arrow runs a command instead, so stepping
 * through the items is left to that command.
 */
#include "sim/chec_draw.h"

#include <cstddef>

#include "cmnd/cmnd.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "sim/chec.h"
#include "ui/btn_mouse.h"

namespace {

constexpr int col_text = 56;
constexpr float page_alpha = 0.5f;
constexpr float page_wrap = 994.0f;
constexpr float box_w = 624.0f, box_h = 64.0f, item_wrap = 604.0f;
constexpr float arrow_y = 48.0f, arrow_w = 9.0f, arrow_h = 10.0f, arrow_reach = 10.0f;
constexpr float previous_x = 8.0f, next_x = 21.0f;

void draw_page(float left, float bottom)
{
  // The text starts at left + 15 and wraps after 994, so it ends at left + 1009, short of the
  // panel's edge at left + 1014.
  OGL_grayrect(left + 10.0f, bottom + 430.0f, left + 1014.0f, bottom + 750.0f, page_alpha);
  OGL_string(col_text, left + 15.0f, bottom + 735.0f, chec.text, page_wrap, charset_prop, just_left);
}

bool arrow_clicked(float x, float y) { return BTN_hit_box(x, y, x + arrow_reach, y + arrow_reach).clicked; }

void draw_checklist(float left, float bottom)
{
  // The box stays where it first appeared.
  static bool placed = false;
  static float x = 0.0f, y = 0.0f;
  if (!placed) {
    placed = true;
    x = left + 200.0f;
    y = bottom + 560.0f;
  }
  OGL_grayrect(x, y, x + box_w, y + box_h, page_alpha);
  OGL_string(col_text, x + 9.0f, y + 50.0f, "< >", item_wrap, charset_prop, just_left);
  const int i = chec.item_index;
  // item_index may equal item_count, which is at most 399, so it still names one of the 400 slots.
  if (i >= 0 && i < chec_item_slots)
    OGL_string(col_text, x + 10.0f, y + 35.0f, chec.items[static_cast<std::size_t>(i)], item_wrap, charset_prop,
               just_left);
  OGL_framerect(col_text, 1.0f, x + previous_x, y + arrow_y, arrow_w, arrow_h);
  OGL_framerect(col_text, 1.0f, x + next_x, y + arrow_y, arrow_w, arrow_h);
  // The click areas span 8 to 18 and 21 to 31 from the box's left, so they do not overlap.
  if (arrow_clicked(x + previous_x, y + arrow_y))
    cmnd.app_press_one(cmnd.get_cmnd_by_name("sim/operation/checklist_previous"));
  else if (arrow_clicked(x + next_x, y + arrow_y))
    cmnd.app_press_one(cmnd.get_cmnd_by_name("sim/operation/checklist_next"));
}

}  // namespace

int CHEC_draw_2d(float left, float bottom)
{
  if (chec.text_loaded && chec.text_shown) {
    draw_page(left, bottom);
    return 1;
  }
  if (chec.list_loaded && chec.list_shown) {
    draw_checklist(left, bottom);
    return 1;
  }
  return 0;
}
