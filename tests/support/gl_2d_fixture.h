#pragma once
// A GL context set up as the program's window is for 2-D drawing: a
// width x height pixel buffer with the whole-window projection in points
// (scale 1), blending for alpha, a black clear, a fresh colour table, window
// state, state caches and texture slots. Skips when no display opens.
#include "gl_test_context.h"

#include <algorithm>
#include <memory>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "render/reno.h"
#include "shell/fixed_tables.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "world/colr.h"

class gl_2d_test : public ::testing::Test {
 protected:
  void open(int width, int height)
  {
    gl = std::make_unique<gl_test_context>(width, height);
    if (!gl->ok()) {
      gl.reset();
      GTEST_SKIP() << "no X display with GLX (run under xvfb-run -a)";
    }
    MACIBM_fill_trig_tables();
    reno.num_tex_units = 4;
    glExt.tex_clamp_avail = 1;  // clamped textures repeat their edge, as on every driver the program runs on
    OGL_state_reset_for_tests();
    tman.slots.clear();
    colr = colr_class{};
    wins = wins_class{};
    wins.draw_dx = width;
    wins.draw_dy = height;
    wins.log_r = static_cast<float>(width);
    wins.log_t = static_cast<float>(height);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    wins = wins_class{};
    colr = colr_class{};
    gl.reset();
  }

  // The bounding box of the pixels whose red is above 127, and their count;
  // only columns from_x to before to_x when given.
  struct box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
  };
  box red_box(int from_x = 0, int to_x = -1) const
  {
    const int w = gl->width(), h = gl->height();
    const int end_x = to_x < 0 ? w : std::min(to_x, w);
    const auto px = gl->read_pixels(0, 0, w, h);
    box b;
    for (int y = 0; y < h; ++y)
      for (int x = std::max(from_x, 0); x < end_x; ++x)
        if (px[(static_cast<size_t>(y) * w + x) * 4] > 127) {
          b.x0 = std::min(b.x0, x);
          b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x);
          b.y1 = std::max(b.y1, y);
          ++b.count;
        }
    return b;
  }

  std::unique_ptr<gl_test_context> gl;
};
