#pragma once
// The X side of the consoles: the display with its input method, the
// windows and their window-manager properties.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Set when the server reports the creation of a window.
extern int have_created_ibm_win;
// Raised around every screen-mode call and the handling of a configure
// event, so the shell does not react to its own resizes.
extern int resize_recurse;

// Raises resize_recurse for its lifetime.
struct resize_guard {
  resize_guard() { ++resize_recurse; }
  ~resize_guard() { --resize_recurse; }
  resize_guard(const resize_guard&) = delete;
  resize_guard& operator=(const resize_guard&) = delete;
};

// Opens the display, input method and input context into cons when the
// display is not open yet. Failures of the last two only print a line.
void MACIBM_open_display();

// Creates, names and maps console which's window on the visual's screen
// at (x, y) with size w by h; stores it in cons.window.
Window MACIBM_create_console_window(int which, int x, int y, int w, int h);

// Asks the window manager to take the full-screen state off the main
// window (draggable nonzero) or to put it on (0). Always names window 0.
void MACIBM_make_window_draggable(int console, int draggable);
