// The Systems window's limits, bouncer, slider and arc colour tabs on the
// airliner.
#include "param_screen_fixture.h"

namespace {

class SystemsScreen : public ParamScreen {
 protected:
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(SystemsScreen, TheLimitsTabShowsTheGaugeArcsWithoutChangingThem)
{
  open(606, 6, "Systems");
  design().acf_red_hi_FF = 12000.0f;  // beyond what the arc fields hold
  const veh_class before = design();
  frame();
  shot("systems_limits1");
  EXPECT_FLOAT_EQ(design().acf_red_hi_FF, 12000.0f);
  EXPECT_FLOAT_EQ(design().acf_green_hi_N1, before.acf_green_hi_N1);
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_GT(bright(370, 657, 30, 12), 10);  // N1 red line high digits
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(SystemsScreen, TheTorqueUnitSwitchStoresItsSetting)
{
  open(606, 6);
  design().acf_TRQ_is_pcnt = 1;
  click(220.0f, 420.0f - 8.0f + 3.0f);  // "torque|ft-lb"
  EXPECT_EQ(design().acf_TRQ_is_pcnt, 0);
}

TEST_F(SystemsScreen, TheFirstSpringFieldOfABouncerIsItsLongitudinalConstant)
{
  open(606, 8);
  design().acf_bouncer_spring_k[3][0] = 7.0f;
  design().acf_bouncer_spring_k[3][1] = 8.0f;
  design().acf_bouncer_spring_k[3][2] = 4.0f;
  up(445.0f, 680.0f - 150.0f, 3);  // the ones of bouncer 3's first spring field
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][2], 5.0f);
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][0], 7.0f);
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][1], 8.0f);
}

TEST_F(SystemsScreen, TheSlidersTabShowsTwoColumnsAndKeepsToAShortList)
{
  open(606, 9, "Systems");
  design().slid[12].slider_time = 2.5f;
  frame();
  shot("systems_sliders");
  EXPECT_GT(bright(580, 672, 30, 12), 5);  // slider 13 starts the right column
  up(580.0f, 675.0f, 1);
  EXPECT_FLOAT_EQ(design().slid[12].slider_time, 3.5f);
  design().slid.resize(5);
  frame();
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(SystemsScreen, ArcColoursAreEditedPerComponent)
{
  open(606, 10);
  design().acf_rgb_red_arc[1] = 0.2f;
  up(450.0f, 515.0f, 1);
  EXPECT_FLOAT_EQ(design().acf_rgb_red_arc[1], 0.3f);
}

}  // namespace
