// The Engines window on the airliner: its fields show the design's values,
// an edit through a field reaches the design, and showing a tab changes
// nothing.
#include "param_screen_fixture.h"

namespace {

class EnginesScreen : public ParamScreen {};

TEST_F(EnginesScreen, TheDescriptionTabShowsTheSharedEngineValues)
{
  open(605, 0, "Engines");
  const veh_class before = design();
  frame();
  shot("engines_description");
  EXPECT_TRUE(before.acf_RSC_redline_ENGN == design().acf_RSC_redline_ENGN);
  EXPECT_EQ(design().needs_save, 0);
  // Digits in the thrust field of the jet box and in the throttle field.
  EXPECT_GT(bright(430, 312, 60, 12), 20);
  EXPECT_GT(bright(120, 662, 30, 12), 10);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace

namespace {


class EnginesEdits : public ParamScreen {
 protected:
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(EnginesEdits, AnArrowClickRaisesTheThrustLimitAndMarksTheDesign)
{
  open(605, 0, "Engines");
  const float thrust = design().acf_thrust_max_limit;
  frame();
  up(430.0f, 315.0f, 1);  // the ten-thousands of "maximum allowable thrust"
  EXPECT_FLOAT_EQ(design().acf_thrust_max_limit, thrust + 10000.0f);
  EXPECT_EQ(design().needs_save, 1);
}

TEST_F(EnginesEdits, TheRpmArcIsMadeConsistentOnlyWhenTheUserEdits)
{
  open(605, 0, "Engines");
  design().acf_RSC_mingreen_ENGN = 2400.0f;
  design().acf_RSC_maxgreen_ENGN = 2000.0f;
  design().acf_RSC_redline_ENGN = 2100.0f;
  design().acf_RSC_idlespeed_ENGN = 600.0f;
  frame();
  frame();
  EXPECT_FLOAT_EQ(design().acf_RSC_maxgreen_ENGN, 2000.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_redline_ENGN, 2100.0f);
  up(430.0f, 465.0f, 4);  // the ones of "idle"
  EXPECT_FLOAT_EQ(design().acf_RSC_idlespeed_ENGN, 601.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_maxgreen_ENGN, 2401.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_redline_ENGN, 2401.0f);
}

TEST_F(EnginesEdits, TheWasteGateBoxShowsAndStoresTheNegatedFlag)
{
  open(605, 0, "Engines");
  design().acf_fadec_allows_overboost = 0;
  click(775.0f, 633.0f);
  EXPECT_EQ(design().acf_fadec_allows_overboost, 1);
  click(775.0f, 633.0f);
  EXPECT_EQ(design().acf_fadec_allows_overboost, 0);
}

}  // namespace
