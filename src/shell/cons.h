#pragma once
// The program's connection to the X server: the one GLX visual and up to
// two consoles, each a window with its own OpenGL context. Console 0 is the
// main window; console 1, the second monitor's, sits to its right and
// shares objects with it. Main-thread state.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

inline constexpr int max_consoles = 2;

class cons_class {
 public:
  // Makes console which (0 or 1): its window, its context and, for console
  // 0, the visual; returns 1. Ends the process when no visual can be had.
  int cons_make(int which);
  // A new context on the visual sharing objects with context 0, for a
  // worker thread; null without a visual or on failure.
  GLXContext cons_make_loader();
  // Destroys console which's context and window.
  void cons_nuke(int which);
  // n below 0: the number of consoles; otherwise makes it n and returns 0.
  int num_cons(int n);

  XVisualInfo* visual = nullptr;
  Display* display = nullptr;
  XIM input_method = nullptr;
  XIC input_context = nullptr;
  int cur_console = 0;  // the console being drawn; the swap presents its window
  Window window[max_consoles] = {};
  GLXContext context[max_consoles] = {};
  int sec_mon_inuse = 0;  // "_sec_mon_inuse"

  // The display under its earlier name.
  Display*& dpy = display;
};

extern cons_class cons;

// Called on a worker thread with a context from cons_make_loader: makes it
// current on a drawable of its own. 1 on success, 0 on failure (threaded
// OpenGL must then be switched off).
int MACIBM_set_context_loader(GLXContext ctx);
