#pragma once
// A real window and a temporary install folder for the modal dialogs: each
// modal frame plays one scripted step of X events, which reach the dialog
// through the shell's frame pump and key handler.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/event_proc.h"
#include "shell/modal_frame.h"
#include "sim/xtim.h"
#include "ui/btn_list.h"
#include "support/temp_dir.h"
#include "utl/runloop.h"
#include "widget_window_fixture.h"

class ModalDialog : public WidgetWindow {
 protected:
  using step = std::function<void()>;

  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    UTL_runloop_init();
    // Fonts and art are read on demand from the install folder.
    std::filesystem::create_directory_symlink(std::string(ZV_INSTALL_DIR) + "/Resources",
                                              install.path() / "Resources");
    app_path = install.str();
    // The new window's own map and visibility events re-lay-out the window,
    // which drops the focus; they are not part of the user's play.
    XWindowAttributes a{};
    for (int i = 0; i < 200 && XGetWindowAttributes(cons.display, cons.window[0], &a) && a.map_state != IsViewable; ++i)
      usleep(10000);
    XSync(cons.display, False);
    XEvent e;
    while (XPending(cons.display)) XNextEvent(cons.display, &e);
  }
  void TearDown() override
  {
    MACIBM_set_modal_frame({});
    if (!IsSkipped()) {
      UTL_runloop_drain();
      UTL_runloop_shutdown();
    }
    WidgetWindow::TearDown();
  }

  // Step i runs before modal frame i + 1; a dialog still open after the
  // steps gets Escape and then is closed, so a fault cannot hang the test.
  // Frame 0 plays nothing: the first frame of a process re-lays-out the
  // window, which drops any focus taken in it.
  void play(std::vector<step> steps)
  {
    steps.insert(steps.begin(), step{});
    frames = 0;
    forget_type_ahead();
    MACIBM_set_modal_frame([this, steps] {
      const std::size_t f = static_cast<std::size_t>(frames++);
      if (f < steps.size() && steps[f]) steps[f]();
      if (f == steps.size() + 10) keys({XK_Escape})();
      if (f > steps.size() + 20) wins.start_win(0);
      MACIBM_event_proc();
    });
  }

  // Letters typed into a list belong to the list that last took the focus:
  // a list elsewhere taking it lets the dialog's list start afresh, without
  // waiting for the pause that ends a word.
  void forget_type_ahead()
  {
    press(100.0f, 50.0f);
    frame([] {
      int scroll = 0, selection = 0;
      BTN_list_and_search(1, 0.0f, 50.0f, 0.0f, 0.0f, &scroll, &selection, 0, 0, nullptr, "",
                          [](int, const void*) { return std::string("x"); }, nullptr, nullptr, nullptr, nullptr,
                          nullptr);
    });
    BTN_unfocus_any();
  }

  // Key presses and releases queued as X events. Other test windows on the
  // same screen can make this one re-lay-out, which drops the focus, so a
  // step that needs the focus takes it with Tab in the same batch: keys
  // queued for a widget reach it even if the focus goes meanwhile.
  static step keys(std::vector<KeySym> syms)
  {
    return [syms] {
      std::vector<XEvent> events;
      for (KeySym sym : syms) {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = cons.display;
        e.xkey.window = cons.window[0];
        e.xkey.root = DefaultRootWindow(cons.display);
        e.xkey.keycode = XKeysymToKeycode(cons.display, sym);
        events.push_back(e);
        e.xkey.type = KeyRelease;
        events.push_back(e);
      }
      put_back(events);
    };
  }

  // A click at a point of the open window (layout units from its corner):
  // the pointer position is set, the button events queued. For points the
  // small test window cannot show.
  static step click(float x, float y)
  {
    return [x, y] {
      mnw.mouse_x = x;
      mnw.mouse_y = y;
      put_back_click({});
    };
  }

  // The same click as the user makes it: the X pointer is moved onto the
  // point, and the motion event, whose handler asks the server where the
  // pointer is, comes before the button events.
  static step pointer_click(float x, float y)
  {
    return [x, y] {
      const int px = static_cast<int>(std::lround((wins.org_x + x) * wins.ui_scale));
      const int py = wins.draw_dy - static_cast<int>(std::lround((wins.org_y + y) * wins.ui_scale));
      XWarpPointer(cons.display, None, cons.window[0], 0, 0, 0, 0, px, py);
      XSync(cons.display, False);
      XEvent motion{};
      motion.xmotion.type = MotionNotify;
      motion.xmotion.display = cons.display;
      motion.xmotion.window = cons.window[0];
      motion.xmotion.x = px;
      motion.xmotion.y = py;
      put_back_click({motion});
    };
  }

  static void put_back_click(std::vector<XEvent> events)
  {
    XEvent e{};
    e.xbutton.type = ButtonPress;
    e.xbutton.display = cons.display;
    e.xbutton.window = cons.window[0];
    e.xbutton.button = Button1;
    events.push_back(e);
    e.xbutton.type = ButtonRelease;
    events.push_back(e);
    put_back(events);
  }

  static void put_back(std::vector<XEvent>& events)
  {
    // Putting back goes to the front of the queue: last first.
    for (auto it = events.rbegin(); it != events.rend(); ++it) XPutBackEvent(cons.display, &*it);
  }

  temp_dir install;
  int frames = 0;
};
