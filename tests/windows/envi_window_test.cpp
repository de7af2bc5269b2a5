// The environment properties window in a real window: the planet's values
// stay exact while it is open, an edit changes them, and the gravity shows.
#include <gtest/gtest.h>

#include "ui/widget_window_fixture.h"
#include "utl/geoid.h"
#include "windows/envi_wind.h"

namespace {

class envi_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = 19;
    wins.box_dx = 550.0f;
    wins.box_dy = 425.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    geoid.radius = 6378145.0;
    geoid.gm = 3.986012e14f;
  }
  void TearDown() override
  {
    if (!IsSkipped()) geoid = saved;
    WidgetWindow::TearDown();
  }
  UTL_geoid saved = geoid;
};

TEST_F(envi_window, OpenLeavesThePlanetAloneAndAnArrowStepsMu)
{
  for (int k = 0; k < 3; ++k) frame([] { envi_wind(); });
  EXPECT_DOUBLE_EQ(geoid.radius, 6378145.0);  // not rounded to the shown 6378 km
  EXPECT_FLOAT_EQ(geoid.gm, 3.986012e14f);
  const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
  EXPECT_GT(lit_pixels(block(static_cast<int>(250 * sx), static_cast<int>(330 * sy), static_cast<int>(90 * sx),
                             static_cast<int>(20 * sy))),
            30);  // the gravity readout

  press(125.0f, 383.0f);  // above mu's units cell
  frame([] { envi_wind(); });
  EXPECT_NEAR(geoid.gm, 4.986e14f, 1e9f);  // the edited value, as the field shows it
  EXPECT_DOUBLE_EQ(geoid.radius, 6378145.0);
}

}  // namespace
