// Polygon helpers: angle sweeps, insets and how far they can go, thinning,
// Bezier sampling, clipping, convex containment, junction crossings and
// rectangle maps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsf/comp_geom.h"

namespace {

void expect_points(const Polygon2& got, const Polygon2& want, const char* what)
{
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << what << " point " << i;
  }
}

TEST(CompGeom, CcwBetween)
{
  const Vector2 east{1, 0}, north{0, 1}, west{-1, 0}, south{0, -1};
  // The sweep turns counter-clockwise from a to c and leaves out both ends: east to west passes
  // north at 90 degrees, while west to east passes south. Equal a and c make a full turn, so south
  // lies between east and east.
  struct row {
    Vector2 a, b, c;
    bool between;
  } rows[] = {
      {east, north, west, true},  {west, north, east, false}, {east, east, west, false},
      {east, west, west, false},  {east, south, east, true},  {west, south, east, true},
      {south, west, north, false},
  };
  for (const row& r : rows)
    EXPECT_EQ(Is_CCW_Between(r.a, r.b, r.c), r.between)
        << r.a.dx << "," << r.a.dy << " " << r.b.dx << "," << r.b.dy << " " << r.c.dx << "," << r.c.dy;
}

TEST(CompGeom, MaxInset)
{
  const Polygon2 ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Polygon2 cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Opposite sides move towards each other by the same distance and meet halfway, at 0.5. A
  // clockwise ring would only grow, and two points enclose nothing, so both give exactly 0.
  EXPECT_NEAR(CalcMaxInset(ccw, nullptr, true), 0.5, 1e-6);
  EXPECT_EQ(CalcMaxInset(cw, nullptr, true), 0.0);
  EXPECT_EQ(CalcMaxInset({{0, 0}, {1, 0}}, nullptr, false), 0.0);
  // A 4 x 1 rectangle stops at the short sides; doubling their neighbours'
  // weights halves the distance.
  const Polygon2 rect = {{0, 0}, {4, 0}, {4, 1}, {0, 1}};
  EXPECT_NEAR(CalcMaxInset(rect, nullptr, true), 0.5, 1e-6);
  // Weight i scales the move of the side from point i to point i + 1. The two long sides lie 1
  // apart and each move 2d, so 4d = 1 and d = 0.25.
  const double weights[4] = {2, 1, 2, 1};
  EXPECT_NEAR(CalcMaxInset(rect, weights, true), 0.25, 1e-6);
}

// The callback is a plain function, so it leaves its indices in this shared list, which has to be
// cleared before each use.
std::vector<int> spikes;
void note_spike(int index, void*) { spikes.push_back(index); }

TEST(CompGeom, InsetPlane)
{
  Polygon2 out;
  InsetPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr, 0.1, true, out, nullptr, nullptr);
  expect_points(out, {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}, "square");
  InsetPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, nullptr, 0.1, true, out, nullptr, nullptr);
  expect_points(out, {{-0.1, -0.1}, {-0.1, 1.1}, {1.1, 1.1}, {1.1, -0.1}}, "clockwise square grows");
  const double weights[4] = {0, 1, 0, 1};
  InsetPolygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, weights, 0.5, true, out, nullptr, nullptr);
  expect_points(out, {{0.5, 0}, {1.5, 0}, {1.5, 1}, {0.5, 1}}, "weighted sides");
  InsetPolygon({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, nullptr, 0.1, true, out, nullptr, nullptr);
  expect_points(out, {{0.1, 0.1}, {1, 0.1}, {1.9, 0.1}, {1.9, 0.9}, {0.1, 0.9}}, "straight vertex");

  spikes.clear();
  // The chain runs out to (1, 0) and back over itself. Its left is +y going out and -y coming
  // back, and the two offset lines never meet at the tip, so two points 0.1 beyond it close the
  // end: three points give four, and vertex 1 is reported.
  InsetPolygon({{0, 0}, {1, 0}, {0, 0}}, nullptr, 0.1, false, out, note_spike, nullptr);
  expect_points(out, {{0, 0.1}, {1.1, 0.1}, {1.1, -0.1}, {0, -0.1}}, "spiked chain: a cap beyond the tip");
  EXPECT_EQ(spikes, std::vector<int>{1});

  spikes.clear();
  InsetPolygon({{3, 4}}, nullptr, 0.1, true, out, note_spike, nullptr);
  expect_points(out, {{3, 4}, {3, 4}}, "one point");
  EXPECT_EQ(spikes, std::vector<int>{0});
}

TEST(CompGeom, InsetSpace)
{
  const Vector3 up{0, 1, 0};
  Segment3 moved;
  MoveSegLeft({{0, 0, 0}, {10, 0, 0}}, 2, moved, up);
  EXPECT_EQ(moved.p1, (Point3{0, 0, -2})) << "east-heading segment moves north (-z)";
  // The unit square east then north (-z) lies on the left of its sides,
  // so it shrinks.
  Polygon3 out;
  InsetPolygon(Polygon3{{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}}, nullptr, 0.1, true, up, out);
  ASSERT_EQ(out.size(), 4u);
  const Point3 want[4] = {{0.1, 0, -0.1}, {0.9, 0, -0.1}, {0.9, 0, -0.9}, {0.1, 0, -0.9}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(out[static_cast<std::size_t>(i)].x, want[i].x, 1e-12) << i;
    EXPECT_NEAR(out[static_cast<std::size_t>(i)].z, want[i].z, 1e-12) << i;
  }
}

TEST(CompGeom, Reduce)
{
  Polygon2 ring = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}};
  ReducePolygon(ring, 1e-6, 0.5, 0.1, 0.01);
  expect_points(ring, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "straight vertex removed");
  Polygon2 kept = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both sides at the straight vertex are 0.5 long, under the 0.6 passed here but over the 0.1 of
  // the call before.
  ReducePolygon(kept, 1e-6, 0.5, 0.6, 0.01);
  EXPECT_EQ(kept.size(), 5u) << "short neighbours keep it";
  Polygon2 tiny = {{0, 0}, {1, 0}, {1, 0.001}, {1, 1}, {0, 1}};
  ReducePolygon(tiny, 0, 2, 0, 0.01);
  EXPECT_EQ(tiny.size(), 4u) << "too close to a neighbour";
  Polygon2 two = {{0, 0}, {0, 0}};
  ReducePolygon(two, 1, 0, 0, 1);
  EXPECT_EQ(two.size(), 2u);
}

TEST(CompGeom, Bezier)
{
  const Point3 p1{0, 0, 0}, p2{4, 0, 0}, c1{0, 4, 0}, c2{4, 4, 0};
  std::vector<Point3> out;
  BezierCurve(p1, p2, true, true, c1, c2, 4, 0, 0, out);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out.front(), p1);
  EXPECT_EQ(out.back(), p2);
  EXPECT_NEAR(out[2].x, 2, 1e-6);
  EXPECT_NEAR(out[2].y, 3, 1e-6) << "t = 0.5 lies 3/4 of the way to the controls";
  // At t = 0.25 the control and the end point at x = 4 weigh 3 * 0.75 * 0.0625 and 0.015625, which
  // puts x at 0.625.
  EXPECT_NEAR(out[1].x, 4 * (3 * 0.75 * 0.0625 + 0.015625), 1e-6);

  BezierCurve(p1, p2, false, false, c1, c2, 8, 0, 0, out);
  EXPECT_EQ(out.size(), 2u) << "no controls";
  BezierCurve(p1, p2, true, true, {1, 0, 0}, {3, 0, 0}, 8, 0, 0, out);
  EXPECT_EQ(out.size(), 2u) << "collinear";
  // The sample at t = 0.25 is (0.625, 2.25), about 2.34 from p1, and is dropped. Its mirror image
  // near p2 stays, which leaves four points.
  BezierCurve(p1, p2, true, true, c1, c2, 4, 2.5, 0, out);
  EXPECT_EQ(out.size(), 4u) << "the first inner sample is within 2.5 of p1";
}

TEST(CompGeom, ClipToHalfPlane)
{
  const Polygon3 square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  Polygon3 out;
  ClipToHalfPlane3(square, Plane3{{1, 0, 0}, 1}, out);  // keep x <= 1
  const Polygon3 half = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
  EXPECT_EQ(out, half);
  ClipToHalfPlane3(square, Plane3{{1, 0, 0}, 5}, out);
  EXPECT_EQ(out, square);
  // out still holds the square from the call before, so an empty result shows that old contents
  // are cleared.
  ClipToHalfPlane3(square, Plane3{{1, 0, 0}, -5}, out);
  EXPECT_TRUE(out.empty());
  ClipToHalfPlane3({}, Plane3{{1, 0, 0}, 1}, out);
  EXPECT_TRUE(out.empty());
}

TEST(CompGeom, PointInConvexPolygon)
{
  const Polygon3 ccw = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
  const Polygon3 cw = {{0, 0, 0}, {0, 3, 0}, {3, 0, 0}};
  for (const Polygon3& t : {ccw, cw}) {
    EXPECT_TRUE(PointInPolygon3(t, {1, 1, 0}));
    EXPECT_TRUE(PointInPolygon3(t, {1, 1, 7})) << "distance from the plane is ignored";
    EXPECT_TRUE(PointInPolygon3(t, {1.5, 0, 0})) << "on a side";
    EXPECT_FALSE(PointInPolygon3(t, {2, 2, 0}));
    EXPECT_FALSE(PointInPolygon3(t, {-0.1, 1, 0}));
  }
  EXPECT_FALSE(PointInPolygon3({{0, 0, 0}, {1, 0, 0}}, {0.5, 0, 0}));
}

TEST(CompGeom, LinesAroundJunction)
{
  // Two skew lines: along x at height 0 and along z at height 2. Their
  // projections onto a horizontal plane cross above (1, 3).
  const Line3 a{{0, 0, 3}, {1, 0, 0}}, b{{1, 2, 0}, {0, 0, 1}};
  Point3 out;
  // The two directions span a horizontal plane, and both lines are projected onto the one through
  // the junction: hence y = 7, with x taken from b and z from a.
  ASSERT_TRUE(IntersectLinesAroundJunction(a, b, {5, 7, 5}, out));
  EXPECT_NEAR(out.x, 1, 1e-12);
  EXPECT_NEAR(out.y, 7, 1e-12);
  EXPECT_NEAR(out.z, 3, 1e-12);
  Point3 same;
  ASSERT_TRUE(IntersectLinesAroundJunction(a, b, {-40, 7, 9}, same));
  EXPECT_EQ(same, out) << "only the junction's height along n counts";

  Point3 untouched{9, 9, 9};
  // Directions (1, 0, 0) and (-2, 0, 0) are parallel, so they span no plane and there is no
  // crossing to report; the output must keep its value.
  EXPECT_FALSE(IntersectLinesAroundJunction(a, {{0, 5, 0}, {-2, 0, 0}}, {0, 0, 0}, untouched));
  EXPECT_EQ(untouched, (Point3{9, 9, 9}));
}

TEST(CompGeom, CoordTranslator)
{
  // Each axis is scaled on its own: 5 is half of 0 to 10, which gives 100 + 100 / 2, and a quarter
  // of 0 to 20, which gives 100 + 200 / 4.
  const CoordTranslator t{{0, 0}, {10, 20}, {100, 100}, {200, 300}};
  const Point2 f = t.Forward({5, 5});
  EXPECT_EQ(f.x, 150);
  EXPECT_EQ(f.y, 150);
  const Point2 r = t.Reverse(f);
  EXPECT_EQ(r.x, 5);
  EXPECT_EQ(r.y, 5);
}

}  // namespace
