/*
 * Offers clicks, wheel steps, the pointer and keys to the plug-in manager, with the null-hook test
 * and the shared window gate ahead of each call. A click also passes the menu bar test, and
 * hasMouse carries a taken press over to the call that follows it.
 */
#include "plugins/zvpm_input_hooks.h"

#include "plugins/zvpm_bridge.h"
#include "shell/cons.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

constexpr int menu_bar_strip = 18;  // pixels at the top of the window
int hasMouse = 0;

}  // namespace

bool ZVP_window_gate_closed() { return wins.cur_win != 0 && cons.num_cons(-1) != 2; }

int ZVPMouseClickHook(int x, int y, int phase)
{
  if (!zvpmMouseClickHook || ZVP_window_gate_closed()) return 1;
  const int top = wins.draw_dy - menu_bar_strip;
  // With draw_dy 768, top is 750: a release at y 760 goes on as 750 after a taken press, else the
  // click is left to the simulator.
  if (y > top) {
    if (!hasMouse) return 1;
    y = top;
  }
  if (mbar.mbar_check_point(x, y)) return 1;
  if (cons.num_cons(-1) == 2) x -= static_cast<int>(wins.org_x);
  const int answer = zvpmMouseClickHook(x, y, phase);
  // Any forwarded click other than a taken press clears the capture.
  hasMouse = phase == 1 && answer == 0 ? 1 : 0;
  return answer;
}

int ZVPScrollWheelHook(int x, int y, int axis, int clicks)
{
  if (!zvpmScrollWheelHook || ZVP_window_gate_closed()) return 1;
  return zvpmScrollWheelHook(x, y, axis, clicks);
}

int ZVPCursorHook(int x, int y)
{
  if (!zvpmCursorHook || ZVP_window_gate_closed()) return 0;
  return zvpmCursorHook(x, y);
}

int ZVPKeyPressHook(char ch, int flags, char vkey)
{
  if (!zvpmKeyPressHook || ZVP_window_gate_closed()) return 1;
  return zvpmKeyPressHook(static_cast<signed char>(ch), flags, static_cast<signed char>(vkey));
}
