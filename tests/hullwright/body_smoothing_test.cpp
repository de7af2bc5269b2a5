// Smoothing a body: a regular body stays as it is, each ellipse step moves
// points a fifth of the way, locked points never move, and the total step
// keeps the body's mean size.
#include <gtest/gtest.h>

#include <cmath>

#include "hwr_new_aircraft.h"
#include "hwr_undo.h"
#include "veh/veh.h"

namespace {

class BodySmoothing : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    veh.clear();
  }
  // A round body of n points a side, then dented.
  static veh_part_class dented(int n)
  {
    veh_part_class b;
    set_base_body(56, &b, 0);
    b.r_dim = n;
    b.part_rad = 5.0f;
    for (int s = 0; s < b.s_dim; ++s)
      for (int j = 0; j < n; ++j) {
        const int k = j < n / 2 ? j : j - 1;
        const double t = 2.0 * M_PI * k / (n - 2);
        b.geo_xyz[s][j][0] = static_cast<float>(2.0 * std::sin(t));
        b.geo_xyz[s][j][1] = static_cast<float>(1.5 * std::cos(t));
        b.geo_xyz[s][j][2] = static_cast<float>(s);
      }
    b.geo_xyz[4][2][0] += 0.6f;
    b.geo_xyz[4][n - 3][0] -= 0.6f;
    b.geo_xyz[5][3][1] -= 0.4f;
    return b;
  }
};

TEST_F(BodySmoothing, ARegularBodyStaysAsItIs)
{
  for (int n : {10, 14, 18}) {
    veh_part_class b;
    set_base_body(56, &b, 0);
    b.r_dim = n;
    set_base_body(-1, &b, 0);  // rebuilds the rings for n points, keeping the counts
    const veh_part_class before = b;
    b.smoothit(0);
    for (int s = 0; s < b.s_dim; ++s)
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.geo_xyz[s][j][k], before.geo_xyz[s][j][k], 1e-5) << n;
  }
}

TEST_F(BodySmoothing, AnEllipseStepMovesAFifthOfTheWay)
{
  veh_part_class b = dented(18);
  const veh_part_class before = b;
  b.smoothit(0);
  // Station 4: half width from point 4 ((18 - 2) / 4), half height from the
  // top and bottom, centre the mean height.
  const int s = 4, n = 18;
  const float yc = before.smoothit_ret_y_center(s);
  const float a = before.geo_xyz[s][4][0];
  const float hb = (before.geo_xyz[s][0][1] - before.geo_xyz[s][8][1]) / 2.0f;
  for (int j = 0; j < n; ++j) {
    const int i = j < n / 2 ? j : j - 1;
    const double t = 2.0 * M_PI * i / (n - 2);
    EXPECT_NEAR(b.geo_xyz[s][j][0], 0.8 * before.geo_xyz[s][j][0] + 0.2 * a * std::sin(t), 1e-5) << j;
    EXPECT_NEAR(b.geo_xyz[s][j][1], 0.8 * before.geo_xyz[s][j][1] + 0.2 * (yc + hb * std::cos(t)), 1e-5) << j;
  }
}

TEST_F(BodySmoothing, LockedPointsNeverMoveButTheStepIsRecorded)
{
  veh_part_class b = dented(14);
  for (auto& station : b.locked)
    for (unsigned char& l : station) l = 1;
  const veh_part_class before = b;
  b.smoothit(1);
  EXPECT_TRUE(b == before);
  char name[64] = {};
  ASSERT_TRUE(UNDO_HasUndo(name));
  EXPECT_STREQ(name, "Smooth part.");
}

TEST_F(BodySmoothing, TheTotalStepKeepsTheMeanSize)
{
  veh_part_class b = dented(18);
  const float before = b.smoothit_ret_ave_rad();
  b.smoothit(1);
  EXPECT_NEAR(b.smoothit_ret_ave_rad(), before, 1e-4);
}

// A file may give no radius: the body keeps its size instead of being
// pulled onto its centreline.
TEST_F(BodySmoothing, ABodyWithoutARadiusKeepsItsSize)
{
  veh_part_class b = dented(18);
  b.part_rad = 0.0f;
  const float before = b.smoothit_ret_ave_rad();
  b.smoothit(0);
  EXPECT_GT(b.smoothit_ret_ave_rad(), 0.8f * before);
}

TEST_F(BodySmoothing, AFlatBodyStaysFinite)
{
  veh_part_class b;
  b.s_dim = 2;
  b.r_dim = 10;
  b.part_rad = 1.0f;
  b.smoothit(1);
  for (int s = 0; s < 2; ++s)
    for (int j = 0; j < 10; ++j) EXPECT_TRUE(std::isfinite(b.geo_xyz[s][j][0]));
  EXPECT_FLOAT_EQ(b.smoothit_ret_ave_rad(), 0.01f);
}

}  // namespace
