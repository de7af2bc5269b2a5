#include "plugins/zvpm_input_hooks.h"

#include "shell/cons.h"
#include "ui/wins.h"

zvpm_mouse_click_hook_f zvpmMouseClickHook = nullptr;
zvpm_scroll_wheel_hook_f zvpmScrollWheelHook = nullptr;
zvpm_cursor_hook_f zvpmCursorHook = nullptr;
zvpm_key_press_hook_f zvpmKeyPressHook = nullptr;

int ZVPMouseClickHook(int x, int y, int phase)
{
  return zvpmMouseClickHook ? zvpmMouseClickHook(x, y, phase) : 1;
}

int ZVPScrollWheelHook(int x, int y, int axis, int step)
{
  return zvpmScrollWheelHook ? zvpmScrollWheelHook(x, y, axis, step) : 1;
}

int ZVPCursorHook(int x, int y)
{
  if (!zvpmCursorHook) return 0;
  if (wins.cur_win != 0 && cons.num_cons(-1) != 2) return 0;
  return zvpmCursorHook(x, y);
}

int ZVPKeyPressHook(char ch, int flags, char vkey)
{
  return zvpmKeyPressHook ? zvpmKeyPressHook(ch, flags, vkey) : 1;
}
