// "set to default skids": gears 0 to 3 become skids, everything else loses
// its gear and fairing, and fairings 1 and 2 become tubes between the front
// and rear contact points.
#include <gtest/gtest.h>

#include <cmath>

#include "hwr_subwin2_screens.h"
#include "veh/veh.h"

namespace {

constexpr int fairing0 = 85;

struct SkidCase {
  float front_z, rear_z;  // gear_z of the front and rear skid legs
  float lonN;             // forward leg angle of every leg
  float expect_d;         // the tube length that follows
};

class SkidRebuild : public ::testing::TestWithParam<SkidCase> {
 protected:
  void SetUp() override
  {
    acf.veh_clear(0);
    for (int g = 0; g < veh_gears; ++g) {
      acf.gear[g].gear_type = 5;
      acf.gear[g].leg_len = 2.0f;
      acf.gear[g].dep_rat = 0.5f;
      acf.gear[g].strut_comp = 1.0f;  // working leg 1.5 ft
      acf.gear[g].tire_radius = 0.25f;
      acf.gear[g].lonN = GetParam().lonN;
      acf.part[fairing0 + g].part_specs_eq = 1;
    }
    for (int j = 0; j < 2; ++j) {
      acf.gear[j].gear_z = GetParam().front_z;
      acf.gear[j + 2].gear_z = GetParam().rear_z;
    }
    acf.gear[6].cyc_time = 7.0f;
    acf.part[fairing0].geo_xyz[12][3][0] = 42.0f;  // beyond the tube: kept
  }
  veh_class acf;
};

TEST_P(SkidRebuild, MakesTwoTubesBetweenTheContactPoints)
{
  const SkidCase c = GetParam();
  hwr_set_default_skids(acf);
  for (int g = 0; g < veh_gears; ++g) {
    EXPECT_EQ(acf.gear[g].gear_type, g < 4 ? 1 : 0) << g;
    EXPECT_EQ(acf.part[fairing0 + g].part_specs_eq, g < 2 ? 1 : 0) << g;
  }
  EXPECT_FLOAT_EQ(acf.gear[6].cyc_time, 7.0f);  // other gear fields stay
  for (int j = 0; j < 2; ++j) {
    const veh_part_class& p = acf.part[fairing0 + j];
    SCOPED_TRACE(j);
    EXPECT_NEAR(p.part_rad, 0.048f * c.expect_d + 0.25f, 1e-4f);
    EXPECT_EQ(p.s_dim, 8);
    EXPECT_EQ(p.r_dim, 10);
    // Station 0: the nose point, on the axis, raised by 0.048 d.
    EXPECT_NEAR(p.geo_xyz[0][0][2], -0.60f * c.expect_d, 1e-4f);
    EXPECT_NEAR(p.geo_xyz[0][0][1], 0.048f * c.expect_d, 1e-4f);
    EXPECT_NEAR(p.geo_xyz[0][2][0], 0.0f, 1e-5f);
    // Station 5: a tire-radius ring: top, side, bottom twice, other side.
    EXPECT_NEAR(p.geo_xyz[5][0][1], 0.25f, 1e-5f);
    EXPECT_NEAR(p.geo_xyz[5][2][0], 0.25f, 1e-5f);
    EXPECT_NEAR(p.geo_xyz[5][7][0], -0.25f, 1e-5f);
    EXPECT_NEAR(p.geo_xyz[5][4][1], -0.25f, 1e-5f);
    EXPECT_NEAR(p.geo_xyz[5][5][1], -0.25f, 1e-5f);
    EXPECT_NEAR(p.geo_xyz[7][9][2], 1.20f * c.expect_d, 1e-4f);
  }
  EXPECT_FLOAT_EQ(acf.part[fairing0].geo_xyz[12][3][0], 42.0f);
}

INSTANTIATE_TEST_SUITE_P(Legs, SkidRebuild,
                         ::testing::Values(SkidCase{2.0f, 12.0f, 0.0f, 10.0f},
                                           // Legs leaning forward 30 degrees move both contacts by the same 0.75 ft.
                                           SkidCase{2.0f, 12.0f, 30.0f, 10.0f},
                                           // Front and rear at one place: a tube of the tire's radius at position 0.
                                           SkidCase{5.0f, 5.0f, 0.0f, 0.0f}));

TEST(SkidRebuildRecords, ADesignWithTooFewRecordsIsLeftAlone)
{
  veh_class acf;
  acf.veh_clear(0);
  acf.gear.resize(3);
  acf.gear[0].gear_type = 2;
  hwr_set_default_skids(acf);
  EXPECT_EQ(acf.gear[0].gear_type, 2);
}

}  // namespace
