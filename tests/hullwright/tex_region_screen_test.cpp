// The texture region window: the default aircraft's paint image with the
// selected part's rectangle, edges dragged with the mouse (a body's region
// never reversed, a wing's free to reverse), a fresh selection on the wings
// tab never on the hidden left half, and the reset of the bottom side.
#include "param_screens_fixture.h"

namespace {

class TexRegionScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(911, true);
  }
  void set_region(int part, float s1, float s2, float t1, float t2)
  {
    veh_part_class& p = design().part[part];
    p.part_specs_eq = 1;
    p.top_s1 = s1, p.top_s2 = s2, p.top_t1 = t1, p.top_t2 = t2;
  }
  // A press at one point, held while the mouse moves to another.
  void drag(float x0, float y0, float x1, float y1)
  {
    mnw.mouse_x = x0, mnw.mouse_y = y0, mnw.mouse_went_down = 1, mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_x = x1, mnw.mouse_y = y1;
    frame();
    mnw.mouse_is_down = 0;
    frame();
  }
  // Without a paint image the view is the whole 675 px square from (330, 20).
  static float x_of(float s) { return 330 + 675 * s; }
  static float y_of(float t) { return 20 + 675 * t; }
};

TEST_F(TexRegionScreen, TheFuselageShowsItsRegionOnThePaintImage)
{
  ASSERT_TRUE(load_default_aircraft());
  *HWR_cur_tab(911) = 4;
  const veh_part_class before = design().part[56];
  frame();
  shot("hullwright_tex_region");
  EXPECT_GT(bright(20, 540, 280, 30), 10);  // the fuselage's row
  EXPECT_EQ(design().part[56].top_s1, before.top_s1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TexRegionScreen, ABodyRegionIsNeverReversedButAWingsIs)
{
  *HWR_cur_tab(911) = 4;
  set_region(56, 0.2f, 0.6f, 0.2f, 0.6f);
  frame();
  // Press by the middle of the right edge, drag left past the left edge.
  drag(x_of(0.6f), y_of(0.4f), x_of(0.1f), y_of(0.4f));
  EXPECT_FLOAT_EQ(design().part[56].top_s2, 0.2f);
  EXPECT_FLOAT_EQ(design().part[56].top_s1, 0.2f);

  *HWR_cur_tab(911) = 1;
  set_region(9, 0.2f, 0.6f, 0.2f, 0.6f);
  frame();
  drag(x_of(0.6f), y_of(0.4f), x_of(0.1f), y_of(0.4f));
  EXPECT_NEAR(design().part[9].top_s2, 0.1f, 1e-3f);
  // The top edge follows the mouse up, beyond the image.
  drag(x_of(0.4f), y_of(0.6f), x_of(0.4f), y_of(0.99f));
  EXPECT_NEAR(design().part[9].top_t2, 0.99f, 1e-3f);
}

TEST_F(TexRegionScreen, TheWingsTabNeverSelectsTheHiddenLeftHalf)
{
  set_region(25, 0.1f, 0.2f, 0.1f, 0.2f);
  set_region(9, 0.1f, 0.2f, 0.1f, 0.2f);
  *HWR_cur_tab(911) = 2;
  frame();
  click(130, 563);  // MISC WING 6: the only listed row
  *HWR_cur_tab(911) = 1;
  frame();
  // The selection moved to RIGT WING 1: a drag edits part 9's region.
  drag(x_of(0.2f), y_of(0.15f), x_of(0.3f), y_of(0.15f));
  EXPECT_NEAR(design().part[9].top_s2, 0.3f, 1e-3f);
}

TEST_F(TexRegionScreen, ResetCopiesTheTopSideOfTheSelectedPartOnly)
{
  *HWR_cur_tab(911) = 5;
  set_region(57, 0.1f, 0.3f, 0.5f, 0.9f);
  set_region(58, 0.4f, 0.5f, 0.6f, 0.7f);
  frame();
  click(160, 670);
  EXPECT_FLOAT_EQ(design().part[57].bot_s2, 0.3f);
  EXPECT_FLOAT_EQ(design().part[57].bot_t2, 0.9f);
  EXPECT_FLOAT_EQ(design().part[58].bot_s1, 0.0f);
}

}  // namespace
