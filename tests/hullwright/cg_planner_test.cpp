// The weight-and-balance planner's walk over the loadings: the values each
// station takes, the extremes over every combination, and the cap that
// keeps a wide plan to a bounded walk with its limits unchanged.
#include <gtest/gtest.h>

#include <algorithm>

#include "hwr_cg_plan.h"
#include "veh/veh.h"

namespace {

TEST(CgPlanner, EachStationStepsATenthOfItsSpanAtLeastOne)
{
  EXPECT_EQ(CGPLAN_station_values(10, 15), (std::vector<float>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(CGPLAN_station_values(0, 100).size(), 11u);
  EXPECT_EQ(CGPLAN_station_values(0, 100)[3], 30.0f);
  EXPECT_EQ(CGPLAN_station_values(7, 7), (std::vector<float>{7}));
  EXPECT_TRUE(CGPLAN_station_values(5, 4).empty());
}

class CgPlan : public ::testing::Test {
 protected:
  void SetUp() override
  {
    v.veh_clear(-1);
    for (cgpt_class& c : v.cgpt) c = cgpt_class{};
  }
  veh_class v;
};

TEST_F(CgPlan, AllStationsFixedGiveOneLoading)
{
  v.cgpt[0] = {1000, 1000, 0, 0, 10, "empty craft"};
  v.cgpt[1] = {200, 200, 0, 0, 20, "fuel"};
  const cgplan_result r = CGPLAN_enumerate(v);
  ASSERT_EQ(r.points.size(), 1u);
  EXPECT_FLOAT_EQ(r.wgt_min, 1200.0f);
  EXPECT_FLOAT_EQ(r.wgt_max, 1200.0f);
  EXPECT_NEAR(r.cg_min, (10000.0f + 4000.0f) / 1200.0f, 1e-4);
  float x, y;
  const float box[4] = {0, 0, 100, 50};
  CGPLAN_map(r, r.cg_min, r.wgt_min, box, &x, &y);
  EXPECT_FLOAT_EQ(x, 50.0f);  // one loading sits in the middle
  EXPECT_FLOAT_EQ(y, 25.0f);
}

TEST_F(CgPlan, AStationWithoutValuesLeavesThePlotEmpty)
{
  v.cgpt[0] = {1000, 1000, 0, 0, 10, ""};
  v.cgpt[3] = {50, 40, 0, 0, 5, ""};
  const cgplan_result r = CGPLAN_enumerate(v);
  EXPECT_TRUE(r.points.empty());
  EXPECT_FLOAT_EQ(r.wgt_min, 999999.0f);
  EXPECT_FLOAT_EQ(r.cg_max, -999999.0f);
}

TEST_F(CgPlan, ALightLoadingDividesByOneNotItsWeight)
{
  v.cgpt[1] = {0.5f, 0.5f, 0, 0, 10, ""};
  const cgplan_result r = CGPLAN_enumerate(v);
  ASSERT_EQ(r.points.size(), 1u);
  EXPECT_FLOAT_EQ(r.points[0].cg, 5.0f);
}

// Seven stations of span 10 would be 11^7 loadings a frame; the walk is cut
// to the cap, keeping each station's ends, so the limits stay exact.
TEST_F(CgPlan, TheWidestPlanIsCappedWithItsLimitsKept)
{
  v.cgpt[0] = {1500, 1500, 0, 0, 80, ""};
  for (int k = 1; k < 8; ++k) v.cgpt[k] = {0, 10.0f * k + 10.0f, 0, 0, 40.0f + 15.0f * k, ""};
  const cgplan_result r = CGPLAN_enumerate(v);
  EXPECT_LE(static_cast<long>(r.points.size()), cgplan_max_combinations);
  EXPECT_GT(r.points.size(), 1000u);
  // The ends alone give the exact limits: weight and CG are extreme at a
  // corner of the stations' ranges.
  float exact_cg_min = 1e9f, exact_cg_max = -1e9f;
  for (int mask = 0; mask < 128; ++mask) {
    double W = 1500, M = 1500.0 * 80;
    for (int k = 1; k < 8; ++k)
      if (mask & (1 << (k - 1))) W += v.cgpt[k].w_max, M += v.cgpt[k].w_max * v.cgpt[k].z_ref;
    exact_cg_min = std::min(exact_cg_min, static_cast<float>(M / W));
    exact_cg_max = std::max(exact_cg_max, static_cast<float>(M / W));
  }
  EXPECT_FLOAT_EQ(r.wgt_min, 1500.0f);
  EXPECT_FLOAT_EQ(r.wgt_max, 1500.0f + 20 + 30 + 40 + 50 + 60 + 70 + 80);
  EXPECT_NEAR(r.cg_min, exact_cg_min, 1e-4);
  EXPECT_NEAR(r.cg_max, exact_cg_max, 1e-4);
}

TEST_F(CgPlan, TheWalkIsRepeatedOnlyWhenAStationChanges)
{
  v.cgpt[0] = {1000, 1000, 0, 0, 10, ""};
  v.cgpt[2] = {0, 100, 0, 0, 30, ""};
  const cgplan_result* first = &CGPLAN_current(v);
  const std::size_t n = first->points.size();
  v.cgpt[2].w_test = 55.0f;  // a test weight is no change of the plan
  EXPECT_EQ(CGPLAN_current(v).points.size(), n);
  v.cgpt[2].w_max = 5.0f;
  EXPECT_EQ(CGPLAN_current(v).points.size(), 6u);
}

}  // namespace
