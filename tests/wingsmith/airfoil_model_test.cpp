// The airfoil editor's coefficient model: the default airfoil's tables, the
// NaN report of a parameter set that divides by zero, and the finite-wing
// estimate's table look-up at the ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "afl_settings.h"
#include "support/alert_catcher.h"
#include "veh/aifl_coeffs.h"

namespace {

class AirfoilModel : public ::testing::Test {
 protected:
  void SetUp() override
  {
    aifl_one = aifl_one_class{};
    afl_stg = afl_settings{};
    afl_stg.foil_changed = 1;
    reset_to_default();
  }
  alert_catcher alerts;
};

TEST_F(AirfoilModel, TheDefaultAirfoilsTablesHoldTheirKnownValues)
{
  struct row_case {
    int row;
    float cl, cd, cm;  // NaN: not checked
  };
  const float any = std::numeric_limits<float>::quiet_NaN();
  const row_case cases[] = {
      {360, 0.25f, 0.0065f, -0.0404f},  // 0 degrees
      {510, 1.6f, any, any},            // 15: the maximum
      {511, 1.4967f, any, any},         // 15.1: past the stall
      {560, 0.7f, any, -0.075f},        // +20
      {160, -0.2f, any, 0.05f},         // -20
      {630, 0.0f, 1.28f, -0.32f},       // 90: a flat plate broadside
      {0, 0.125f, any, any},            // -180
      {720, 0.125f, any, any},          // +180
  };
  for (const row_case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_NEAR(aifl_one.cl[c.row], c.cl, 2e-4f);
    if (!std::isnan(c.cd)) {
      EXPECT_NEAR(aifl_one.cd[c.row], c.cd, 2e-4f);
    }
    if (!std::isnan(c.cm)) {
      EXPECT_NEAR(aifl_one.cm[c.row], c.cm, 2e-4f);
    }
  }
  EXPECT_FLOAT_EQ(aifl_one.cd[0], aifl_one.cd[720]);
  EXPECT_NEAR(aifl_one.cd[0], 4.0f * ret_cd(aifl_one, 0.0f), 1e-6f);
  EXPECT_EQ(afl_stg.foil_changed, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AirfoilModel, TheStallAnglesBelongToTheirSides)
{
  // At alpha_min the curve has stalled; at alpha_max it has not yet.
  EXPECT_NEAR(ret_cl(aifl_one, -15.0f), -1.0f, 1e-5f);
  EXPECT_NEAR(ret_cl(aifl_one, 15.0f), 1.6f, 1e-5f);
}

TEST_F(AirfoilModel, ZeroLengthRangesGiveAveragesNotDivisions)
{
  aifl_one.cm_alpha1 = -20.0f;
  EXPECT_NEAR(ret_cm(aifl_one, -20.0f), (aifl_one.cm2 + aifl_one.cm1) * 0.5f, 1e-6f);
  aifl_one.almax = 20.0f;
  aifl_one.almin = -20.0f;
  gen_cl_cd_cm();
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AirfoilModel, ABucketWithoutWidthDepthOrPowerLeavesTheDrag)
{
  const float plain = ret_cd(aifl_one, 2.0f);
  for (float* p : {&aifl_one.lam_width, &aifl_one.lam_depth, &aifl_one.lam_pow}) {
    aifl_one.lam_width = 0.4f, aifl_one.lam_depth = 0.002f, aifl_one.lam_pow = 2.0f, aifl_one.lam_cl = 0.45f;
    EXPECT_LT(ret_cd(aifl_one, 2.0f), plain - 0.0015f);
    *p = 0.0f;
    EXPECT_FLOAT_EQ(ret_cd(aifl_one, 2.0f), plain);
  }
}

TEST_F(AirfoilModel, ADivisionByZeroIsReportedOnceAfterTheWholeTable)
{
  aifl_one.cl_at_cd_min = 1.27f;  // the angle of least drag is exactly 10
  gen_cl_cd_cm();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I have generated a NAN value for this aifoil:");
  EXPECT_EQ(alerts.alerts()[0].lines[1], "You have entered some parameter that has caused a div by zero!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_NEAR(aifl_one.cl[360], 0.25f, 1e-6f);  // the rest of the table is filled
}

TEST_F(AirfoilModel, TheFiniteWingReadsTheEndRowsBeyondTheTable)
{
  for (int r = 0; r < aifl_rows; ++r) aifl_one.cl[r] = static_cast<float>(r), aifl_one.cd[r] = 0.0f;
  float cl = 0, cd = 0, ld = 0;
  // The section angle follows the wing angle at a lower rate; far beyond
  // either end it reads the first or the 179-degree row.
  get_3d_coeffs_afl(aifl_one, 10.0f, 0.85f, -1000.0f, &cl, &cd, &ld);
  EXPECT_FLOAT_EQ(cl, 0.0f);
  get_3d_coeffs_afl(aifl_one, 10.0f, 0.85f, 1000.0f, &cl, &cd, &ld);
  const float e_ar = 3.1415927f * 0.85f * 10.0f;
  const float r = 1.0f / (1.0f + 5.729578f / e_ar);
  const float f = (1.0f + std::sqrt(1.0f + 8.0f * r)) / 4.0f;
  EXPECT_FLOAT_EQ(cl, f * 719.0f);
  EXPECT_NEAR(ld, cl / cd, 1e-3f * ld);
  // Zero drag: the ratio divides by 0.000001.
  for (int row = 0; row < aifl_rows; ++row) aifl_one.cl[row] = 0.0f;
  get_3d_coeffs_afl(aifl_one, 10.0f, 0.85f, 0.0f, &cl, &cd, &ld);
  EXPECT_FLOAT_EQ(ld, cl / 0.000001f);
  EXPECT_EQ(check_nan(std::numeric_limits<float>::infinity()), 1);
  EXPECT_EQ(check_nan(std::numeric_limits<float>::quiet_NaN()), 1);
  EXPECT_EQ(check_nan(1.0f), 0);
}

}  // namespace
