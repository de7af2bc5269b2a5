// The operations and warnings window in a real window: its check boxes
// switch their settings and the flight-model count stays within 1 to 10.
#include <gtest/gtest.h>

#include <vector>

#include "shell/shell_globals.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "windows/warn_wind.h"

namespace {

// Draws the window in an orthographic projection of 530 by 600 units, so that presses can be given
// in the window's own coordinates. A press takes effect in the draw that follows it, and the
// results are read from the global settings, which are saved before the test and put back after
// it.
class warn_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    saved = stg;
    wins.cur_win = 14;
    wins.box_dx = 530.0f;
    wins.box_dy = 600.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
  }
  void TearDown() override
  {
    // A skipped set-up returns before filling saved, so restoring it then would overwrite the
    // settings with a record that was never filled.
    if (!IsSkipped()) stg = saved;
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { warn_wind(); }); }
  stg_record saved;
};

TEST_F(warn_window, BoxesSwitchTheirSettingsAndTheModelCountIsHeld)
{
  stg.start_onramp = 0;
  stg.warn_text = 0;
  stg.fms_per_frame = 0;
  // Drawing alone corrects the count: 0 is raised to 1 here, and 11 comes down to 10 below.
  draw();
  EXPECT_EQ(stg.fms_per_frame, 1);
  std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
  glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  TEX_image_desc desc{};
  desc.width = window_dx;
  desc.height = window_dy;
  desc.format = GL_RGBA;
  TEX_save_png(testing::TempDir() + "operations_window.png", desc, px.data());
  EXPECT_GT(lit_pixels(block(0, 0, window_dx, window_dy)), 10000);

  press(25.0f, 260.0f);  // start on ramp
  draw();
  EXPECT_EQ(stg.start_onramp, 1);
  press(285.0f, 240.0f);  // in-cockpit text warnings
  draw();
  EXPECT_EQ(stg.warn_text, 1);
  stg.fms_per_frame = 11;
  draw();
  EXPECT_EQ(stg.fms_per_frame, 10);
}

}  // namespace
