/*
 * Creates and destroys the program's consoles, each an X window with its own GLX context. Making
 * one settles its place and size, then the display, visual, context and window, and finally the GL
 * defaults, which need the new context to be current. Console 1 depends on console 0 for the
 * visual and for the shared objects. num_cons adds or removes console 1 and keeps the count.
 */
#include "shell/cons.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/reno.h"
#include "shell/glx_context.h"
#include "shell/screen_modes.h"
#include "shell/shell_globals.h"
#include "shell/x_window.h"
#include "tex/tex_bind.h"
#include "ui/wins.h"
#include "utl/cmdline.h"

namespace {

constexpr int fallback_window_dx = 1024;
constexpr int fallback_window_dy = 768;

int num_contexts = 1;

int offset_option(const char* option)
{
  // A missing option means no offset, and atoi also gives 0 for text that is not a number.
  if (!cmdline.has_option(option)) return 0;
  return std::atoi(cmdline.get_option(option).c_str());
}

// A saved window larger than the monitor falls back to a size that fits.
void fit_window_to_monitor(int mw, int mh)
{
  if (wins.win_dx <= mw && wins.win_dy <= mh) return;
  xer_write("The window was last: " + std::to_string(wins.win_dx) + "," + std::to_string(wins.win_dy) +
            " and my monitor is " + std::to_string(mw) + "," + std::to_string(mh) +
            ".  Setting window to 1024x768 it fits on screen.\n");
  // Both sides are replaced even if only one is too large: a 2000x700 window on a 1920x1080
  // monitor becomes 1024x768.
  wins.win_dx = fallback_window_dx;
  wins.win_dy = fallback_window_dy;
}

// What console 1 inherits from the cached state of console 0's drawing
// is reset to the plain 2-D set-up.
void reset_drawing_state()
{
  glDisable(GL_FOG);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
}

// Console 1 and the loader contexts use the visual console 0 chose.
void choose_visual_or_exit(XVisualInfo*& visual)
{
  XVisualInfo* vi = MACIBM_choose_visual(reno.alias_req, reno.alias_got);
  if (!vi) {
    std::printf(
        "Whoah -- no matter how hard I tried, I failed to get a GLX visual. Something's seriously wonky on your "
        "machine.\n");
    std::exit(1);
  }
  // The old visual is freed only once a new one has been found.
  if (visual) XFree(visual);
  visual = vi;
}

}  // namespace

int cons_class::cons_make(int which)
{
  const int offset_x = offset_option("--monitor_offset_x");
  const int offset_y = offset_option("--monitor_offset_y");

  int mw = 0;
  int mh = 0;
  int bpp = 0;
  int hz = 0;
  MACIBM_get_res_now(mw, mh, bpp, hz);
  int x = offset_x;
  if (which == 1) x = wins.full_screen ? mw : wins.win_dx;
  const int y = offset_y;

  fit_window_to_monitor(mw, mh);
  if (wins.full_screen) {
    // A picked size of 0 means none was chosen, so the monitor's own is used, separately for width
    // and height.
    wins.draw_dx = wins.pick_dx ? wins.pick_dx : mw;
    wins.draw_dy = wins.pick_dy ? wins.pick_dy : mh;
  } else {
    wins.draw_dx = wins.win_dx;
    wins.draw_dy = wins.win_dy;
  }

  if (which == 1) reset_drawing_state();
  if (!display) display = XOpenDisplay(nullptr);

  if (which == 0 || !visual) choose_visual_or_exit(visual);

  // Sharing with context 0 lets console 1 use its textures and display lists, so console 0 has to
  // be made first.
  context[which] = glXCreateContext(display, visual, which == 1 ? context[0] : nullptr, True);
  MACIBM_create_console_window(which, x, y, wins.draw_dx, wins.draw_dy);
  if (wins.full_screen || wins.draw_dy >= mh) MACIBM_make_window_draggable(which, 0);

  XEvent first{};
  // Blocks until an event arrives from the server, and takes it off the queue, before GL is
  // attached to the window.
  XMaskEvent(display, ~0L, &first);

  // The calls that follow act on the current context, so this must come before them.
  glXMakeCurrent(display, window[which], context[which]);
  MACIBM_set_swap_interval();
  MACIBM_initial_gl_state(reno.alias_got > 0);
  APP_cons_gl_defaults();
  if (which == 1) TEX_reset_bind();
  return 1;
}

void cons_class::cons_nuke(int which)
{
  if (!display) return;
  if (context[which]) {
    // GLX puts off destroying a context while it is current, so it is released first.
    if (glXGetCurrentContext() == context[which]) glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context[which]);
    context[which] = nullptr;
  }
  if (window[which]) XDestroyWindow(display, window[which]);
  // Cleared handles make a second call for the same console do nothing.
  window[which] = 0;
}

int cons_class::num_cons(int n)
{
  if (n < 0) return num_contexts;
  if (n == 2 && num_contexts == 1) {
    cons_make(1);
    // cons_make leaves console 1's context current; drawing has to go on in console 0.
    glXMakeCurrent(display, window[0], context[0]);
  }
  if (n == 1 && num_contexts == 2) cons_nuke(1);
  num_contexts = n;
  return 0;
}
