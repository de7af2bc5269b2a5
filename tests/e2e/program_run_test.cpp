// Runs the real programs in the assembled install folder on the test's X
// display: each starts, opens its window and draws frames until the window
// manager's close request arrives, then shuts down cleanly.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>
#include <string>

#include "e2e/program_runner.h"
#include "support/watchdog.h"

namespace {

std::set<Window> top_level_windows(Display* d)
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

bool is_viewable_program_window(Display* d, Window w)
{
  XClassHint hint{};
  if (!XGetClassHint(d, w, &hint)) return false;
  const bool ours = hint.res_class && std::string(hint.res_class) == "Zarvex";
  XFree(hint.res_name);
  XFree(hint.res_class);
  XWindowAttributes a{};
  return ours && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// What a window manager sends when the user closes the window.
void send_close_request(Display* d, Window w)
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

rgb pixel_at(Display* d, Window w, int x, int y)
{
  XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return {-1, -1, -1};
  const unsigned long p = XGetPixel(image, 0, 0);
  const rgb out{static_cast<int>((p & image->red_mask) >> 16), static_cast<int>((p & image->green_mask) >> 8),
                static_cast<int>(p & image->blue_mask)};
  XDestroyImage(image);
  return out;
}

class program_run : public ::testing::Test {
 protected:
  void SetUp() override
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "no X display";
  }
  void TearDown() override
  {
    if (display_) XCloseDisplay(display_);
  }

  // The program's window once it is on screen, 0 if none came.
  Window wait_for_window(const std::set<Window>& before)
  {
    Window found = 0;
    wait_until([&] {
      for (Window w : top_level_windows(display_))
        if (!before.count(w) && is_viewable_program_window(display_, w)) found = w;
      return found != 0;
    });
    return found;
  }

  Display* display_ = nullptr;
};

}  // namespace

TEST_F(program_run, zarvex_draws_frames_and_ends_on_the_close_request)
{
  watchdog guard("Zarvex run", std::chrono::seconds(170));
  const std::set<Window> before = top_level_windows(display_);
  running_program zarvex("Zarvex", {"--num_workers=2"});
  const Window window = wait_for_window(before);
  ASSERT_NE(window, 0u) << "no window came up";

  // The frames run: with the pointer at the top of the window the menu bar
  // is drawn there, while the rest of the window stays as the frame left it.
  rgb bar{}, below{};
  EXPECT_TRUE(wait_until([&] {
    XWarpPointer(display_, None, window, 0, 0, 0, 0, 100, 4);
    XFlush(display_);
    bar = pixel_at(display_, window, 300, 2);
    below = pixel_at(display_, window, 300, 400);
    return bar.r + bar.g + bar.b > below.r + below.g + below.b + 60;
  })) << "bar " << bar.r << "," << bar.g << "," << bar.b << " below " << below.r << "," << below.g << ","
      << below.b;

  send_close_request(display_, window);
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);

  const std::string log = read_file(install_dir + "Log.txt");
  EXPECT_EQ(log.rfind("log.txt for Zarvex 10.00 Beta 5 Zarvex 100005 compiled on ", 0), 0u) << log.substr(0, 200);
  EXPECT_NE(log.find("\nVelmora folder:'" + install_dir + "', case sensitive=1\n\n"), std::string::npos);
  EXPECT_NE(log.find("'--num_workers'='2'"), std::string::npos);
  EXPECT_NE(log.find("threaded_avail   : "), std::string::npos);
  EXPECT_NE(log.find("I found the following scenery packages"), std::string::npos);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
}

TEST_F(program_run, the_editors_open_their_window_and_end_on_the_close_request)
{
  watchdog guard("editor runs", std::chrono::seconds(170));
  for (const char* editor : {"Hullwright", "Wingsmith"}) {
    SCOPED_TRACE(editor);
    const std::set<Window> before = top_level_windows(display_);
    running_program program(editor, {});
    const Window window = wait_for_window(before);
    ASSERT_NE(window, 0u) << "no window came up";
    send_close_request(display_, window);
    int status = -1;
    ASSERT_TRUE(wait_until([&] { return program.poll_exit(status); }));
    EXPECT_EQ(status, 0);
    EXPECT_NE(read_file(install_dir + "Log.txt").find(std::string("Zarvex 10.00 Beta 5 ") + editor + " 100005"),
              std::string::npos);
  }
}
