// The control geometry window's "Controls" tab on the install's default
// aircraft: the detent rows stay ordered, a flap chord edit fills in the
// type's coefficients, and a tab outside the window's five draws nothing.
#include "param_screens_fixture.h"

namespace {

class CtrlGeoScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(618, true);
  }
};

TEST_F(CtrlGeoScreen, TheControlsTabShowsTheDesignsSurfacesAndDetents)
{
  ASSERT_TRUE(load_default_aircraft());
  const veh_class before = design();
  frame();
  shot("hullwright_ctrl_geo");
  // The detent table has one column per detent shown, the last at 615 + 38 n.
  const int n = design().acf_flap_detents;
  ASSERT_GT(n, 0);
  EXPECT_GT(bright(615 + 38 * n, 205, 20, 20), 5);
  if (n < 9) {
    EXPECT_EQ(bright(615 + 38 * (n + 1) + 2, 205, 16, 20), 0);
  }
  EXPECT_GT(bright(100, 655, 60, 20), 5);  // aileron 1 root and tip ratios
  EXPECT_FLOAT_EQ(design().acf_flap1_cratR, before.acf_flap1_cratR);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(CtrlGeoScreen, RaisingOneDetentPushesTheLaterOnesUpInTheSameFrame)
{
  design().acf_flap_detents = 4;
  const float flaps[] = {0, 10, 20, 30, 40};
  std::copy(std::begin(flaps), std::end(flaps), design().acf_flap1_dn);
  design().acf_flap1_dn[7] = 5.0f;  // beyond the detents: not shown, kept
  design().acf_slat1_dn[1] = 0.5f;  // below detent 0 as read: kept until edited
  design().acf_slat1_dn[0] = 0.8f;
  frame();
  EXPECT_FLOAT_EQ(design().acf_slat1_dn[1], 0.5f);
  // Detent 2 up by 20 (its tens cell, twice): 40 pushes detent 3 up to 40.
  step_digit(615 + 38 * 2, 215, 0, true);
  step_digit(615 + 38 * 2, 215, 0, true);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[2], 40.0f);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[3], 40.0f);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[4], 40.0f);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[7], 5.0f);
  // Lowering it changes no other detent.
  step_digit(615 + 38 * 2, 215, 0, false);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[2], 30.0f);
  EXPECT_FLOAT_EQ(design().acf_flap1_dn[3], 40.0f);
}

TEST_F(CtrlGeoScreen, AFlapChordEditFillsInTheTypesCoefficients)
{
  design().acf_flap1_type = 1;  // slotted
  design().acf_flap1_cratR = 0.2f;
  design().acf_flap1_cratT = 0.4f;
  design().acf_flap1_cl = 5.0f;
  frame();
  EXPECT_FLOAT_EQ(design().acf_flap1_cl, 5.0f);  // shown only: nothing replaced
  // The tip ratio's up arrow on its tenths cell: 0.5, a mean of 0.35.
  step_digit(940, 565, 1, true);
  EXPECT_FLOAT_EQ(design().acf_flap1_cratT, 0.5f);
  EXPECT_NEAR(design().acf_flap1_cl, 1.23f, 1e-5f);
  EXPECT_NEAR(design().acf_flap1_cd, 0.08f, 1e-5f);
  EXPECT_NEAR(design().acf_flap1_cm, -0.38f, 1e-5f);
  EXPECT_FLOAT_EQ(design().acf_flap2_cl, 0.0f);
  // Down to 0.4 and the root to 0.0: a mean of 0.2 gives 0.2 / 0.35 of them.
  step_digit(940, 565, 1, false);
  design().acf_flap1_cratR = 0.0f;
  step_digit(940, 565, 1, true);
  step_digit(940, 565, 1, false);
  EXPECT_NEAR(design().acf_flap1_cl, 1.23f * 0.2f / 0.35f, 1e-4f);
}

TEST_F(CtrlGeoScreen, ATabOutsideTheFiveDrawsOnlyTheWindow)
{
  *HWR_cur_tab(618) = 5;
  frame();
  const std::vector<unsigned char> empty = pixels();
  *HWR_cur_tab(618) = -1;
  frame();
  EXPECT_EQ(pixels(), empty);
  *HWR_cur_tab(618) = 0;
  frame();
  EXPECT_NE(pixels(), empty);
}

}  // namespace
