// The airfoils window on the install's default aircraft: each existing
// part's row shows its four airfoil names, a part the design lacks shows
// its box alone, and the variable-geometry extreme shown is that of the
// kind switched on last.
#include "param_screens_fixture.h"

namespace {

class FoilsScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(900, true);
  }
  static constexpr float row0 = 722 - 116;  // the first row's reference line
};

TEST_F(FoilsScreen, TheWingsTabShowsTheDesignsAirfoils)
{
  ASSERT_TRUE(load_default_aircraft());
  *HWR_cur_tab(900) = 1;
  ASSERT_NE(design().part[9].part_specs_eq, 0);
  ASSERT_FALSE(design().wing[9].afl_file_R0.empty());
  frame();
  shot("hullwright_foils_wings");
  EXPECT_GT(bright(70, static_cast<int>(row0) + 18, 280, 16, 450), 30);  // the root name of wing 1
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(FoilsScreen, TheExtremeShownFollowsTheKindSwitchedOnLast)
{
  *HWR_cur_tab(900) = 1;
  design().part[9].part_specs_eq = 1;
  design().part[11].part_specs_eq = 1;
  design().wing[9].var_sweep = 1;
  design().wing[9].sweep_full_aft = 30;
  design().wing[9].dihed_full_up = 200;  // hidden: not clamped
  frame();
  const int sweep_shown = bright(900, static_cast<int>(row0) + 6, 100, 30);
  EXPECT_GT(sweep_shown, 10);
  // Variable dihedral on wing 2 hides wing 1's maximum sweep.
  click(835, row0 - 75 + 25 + 3);
  EXPECT_EQ(design().wing[11].var_dihed, 1);
  frame();
  EXPECT_LT(bright(900, static_cast<int>(row0) + 6, 100, 30), sweep_shown / 4);
  EXPECT_FLOAT_EQ(design().wing[9].dihed_full_up, 200);
  EXPECT_FLOAT_EQ(design().wing[9].sweep_full_aft, 30);
}

TEST_F(FoilsScreen, ThePropsTabHasChoosersOnlyForThePropellersThereAre)
{
  design().acf_num_prop = 2;
  frame();
  shot("hullwright_foils_props");
  // Prop 2 has its choosers (the folder icons); prop 3 shows its box alone.
  const int prop2 = bright(40, static_cast<int>(row0 - 75) - 10, 660, 50, 450);
  EXPECT_GT(prop2, 50);
  EXPECT_LT(bright(40, static_cast<int>(row0 - 150) - 10, 660, 50, 450), prop2 / 10);
  EXPECT_EQ(bright(820, 30, 40, 600), 0);  // no geometry boxes
}

}  // namespace
