#include "ui/btn_mouse.h"

#include <cmath>

#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/mbar.h"

namespace {
constexpr float held_long_s = 0.25f;
constexpr float repeat_tick_s = 0.2f;
}  // namespace

// The pointer is stored window-relative when it is read (the open window's
// corner is taken off there), so the widgets take it as it is.
float BTN_mouse_x() { return mnw.mouse_x; }
float BTN_mouse_y() { return mnw.mouse_y; }
int BTN_mouse_clicked() { return mnw.mouse_went_down; }
int BTN_mouse_down() { return mnw.mouse_is_down; }
int BTN_mouse_held_long()
{
  return mnw.mouse_is_down && xtim.real_elapsed_time - mnw.click_time > held_long_s ? 1 : 0;
}
void BTN_consume_click() { mnw.mouse_went_down = 0; }
int BTN_menu_open() { return mbar.open_menu != -1 ? 1 : 0; }

int BTN_tick_0_2()
{
  // Worked out once per frame: every widget of the frame sees the same tick.
  static float seen_time = -1.0f;
  static float last_tick = 0.0f;
  static int ticked = 0;
  const float now = xtim.real_elapsed_time;
  if (now != seen_time) {
    seen_time = now;
    ticked = now - last_tick >= repeat_tick_s || now < last_tick ? 1 : 0;
    if (ticked) last_tick = now;
  }
  return ticked;
}

btn_hit BTN_hit_box(float left, float bottom, float right, float top)
{
  const float x = BTN_mouse_x(), y = BTN_mouse_y();
  btn_hit h;
  h.over = x >= left && x <= right && y >= bottom && y <= top;
  h.clicked = h.over && BTN_mouse_clicked();
  h.held = h.over && BTN_mouse_down();
  return h;
}
