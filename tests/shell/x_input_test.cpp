// gtest first: the X headers define None.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "shell/x_input.h"

#include "fm/flt.h"
#include "plugins/zvpm_input_hooks.h"
#include "shell/shell_globals.h"
#include "shell/x_click.h"
#include "shell/x_pointer.h"
#include "sim/xtim.h"
#include "support/x_console_fixture.h"
#include "support/x_pointer_lock.h"

namespace {

// Pure rules: no server needed.

TEST(XClickRules, CloseCorners)
{
  // The two upper corners close the box, each 25 units wide and 20 high with the edges included:
  // here x from 0 to 25 or from 395 to 420, and y from 240 to 260. One unit further in, or outside
  // the box, closes nothing.
  const float bw = 420.0f, bh = 260.0f;
  const struct {
    float x, y;
    bool closes;
  } cases[] = {
      {0.0f, bh, true},       {25.0f, bh - 20.0f, true}, {bw, bh - 20.0f, true}, {bw - 25.0f, bh, true},
      {26.0f, bh, false},     {bw - 26.0f, bh, false},   {10.0f, bh - 21.0f, false}, {10.0f, bh + 1.0f, false},
      {-1.0f, bh, false},     {bw + 1.0f, bh, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MACIBM_in_close_corner(c.x, c.y, bw, bh), c.closes) << c.x << "," << c.y;
}

TEST(XClickRules, QuickClickKeepsMenuOpen)
{
  // The menu stays only if the release comes less than one second after the click and less than 3
  // units away on both axes. After a click at time 10 on 100,100, a release at 10.5 on 102,98
  // keeps it; one at exactly 11, or exactly 3 units off, does not.
  mnw = mnw_record{};
  mnw.click_time = 10.0f;
  mnw.click_x = 100.0f;
  mnw.click_y = 100.0f;
  const struct {
    float now, mx, my;
    bool keeps;
  } cases[] = {
      {10.5f, 102.0f, 98.0f, true},   {11.5f, 102.0f, 98.0f, false}, {11.0f, 100.0f, 100.0f, false},
      {10.5f, 103.0f, 100.0f, false}, {10.5f, 100.0f, 97.0f, false},
  };
  for (const auto& c : cases) {
    mnw.mouse_x = c.mx;
    mnw.mouse_y = c.my;
    EXPECT_EQ(MACIBM_release_keeps_menu(c.now), c.keeps) << c.now << " " << c.mx << "," << c.my;
  }
}

TEST(XPointer, PixelsToInterfaceUnits)
{
  // X counts rows from the top and the interface from the bottom, so row 50 becomes (768 - 50) / 2
  // = 359. With two consoles a point in window 1 gets the first one's width added before scaling,
  // (10 + 1024) / 2 = 517. The origin is subtracted after scaling, as in 10 / 2 - 30 = -25.
  const struct {
    const char* what;
    int x, y;
    bool from1, two;
    float mx, my;
    int under;
  } cases[] = {
      {"scale 2", 100, 50, false, false, 50.0f, 359.0f, 7},
      {"second console continues to the right", 10, 50, true, true, (10.0f + 1024.0f) / 2.0f, 359.0f, 0},
      {"window 1 without two consoles", 10, 50, true, false, 5.0f - 30.0f, 359.0f - 20.0f, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wins = wins_class{};
    wins.draw_dx = 1024;
    wins.draw_dy = 768;
    wins.ui_scale = 2.0f;
    wins.last_win = 7;
    // Only the row whose text starts with "w" moves the origin, so rewording these texts can
    // change the numbers that come out.
    if (c.what[0] == 'w') {
      wins.org_x = 30.0f;
      wins.org_y = 20.0f;
    }
    LIN_mouse_from_pixels(c.x, c.y, c.from1, c.two);
    EXPECT_FLOAT_EQ(mnw.mouse_x, c.mx);
    EXPECT_FLOAT_EQ(mnw.mouse_y, c.my);
    EXPECT_EQ(wins.mouse_win, c.under);
  }
  wins = wins_class{};
}

// With a server: events built by hand for a real window.

int take_all(int, int, int, int) { return 0; }
// For both hooks a return of 0 means that the plugin has taken the event and the console must not
// act on it.
int take_clicks(int, int, int) { return 0; }

// Passes hand-made events straight to LIN_handleevt, so that no real input device takes part. The
// plugin hooks are cleared before and after each test, because one left set would swallow the
// input of the next.
class XInputTest : public x_console_fixture {
 protected:
  void SetUp() override
  {
    x_console_fixture::SetUp();
    // A skip in the base setup ends only that function, so this one has to return by itself before
    // it goes on.
    if (IsSkipped()) return;
    mnw = mnw_record{};
    linkey_shft = linkey_ctrl = linkey_optn = 0;
    app_done = 0;
    flt[0] = flt_class{};
    zvpmScrollWheelHook = nullptr;
    zvpmMouseClickHook = nullptr;
  }
  void TearDown() override
  {
    zvpmScrollWheelHook = nullptr;
    zvpmMouseClickHook = nullptr;
    app_done = 0;
    x_console_fixture::TearDown();
  }

  // Keys are named by symbol and turned into this server's keycode, which is 0 if the keyboard map
  // lacks the key.
  XEvent key(int type, KeySym sym)
  {
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = cons.display;
    e.xkey.window = cons.window[0];
    e.xkey.keycode = XKeysymToKeycode(cons.display, sym);
    return e;
  }
  void send_key(int type, KeySym sym)
  {
    XEvent e = key(type, sym);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(e.xkey.keycode, 0u) << "no key for " << XKeysymToString(sym);
    LIN_handleevt(&e, 0);
  }
  // Carries no pointer position: tests that depend on one set the mouse fields of mnw themselves.
  void send_button(int type, unsigned int button)
  {
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.display = cons.display;
    e.xbutton.window = cons.window[0];
    e.xbutton.button = button;
    LIN_handleevt(&e, 0);
  }
};

TEST_F(XInputTest, ModifierFlagsFollowTheLastKeyOfEachPair)
{
  send_key(KeyPress, XK_Shift_L);
  send_key(KeyPress, XK_Shift_R);
  EXPECT_EQ(has_shiftkey(), 1);
  send_key(KeyRelease, XK_Shift_R);
  EXPECT_EQ(has_shiftkey(), 0);  // although Shift_L is still down

  send_key(KeyPress, XK_Control_R);
  send_key(KeyPress, XK_Alt_L);
  EXPECT_EQ(has_controlkey(), 1);
  EXPECT_EQ(has_optionkey(), 1);
  // Modifier presses must not count as typed keys.
  EXPECT_EQ(mnw.key_went_down, 0);
  // The release comes from the opposite side of the pair, Control_L after Control_R, and still
  // clears the flag.
  send_key(KeyRelease, XK_Control_L);
  send_key(KeyRelease, XK_Alt_R);
  EXPECT_EQ(has_controlkey(), 0);
  EXPECT_EQ(has_optionkey(), 0);
  EXPECT_EQ(has_capslock(), 0);
}

TEST_F(XInputTest, IgnoredKeysSetNoFlagButTheirReleaseCounts)
{
  if (XKeysymToKeycode(cons.display, XK_ISO_Level3_Shift) == 0) GTEST_SKIP() << "no ISO_Level3_Shift key";
  // Set by hand, since the ignored press will not set it and the release needs something to clear.
  mnw.key_is_down = 1;
  send_key(KeyPress, XK_ISO_Level3_Shift);
  EXPECT_EQ(mnw.key_went_down, 0);
  send_key(KeyRelease, XK_ISO_Level3_Shift);
  EXPECT_EQ(mnw.key_is_down, 0);

  send_key(KeyPress, XK_a);
  EXPECT_EQ(mnw.key_went_down, 1);
  EXPECT_EQ(mnw.key_is_down, 1);
}

TEST_F(XInputTest, AnyKeyReleaseStopsKeyHeldTriggersButNotGuns)
{
  flt_class& f = flt[0];
  // All start at 1, so that the sums of 0 below show each flag of the group cleared.
  f.fire_guns_held = f.fire_air_held = f.fire_gnd_held = f.fire_any_held = 1;
  f.fire_air_was = f.fire_gnd_was = f.fire_any_was = 1;
  send_key(KeyRelease, XK_Shift_L);
  EXPECT_EQ(f.fire_guns_held, 1);
  EXPECT_EQ(f.fire_air_held + f.fire_gnd_held + f.fire_any_held, 0);
  EXPECT_EQ(f.fire_air_was + f.fire_gnd_was + f.fire_any_was, 0);
}

TEST_F(XInputTest, WheelStepsUnlessAPluginTakesThem)
{
  // Button4 counts one up and Button5 one down, so this leaves 2 - 1 = 1. X also sends a release
  // for each wheel step, which must not count again.
  send_button(ButtonPress, Button4);
  send_button(ButtonPress, Button4);
  send_button(ButtonPress, Button5);
  send_button(ButtonRelease, Button4);
  EXPECT_EQ(mnw.wheel_count, 1);
  EXPECT_EQ(mnw.mouse_went_down + mnw.mouse_went_up, 0);

  zvpmScrollWheelHook = take_all;
  send_button(ButtonPress, Button4);
  EXPECT_EQ(mnw.wheel_count, 1);
}

TEST_F(XInputTest, ClicksSetFlagsUnlessAPluginTakesThem)
{
  wins.cur_win = 0;
  send_button(ButtonPress, Button2);
  EXPECT_EQ(mnw.mouse_went_down, 1);
  EXPECT_EQ(mnw.mouse_button2, 1);
  send_button(ButtonRelease, Button2);
  EXPECT_EQ(mnw.mouse_went_up, 1);

  mnw = mnw_record{};
  zvpmMouseClickHook = take_clicks;
  send_button(ButtonPress, Button1);
  send_button(ButtonRelease, Button1);
  EXPECT_EQ(mnw.mouse_went_down + mnw.mouse_went_up, 0);
}

TEST_F(XInputTest, CornerClickClosesOrdinaryWindowsOnly)
{
  for (int win : {5, 0, 1, 994, 999}) {
    SCOPED_TRACE(win);
    wins.start_win(win);
    wins.box_dx = 420.0f;
    wins.box_dy = 260.0f;
    mnw.mouse_x = 0.0f;
    mnw.mouse_y = 260.0f;
    // Starts at 1 so that both outcomes can be seen: closing window 5 clears it, while the other
    // windows leave it alone.
    return_hit = 1;
    send_button(ButtonPress, Button1);
    EXPECT_EQ(wins.cur_win, win == 5 ? 0 : win);
    EXPECT_EQ(return_hit, win == 5 ? 0 : 1);
  }
  return_hit = 0;
}

TEST_F(XInputTest, ReturnClosesTheOpenWindowUnlessItHandlesReturnItself)
{
  for (int win : {5, 1, 994}) {
    SCOPED_TRACE(win);
    // Cleared on each pass, so that a hit left by one window cannot count for the next.
    return_hit = escape_hit = 0;
    wins.start_win(win);
    send_key(KeyPress, XK_Return);
    EXPECT_EQ(wins.cur_win, win == 5 ? 0 : win);
  }
  return_hit = escape_hit = 0;
}

TEST_F(XInputTest, WindowManagerCloseRequestEndsTheLoop)
{
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = cons.display;
  e.xclient.window = cons.window[0];
  e.xclient.format = 32;
  e.xclient.message_type = XInternAtom(cons.display, "WM_PROTOCOLS", False);
  // Both requests arrive as WM_PROTOCOLS messages and differ only in this atom, so the handler has
  // to read it: a focus request must not end the program.
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(cons.display, "WM_TAKE_FOCUS", False));
  LIN_handleevt(&e, 0);
  EXPECT_EQ(app_done, 0);
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(cons.display, "WM_DELETE_WINDOW", False));
  LIN_handleevt(&e, 0);
  EXPECT_EQ(app_done, 1);
}

TEST_F(XInputTest, ResizeTakesTheNewSizeOnceAndIgnoresNestedEvents)
{
  XEvent e{};
  e.xconfigure.type = ConfigureNotify;
  e.xconfigure.display = cons.display;
  e.xconfigure.window = cons.window[0];
  e.xconfigure.width = 800;
  e.xconfigure.height = 600;

  {
    // Stands for a resize already under way, during which the event must be dropped; otherwise a
    // resize that causes its own ConfigureNotify would run into itself.
    resize_guard busy;
    LIN_handleevt(&e, 0);
  }
  EXPECT_EQ(wins.draw_dx, window_dx);
  LIN_handleevt(&e, 0);
  EXPECT_EQ(wins.draw_dx, 800);
  EXPECT_EQ(wins.draw_dy, 600);
  EXPECT_EQ(resize_recurse, 0);

  // Once the program is ending, a new size is ignored and the width stays at 800.
  app_done = 1;
  e.xconfigure.width = 700;
  LIN_handleevt(&e, 0);
  EXPECT_EQ(wins.draw_dx, 800);
}

// Real events through the server, sent to our window alone so that the
// windows of tests running beside it on the same display cannot take them.
TEST_F(XInputTest, RealEventsReachTheInputState)
{
  // A display has one shared pointer, so it is locked until the end of the test to keep others
  // from moving it.
  const x_pointer_lock pointer;
  Display* d = cons.display;
  const Window w = cons.window[0];
  auto pump = [&] {
    // Waits until the server has handled the requests so far, so that the events they cause are
    // queued before XPending looks. Events for other windows are read and dropped.
    XSync(d, False);
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.xany.window == w) LIN_handleevt(&e, 0);
    }
  };
  auto send = [&](XEvent e, long mask) {
    // The window field lies at the same place in all the event types sent here, so setting it
    // through xany serves them all.
    e.xany.window = w;
    XSendEvent(d, w, False, mask, &e);
    pump();
  };
  // Handles what opening the window left in the queue; the state is cleared after that, so those
  // events cannot count.
  pump();
  mnw = mnw_record{};
  app_done = 0;

  // The motion handler asks the server where the pointer is.
  XWarpPointer(d, None, w, 0, 0, 0, 0, 120, 80);
  XEvent motion{};
  motion.xmotion.type = MotionNotify;
  send(motion, PointerMotionMask);
  EXPECT_FLOAT_EQ(mnw.mouse_x, 120.0f);
  EXPECT_FLOAT_EQ(mnw.mouse_y, static_cast<float>(wins.draw_dy - 80));

  XEvent button{};
  button.xbutton.type = ButtonPress;
  button.xbutton.button = Button1;
  send(button, ButtonPressMask);
  button.xbutton.type = ButtonRelease;
  send(button, ButtonReleaseMask);
  EXPECT_EQ(mnw.mouse_went_down, 1);
  EXPECT_EQ(mnw.mouse_went_up, 1);

  XEvent k = key(KeyPress, XK_a);
  k.xkey.root = DefaultRootWindow(d);
  send(k, KeyPressMask);
  EXPECT_EQ(mnw.key_went_down, 1);
  k.xkey.type = KeyRelease;
  send(k, KeyReleaseMask);
  EXPECT_EQ(mnw.key_is_down, 0);

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.format = 32;
  close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  // With an empty mask the server delivers the event to the client that created the window.
  send(close, NoEventMask);
  EXPECT_EQ(app_done, 1);
}

}  // namespace
