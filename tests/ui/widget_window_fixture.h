/*
 * Opens a real GL window and lets a test play a widget one frame at a time. SetUp loads the
 * interface texture, sets the colours and lays one unit on one pixel; press, key and type then
 * send events through LIN_handleevt, and frame draws the widget that answers them. Input must come
 * before the frame meant to see it, because frame clears the mouse flags once it has drawn. block
 * and lit_pixels read the result back from the window.
 */
#pragma once
// A real window under Xvfb with the interface texture loaded, for driving
// widgets frame by frame with X events through the shell's event handler
// and the key handler.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "support/x_console_fixture.h"
#include "tex/tman.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "world/colr.h"

inline constexpr int test_window = 5;
inline constexpr float box_w = 400.0f, box_h = 300.0f;

class WidgetWindow : public x_console_fixture {
 protected:
  void SetUp() override
  {
    x_console_fixture::SetUp();
    // A skip in the base SetUp returns only from that function, so it must be asked about here
    // before any GL call is made.
    if (IsSkipped()) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    reno.num_tex_units = 4;
    glExt.tex_clamp_avail = 1;
  OGL_state_reset_for_tests();
    tman.slots.clear();
    TT_reset_font(tt_both);
    colr = colr_class{};
    MACIBM_load_interface_textures();
    ASSERT_TRUE(tman.tex_exists(tex_slot_interface));
    for (int c : {47, 49, 50, 51, 52, 54, 56, 61, 95}) colr.col_assign(c, 1.0f, 1.0f, 1.0f);
    colr.col_assign(66, 0.0f, 0.0f, 1.0f);
    wins.cur_win = test_window;
    wins.box_dx = box_w;
    wins.box_dy = box_h;
    // With the window's corner at zero, the points given to press are the same as the widget's
    // drawing coordinates.
    wins.org_x = wins.org_y = 0.0f;
    glViewport(0, 0, window_dx, window_dy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window_dx, 0, window_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mnw = mnw_record{};
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    BTN_unfocus_any();
  }
  void TearDown() override
  {
    BTN_unfocus_any();
    BTN_begin_focus_ring();
    mbar = mbar_class{};
    mnw = mnw_record{};
    // The base goes last, after the widget state is cleared. This also runs for a skipped test.
    x_console_fixture::TearDown();
  }

  // One frame of the open window: the ring starts afresh, the window draws,
  // and the per-frame mouse flags are cleared as the next frame starts.
  void frame(const std::function<void()>& draw)
  {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    glFinish();
    // A press is therefore seen by one frame only; a second frame without a new press finds no
    // click.
    mnw.mouse_went_down = mnw.mouse_went_up = 0;
  }

  // The position is set directly, with no motion event. Press and release are both handled before
  // the next frame, so that frame sees both flags.
  void press(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    XEvent e{};
    e.xbutton.type = ButtonPress;
    e.xbutton.display = cons.display;
    e.xbutton.window = cons.window[0];
    e.xbutton.button = Button1;
    LIN_handleevt(&e, 0);
    e.xbutton.type = ButtonRelease;
    LIN_handleevt(&e, 0);
  }

  void key(KeySym sym, unsigned state = 0)
  {
    XEvent e{};
    e.xkey.type = KeyPress;
    e.xkey.display = cons.display;
    e.xkey.window = cons.window[0];
    e.xkey.root = DefaultRootWindow(cons.display);
    e.xkey.state = state;
    e.xkey.keycode = XKeysymToKeycode(cons.display, sym);
    // Stops if the keyboard map has no key for the symbol. The assertion leaves only this
    // function, and the test goes on with a failure noted.
    ASSERT_NE(e.xkey.keycode, 0u);
    LIN_handleevt(&e, 0);
    e.xkey.type = KeyRelease;
    LIN_handleevt(&e, 0);
  }

  void type(const std::string& text)
  {
    // For plain ASCII the key symbol has the same number as the character, so a cast is enough.
    for (char c : text) key(static_cast<KeySym>(c));
  }

  std::vector<unsigned char> block(int x, int y, int w, int h) const
  {
    // Four bytes for each pixel, with the bottom row first as GL returns it.
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
  static int lit_pixels(const std::vector<unsigned char>& px)
  {
    int n = 0;
    // A pixel counts as lit when red, green and blue add up to more than 96: 32, 32, 32 is dark
    // and 33, 32, 32 is lit. Alpha is left out.
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 96 ? 1 : 0;
    return n;
  }
};
