// Quad strips from chains, trimming them, and quick bounding spheres.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsf/bounding_sphere.h"
#include "dsf/quad_strip.h"

namespace {

using Points = std::vector<Point3>;

// A size mismatch leaves this helper before the loop can index past the end of got, but the
// calling test carries on.
void expect_near(const Points& got, const Points& want, const char* what)
{
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-9) << what << " point " << i;
  }
}

TEST(QuadStrip, FromChains)
{
  const Vector3 up{0, 1, 0};
  // In the expected strips each chain point gives a rung of two points, the right-hand one first
  // as seen along the chain with y up. At the mitred turn the side lines z = 1 and x = 11 meet at
  // (11, 0, 1).
  struct row {
    const char* what;
    Points chain;
    Points strip;
  } rows[] = {
      {"mitred turn", {{0, 0, 0}, {10, 0, 0}, {10, 0, -10}},
       {{0, 0, 1}, {0, 0, -1}, {11, 0, 1}, {9, 0, -1}, {11, 0, -10}, {9, 0, -10}}},
      {"straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {1, 0, -1}, {2, 0, 1}, {2, 0, -1}}},
      {"turning back: two rungs at the turn", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
       {{0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {0, 0, -1}, {0, 0, 1}}},
  };
  for (const row& r : rows) {
    Points strip;
    // The width of 2 is the full width, so each rail lies 1 from the chain.
    ChainToQuadStrip(r.chain, std::vector<Vector3>(r.chain.size(), up), std::vector<double>(r.chain.size(), 2.0),
                     strip);
    expect_near(strip, r.strip, r.what);
  }
  Points kept = {{5, 5, 5}};
  ChainToQuadStrip({{0, 0, 0}}, {up}, {2.0}, kept);
  EXPECT_EQ(kept.size(), 1u) << "one point leaves the output alone";
}

TEST(QuadStrip, LongerSide)
{
  // The result is signed, even rail minus odd rail: 2 - 2.5 = -0.5 here, and 2.5 - 2 = 0.5 with
  // the slant on the other rail.
  EXPECT_NEAR(LongerSideOfQuad({{0, 0, 0}, {-0.5, 0, 1}, {2, 0, 0}, {2, 0, 1}}), -0.5, 1e-12);
  EXPECT_NEAR(LongerSideOfQuad({{-0.5, 0, 0}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}}), 0.5, 1e-12);
}

// Rungs at x = 0 .. 3, even rail at z = 0, odd rail at z = 1.
Points ladder() { return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 1}}; }

TEST(QuadStrip, TrimFrontAndBack)
{
  Points strip = ladder(), removed;
  // The first quad uses up 1 and the second is cut halfway. The new rung at 1.5 ends the removed
  // piece and also starts what stays.
  RemoveFromQuadStripFront(strip, 1.5, removed, false);
  expect_near(removed, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1.5, 0, 0}, {1.5, 0, 1}}, "1.5 off the front");
  expect_near(strip, {{1.5, 0, 0}, {1.5, 0, 1}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 1}}, "what stays");

  strip = ladder();
  // removed still holds the six points of the cut before; getting four back shows that it is
  // replaced, not appended to.
  RemoveFromQuadStripFront(strip, 1, removed, false);
  expect_near(removed, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}, "a cut on a rung");
  expect_near(strip, {{1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 1}}, "the rung stays once");

  // A cut has to fall strictly between 0 and the strip's length of 3. Otherwise the strip stays as
  // it was and removed comes back empty.
  for (double too_long : {3.0, 5.0, 0.0}) {
    strip = ladder();
    RemoveFromQuadStripFront(strip, too_long, removed, false);
    EXPECT_EQ(strip, ladder()) << too_long;
    EXPECT_TRUE(removed.empty()) << too_long;
  }

  strip = ladder();
  // The removed piece is listed in fully reversed order, odd rail first, so it reads as a strip
  // starting from the old back end.
  RemoveFromQuadStripBack(strip, 0.5, removed, false);
  expect_near(removed, {{3, 0, 1}, {3, 0, 0}, {2.5, 0, 1}, {2.5, 0, 0}}, "0.5 off the back, back first");
  expect_near(strip, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}, {2.5, 0, 0}, {2.5, 0, 1}},
              "what stays");

  // A slanted front end: the longer odd rail is cut by the extra half.
  strip = {{0, 0, 0}, {-0.5, 0, 1}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 1}};
  // The even rail goes from 0 to 1 and the odd one from -0.5 to 1, a loss of 1.5, so the new rung
  // is at right angles to the strip.
  RemoveFromQuadStripFront(strip, 1, removed, true);
  ASSERT_EQ(removed.size(), 4u);
  EXPECT_NEAR(removed[2].x, 1, 1e-12);
  EXPECT_NEAR(removed[3].x, 1, 1e-12) << "square cut";
}

TEST(BoundingSphere, Build)
{
  Points cube;
  // The three bits of i are the x, y and z of a corner, so the farthest distance squared from the
  // centre is 3 * 0.25 = 0.75.
  for (int i = 0; i < 8; ++i) cube.push_back({double(i & 1), double((i >> 1) & 1), double(i >> 2)});
  // The starting sphere is far off on purpose: building has to overwrite it, not extend it.
  Sphere3 s{{9, 9, 9}, 4};
  FastBoundingSphere(cube, s);
  EXPECT_EQ(s.c, (Point3{0.5, 0.5, 0.5}));
  EXPECT_NEAR(s.radius_squared, 0.75, 1e-12);

  FastBoundingSphere({{2, 3, 4}}, s);
  EXPECT_EQ(s.c, (Point3{2, 3, 4}));
  EXPECT_EQ(s.radius_squared, 0.0);
  FastBoundingSphere({}, s);
  EXPECT_EQ(s.c, (Point3{2, 3, 4})) << "an empty set leaves it";

  // Whatever the seeds, every point ends up inside.
  Points spread = {{0, 0, 0}, {10, 0, 0}, {0, 1, 9}, {-7, 2, -3}, {4, 3, 8}, {0, 4, 0}};
  FastBoundingSphere(spread, s);
  // The factor leaves room for rounding at points that lie right on the surface.
  for (const Point3& p : spread) EXPECT_LE(squared_length(p - s.c), s.radius_squared * (1 + 1e-12));
}

TEST(BoundingSphere, Extend)
{
  const Sphere3 unit{{0, 0, 0}, 1};
  Sphere3 s = unit;
  // The new sphere spans x from the far side at -1 to the point at 3: centre 1, radius 2, squared
  // 4.
  ExtendBoundingSphereToPt({3, 0, 0}, s);
  EXPECT_EQ(s.c, (Point3{1, 0, 0}));
  EXPECT_EQ(s.radius_squared, 4.0);
  s = unit;
  ExtendBoundingSphereToPt({0.5, 0, 0}, s);
  EXPECT_EQ(s.c, unit.c);
  EXPECT_EQ(s.radius_squared, 1.0);

  s = unit;
  // The span is now -1 to 4, so the centre is 1.5 and the radius 2.5, squared 6.25.
  ExtendBoundingSphereToSphere({{3, 0, 0}, 1}, s);
  EXPECT_EQ(s.c, (Point3{1.5, 0, 0}));
  EXPECT_EQ(s.radius_squared, 6.25);
  s = unit;
  ExtendBoundingSphereToSphere({{3, 0, 0}, 0}, s);
  EXPECT_EQ(s.radius_squared, 1.0) << "an empty sphere adds nothing";
  s = unit;
  // The 9 is a squared radius: the sphere reaches 3 from its centre, more than the 0.5 + 1 needed
  // to hold the unit sphere.
  ExtendBoundingSphereToSphere({{0.5, 0, 0}, 9}, s);
  EXPECT_EQ(s.c, (Point3{0.5, 0, 0}));
  EXPECT_EQ(s.radius_squared, 9.0) << "an enclosing sphere replaces it";
  s = {{0, 0, 0}, 0};
  ExtendBoundingSphereToSphere(unit, s);
  EXPECT_EQ(s.radius_squared, 1.0);
}

}  // namespace
