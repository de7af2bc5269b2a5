// A new aircraft: the fuselage alone present, round default bodies sized by
// their kind, a fresh tail number and the edited weapon without a file.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>

#include "fm/flt.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "veh/veh.h"

namespace {

// Builds the default aircraft in the first element of the global veh and checks its bodies, wings,
// gear, tail number and weapons. init_veh also sets the view in flt[0], so both arrays need an
// element before it runs. set_base_body fills a body passed by pointer, while set_base_wepn takes
// an index and changes the weapon in veh[0].
class NewAircraft : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    veh[0].veh_clear(0);
    hwr_stg = hwr_settings{};
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
  }
};

TEST_F(NewAircraft, BodiesAreSizedByTheirKind)
{
  veh[0].init_veh();
  const veh_class& v = veh[0];
  struct row {
    int first, last, s_dim, r_dim;
  };
  // Both ends of a range count, and the ranges follow each other without a gap from 0 to 94. Part
  // 56, for example, gets 10 stations of 18 points, while parts 20 to 39 have no stations at all.
  const row rows[] = {{0, 7, 20, 14},  {8, 15, 12, 14},  {16, 19, 8, 14},  {20, 39, 0, 14},
                      {40, 55, 4, 14}, {56, 84, 10, 18}, {85, 94, 8, 10}};
  for (const row& r : rows)
    for (int i = r.first; i <= r.last; ++i) {
      EXPECT_EQ(v.part[i].s_dim, r.s_dim) << i;
      EXPECT_EQ(v.part[i].r_dim, r.r_dim) << i;
      EXPECT_FLOAT_EQ(v.part[i].part_rad, 2.0f) << i;
    }
  // Being absent does not mean being empty: the loop above found default sizes in the absent parts
  // too.
  for (int i = 0; i < veh_parts; ++i) EXPECT_EQ(v.part[i].part_specs_eq, i == 56 ? 1 : 0) << i;
  EXPECT_EQ(v.acf_path_rel, "Untitled.acf");
  EXPECT_FLOAT_EQ(v.wing[8].is_right_mult, -1.0f);
  EXPECT_FLOAT_EQ(v.wing[9].is_right_mult, 1.0f);
  EXPECT_EQ(v.wing[9].afl_file_R0, "NACA 2412 (popular).afl");
  EXPECT_FLOAT_EQ(v.wing[18].dihed_design, 90.0f);
  EXPECT_EQ(v.gear[2].gear_type, 2);
  EXPECT_EQ(v.gear[3].gear_type, 0);
  EXPECT_EQ(v.cgpt[0].name, "empty craft");
  EXPECT_FLOAT_EQ(v.acf_max_MP_limit, 29.92f);
  EXPECT_FLOAT_EQ(flt[0].psi, 250.0f);
  EXPECT_DOUBLE_EQ(flt[0].local_z, -10.0);
}

// The ring runs from the top down one side, repeats the bottom point and
// goes up the other side to the top again; stations are a foot apart.
TEST_F(NewAircraft, TheRingRepeatsItsBottomPoint)
{
  veh_class& v = veh[0];
  for (int n : {18, 10}) {
    veh_part_class b;
    set_base_body(n == 18 ? 56 : 85, &b, 0);
    ASSERT_EQ(b.r_dim, n);
    // Two of the n points are repeats, the bottom and the closing top, so the circle has n - 2
    // steps: 22.5 degrees for 18 points, 45 for 10.
    const double step = 2.0 * M_PI / (n - 2);
    for (int j = 0; j < n; ++j) {
      // From the second half on the angle lags one step behind the index. With n = 10, points 4
      // and 5 both get k = 4, the bottom, and point 9 gets k = 8, the top again.
      const int k = j < n / 2 ? j : j - 1;
      EXPECT_NEAR(b.geo_xyz[2][j][0], 2.0 * std::sin(k * step), 1e-5) << n << " " << j;
      EXPECT_NEAR(b.geo_xyz[2][j][1], 2.0 * std::cos(k * step), 1e-5) << n << " " << j;
      EXPECT_FLOAT_EQ(b.geo_xyz[2][j][2], 2.0f);
    }
    EXPECT_FLOAT_EQ(b.geo_xyz[0][n / 2][1], b.geo_xyz[0][n / 2 - 1][1]);
    EXPECT_NEAR(b.geo_xyz[0][n - 1][1], 2.0f, 1e-5);
  }
  (void)v;
}

TEST_F(NewAircraft, TheTailNumberIsNThreeDigitsAndTwoLetters)
{
  for (int run = 0; run < 20; ++run) {
    veh[0].init_veh();
    const char* t = veh[0].acf_tailnum;
    ASSERT_EQ(std::strlen(t), 6u) << t;
    EXPECT_EQ(t[0], 'N');
    // The cast matters because isdigit and isupper are undefined for a negative char.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(t[i]))) << t;
    for (int i = 4; i < 6; ++i) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(t[i]))) << t;
  }
}

TEST_F(NewAircraft, OnlyTheEditedWeaponForgetsItsFile)
{
  hwr_stg.weapon_path = "Weapons/x.wpn";
  set_base_wepn(3);
  EXPECT_EQ(hwr_stg.weapon_path, "Weapons/x.wpn");
  EXPECT_STREQ(veh[0].wpn[3].fin_afl_name[2], "NACA 0009 (symmetrical).afl");
  EXPECT_EQ(veh[0].wpn[3].body.s_dim, 10);
  EXPECT_EQ(veh[0].wpn[3].body.r_dim, 18);
  // weapon_path is a single setting that goes with weapon 24, the one past the hard-points' 0 to
  // 23, so resetting weapon 3 had to leave it alone.
  set_base_wepn(24);
  EXPECT_EQ(hwr_stg.weapon_path, "");
}

}  // namespace
