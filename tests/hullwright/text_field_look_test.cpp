// The editor's text fields keep the look of an open window when none is
// open: frame, labels, and text and caret in colour 54.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor_screen_setup.h"
#include "sim/xtim.h"
#include "ui/btn_text_field.h"

namespace {

constexpr int dx = 320, dy = 80;

// Pixels of the block that match colour slot c, within a small tolerance.
int pixels_of(const gl_test_context& gl, int c, int x0, int y0, int w, int h)
{
  const std::vector<unsigned char> px = gl.read_pixels(x0, y0, w, h);
  int n = 0;
  for (std::size_t i = 0; i < px.size(); i += 4) {
    bool same = true;
    for (int k = 0; k < 3; ++k) same = same && std::abs(px[i + k] - colr.slots[c][k] * 255.0f) < 6.0f;
    n += same ? 1 : 0;
  }
  return n;
}

TEST(EditorTextField, WithNoWindowOpenTheCaretIsInTheWindowColour)
{
  std::unique_ptr<gl_test_context> gl;
  if (!editor_screen_open(gl, dx, dy)) GTEST_SKIP() << "no X display with GLX";
  wins.cur_win = 0;
  xtim.real_elapsed_time = 0.25f;  // the caret's pulse at full strength
  ASSERT_NE(pixels_of(*gl, 54, 0, 0, 1, 1), 1) << "colours 54 and the background differ";
  std::string text;
  for (int frame = 0; frame < 2; ++frame) {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    BTN_enterstring(100.0f, 40.0f, &text, 20, "", 120.0f, 1);
    glFinish();
  }
  EXPECT_GT(pixels_of(*gl, 54, 95, 30, 20, 25), 3);
  editor_screen_close(gl);
}

}  // namespace
