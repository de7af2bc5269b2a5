// The landing gear window on the install's default aircraft: its columns
// show the design's gear, an arrow click edits the gear record, the skid
// button rebuilds the design, and the deflection tab writes the springs.
#include "param_screens_fixture.h"

namespace {

class GearScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(620, true);
  }
};

TEST_F(GearScreen, TheGearLocationTabShowsTheDesignsGear)
{
  ASSERT_TRUE(load_default_aircraft());
  const int gears = static_cast<int>(std::count_if(design().gear.begin(), design().gear.end(),
                                                   [](const veh_gear_class& g) { return g.gear_type > 0; }));
  ASSERT_GE(gears, 3);
  frame();
  shot("hullwright_gear_loc");
  // Column 0 with a gear has its fields from the long arm down to the
  // fairing box; a column without a gear has only its type list.
  EXPECT_GT(bright(60, 600, 100, 30), 20);
  const int last = 9;
  ASSERT_EQ(design().gear[last].gear_type, 0);
  EXPECT_EQ(bright(114 + 88 * last - 30, 300, 70, 300), 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(GearScreen, AnArrowClickEditsTheGearAndTheSkidButtonRebuildsTheDesign)
{
  design().gear[0].gear_type = 2;
  design().gear[0].gear_z = 3.0f;
  design().gear[1].gear_type = 2;
  frame();
  EXPECT_EQ(design().acf_skid_EQ, 0);
  // The ones cell (third of five) of column 0's long arm.
  step_digit(114, 615, 2, true);
  EXPECT_FLOAT_EQ(design().gear[0].gear_z, 4.0f);
  EXPECT_FLOAT_EQ(design().gear[1].gear_z, 0.0f);

  click(955, 732);
  for (int g = 0; g < veh_gears; ++g) EXPECT_EQ(design().gear[g].gear_type, g < 4 ? 1 : 0);
  EXPECT_EQ(design().part[85].part_specs_eq, 1);
  EXPECT_EQ(design().acf_skid_EQ, 1);
  EXPECT_EQ(design().needs_save, 1);
}

TEST_F(GearScreen, ManualDeflectionsWriteTheSpringsAndKeepGrossAboveEmpty)
{
  design().acf_m_max = 3000.0f;
  design().gear[1].gear_type = 2;
  design().gear[1].gear_def_empty = 0.5f;
  design().gear[1].gear_def_gross = 0.2f;
  design().gear[1].scon = 77.0f;
  *HWR_cur_tab(620) = 2;
  frame();
  EXPECT_FLOAT_EQ(design().gear[1].scon, 77.0f);  // switch off: kept
  click(45, 678);                                 // manual deflections on: the springs follow at once
  ASSERT_EQ(design().acf_use_cus_gear_defs, 1);
  shot("hullwright_gear_cons");
  EXPECT_FLOAT_EQ(design().gear[1].gear_def_gross, 0.51f);
  EXPECT_NEAR(design().gear[1].scon, 3000.0f / 0.51f, 0.01f);
  EXPECT_EQ(design().gear[0].scon, 0.0f);  // no gear, no column
}

TEST_F(GearScreen, ATabOutsideTheWindowsDrawsNoBox)
{
  *HWR_cur_tab(620) = 3;
  frame();
  const std::vector<unsigned char> empty = pixels();
  *HWR_cur_tab(620) = 1;
  frame();
  shot("hullwright_gear_data");
  EXPECT_NE(pixels(), empty);
  *HWR_cur_tab(620) = 5;
  frame();
  EXPECT_EQ(pixels(), empty);
}

}  // namespace

namespace {

TEST_F(GearScreen, MetricUnitsShowMetresAndKeepFeet)
{
  hwr_stg.is_metric = 1;
  design().gear[0].gear_type = 2;
  design().gear[0].gear_z = 10.0f;  // ft: 3.05 m
  frame();
  shot("hullwright_gear_metric");
  EXPECT_FLOAT_EQ(design().gear[0].gear_z, 10.0f);  // shown, not rewritten
  step_digit(114, 615, 2, true);                    // one metre more
  EXPECT_NEAR(design().gear[0].gear_z, (3.05f + 1.0f) / 0.3048f, 1e-3f);
}

}  // namespace
