#include "ui/btn_double_click.h"

#include "shell/shell_globals.h"

namespace {
constexpr float double_click_s = 0.25f;
}  // namespace

int BTN_double_clicked()
{
  // The press time is stamped by the frame timing; a frame may ask twice
  // about the same press, which must not count as a second click.
  static float last_press = -1.0e9f;
  static float press_before = -1.0e9f;
  if (!mnw.mouse_went_down) return 0;
  if (mnw.click_time != last_press) {
    press_before = last_press;
    last_press = mnw.click_time;
  }
  const float gap = last_press - press_before;
  return gap >= 0.0f && gap <= double_click_s ? 1 : 0;
}
