// The draping primitives: plane heights, exact segment crossings and the
// order-independent crossing with a mesh edge.
#include <gtest/gtest.h>

#include "tiles/drape_geometry.h"

namespace {

TEST(DrapeGeometry, PlaneHeight)
{
  const float flat[3][3] = {{0, 5, 0}, {1, 5, 0}, {0, 5, 1}};
  // The points lie outside the triangle as well, since the height is that of the whole plane and
  // not limited to the triangle's area.
  for (float x : {-3.0f, 0.25f, 7.0f}) EXPECT_EQ(y_from_tri_vec(flat[0], flat[1], flat[2], x, 2 * x), 5.0f);
  const float slope[3][3] = {{0, 1, 0}, {10, 2, 0}, {0, 3, 10}};
  // The plane is y = 1 + 0.1x + 0.2z, so (4, 6) gives 1 + 0.4 + 1.2 = 2.6.
  EXPECT_NEAR(y_from_tri_vec(slope[0], slope[1], slope[2], 4, 6), 1 + 0.4f + 1.2f, 1e-5f);
  const float degenerate[3][3] = {{1, 7, 1}, {1, 9, 1}, {4, 3, 2}};
  // The first two vertices share x and z, so no plane height can be solved for, and the first
  // vertex's height is the answer.
  EXPECT_EQ(y_from_tri_vec(degenerate[0], degenerate[1], degenerate[2], 3, 3), 7.0f);
  // A vertical triangle covers no area seen from above, since all its z are 0. It too answers with
  // the first vertex's height, 2.
  const float wall[3][3] = {{0, 2, 0}, {10, 2, 0}, {0, 8, 0}};
  EXPECT_EQ(y_from_tri_vec(wall[0], wall[1], wall[2], 5, 5), 2.0f);
}

TEST(DrapeGeometry, SegmentCrossings)
{
  struct row {
    const char* what;
    Segment2 s, t;
    bool meet;
    Point2 at;
  } rows[] = {
      {"itself", {{0, 0}, {2, 1}}, {{0, 0}, {2, 1}}, false, {}},
      {"itself backwards", {{0, 0}, {2, 1}}, {{2, 1}, {0, 0}}, false, {}},
      {"shared end only", {{0.1, 0.3}, {2, 1}}, {{0.1, 0.3}, {-5, 7}}, true, {0.1, 0.3}},
      {"shared far end", {{0, 0}, {0.7, 0.1}}, {{3, 3}, {0.7, 0.1}}, true, {0.7, 0.1}},
      {"horizontal across vertical", {{0.1, 0.3}, {5, 0.3}}, {{1.7, -2}, {1.7, 9}}, true, {1.7, 0.3}},
      {"vertical across horizontal", {{1.7, -2}, {1.7, 9}}, {{0.1, 0.3}, {5, 0.3}}, true, {1.7, 0.3}},
      {"diagonal across horizontal", {{0, 0}, {4, 4}}, {{-1, 1}, {3, 1}}, true, {1, 1}},
      {"diagonals", {{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, true, {2, 2}},
      {"collinear overlap counts as parallel", {{0, 0}, {4, 4}}, {{1, 1}, {6, 6}}, false, {}},
      {"parallel verticals", {{1, 0}, {1, 4}}, {{2, 0}, {2, 4}}, false, {}},
      {"lines cross beyond the segments", {{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, false, {}},
      {"end touching the other's middle", {{0, 0}, {2, 2}}, {{2, 0}, {1, 1}}, true, {1, 1}},
  };
  for (const row& r : rows) {
    // No row expects this point, so a call that reports a crossing without writing it is noticed.
    Point2 out{-99, -99};
    EXPECT_EQ(r.s.intersect(r.t, out), r.meet) << r.what;
    if (r.meet) {
      // Compared exactly: a shared end such as (0.1, 0.3) must come back unchanged, without
      // rounding from a general crossing formula.
      EXPECT_EQ(out.x, r.at.x) << r.what;
      EXPECT_EQ(out.y, r.at.y) << r.what;
    }
  }
}

TEST(DrapeGeometry, StableCrossingIgnoresOrder)
{
  const Point2 p{0.13, 0.71}, q{3.37, 1.93}, a{1.11, -0.29}, b{2.03, 4.47};
  const float ya = 3.3f, yb = -1.7f;
  Point2 ref;
  float ref_y;
  ASSERT_TRUE(stable_intersect(p, q, a, b, ya, yb, ref, ref_y));
  EXPECT_NEAR(interp_along({a, b}, ya, yb, ref), ref_y, 1e-5f);
  struct order {
    Point2 p, q, a, b;
    // The heights belong to a and b, so a row that reverses that edge swaps ya and yb too.
    float ya, yb;
  } orders[] = {{q, p, a, b, ya, yb}, {p, q, b, a, yb, ya}, {q, p, b, a, yb, ya}};
  for (const order& o : orders) {
    Point2 out;
    float y;
    ASSERT_TRUE(stable_intersect(o.p, o.q, o.a, o.b, o.ya, o.yb, out, y));
    EXPECT_EQ(out.x, ref.x);
    EXPECT_EQ(out.y, ref.y);
    EXPECT_EQ(y, ref_y);
  }
  // The two edges trading roles give the same point.
  Point2 swapped;
  float unused;
  // The heights now belong to the edge p-q, so the height result means something else and only the
  // point is compared.
  ASSERT_TRUE(stable_intersect(a, b, p, q, 0, 0, swapped, unused));
  EXPECT_EQ(swapped.x, ref.x);
  EXPECT_EQ(swapped.y, ref.y);

  Point2 out;
  float y = 42;
  EXPECT_FALSE(stable_intersect({0, 0}, {1, 1}, {0, 1}, {1, 2}, 0, 0, out, y)) << "parallel";
  // A refused crossing leaves the caller's height untouched.
  EXPECT_EQ(y, 42.0f);
}

TEST(DrapeGeometry, HeightsAlongAnEdge)
{
  // Mesh edge from (0, 0) at 2 to (0, 10) at 12: crossings at its greater
  // end, beyond it, and an edge that is a single point.
  Point2 out;
  float y;
  ASSERT_TRUE(stable_intersect({-1, 10}, {1, 10}, {0, 0}, {0, 10}, 2, 12, out, y));
  EXPECT_EQ(y, 12.0f);
  // The crossing at 14 lies past the end of the mesh edge and is still reported. Its height stays
  // at 12 instead of continuing to 16.
  ASSERT_TRUE(stable_intersect({-1, 14}, {1, 14}, {0, 0}, {0, 10}, 2, 12, out, y));
  EXPECT_EQ(y, 12.0f) << "clamped to the end heights";
  EXPECT_EQ(interp_along({{0, 0}, {0, 10}}, 2, 12, {0, -5}), 2.0f);
  // With no length to measure along, the mean of both heights is used: (2 + 12) / 2 = 7.
  EXPECT_EQ(interp_along({{3, 3}, {3, 3}}, 2, 12, {3, 3}), 7.0f);
  // The edge spans 4 in x and 1 in y, so x = 1 is a quarter of the way and gives 8 / 4 = 2.
  // Measured by y = 5 the result would be clamped to 8.
  EXPECT_EQ(interp_along({{0, 0}, {4, 1}}, 0, 8, {1, 5}), 2.0f) << "x is the longer axis";
}

}  // namespace
