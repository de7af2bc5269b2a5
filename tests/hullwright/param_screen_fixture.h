#pragma once
// The aircraft editor's parameter screens drawn for real in a 1024 x 768
// window with the interface texture and fonts loaded, on the airliner of
// the install folder in slot 0. Frames run the screen frame directly; a
// click is a press at a point in one frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor_screen_setup.h"
#include "hwr_param_frame.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/colr.h"

class ParamScreen : public ::testing::Test {
 protected:
  static constexpr int screen_dx = 1024, screen_dy = 768;
  static constexpr const char* airliner = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";

  void SetUp() override
  {
    if (!editor_screen_open(gl, screen_dx, screen_dy)) GTEST_SKIP() << "no X display with GLX";
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    veh[0].acf_path_rel = airliner;
    ASSERT_EQ(veh[0].IO_veh(0), 1);
    veh[0].needs_save = 0;
  }
  void TearDown() override
  {
    veh.clear();
    editor_screen_close(gl);
  }

  veh_class& design() { return veh[0]; }

  // Opens a window of the full screen on tab.
  void open(int id, int tab = 0, const char* title = "")
  {
    wins.cur_win = id;
    wins.box_dx = screen_dx;
    wins.box_dy = screen_dy;
    wins.title = title;
    if (int* t = HWR_cur_tab(id)) *t = tab;
  }
  void frame()
  {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    veh[0].veh_zav_subwin1();
    glFinish();
    mnw.mouse_went_down = 0;
  }
  void click(float x, float y)
  {
    mnw.mouse_x = x, mnw.mouse_y = y;
    mnw.mouse_went_down = 1;
    mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_is_down = 0;
  }
  // Pixels of drawn text or digits in a box (white labels, light blue
  // digits; the window body is a dark grey).
  int bright(int x0, int y0, int w, int h) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(x0, y0, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i + 2] > 180 ? 1 : 0;
    return n;
  }
  void shot(const std::string& name) const
  {
    write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / (name + ".png"),
                        gl->read_pixels(0, 0, screen_dx, screen_dy), screen_dx, screen_dy);
  }

  std::unique_ptr<gl_test_context> gl;
  alert_catcher alerts;
};
