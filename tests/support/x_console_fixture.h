#pragma once
// A test fixture with console 0 of the program open as a small window with
// its GLX context current. Skips when no X display with GLX can be had.
// The display stays open for the rest of the process; the consoles do not.
#include <gtest/gtest.h>

#include "render/reno.h"
#include "shell/cons.h"
#include "shell/x_window.h"
#include "tex/tman.h"
#include "ui/wins.h"

class x_console_fixture : public ::testing::Test {
 protected:
  static constexpr int window_dx = 640;
  static constexpr int window_dy = 480;

  void SetUp() override
  {
    MACIBM_open_display();
    int error_base = 0, event_base = 0;
    if (!cons.display || !glXQueryExtension(cons.display, &error_base, &event_base))
      GTEST_SKIP() << "no X display with GLX";
    wins = wins_class{};
    wins.win_dx = window_dx;
    wins.win_dy = window_dy;
    reno.alias_req = 0;
    cons.cons_make(0);
  }

  void TearDown() override
  {
    if (!cons.display) return;
    // The test's numbered textures go while their context is current, as
    // the program's go at shut-down.
    tman.unload_numbered_textures();
    cons.num_cons(1);
    cons.cons_nuke(0);
    cons.cur_console = 0;
    XSync(cons.display, True);
  }

  // The window's size and position as the server has it.
  static XWindowAttributes geometry(int console)
  {
    XSync(cons.display, False);
    XWindowAttributes a{};
    XGetWindowAttributes(cons.display, cons.window[console], &a);
    return a;
  }
};
