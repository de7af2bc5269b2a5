#pragma once
// The aircraft editor's parameter windows drawn for real on a 1024 by 768
// buffer: the window opened at the lower-left corner with its frame and tab
// strip, the design in slot 0 (the install's default aircraft when asked),
// and clicks fed to the widgets frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hwr_acf_io.h"
#include "editor_screen_setup.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "ui/btn_window.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "ui/wins_table.h"
#include "veh/veh.h"
#include "world/colr.h"

class ParamScreens : public ::testing::Test {
 protected:
  static constexpr int screen_dx = 1024, screen_dy = 768;

  void SetUp() override
  {
    if (!editor_screen_open(gl, screen_dx, screen_dy)) GTEST_SKIP() << "no X display with GLX";
    wins.box_dx = screen_dx;
    wins.box_dy = screen_dy;
    hwr_stg = hwr_settings{};
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
  }
  void TearDown() override
  {
    veh.clear();
    editor_screen_close(gl);
  }

  veh_class& design() { return veh[0]; }
  bool load_default_aircraft()
  {
    design().acf_path_rel = acf_path_def;
    return read_acf(0) == 1;
  }

  // Opens a window of the table at the lower-left corner, with its size.
  void open(int id, bool tabbed)
  {
    const window_row* row = WINS_find_row(id);
    ASSERT_NE(row, nullptr);
    wins.cur_win = id;
    wins.box_dx = row->w;
    wins.box_dy = row->h;
    wins.title = row->title;
    wins.org_x = wins.org_y = 0.0f;
    tabbed_ = tabbed;
    tab_dy = tabbed ? 32.0f : 0.0f;
  }
  void frame()
  {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    BTN_fillwin(1, tabbed_ ? 1 : 24);
    design().veh_zav_subwin2();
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
    mnw.mouse_x = mnw.mouse_y = -100.0f;
  }
  // The arrow above (up) or below a digit cell of a number field at x, y.
  void step_digit(float x, float y, int cell, bool up) { click(x + 10.0f * cell + 5.0f, up ? y + 16.0f : y - 12.0f); }

  // Pixels of a block that stand out from the window body: bright text,
  // or with a lower threshold also the light blue of values and names.
  int bright(int x0, int y0, int w, int h, int threshold = 600) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(x0, y0, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > threshold ? 1 : 0;
    return n;
  }
  std::vector<unsigned char> pixels() const { return gl->read_pixels(0, 0, screen_dx, screen_dy); }
  void shot(const std::string& name) const
  {
    write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / (name + ".png"), pixels(), screen_dx, screen_dy);
  }

  std::unique_ptr<gl_test_context> gl;
  alert_catcher alerts;
  bool tabbed_ = false;
};
