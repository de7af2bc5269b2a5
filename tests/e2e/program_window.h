#pragma once
// The window of a program started by the test, seen from the test's own X
// connection: finding it, reading its pixels and closing it as a window
// manager does.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "support/watchdog.h"

inline std::set<Window> top_level_windows(Display* d)
{
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::set<Window> out;
  if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
    out.insert(children, children + count);
    XFree(children);
  }
  return out;
}

inline bool is_viewable_program_window(Display* d, Window w)
{
  XClassHint hint{};
  if (!XGetClassHint(d, w, &hint)) return false;
  const bool ours = hint.res_class && std::string(hint.res_class) == "Zarvex";
  XFree(hint.res_name);
  XFree(hint.res_class);
  XWindowAttributes a{};
  return ours && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The program's window once it is on screen (not one of `before`), 0 if
// none came.
inline Window wait_for_program_window(Display* d, const std::set<Window>& before)
{
  Window found = 0;
  wait_until([&] {
    for (Window w : top_level_windows(d))
      if (!before.count(w) && is_viewable_program_window(d, w)) found = w;
    return found != 0;
  });
  return found;
}

// What a window manager sends when the user closes the window.
inline void send_close_request(Display* d, Window w)
{
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

struct rgb {
  int r, g, b;
};

// The pixels of a rectangle of the window, row by row from the top; empty
// when the server cannot give them.
inline std::vector<rgb> pixels(Display* d, Window w, int x, int y, int width, int height)
{
  XImage* image = XGetImage(d, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                            ZPixmap);
  if (!image) return {};
  // Written through a plain pointer and read straight from the image where
  // the display's 24-bit visual has four bytes a pixel: the tests poll
  // their frames, and unoptimised per-pixel calls cost a polling test half
  // of a core beside the simulator.
  std::vector<rgb> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  rgb* to = out.data();
  const bool plain_32 = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                        image->red_mask == 0xff0000 && image->green_mask == 0xff00 && image->blue_mask == 0xff;
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const unsigned char*>(image->data) +
                       static_cast<std::size_t>(row) * static_cast<std::size_t>(image->bytes_per_line);
    for (int col = 0; col < width; ++col, ++to) {
      if (plain_32) {
        const unsigned char* px = line + 4 * col;
        to->r = px[2];
        to->g = px[1];
        to->b = px[0];
        continue;
      }
      const unsigned long p = XGetPixel(image, col, row);
      to->r = static_cast<int>((p & image->red_mask) >> 16);
      to->g = static_cast<int>((p & image->green_mask) >> 8);
      to->b = static_cast<int>(p & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return out;
}

inline rgb pixel_at(Display* d, Window w, int x, int y)
{
  const std::vector<rgb> one = pixels(d, w, x, y, 1, 1);
  return one.empty() ? rgb{-1, -1, -1} : one.front();
}

// The forward view's painted panel, a dark blue-grey, which covers the lower
// window until an outside view replaces it (its gauges would pass for
// much of what the outside tests look for).
inline bool is_panel(const rgb& p)
{
  return p.r + p.g + p.b < 450 && p.b >= p.r && p.b - p.r < 40 && p.g <= p.b;
}

// With ZV_E2E_SHOT set, the window is written there as a binary PPM named
// after the shot, to be looked at.
inline void save_shot(Display* d, Window w, const char* name)
{
  const char* dir = std::getenv("ZV_E2E_SHOT");
  if (!dir) return;
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  const std::vector<rgb> all = pixels(d, w, 0, 0, a.width, a.height);
  const std::string path = std::string(dir) + "/" + name + ".ppm";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    for (const rgb& p : all) {
      const unsigned char c[3] = {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                  static_cast<unsigned char>(p.b)};
      std::fwrite(c, 1, 3, f);
    }
    std::fclose(f);
  }
}
