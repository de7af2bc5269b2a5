// The Engines window on the airliner: its fields show the design's values,
// an edit through a field reaches the design, and showing a tab changes
// nothing.
#include "param_screen_fixture.h"

namespace {

class EnginesScreen : public ParamScreen {};

TEST_F(EnginesScreen, TheDescriptionTabShowsTheSharedEngineValues)
{
  open(605, 0, "Engines");
  // The copy is taken before the frame is drawn, so the comparison below catches a redline that
  // drawing alone would rewrite.
  const veh_class before = design();
  frame();
  shot("engines_description");
  EXPECT_TRUE(before.acf_RSC_redline_ENGN == design().acf_RSC_redline_ENGN);
  EXPECT_EQ(design().needs_save, 0);
  // Digits in the thrust field of the jet box and in the throttle field.
  EXPECT_GT(bright(430, 312, 60, 12), 20);
  // The pixel counts only prove that something is drawn in the box; they do not check which number
  // it reads.
  EXPECT_GT(bright(120, 662, 30, 12), 10);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace

namespace {


class EnginesEdits : public ParamScreen {
 protected:
  // Clicks the up arrow over digit cell k, counted from the left of the field whose reference
  // point is (x, y). Cells are 10 wide and the 5 aims at the middle of one, so up(430, 315, 1)
  // clicks at (445, 333).
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(EnginesEdits, AnArrowClickRaisesTheThrustLimitAndMarksTheDesign)
{
  open(605, 0, "Engines");
  // Read from the loaded design, so the check is relative and does not depend on the aircraft's
  // own limit.
  const float thrust = design().acf_thrust_max_limit;
  frame();
  up(430.0f, 315.0f, 1);  // the ten-thousands of "maximum allowable thrust"
  EXPECT_FLOAT_EQ(design().acf_thrust_max_limit, thrust + 10000.0f);
  EXPECT_EQ(design().needs_save, 1);
}

TEST_F(EnginesEdits, TheRpmArcIsMadeConsistentOnlyWhenTheUserEdits)
{
  open(605, 0, "Engines");
  // The arc is out of order on purpose: the green range ends at 2000, below its start at 2400, and
  // the redline of 2100 is below that start too.
  design().acf_RSC_mingreen_ENGN = 2400.0f;
  design().acf_RSC_maxgreen_ENGN = 2000.0f;
  design().acf_RSC_redline_ENGN = 2100.0f;
  design().acf_RSC_idlespeed_ENGN = 600.0f;
  // Frames without a click must leave the bad order alone, otherwise merely opening the tab would
  // alter a design.
  frame();
  frame();
  EXPECT_FLOAT_EQ(design().acf_RSC_maxgreen_ENGN, 2000.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_redline_ENGN, 2100.0f);
  // Any edit on the tab triggers the ordering, even one to idle: the green maximum goes to 2401,
  // one above the minimum of 2400, and the redline is raised to meet it.
  up(430.0f, 465.0f, 4);  // the ones of "idle"
  EXPECT_FLOAT_EQ(design().acf_RSC_idlespeed_ENGN, 601.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_maxgreen_ENGN, 2401.0f);
  EXPECT_FLOAT_EQ(design().acf_RSC_redline_ENGN, 2401.0f);
}

TEST_F(EnginesEdits, TheWasteGateBoxShowsAndStoresTheNegatedFlag)
{
  open(605, 0, "Engines");
  // Set by hand so that the first click has a known result, whatever the loaded design holds.
  design().acf_fadec_allows_overboost = 0;
  click(775.0f, 633.0f);
  EXPECT_EQ(design().acf_fadec_allows_overboost, 1);
  click(775.0f, 633.0f);
  EXPECT_EQ(design().acf_fadec_allows_overboost, 0);
}

}  // namespace

namespace {

class EnginesLayout : public ParamScreen {
 protected:
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(EnginesLayout, TheLocationTabShowsOneColumnPerEngine)
{
  open(605, 1, "Engines");
  const veh_class before = design();
  frame();
  shot("engines_location");
  EXPECT_EQ(design().needs_save, 0);
  // Whole records are compared, so a value changed by drawing shows up even if needs_save stays 0.
  EXPECT_TRUE(before.prop[0] == design().prop[0]);
  EXPECT_TRUE(before.part[3] == design().part[3]);
  // Long arm digits of the four engine columns.
  for (int i = 0; i < 4; ++i) EXPECT_GT(bright(116 + 112 * i, 522, 50, 12), 10) << "column " << i;
}

TEST_F(EnginesLayout, ChangingACountResetsTheTransmissions)
{
  open(605, 1);
  design().acf_num_engn = 2;
  design().acf_num_prop = 4;
  // Four engines are prepared though only three will be counted: engine 2 is reset on joining,
  // while engine 3 stays outside the count and must keep its flag.
  for (int i = 0; i < 4; ++i) design().engn[i].type = 0, design().engn[i].engn_freewheels = 1;
  up(65.0f, 675.0f, 0);  // # engn 2 -> 3
  EXPECT_EQ(design().acf_num_engn, 3);
  EXPECT_EQ(design().acf_num_xmsn, 3);
  EXPECT_EQ(design().acf_xmsn_of_engn[2], 2);
  // Three transmissions have indices 0 to 2, so the fourth propeller shares the last one.
  EXPECT_EQ(design().acf_xmsn_of_prop[3], 2);
  EXPECT_EQ(design().engn[2].engn_freewheels, 0);
  EXPECT_EQ(design().engn[3].engn_freewheels, 1);
}

TEST_F(EnginesLayout, TransmissionsAreShownAndTypedFromOne)
{
  open(605, 2);
  design().acf_num_engn = 2;
  design().acf_num_prop = 2;
  design().acf_num_xmsn = 2;
  design().acf_xmsn_of_engn[0] = 0;
  design().acf_xmsn_of_engn[1] = 1;
  // The stored index is one less than the number shown, so a shown 2 is stored as 1, and both
  // engines may then share that transmission.
  up(300.0f, 675.0f, 0);  // engine 0: shown 1, raised to 2
  EXPECT_EQ(design().acf_xmsn_of_engn[0], 1);
  EXPECT_EQ(design().acf_xmsn_of_engn[1], 1);
}

TEST_F(EnginesLayout, TheFuelTabTakesNegativeExhaustArmsButNoDirtinessBelowOnePercent)
{
  open(605, 3, "Engines");
  frame();
  shot("engines_fuel_sound");
  design().acf_exhaust_rat = 0.01f;
  // Down arrows lie 10 below the reference line, where up arrows lie 18 above it. The value
  // already sits at its minimum, so the click must change nothing.
  click(850.0f + 5.0f + 20.0f, 165.0f - 10.0f);  // the down arrow of its last cell
  EXPECT_FLOAT_EQ(design().acf_exhaust_rat, 0.01f);
  design().acf_exhaust_os_xyz[2] = 0.5f;
  // 0.5 less 1 crosses zero, which shows that this field has no floor there.
  click(550.0f + 5.0f + 20.0f, 215.0f - 10.0f);  // the ones of the long arm, down
  EXPECT_FLOAT_EQ(design().acf_exhaust_os_xyz[2], -0.5f);
}

}  // namespace

#include "hwr_jet_curves.h"

namespace {

TEST(JetCurves, TheThrustFractionFollowsMachAltitudeAndBypass)
{
  // Inputs in the order they are passed, then the expected fraction. The rows mostly vary one
  // input at a time: at 0.75 and 30000, bypass 1, 5 and 10 give 0.2678, 0.2464 and 0.2196. The
  // last row, at bypass 99, pins that the result is not clamped at zero.
  const struct {
    float m, h, b, t;
  } cases[] = {{0, 0, 5, 1.0f},          {0.5f, 0, 5, 0.5973f},      {0.75f, 0, 5, 0.4919f},
               {1.0f, 0, 5, 0.4506f},     {0.3f, 10000, 5, 0.5488f},  {0.75f, 30000, 5, 0.2464f},
               {0.75f, 30000, 1, 0.2678f}, {0.75f, 30000, 10, 0.2196f}, {0, 50000, 5, 0.1342f},
               {1.0f, 0, 99, -2.14f}};
  for (const auto& c : cases)
    EXPECT_NEAR(HWR_jet_thrust_fraction(c.m, c.h, c.b), c.t, 2e-3f) << c.m << " " << c.h << " " << c.b;
}

class JetTab : public ParamScreen {};

TEST_F(JetTab, TheChartDrawsACurvePerAltitudeAndTheTestPoint)
{
  open(605, 5, "Engines");
  // With bypass 5 the first row of the table above applies: a fraction of 1 at Mach 0 and sea
  // level, which is why the curve is looked for at the top left.
  design().acf_bypass_ratio = 5.0f;
  frame();
  shot("engines_jet");
  // The sea-level curve starts at the chart's top left: thrust fraction 1.
  EXPECT_GT(bright(8, screen_dy - 66, 10, 10), 2);
  // The bypass ratio was assigned directly, not through a field, so a mark here could only come
  // from opening or drawing the tab.
  EXPECT_EQ(design().needs_save, 0);
}

}  // namespace
