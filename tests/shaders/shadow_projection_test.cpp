// Shadow projection arithmetic: cascade splits, the limits of the shadow
// tunables, the trapezoid fit and its map to the square, and the ground
// quad of a shadow texture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_point_projection.h"
#include "shaders/ogl_shadow_quad.h"
#include "shaders/ogl_shadow_split.h"
#include "shaders/ogl_tsm.h"

namespace {
// Values a float tunable can hold but an int cannot. Converting them unchecked is undefined in
// C++, so the clamps have to act before the cast.
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();

void expect_point(tsm_point p, double x, double y, const char* what)
{
  EXPECT_NEAR(p.x, x, 1e-5) << what;
  EXPECT_NEAR(p.y, y, 1e-5) << what;
}
}  // namespace

// With lambda 1 the split is near * (far / near)^t, so halfway from 1 to 100 is 10; with lambda 0
// it is linear, 1 + 0.5 * 99 = 50.5. At t = 0 and t = 1 both forms agree, so lambda drops out. The
// result is then rescaled to the camera range: (50.5 - 10) / (110 - 10) = 0.405.
TEST(shadow_split, BoundariesBlendLogarithmicAndUniformSplitsAsAFractionOfTheCameraRange)
{
  struct split_case {
    float t, cam_near, cam_far, split_near, split_far, lambda, want;
  } cases[] = {
      {0.5f, 0, 1, 1, 100, 1.0f, 10.0f},    {0.5f, 0, 1, 1, 100, 0.0f, 50.5f},
      {0.0f, 0, 1, 1, 100, 0.3f, 1.0f},     {1.0f, 0, 1, 1, 100, 0.3f, 100.0f},
      {0.25f, 0, 1, 1, 5000, 1.0f, 8.409f}, {0.75f, 0, 1, 1, 5000, 1.0f, 594.6f},
      // 50.5 m in a camera range of 10 to 110 m.
      {0.5f, 10, 110, 1, 100, 0.0f, 0.405f},
  };
  // The tolerance is a thousandth of the wanted value, because the results run from 0.4 to nearly
  // 600.
  for (const split_case& c : cases)
    EXPECT_NEAR(OGL_calc_csm_split(c.t, c.cam_near, c.cam_far, c.split_near, c.split_far, c.lambda), c.want,
                std::abs(c.want) * 1e-3)
        << c.t << " " << c.lambda << " " << c.split_far;
}

TEST(shadow_split, TunableCountsAndSizesFromOutsideAreClampedBeforeUse)
{
  // Fractions are cut off, not rounded, so 2.9 gives 2. Negative values and NaN give no layers,
  // and large ones stop at the number of targets.
  struct count_case {
    float value;
    int want;
  } counts[] = {{4, 4}, {2.9f, 2}, {-3, 0}, {8, 8}, {9, 8}, {1e30f, 8}, {inf, 8}, {-inf, 0}, {nan_value, 0}};
  for (const count_case& c : counts) EXPECT_EQ(OGL_shadow_layer_count(c.value, shadow_map_targets), c.want) << c.value;

  // A map is at least one texel wide, so zero and negative sizes become 1. NaN is no size at all
  // and takes the third argument instead, while infinity counts as too large and takes the limit.
  struct size_case {
    float value;
    int want;
  } sizes[] = {{2048, 2048}, {2048.9f, 2048}, {0, 1}, {-5, 1}, {1e30f, 16384}, {inf, 16384}, {nan_value, 2048}};
  for (const size_case& c : sizes) EXPECT_EQ(OGL_shadow_map_size(c.value, 16384, 2048), c.want) << c.value;
  EXPECT_EQ(OGL_shadow_map_size(nan_value, 1024, 2048), 1024);  // the fallback obeys the limit too
}

TEST(shadow_tsm, LinesMeetWhereTheyCross)
{
  // The second pair is a horizontal and a vertical line, y = 1 and x = 2. The vertical one has no
  // slope, so a method working with y = ax + b would divide by zero here.
  struct line_case {
    float p1[2], p2[2], p3[2], p4[2], want[2];
  } cases[] = {{{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}}, {{1, 1}, {3, 1}, {2, -5}, {2, 7}, {2, 1}}};
  for (const line_case& c : cases) {
    float out[2];
    intersect(out, c.p1, c.p2, c.p3, c.p4);
    EXPECT_NEAR(out[0], c.want[0], 1e-6);
    EXPECT_NEAR(out[1], c.want[1], 1e-6);
  }
}

TEST(shadow_tsm, ATrapezoidMapsOntoTheSquareCornerByCorner)
{
  struct trapezoid {
    float t[4][2];
  } cases[] = {
      {{{-3, -2}, {3, -2}, {1, 2}, {-1, 2}}},
      // Slanted and off the axes: parallel sides along (2, 1).
      {{{0, 0}, {6, 3}, {5, 6}, {1, 4}}},
  };
  const float square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const trapezoid& c : cases) {
    float q[3][3], gl[16];
    map_Trapezoid_To_Square(q, c.t[0], c.t[1], c.t[2], c.t[3]);
    map_Trapezoid_To_SquareGL(gl, c.t[0], c.t[1], c.t[2], c.t[3]);
    for (int k = 0; k < 4; ++k) {
      const float x = c.t[k][0], y = c.t[k][1];
      // The map is projective: both coordinates are divided by this w, which is what lets unequal
      // parallel sides become equal.
      const float w = q[2][0] * x + q[2][1] * y + q[2][2];
      EXPECT_NEAR((q[0][0] * x + q[0][1] * y + q[0][2]) / w, square[k][0], 1e-5) << k;
      EXPECT_NEAR((q[1][0] * x + q[1][1] * y + q[1][2]) / w, square[k][1], 1e-5) << k;
      // The 4 x 4 form maps x and y alike and passes z through.
      const float p[4] = {x, y, 0.25f, 1.0f};
      float o[4];
      multMatrixVecf(gl, p, o);
      EXPECT_NEAR(o[0] / o[3], square[k][0], 1e-5) << k;
      EXPECT_NEAR(o[1] / o[3], square[k][1], 1e-5) << k;
      // z is compared before the division by w. The 4 x 4 form leaves it as it came in, so a later
      // perspective divide would still change it.
      EXPECT_NEAR(o[2], 0.25f, 1e-7) << k;
      EXPECT_NEAR(o[3], w, 1e-5) << k;
    }
  }
  // Corners fix a projective matrix only up to a common factor, so the elements are checked as
  // well. For corner (3, -2) they give x = 3, y = -2 - 1 = -3 and w = 1 + 2 = 3, which is (1, -1);
  // for (1, 2) they give 1, 1 and 1, which is (1, 1).
  float q[3][3];
  map_Trapezoid_To_Square(q, cases[0].t[0], cases[0].t[1], cases[0].t[2], cases[0].t[3]);
  const float want[3][3] = {{1, 0, 0}, {0, 1, -1}, {0, -0.5f, 2}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(q[r][c], want[r][c], 1e-6) << r << c;
}

TEST(shadow_tsm, TheTrapezoidFitsTheViewFromAnApexBehindTheEye)
{
  const float near_c[4][2] = {{0, 0}, {0.1f, 0}, {0, 0}, {-0.1f, 0}};
  const float far_c[4][2] = {{-0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-0.5f, 1}};
  const float eye[2] = {0, -0.1f};
  tsm_fit_trapezoid(near_c, far_c, eye);
  expect_point(g_tsm.center_near, 0, 0, "centre near");
  expect_point(g_tsm.center_far, 0, 1, "centre far");
  expect_point(g_tsm.nl, -21.0 / 62.0, 0, "top left");
  expect_point(g_tsm.nr, 21.0 / 62.0, 0, "top right");
  expect_point(g_tsm.fl, -0.5, 1, "base left");
  expect_point(g_tsm.fr, 0.5, 1, "base right");

  // The light looking along the view: the centre line has no length, no
  // corner can be found, and the last ones stay.
  const float all_at_centre[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  tsm_fit_trapezoid(all_at_centre, all_at_centre, eye);
  // g_tsm is shared, so this expects the corner left by the previous fit; the two calls must stay
  // in this order.
  expect_point(g_tsm.nl, -21.0 / 62.0, 0, "kept top left");
  EXPECT_TRUE(std::isfinite(g_tsm.center_far.x) && std::isfinite(g_tsm.center_far.y));
}

TEST(shadow_tsm, ComputeTsmEnclosesTheEyesViewAsTheLightSeesItAndReturnsTheIdentity)
{
  xcam_class eye, light;
  eye.SetupPerspective(50.0f, 1.5f, 1.0f, 200.0f);
  eye.LookAtPtFromPt(0, 10, 0, 40, 5, -60, 0, 1, 0);
  eye.modelview_stale = false;
  light.SetupOrtho(-300, 300, -300, 300, 1, 1000);
  light.LookAtPtFromPt(100, 400, 50, 0, 0, 0, 0, 1, 0);
  float out[16];
  // A filler that is not in the identity, so an element compute_tsm fails to write shows up.
  for (float& v : out) v = 7.0f;
  compute_tsm(eye, light, out);
  float identity[16];
  setIdentityMatrixf(identity);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(out[k], identity[k]) << k;

  // Every corner of the view volume lies inside nl, nr, fr, fl.
  const tsm_point poly[4] = {g_tsm.nl, g_tsm.nr, g_tsm.fr, g_tsm.fl};
  // With this viewport window x and y equal normalised device coordinates, -1 + 2 * (x + 1) / 2 =
  // x, so projected points compare directly with the trapezoid. Depth still runs from 0 at the
  // near plane to 1 at the far plane.
  const int unit_viewport[4] = {-1, -1, 2, 2};
  for (float z : {0.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float x : {-1.0f, 1.0f}) {
        float wx, wy, wz, lx, ly, lz;
        ASSERT_TRUE(gluUnProjectf(x, y, z, eye.modelview, eye.projection, unit_viewport, &wx, &wy, &wz));
        ASSERT_TRUE(gluProjectf(wx, wy, wz, light.modelview, light.projection, unit_viewport, &lx, &ly, &lz));
        // A point is inside a convex polygon if it lies on the same side of each edge. The first
        // clear side sets the expected sign, so the test holds for either winding of the
        // trapezoid; a corner within 1e-6 of an edge counts as on it and is skipped.
        int sign = 0;
        for (int k = 0; k < 4; ++k) {
          const tsm_point a = poly[k], b = poly[(k + 1) % 4];
          const double side = (b.x - a.x) * (ly - a.y) - (b.y - a.y) * (lx - a.x);
          const int s = side > 1e-6 ? 1 : side < -1e-6 ? -1 : 0;
          if (s == 0) continue;
          if (sign == 0) sign = s;
          EXPECT_EQ(s, sign) << "corner " << x << " " << y << " " << z << " outside edge " << k;
        }
      }
}

TEST(shadow_quad, TheTextureSquareMeetsThePlaneAtFourCornersOrKeepsTheCallersPoints)
{
  float identity[16];
  setIdentityMatrixf(identity);
  Point3 quad[4] = {};
  // With an identity matrix texture space is world space, so the lines of constant (s, t) run
  // along z and meet the plane z = 5 straight above the unit square's corners. That depth lies
  // outside 0..1 and is still accepted.
  OGL_shadow_get_quad(identity, Point3{0, 0, 5}, Vector3{0, 0, 1}, quad);
  const double want[4][3] = {{0, 0, 5}, {0, 1, 5}, {1, 1, 5}, {1, 0, 5}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(quad[k].x, want[k][0]);
    EXPECT_DOUBLE_EQ(quad[k].y, want[k][1]);
    EXPECT_DOUBLE_EQ(quad[k].z, want[k][2]);
  }
  // A plane holding the depth axis has no such corners.
  Point3 kept[4] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-1, -2, -3}};
  // The plane x = 0 is parallel to those lines, so there is no single crossing. The same array
  // goes into the next call, which therefore relies on this one having left it whole.
  OGL_shadow_get_quad(identity, Point3{0, 0, 5}, Vector3{1, 0, 0}, kept);
  EXPECT_DOUBLE_EQ(kept[1].y, 5.0);
  EXPECT_DOUBLE_EQ(kept[3].z, -3.0);
  // A matrix with no inverse leaves them alone.
  const float singular[16] = {};
  OGL_shadow_get_quad(singular, Point3{0, 0, 5}, Vector3{0, 0, 1}, kept);
  EXPECT_DOUBLE_EQ(kept[0].x, 1.0);
}
