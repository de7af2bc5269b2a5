/*
 * Switches between a window and full screen and follows changes of the drawable's size.
 * MACIBM_setres reads the monitor, lets MACIBM_start_screen_mode choose and hands the mode to
 * MACIBM_go_full_screen, which calls go_windowed or go_full. They share their state through wins:
 * the pick is the monitor mode wanted, win_dx and win_dy the size to return to.
 */
#include "shell/full_screen.h"

#include <algorithm>

#include "ogl/ogl_viewport.h"
#include "shell/cons.h"
#include "shell/screen_modes.h"
#include "shell/shell_globals.h"
#include "shell/x_window.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "utl/monitors.h"

namespace {

constexpr int min_desktop_dx = 1024;
constexpr int min_desktop_dy = 768;

// A window already the monitor's size is left where it is, so applying
// full screen again moves nothing.
void place_window(Window w, int x, int y, int width, int height, int mw, int mh)
{
  if (!w || (width == mw && height == mh)) return;
  XMoveResizeWindow(cons.display, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
}

void go_windowed()
{
  if (wins.pick_dx || wins.pick_dy) {
    const resize_guard guard;
    UTL_restore_monitor_res(0);
  }
  // Read after the restore, since centring needs the desktop's size: a 1024 wide window on a 1920
  // wide monitor goes to x 448, the second console beside it at 1472.
  int mw = 0, mh = 0, bpp = 0, hz = 0;
  MACIBM_get_res_now(mw, mh, bpp, hz);
  wins.screen_bpp = bpp;
  const int w = wins.win_dx;
  const int h = wins.win_dy;
  if (cons.window[0]) MACIBM_make_window_draggable(0, mh > h);
  if (cons.window[1]) MACIBM_make_window_draggable(1, h < mh);
  if (app_done) return;

  const int x = (mw - w) / 2;
  const int y = (mh - h) / 2;
  place_window(cons.window[0], x, y, w, h, mw, mh);
  place_window(cons.window[1], x + w, y, w, h, mw, mh);
}

void go_full()
{
  for (int c = 0; c < max_consoles; ++c)
    if (cons.window[c]) MACIBM_make_window_draggable(c, 0);
  int mw = 0, mh = 0, bpp = 0, hz = 0;
  {
    const resize_guard guard;
    if (wins.pick_dx || wins.pick_dy) {
      UTL_set_monitor_res(0, wins.pick_dx, wins.pick_dy, wins.pick_bpp, wins.pick_hz);
    } else {
      UTL_restore_monitor_res(0);
    }
  }
  MACIBM_get_res_now(mw, mh, bpp, hz);
  const int w = wins.pick_dx ? wins.pick_dx : mw;
  const int h = wins.pick_dy ? wins.pick_dy : mh;
  place_window(cons.window[0], 0, 0, w, h, mw, mh);
  place_window(cons.window[1], w, 0, w, h, mw, mh);
}

}  // namespace

int MACIBM_start_screen_mode(int mw, int mh, int bpp, int hz)
{
  if (mw >= min_desktop_dx && mh >= min_desktop_dy) return wins.full_screen ? 2 : -1;
  wins.full_screen = 1;
  if (wins.pick_dx < min_desktop_dx || wins.pick_dy < min_desktop_dy) {
    // Each side is raised on its own: a pick of 1280 by 600 becomes 1280 by 768, with the
    // monitor's present depth and rate.
    wins.pick_dx = std::max(wins.pick_dx, min_desktop_dx);
    wins.pick_dy = std::max(wins.pick_dy, min_desktop_dy);
    wins.pick_bpp = bpp;
    wins.pick_hz = hz;
  }
  // Must be 2, not 1: full_screen was just set, and MACIBM_go_full_screen returns at once for a
  // mode equal to it.
  return 2;
}

void MACIBM_setres(int apply)
{
  MACIBM_open_display();
  int mw = 0, mh = 0, bpp = 0, hz = 0;
  MACIBM_get_res_now(mw, mh, bpp, hz);
  if (apply) {
    const int mode = MACIBM_start_screen_mode(mw, mh, bpp, hz);
    if (mode >= 0) MACIBM_go_full_screen(mode);
  } else {
    MACIBM_go_full_screen(0);
  }
  MACIBM_get_res_now(mw, mh, bpp, hz);
  wins.screen_bpp = bpp;
}

void MACIBM_go_full_screen(int mode)
{
  if (mode == wins.full_screen) return;
  // Set before the windows move: while it is 1, MACIBM_live_resize leaves win_dx and win_dy alone,
  // so the windowed size survives full screen.
  wins.full_screen = mode == 2 ? 1 : mode;
  if (mode == 0)
    go_windowed();
  else
    go_full();
}

void MACIBM_live_resize(int width, int height)
{
  if (width == 0 || height == 0) return;
  // Needs the old draw_dy, so it comes before the assignment: growing from 768 to 900 shifts the
  // bar by 132.
  mbar.mbar_shift_menu_bar(static_cast<float>(height - wins.draw_dy));
  wins.draw_dx = width;
  wins.draw_dy = height;
  if (!wins.full_screen) {
    wins.win_dx = width;
    wins.win_dy = height;
  }
  OGL_pix_specs(0);
  wins.start_win(wins.cur_win);
  APP_live_resize_views();
}
