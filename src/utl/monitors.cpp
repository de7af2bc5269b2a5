/*
 * Reads the screen's modes and size over the shell's X connection, taken afresh from cons.dpy by
 * each call that needs it. The mode list comes from the RandR extension and the size from plain
 * Xlib, so a server without RandR still gives a size. The four globals are the shared state:
 * UTL_set_monitor_res fills them once, and UTL_restore_monitor_res passes them back to it.
 */
#include "utl/monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

#include "shell/cons.h"

int original_width = 0;
int original_height = 0;
int original_hz = 0;
int original_bpp = 0;

namespace {

constexpr int listed_mode_depth = 32;

struct screen_config_free {
  void operator()(XRRScreenConfiguration* c) const { XRRFreeScreenConfigInfo(c); }
};
using screen_config = std::unique_ptr<XRRScreenConfiguration, screen_config_free>;

// Null when there is no display or the server lacks the extension.
screen_config default_screen_config(Display* dpy)
{
  int event_base = 0;
  int error_base = 0;
  if (!XRRQueryExtension(dpy, &event_base, &error_base)) return nullptr;
  return screen_config(XRRGetScreenInfo(dpy, DefaultRootWindow(dpy)));
}

}  // namespace

int UTL_count_monitors() { return 1; }

void UTL_get_all_monitor_modes(int, UTL_monitor_mode_cb callback)
{
  Display* dpy = cons.dpy;
  if (!dpy) return;
  screen_config config = default_screen_config(dpy);
  if (!config) return;
  int size_count = 0;
  // The size and rate arrays belong to config: they are not freed here and are valid only while it
  // lives.
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &size_count);
  for (int s = 0; s < size_count; ++s) {
    int rate_count = 0;
    // Rates are listed per size: two sizes with 2 and 3 rates give five callbacks.
    short* rates = XRRConfigRates(config.get(), s, &rate_count);
    for (int r = 0; r < rate_count; ++r)
      callback(sizes[s].width, sizes[s].height, listed_mode_depth, rates[r]);
  }
}

int UTL_set_monitor_res(int, int, int, int, int)
{
  Display* dpy = cons.dpy;
  if (!dpy) return 1;
  screen_config config = default_screen_config(dpy);
  // Width 0 marks that nothing is recorded yet; later calls keep the first record.
  if (original_width == 0) {
    const int screen = DefaultScreen(dpy);
    // Without the extension the rate is recorded as 0, and the size and depth are still stored.
    original_hz = config ? XRRConfigCurrentRate(config.get()) : 0;
    original_width = XDisplayWidth(dpy, screen);
    original_height = XDisplayHeight(dpy, screen);
    original_bpp = XDefaultDepth(dpy, screen);
  }
  // The requested mode is deliberately not applied: the desktop keeps its mode.
  return 1;
}

void UTL_restore_monitor_res(int)
{
  if (original_width != 0 && original_height != 0)
    UTL_set_monitor_res(0, original_width, original_height, original_bpp, original_hz);
}

void UTL_get_monitor_res(int, int* left, int* top, int* width, int* height, int* depth, int*)
{
  if (left) *left = 0;
  if (top) *top = 0;
  Display* dpy = cons.dpy;
  if (!dpy) return;
  const int screen = DefaultScreen(dpy);
  if (width) *width = XDisplayWidth(dpy, screen);
  if (height) *height = XDisplayHeight(dpy, screen);
  if (depth) *depth = XDefaultDepth(dpy, screen);
}
