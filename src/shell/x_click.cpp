#include "shell/x_click.h"

#include <cmath>

#include "ogl/ogl_viewport.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "sim/xtim.h"
#include "ui/btn_boxes.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

constexpr float close_corner_dx = 25.0f;
constexpr float close_corner_dy = 20.0f;
constexpr float menu_click_seconds = 1.0f;
constexpr float menu_click_distance = 3.0f;

// No window open, the airport window, or the alert box and the dialogs
// from 994 on: none of them closes from a corner.
bool closes_from_corner(int win) { return !(win == 0 || win == 1 || (win >= 994 && win <= 999)); }

}  // namespace

bool MACIBM_in_close_corner(float x, float y, float bw, float bh)
{
  if (y < bh - close_corner_dy || y > bh) return false;
  return (x >= 0.0f && x <= close_corner_dx) || (x >= bw - close_corner_dx && x <= bw);
}

bool MACIBM_release_keeps_menu(float now)
{
  return now < mnw.click_time + menu_click_seconds && std::fabs(mnw.mouse_x - mnw.click_x) < menu_click_distance &&
         std::fabs(mnw.mouse_y - mnw.click_y) < menu_click_distance;
}

void MACIBM_handle_click()
{
  // The menu bar sees every press first; any press closes an open pop-up
  // list.
  mbar.mbar_select_an_item_click();
  mbar.popup_owner = 0;
  mbar.popup_id = 0;
  if (!closes_from_corner(wins.cur_win)) return;
  if (MACIBM_in_close_corner(mnw.mouse_x, mnw.mouse_y, wins.box_dx, wins.box_dy)) MACIBM_close_win();
}

void MACIBM_handle_release()
{
  // A quick click that opened a menu leaves it open; otherwise the menu
  // bar chooses the item under the pointer.
  if (MACIBM_release_keeps_menu(xtim.real_elapsed_time)) return;
  mbar.mbar_select_an_item_release();
}

void MACIBM_close_win()
{
  BTN_zap_boxes(1);
  OGL_sbuff();
  return_hit = 0;
  escape_hit = 0;
  wins.start_win(0);
}
