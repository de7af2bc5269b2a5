#pragma once
// The shell's window and monitor object. Only the X display connection is
// here so far; it is null until the window is created and after shut-down.
#include <X11/Xlib.h>

class cons_class {
 public:
  Display* dpy = nullptr;
};

extern cons_class cons;
