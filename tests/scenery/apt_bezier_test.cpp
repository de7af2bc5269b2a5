// Bezier segments subdivided by the airport tunables, strip joints, and
// placed points brought into the local frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_bezier.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// Feeds InterpCurve the limits that REN_bezier_limits derives from the cosine of kMaxTurn[3],
// 0.017453294 turning degrees into radians. It returns the number of points kept, with two floats
// per point appended to out; out may be null when just the count matters.
int interp(float x0, float x1, float x2, float x3, float z0, float z1, float z2, float z3, std::vector<float>* out,
           int depth = 12)
{
  const bezier_limits l = REN_bezier_limits(std::cos(kMaxTurn[3] * 0.017453294f));
  return InterpCurve(x0, x1, x2, x3, z0, z1, z2, z3, 1, depth, 0.5f, l.max_err2, l.min_err2, l.turn_cos, out);
}

TEST(apt_bezier, straight_segments_split_only_past_the_chord_limit)
{
  std::vector<float> out;
  EXPECT_EQ(interp(0, 100, 200, 300, 0, 0, 0, 0, &out), 0);
  // Control points at thirds of the line keep the halving even: 1000 first, then 500 and 1500, and
  // the ends are not stored. As out is not cleared in between, its size of 6 also shows that the
  // 300 long segment added nothing.
  EXPECT_EQ(interp(0, 2000.0f / 3, 4000.0f / 3, 2000, 0, 0, 0, 0, &out), 3);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_NEAR(out[0], 500.0f, 0.1f);
  EXPECT_NEAR(out[2], 1000.0f, 0.1f);
  EXPECT_NEAR(out[4], 1500.0f, 0.1f);
  EXPECT_EQ(interp(5, 5, 5, 5, 1, 1, 1, 1, nullptr), 0);
  // Depth 0 keeps at most the midpoint.
  EXPECT_EQ(interp(0, 0, 100, 100, 0, 100, 100, 0, nullptr, 0), 1);
}

TEST(apt_bezier, a_curve_keeps_points_in_order_between_its_ends)
{
  std::vector<float> out;
  const int n = interp(0, 0, 50, 100, 0, 55, 100, 100, &out);
  ASSERT_GT(n, 3);
  // Two floats per kept point, so the x values sit at even indices and the last x is at size - 2.
  ASSERT_EQ(out.size(), static_cast<std::size_t>(2 * n));
  for (int i = 1; i < n; ++i) EXPECT_GT(out[2 * i], out[2 * i - 2]) << i;
  EXPECT_GT(out.front(), 0.0f);
  EXPECT_LT(out[out.size() - 2], 100.0f);
}

TEST(apt_bezier, joints)
{
  float mitre, len, perp[2];
  const float a[2] = {0, 0}, b[2] = {10, 0}, c[2] = {20, 0}, d[2] = {10, 10};
  EXPECT_FALSE(calc_turn(a, b, c, mitre, len, perp));
  EXPECT_FLOAT_EQ(mitre, 1.0f);
  EXPECT_FLOAT_EQ(len, 10.0f);
  EXPECT_TRUE(calc_turn(a, b, d, mitre, len, perp));  // east, then south: a right turn
  // A right angle gives the cosine of half the turn, cos 45 = 0.707, where the straight joint
  // above gives 1.
  EXPECT_NEAR(mitre, std::sqrt(0.5f), 1e-6f);
  // Doubling straight back must not count as a turn, and the mitre stays at 1 instead of
  // collapsing.
  EXPECT_FLOAT_EQ(calc_turn(a, b, a, mitre, len, perp), false);
  EXPECT_FLOAT_EQ(mitre, 1.0f);
}

TEST(apt_bezier, windings_convert_onto_the_sphere)
{
  UTL_geoid f;
  f.radius = yter_sphere_radius();
  f.width = f.height = 1;
  f.set_center(10.0f, 45.0f);
  std::vector<std::vector<float>> out;
  // Points go in as lon, lat, s, t and come out as x, z, s, t. The empty second winding must keep
  // its place in the result.
  ConvertWindingXZ({{10.0, 45.0, 0.5, 0.25, 10.01, 45.0, 1, 1}, {}}, out, 2, nullptr, &f, 0);
  ASSERT_EQ(out.size(), 2u);
  ASSERT_EQ(out[0].size(), 8u);
  EXPECT_NEAR(out[0][0], 0.0f, 0.01f);
  EXPECT_NEAR(out[0][1], 0.0f, 0.01f);
  EXPECT_EQ(out[0][2], 0.5f);
  // 0.01 degrees east at 45 N is 1111.2 * 0.707, about 786 m; the tolerance of 5 m absorbs the
  // rounded length of a degree.
  EXPECT_NEAR(out[0][4], 0.01 * 111120 * std::cos(45 * M_PI / 180), 5.0);
  EXPECT_TRUE(out[1].empty());
}

}  // namespace
