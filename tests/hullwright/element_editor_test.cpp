// The element editor: rib edges are edited as offsets and stored as chord
// ratio and offset, each edge pushing the other, and a blade's elements show
// the Mach number of the test condition.
#include <cmath>

#include "hwr_blade_mach.h"
#include "param_screen_fixture.h"

namespace {

class ElementEditor : public ParamScreen {
 protected:
  void toggle_custom_chords() { click(500.0f, 465.0f + 3.0f); }
};

TEST_F(ElementEditor, ATrailingEdgeEditStoresTheRatioAndOffsetOfTheRib)
{
  open(608, 0, "Wings");
  veh_wing_class& w = design().wing[9];
  design().part[9].part_specs_eq = 1;
  w.c_rat_for_RIB[0] = 1.0f;
  w.c_off_for_RIB[0] = 0.0f;
  toggle_custom_chords();
  shot("wings_custom_chords");
  EXPECT_GT(bright(90, 422, 30, 12), 5);  // rib 0's leading edge
  click(90.0f + 5.0f + 10.0f, 375.0f - 10.0f);  // the tenths of its trailing edge, down
  EXPECT_NEAR(w.c_rat_for_RIB[0], 0.9f, 1e-5f);
  EXPECT_NEAR(w.c_off_for_RIB[0], -0.025f / 0.9f, 1e-5f);
  toggle_custom_chords();
}

TEST_F(ElementEditor, ALeadingEdgeAtTheTrailingEdgePushesItAlong)
{
  open(608, 0);
  veh_wing_class& w = design().wing[9];
  design().part[9].part_specs_eq = 1;
  // LE 0.9 and TE -0.09: a ratio of 0.01, the least there is.
  w.c_rat_for_RIB[1] = 0.01f;
  w.c_off_for_RIB[1] = (0.75f * 0.9f + 0.25f * -0.09f) / 0.01f;
  toggle_custom_chords();
  click(136.0f + 5.0f + 10.0f, 425.0f + 18.0f);  // rib 1's leading edge, tenths up: 1.0
  const float ratio = w.c_rat_for_RIB[1];
  const float le = 0.25f + (w.c_off_for_RIB[1] - 0.25f) * ratio;
  const float te = (0.75f + w.c_off_for_RIB[1]) * ratio - 0.75f;
  EXPECT_NEAR(le, 1.0f, 1e-4f);
  EXPECT_NEAR(te, 0.01f, 1e-4f);
  EXPECT_NEAR(ratio, 0.01f, 1e-4f);
  toggle_custom_chords();
}

TEST(BladeMach, AnElementOneAndAHalfMetresOutAtTwoThousandRpm)
{
  veh_wing_class b;
  b.crib_x_arm[0] = 1.0f / 0.3048f;
  b.crib_x_arm[1] = 2.0f / 0.3048f;
  const double vr = 1.5 * 2000.0 * 0.10471976, va = 200.0 * 0.51444447;
  const double a = std::sqrt(401.8 * (15.000006 - 0.006488792 * 6096.0 + 273.15));
  const double expected = std::sqrt(vr * vr + va * va) / a;
  EXPECT_NEAR(HWR_element_mach(b, 0, 200.0f, 2000.0f, 20000.0f, 0), expected, 1e-3);
  EXPECT_NEAR(expected, 1.05, 0.01);
  EXPECT_NEAR(HWR_speed_of_sound(90000.0f, 0), std::sqrt(72585.16754760742), 1e-3);
  EXPECT_NEAR(HWR_speed_of_sound(0.0f, 1), std::sqrt(401.8 * (-60.149994 + 273.15)), 1e-3);
}

TEST_F(ElementEditor, ThePropellerTabStacksOneEditorPerBladeType)
{
  open(605, 4, "Engines");
  design().acf_num_prop = 2;
  design().prop[0].prop_type = 1;
  design().prop[1].prop_type = 3;
  design().wing[0].els = 4;
  design().wing[1].els = 4;
  frame();
  shot("engines_propeller");
  EXPECT_GT(bright(80, 682, 30, 12), 5);        // blade 0's first leading edge
  EXPECT_GT(bright(80, 682 - 210, 30, 12), 5);  // blade 1's, one editor lower
  EXPECT_EQ(design().needs_save, 0);
}

}  // namespace

namespace {

class LightSingleBlades : public ParamScreen {
 protected:
  void SetUp() override
  {
    ParamScreen::SetUp();
    if (IsSkipped()) return;
    veh[0].veh_clear(0);
    veh[0].acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(veh[0].IO_veh(0), 1);
    veh[0].needs_save = 0;
  }
};

TEST_F(LightSingleBlades, ThePropellerShowsItsBladeElementsWithTheirMachNumbers)
{
  open(605, 4, "Engines");
  ASSERT_GE(design().acf_num_prop, 1);
  frame();
  shot("engines_propeller_light_single");
  const int els = design().wing[0].els;
  ASSERT_GT(els, 0);
  // The last element's Mach number, 20 right of its rib column.
  EXPECT_GT(bright(80 + 46 * (els - 1) + 20, 685 - 160 - 2, 30, 12), 5);
  open(605, 1, "Engines");
  frame();
  shot("engines_location_light_single");
  EXPECT_EQ(design().needs_save, 0);
}

}  // namespace

namespace {

class SameTypeBlades : public ParamScreen {};

TEST_F(SameTypeBlades, BladesOfTheFirstPropellersTypeFollowItsEdits)
{
  open(605, 4, "Engines");
  design().acf_num_prop = 3;
  for (int i = 0; i < 3; ++i) {
    design().prop[i].prop_type = 1;
    design().wing[i].els = 2;
    design().wing[i].c_rat_for_RIB[0] = 1.0f;
    design().wing[i].c_off_for_RIB[0] = 0.0f;
  }
  design().wing[2].c_rat_for_RIB[1] = 0.5f;
  frame();
  EXPECT_FLOAT_EQ(design().wing[2].c_rat_for_RIB[1], 0.5f);  // shown, not copied
  click(80.0f + 5.0f + 10.0f, 685.0f - 50.0f - 10.0f);      // blade 0's first trailing edge, tenths down
  EXPECT_NEAR(design().wing[0].c_rat_for_RIB[0], 0.9f, 1e-5f);
  for (int i = 1; i < 3; ++i) {
    EXPECT_FLOAT_EQ(design().wing[i].c_rat_for_RIB[0], design().wing[0].c_rat_for_RIB[0]) << i;
    EXPECT_FLOAT_EQ(design().wing[i].c_rat_for_RIB[1], design().wing[0].c_rat_for_RIB[1]) << i;
  }
}

}  // namespace
