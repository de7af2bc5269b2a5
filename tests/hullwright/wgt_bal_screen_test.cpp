// The weight and balance window on the install's default aircraft: the
// centre of gravity limits never cross the default position, the kinds of
// jettisonable load are exclusive, and a tank's fields show with its share.
#include "param_screens_fixture.h"

namespace {

class WgtBalScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(622, true);
  }
};

TEST_F(WgtBalScreen, TheLimitsFollowTheDefaultPosition)
{
  ASSERT_TRUE(load_default_aircraft());
  const float empty = design().acf_m_empty;
  frame();
  shot("hullwright_wgt_bal");
  EXPECT_FLOAT_EQ(design().acf_m_empty, empty);
  EXPECT_GT(bright(20, 455, 120, 25), 10);  // the empty weight's row

  design().acf_cgZ = 20.0f;
  design().acf_cgZ_fwd = 18.0f;
  design().acf_cgZ_aft = 22.0f;
  frame();
  // The default moved aft past the aft limit drags the limit with it.
  step_digit(160, 615, 1, true);
  step_digit(160, 615, 1, true);
  step_digit(160, 615, 1, true);
  EXPECT_FLOAT_EQ(design().acf_cgZ, 50.0f);
  EXPECT_FLOAT_EQ(design().acf_cgZ_aft, 50.0f);
  EXPECT_FLOAT_EQ(design().acf_cgZ_fwd, 18.0f);
}

TEST_F(WgtBalScreen, TheKindsOfJettisonableLoadAreExclusive)
{
  design().acf_jett_is_slung = 1;
  frame();
  click(280, 303);  // WATER
  EXPECT_EQ(design().acf_jett_is_water, 1);
  EXPECT_EQ(design().acf_jett_is_slung, 0);
  click(280, 303);  // again: all four off
  EXPECT_EQ(design().acf_jett_is_water, 0);
  frame();
  // No kind: the attach point and the cable length are gone.
  EXPECT_LT(bright(560, 500, 450, 130), 5);
}

TEST_F(WgtBalScreen, ATanksFieldsShowWithItsShare)
{
  *HWR_cur_tab(622) = 1;
  design().acf_tank_rat[0] = 0.5f;
  design().acf_tank_psi[1] = 150.0f;  // hidden: kept
  frame();
  shot("hullwright_tanks");
  // Tank 1 (top left) has its centre and pump; tank 2 (top middle) not.
  EXPECT_GT(bright(150, 480, 150, 120), 10);
  EXPECT_EQ(bright(488, 480, 150, 120), 0);
  EXPECT_FLOAT_EQ(design().acf_tank_psi[1], 150.0f);
  EXPECT_FLOAT_EQ(design().acf_tank_psi[0], 0.0f);
  *HWR_cur_tab(622) = 4;
  const std::vector<unsigned char> tanks = pixels();
  frame();
  EXPECT_NE(pixels(), tanks);
}

}  // namespace
