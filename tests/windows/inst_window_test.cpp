// The instructions window in a real window: its tabs change the text, and
// its check boxes switch the cockpit display options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "windows/inst_wind.h"

namespace {

// Draws inst_wind() in a box of 600 by 400 units, clicks at fixed places and checks the pixels and
// the two stg flags. Both flags are cleared before and after, so that each test starts with its
// boxes off.
class inst_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = 18;
    wins.box_dx = 600.0f;
    wins.box_dy = 400.0f;
    stg.show_hotspots = stg.show_descrips = 0;
  }
  void TearDown() override
  {
    if (!IsSkipped()) stg.show_hotspots = stg.show_descrips = 0;
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { inst_wind(); }); }
};

TEST_F(inst_window, TabsChangeTheTextAndTheBoxesTheCockpitOptions)
{
  draw();
  // Kept so that the same area can be compared once another tab is chosen.
  const auto text = block(25, 120, 420, 200);
  EXPECT_GT(lit_pixels(text), 500);

  // This is x = 229, y = 362: 38 units below the top edge, as y counts up from the bottom.
  press(88.0f * 2.0f + 53.0f, 400.0f - 38.0f);  // "Keyboard"
  draw();
  std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
  glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  TEX_image_desc desc{};
  desc.width = window_dx;
  desc.height = window_dy;
  desc.format = GL_RGBA;
  TEX_save_png(testing::TempDir() + "instructions_window.png", desc, px.data());
  EXPECT_NE(block(25, 120, 420, 200), text);

  press(30.0f, 40.0f);
  draw();
  EXPECT_EQ(stg.show_hotspots, 1);
  press(30.0f, 20.0f);
  draw();
  EXPECT_EQ(stg.show_descrips, 1);
  // A second click on the same box has to switch its option off again.
  press(30.0f, 40.0f);
  draw();
  EXPECT_EQ(stg.show_hotspots, 0);
}

}  // namespace
