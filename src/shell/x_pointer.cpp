/*
 * Converts pointer pixels, counted down from a window's top, into scaled interface units counted
 * up from the bottom, and stores them in mnw. Motion events and MACIBM_load_mxy both end in
 * LIN_mouse_from_pixels, so the two give the same result for the same pixel.
 */
#include "shell/x_pointer.h"

#include <X11/Xlib.h>

#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "ui/wins.h"

namespace {

bool two_consoles() { return cons.num_cons(-1) == 2; }

// The pointer relative to window w; false when the server cannot say.
bool query_pointer(Window w, int& x, int& y)
{
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0;
  unsigned int mask = 0;
  return XQueryPointer(cons.display, w, &root, &child, &root_x, &root_y, &x, &y, &mask);
}

}  // namespace

void LIN_mouse_from_pixels(int x, int y, bool from_window1, bool two_consoles)
{
  const float per_unit = wins.ui_scale;
  mnw.mouse_x = static_cast<float>(x) / per_unit;
  // With draw_dy 800 and a scale of 2, pixel row 100 becomes (800 - 100) / 2 = 350.
  mnw.mouse_y = static_cast<float>(wins.draw_dy - y) / per_unit;
  if (two_consoles && from_window1) {
    wins.mouse_win = 0;
    mnw.mouse_x += static_cast<float>(wins.draw_dx) / per_unit;
  } else {
    wins.mouse_win = wins.last_win;
    mnw.mouse_x -= wins.org_x;
    mnw.mouse_y -= wins.org_y;
  }
}

void LIN_pointer_motion()
{
  if (!cons.display || !cons.window[0]) return;
  int x = 0, y = 0;
  query_pointer(cons.window[0], x, y);
  bool from_window1 = false;
  const bool outside = x < 0 || x > wins.draw_dx || y < 0 || y > wins.draw_dy;
  if (cons.window[1] && outside) {
    query_pointer(cons.window[1], x, y);
    from_window1 = true;
  }
  LIN_mouse_from_pixels(x, y, from_window1, two_consoles());
}

void MACIBM_load_mxy(Window window, int x, int y)
{
  const bool from_window1 = cons.window[1] != 0 && window == cons.window[1];
  LIN_mouse_from_pixels(x, y, from_window1, two_consoles());
}

void MACIBM_movemouse(int x, int y, int con)
{
  mnw.mouse_x = static_cast<float>(x + (two_consoles() ? wins.draw_dx : 0));
  mnw.mouse_y = static_cast<float>(y);
  if (!cons.display || con < 0 || con >= max_consoles || !cons.window[con]) return;
  // A source of None with a zero rectangle moves the pointer from wherever it is; y is turned back
  // to X's downward count.
  XWarpPointer(cons.display, None, cons.window[con], 0, 0, 0, 0, x, wins.draw_dy - y);
}

Cursor LIN_create_null_cursor(Display* display, Drawable drawable)
{
  Pixmap pixmap = XCreatePixmap(display, drawable, 1, 1, 1);
  XGCValues values{};
  // A new pixmap has undefined contents, so its one pixel is cleared. Used as the mask as well,
  // that 0 bit leaves nothing to draw.
  values.function = GXclear;
  GC gc = XCreateGC(display, pixmap, GCFunction, &values);
  XFillRectangle(display, pixmap, gc, 0, 0, 1, 1);
  XColor black{};
  Cursor cursor = XCreatePixmapCursor(display, pixmap, pixmap, &black, &black, 0, 0);
  XFreePixmap(display, pixmap);
  XFreeGC(display, gc);
  return cursor;
}
