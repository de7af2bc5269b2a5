// The editor's per-frame passes: the attitude a design rests at on its
// bodies or its gear, the propeller blades' incidences, where the aircraft
// view goes beside an open window, and a zoom out of range.
#include <gtest/gtest.h>

#include <cmath>

#include "fm/flt.h"
#include "hwr_all_subwin.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

class GroundAttitude : public ::testing::Test {
 protected:
  void SetUp() override { v.veh_clear(-1); }
  // A gear at (x, y, z) with a leg of 1 ft and a tire of radius r.
  void gear(int g, float x, float y, float z, float r)
  {
    veh_gear_class& e = v.gear[static_cast<std::size_t>(g)];
    e.gear_type = 2;
    e.gear_x = x, e.gear_y = y, e.gear_z = z;
    e.leg_len = 1.0f;
    e.tire_radius = r;
  }
  veh_class v;
};

TEST_F(GroundAttitude, WithoutGearTheLowestBodyPointRestsOnTheGround)
{
  v.part[56].part_specs_eq = 1;
  set_base_body(56, &v.part[56], 0);  // radius 2 ft
  v.acf_cgY = 0.5f;
  HWR_ground_equilibrium(v);
  EXPECT_NEAR(v.acf_h_eqlbm, 2.0f + 0.5f, 1e-5);
}

TEST_F(GroundAttitude, ATricycleSettlesLevelOnItsTires)
{
  v.acf_gear_EQ = 1;
  v.acf_m_max = 2000.0f;
  v.acf_m_empty = 1200.0f;
  v.acf_size_z = 20.0f;
  v.acf_size_tot = 20.0f;
  gear(0, 0.0f, -2.0f, -5.0f, 0.5f);
  gear(1, -3.0f, -2.0f, 1.0f, 0.5f);
  gear(2, 3.0f, -2.0f, 1.0f, 0.5f);
  HWR_ground_equilibrium(v);
  // Feet at 3 ft below the centre of gravity, tires of 0.5: resting a
  // little lower for the springs' give, pitch within the guard.
  EXPECT_GT(v.acf_h_eqlbm, 3.0f);
  EXPECT_LT(v.acf_h_eqlbm, 3.6f);
  EXPECT_LT(std::fabs(v.acf_the_eqlbm), 14.9f);
  float sum = 0.0f;
  for (int g = 0; g < 3; ++g) sum += v.gear[g].gear_load_fraction;
  EXPECT_NEAR(sum, 1.0f, 1e-4);
  // Settled: a further frame changes nothing.
  const float h = v.acf_h_eqlbm, the = v.acf_the_eqlbm;
  HWR_ground_equilibrium(v);
  EXPECT_EQ(v.acf_h_eqlbm, h);
  EXPECT_EQ(v.acf_the_eqlbm, the);
}

TEST_F(GroundAttitude, GearSpreadMoreInHeightThanLengthStandsOnItsTail)
{
  v.acf_gear_EQ = 1;
  v.acf_m_max = 500.0f;
  v.acf_cgZ = 1.0f;
  gear(0, 0.0f, -5.0f, 4.0f, 0.2f);
  gear(1, 0.0f, 5.0f, 4.5f, 0.2f);
  HWR_ground_equilibrium(v);
  EXPECT_FLOAT_EQ(v.acf_the_eqlbm, 90.0f);
  EXPECT_NEAR(v.acf_h_eqlbm, 4.5f - 1.0f - 1.0f * std::sin(0.0f), 1e-4);
}

TEST_F(GroundAttitude, GearWithNoWheelSinksUntilTheGuardResetsIt)
{
  v.acf_gear_EQ = 1;
  v.acf_m_max = 1000.0f;
  v.acf_h_eqlbm = 50.0f;
  HWR_ground_equilibrium(v);
  EXPECT_NEAR(v.acf_h_eqlbm, 49.99f, 1e-4);  // a hundredth of a foot a frame
  v.acf_h_eqlbm = -99.995f;
  HWR_ground_equilibrium(v);
  EXPECT_FLOAT_EQ(v.acf_h_eqlbm, 0.0f);
}

TEST_F(GroundAttitude, BladesTwistToTheirTipUnlessSetByHand)
{
  v.acf_num_prop = 1;
  v.prop[0].prop_type = 1;
  v.prop[0].des_rpm_prp = 2400.0f;
  v.prop[0].des_kts_acf = 100.0f;
  for (int r = 0; r <= 10; ++r) v.wing[0].crib_x_arm[r] = 0.3f * static_cast<float>(r + 1);
  HWR_prop_blade_defaults(v);
  EXPECT_EQ(v.wing[0].els, 10);
  EXPECT_FLOAT_EQ(v.wing[0].incidence[9], 0.0f);
  EXPECT_GT(v.wing[0].incidence[0], v.wing[0].incidence[5]);
  v.acf_use_manual_prop_inc = 1;
  v.wing[0].incidence[3] = 7.0f;
  HWR_prop_blade_defaults(v);
  EXPECT_FLOAT_EQ(v.wing[0].incidence[3], 7.0f);
}

TEST(AircraftView, StandsBesideAWindowAndNotBesideThePanel)
{
  wins = wins_class{};
  wins.draw_dx = 1600;
  wins.draw_dy = 900;
  hwr_view_box box{};
  ASSERT_TRUE(HWR_view_box(box));
  EXPECT_FLOAT_EQ(box.left, 10.0f);
  EXPECT_FLOAT_EQ(box.top, 870.0f);
  wins.cur_win = 608;
  wins.box_dx = 1020;
  ASSERT_TRUE(HWR_view_box(box));
  EXPECT_FLOAT_EQ(box.left, 1030.0f);
  EXPECT_FLOAT_EQ(box.right, 1590.0f);
  wins.cur_win = 602;
  EXPECT_FALSE(HWR_view_box(box));
  wins.cur_win = 608;
  wins.box_dx = 1550;  // no room
  EXPECT_FALSE(HWR_view_box(box));
  wins = wins_class{};
}

TEST(AircraftView, AZoomOutOfRangeIsBroughtBack)
{
  zoom.zoom_rat = 0.5;
  EXPECT_FLOAT_EQ(HWR_view_zoom(), 1.0f);
  zoom.zoom_rat = 250.0;
  EXPECT_FLOAT_EQ(HWR_view_zoom(), 100.0f);
  zoom.zoom_rat = 1.0;
}

}  // namespace
