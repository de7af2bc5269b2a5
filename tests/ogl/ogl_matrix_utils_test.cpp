/*
 * Checks the matrix builders, the appliers, inversion, projection and several helpers built on
 * them, mostly against results worked out by hand. Every matrix has 16 elements in column-major
 * order: element 4 * c + r is row r of column c, and 12 to 14 hold the translation. The small
 * helpers at the top and map_point carry points through a matrix so that tests can judge where
 * they land. Outputs are filled with odd values before calls that may fail, which shows whether a
 * refusal writes anything. The tests share no state that changes, so they can run in any order.
 */
#include "ogl/ogl_matrix_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ogl/ogl_affine_matrix.h"
#include "ogl/ogl_correct_euler.h"
#include "ogl/ogl_current_projection.h"
#include "ogl/ogl_point_projection.h"

namespace {

// Takes the point as having w = 1 and ignores the bottom row, so it suits rotations and
// translations but not projections, which need a divide.
template <typename T>
void apply(const T m[16], T x, T y, T z, T out[3])
{
  for (int row = 0; row < 3; ++row)
    out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

// The expected list must hold 16 values in storage order, so each group of four is a column, not a
// row. A tolerance of 0 means exact.
template <typename T>
void expect_matrix(const T* got, const std::vector<double>& want, double tol)
{
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(got[i], want[i], tol) << "element " << i;
}

const std::vector<double> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct builder_case {
  std::string name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*build)(float m[16]);
  std::vector<double> want;
};

// The builders against matrices written out by hand, element by element.
TEST(MatrixUtils, BuildersGiveTheStandardMatrices)
{
  // Each component of the unit axis along (1, 1, 0), and so also the sine terms of a 90-degree
  // turn about it.
  const double s = std::sqrt(0.5);
  // The frustum from -1 to 3 has 2 * 1 / 4 = 0.5 as its x scale and (3 - 1) / 4 = 0.5 as its x
  // offset, in element 8. At 90 degrees and aspect 2 the near rectangle is 4 by 2, which gives
  // scales of 0.5 and 1. Axes are normalised, so -2z turns like -z. An axis about 0.00007 long
  // counts as no axis and yields identity, which avoids dividing by a length near zero.
  const builder_case cases[] = {
      {"frustum", [](float m[16]) { buildFrustumMatrixf(m, -1, 3, -2, 2, 1, 101); },
       {0.5, 0, 0, 0, 0, 0.5, 0, 0, 0.5, 0, -102.0 / 100, -1, 0, 0, -2.0 * 101 / 100, 0}},
      {"ortho", [](float m[16]) { buildOrthoMatrixf(m, 0, 4, -1, 1, -1, 3); },
       {0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, -0.5, 0, -1, 0, -0.5, 1}},
      {"perspective 90 aspect 2", [](float m[16]) { buildPerspectiveMatrixd(m, 90.0f, 2.0f, 1.0f, 100.0f); },
       {0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, -101.0 / 99, -1, 0, 0, -200.0 / 99, 0}},
      {"look-at down -z", [](float m[16]) { buildLookAtMatrixf(m, 0, 0, 5, 0, 0, 0, 0, 1, 0); },
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1}},
      {"look-at from +x", [](float m[16]) { buildLookAtMatrixf(m, 3, 0, 0, 0, 0, 0, 0, 1, 0); },
       {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -3, 1}},
      {"rotate 90 about +z", [](float m[16]) { buildRotationf(m, 90, 0, 0, 1); },
       {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"rotate 90 about -2z", [](float m[16]) { buildRotationf(m, 90, 0, 0, -2); },
       {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"rotate 90 about -x", [](float m[16]) { buildRotationf(m, 90, -1, 0, 0); },
       {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
      {"rotate 90 about +y", [](float m[16]) { buildRotationf(m, 90, 0, 3, 0); },
       {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
      {"rotate 90 about (1,1,0)", [](float m[16]) { buildRotationf(m, 90, 1, 1, 0); },
       {0.5, 0.5, -s, 0, 0.5, 0.5, s, 0, s, -s, 0, 0, 0, 0, 0, 1}},
      {"zero axis", [](float m[16]) { buildRotationf(m, 90, 0, 0, 0); }, identity},
      {"axis too short", [](float m[16]) { buildRotationf(m, 90, 0.00005f, 0.00005f, 0); }, identity},
  };
  for (const builder_case& c : cases) {
    SCOPED_TRACE(c.name);
    float m[16];
    for (float& v : m)
      v = 7.0f;  // every element must be overwritten
    c.build(m);
    expect_matrix(m, c.want, 2e-6);
  }
}

TEST(MatrixUtils, DoubleFormsMatchTheFloatForms)
{
  double d[16];
  float f[16];
  buildFrustumMatrixd(d, -1, 3, -2, 2, 1, 101);
  buildFrustumMatrixf(f, -1, 3, -2, 2, 1, 101);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(d[i], f[i], 1e-5);
  buildOrthoMatrixd(d, 0, 4, -1, 1, -1, 3);
  buildOrthoMatrixf(f, 0, 4, -1, 1, -1, 3);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(d[i], f[i], 1e-6);
  buildPerspectiveMatrixd(d, 90.0, 2.0, 1.0, 100.0);
  // The same view as the perspective call: the half-height is tan(45 degrees) = 1, and aspect 2
  // doubles it to a half-width of 2.
  buildFrustumMatrixf(f, -2, 2, -1, 1, 1, 100);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(d[i], f[i], 1e-6);
  // A skew axis of length other than 1 makes both forms normalise it and fill all nine rotation
  // elements.
  buildRotationd(d, 30, 1, 2, 3);
  buildRotationf(f, 30, 1, 2, 3);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(d[i], f[i], 1e-6);
  buildLookAtMatrixd(d, 1, 2, 3, -4, 0, 7, 0, 1, 0);
  buildLookAtMatrixf(f, 1, 2, 3, -4, 0, 7, 0, 1, 0);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(d[i], f[i], 1e-5);
}

TEST(MatrixUtils, AppliersMultiplyOnTheRight)
{
  float m[16];
  setIdentityMatrixf(m);
  applyTranslationf(m, 1, 2, 3);
  expect_matrix(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}, 0);
  // A second call adds to the first: the matrix is multiplied, not replaced.
  applyTranslationf(m, 1, 2, 3);
  expect_matrix(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 4, 6, 1}, 0);

  // Rotate then translate: the translation acts first, then the rotation.
  setIdentityMatrixf(m);
  applyRotationf(m, 90, 0, 1, 0);
  applyTranslationf(m, 1, 0, 0);
  float p[3];
  // The origin first moves to (1, 0, 0), and the turn about y then takes it to (0, 0, -1). In the
  // opposite order it would end at (1, 0, 0).
  apply(m, 0.0f, 0.0f, 0.0f, p);
  EXPECT_NEAR(p[0], 0.0f, 1e-6);
  EXPECT_NEAR(p[1], 0.0f, 1e-6);
  EXPECT_NEAR(p[2], -1.0f, 1e-6);

  // A rotation applied to a general matrix equals the product with it.
  float a[16], r[16];
  // Small whole numbers from -2 to 2 with no symmetry. The bottom row is not 0, 0, 0, 1, so code
  // that assumes a plain transform and skips that row would fail.
  for (int i = 0; i < 16; ++i)
    a[i] = static_cast<float>(i * i % 7) - 2.0f;
  buildRotationf(r, 37, 2, -1, 0.5f);
  // The full product a * r, computed before the call below because that call overwrites a.
  float want[16];
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      want[4 * c + row] = 0;
      for (int k = 0; k < 4; ++k)
        want[4 * c + row] += a[4 * k + row] * r[4 * c + k];
    }
  applyRotationf(a, 37, 2, -1, 0.5f);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(a[i], want[i], 1e-5) << i;
}

TEST(MatrixUtils, DoubleCallsComposeLikeFixedFunctionTransforms)
{
  double m[16];
  setIdentityMatrixd(m);
  // The rotation comes second and so acts first: (1, 0, 0) turns to (0, 1, 0) and then shifts to
  // (10, 1, 0).
  applyTranslationd(m, 10.0, 0.0, 0.0);
  applyRotationd(m, 90.0, 0.0, 0.0, 2.0);
  double p[3];
  apply(m, 1.0, 0.0, 0.0, p);
  EXPECT_NEAR(p[0], 10.0, 1e-12);
  EXPECT_NEAR(p[1], 1.0, 1e-12);
  EXPECT_NEAR(p[2], 0.0, 1e-12);

  // Right-hand rule about x: y turns into z.
  setIdentityMatrixd(m);
  applyRotationd(m, 90.0, 1.0, 0.0, 0.0);
  apply(m, 0.0, 1.0, 0.0, p);
  EXPECT_NEAR(p[1], 0.0, 1e-12);
  EXPECT_NEAR(p[2], 1.0, 1e-12);

  setIdentityMatrixd(m);
  applyRotationd(m, 45.0, 0.0, 0.0, 0.0);
  // A zero axis leaves the matrix exactly as it was, hence no tolerance.
  expect_matrix(m, identity, 0);
}

TEST(MatrixUtils, InversionNeedsPivotingAndWorksInPlace)
{
  // A zero first diagonal element: fails without row exchanges.
  const float src[16] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 3, 5, 7, 1};
  float inv[16];
  ASSERT_TRUE(invertMatrixf(inv, src));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      // Row r, column c of src * inv, which must be the identity.
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += src[4 * k + r] * inv[4 * c + k];
      EXPECT_NEAR(sum, r == c ? 1.0f : 0.0f, 1e-6) << r << "," << c;
    }
  // Source and destination are the same array. Exact equality with the separate result shows that
  // no input is read after it has been overwritten.
  float same[16];
  std::copy(src, src + 16, same);
  ASSERT_TRUE(invertMatrixf(same, same));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(same[i], inv[i]);

  double dsrc[16], dinv[16];
  for (int i = 0; i < 16; ++i)
    dsrc[i] = src[i];
  ASSERT_TRUE(invertMatrixd(dinv, dsrc));
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(dinv[i], inv[i], 1e-6);
}

TEST(MatrixUtils, SingularMatricesAreRefusedWithoutWriting)
{
  const float zeros[16] = {};
  // Rows 0 and 1 equal: singular only after elimination.
  const float rank3[16] = {1, 1, 0, 0, 2, 2, 0, 0, 3, 3, 1, 0, 4, 4, 0, 1};
  for (const float* src : {zeros, rank3}) {
    float dst[16];
    // A sentinel in every element, so even a partly written result is caught.
    for (float& v : dst)
      v = 9.0f;
    EXPECT_FALSE(invertMatrixf(dst, src));
    for (float v : dst)
      EXPECT_EQ(v, 9.0f);
  }
  const double dzeros[16] = {};
  double ddst[16] = {5};
  EXPECT_FALSE(invertMatrixd(ddst, dzeros));
  EXPECT_EQ(ddst[0], 5);
}

TEST(MatrixUtils, ProjectAndUnprojectAreInverse)
{
  float mv[16], proj[16];
  buildLookAtMatrixf(mv, 1, 2, 10, 0, 0, 0, 0, 1, 0);
  buildFrustumMatrixf(proj, -1, 1, -0.75f, 0.75f, 1, 100);
  // Given as x, y, width and height, so the centre is at 10 + 400 = 410 and 20 + 300 = 320.
  const int viewport[4] = {10, 20, 800, 600};

  float wx, wy, wz;
  // ASSERT rather than EXPECT, since the next call reads outputs that a failure would leave unset.
  ASSERT_TRUE(gluProjectf(0.5f, -0.25f, 1.0f, mv, proj, viewport, &wx, &wy, &wz));
  float ox, oy, oz;
  ASSERT_TRUE(gluUnProjectf(wx, wy, wz, mv, proj, viewport, &ox, &oy, &oz));
  EXPECT_NEAR(ox, 0.5f, 1e-3);
  EXPECT_NEAR(oy, -0.25f, 1e-3);
  EXPECT_NEAR(oz, 1.0f, 1e-3);

  // The eye looks down -z from the origin: the view axis lands on the
  // viewport's centre, window z 0 and 1 on the near and far planes.
  float ident[16];
  setIdentityMatrixf(ident);
  ASSERT_TRUE(gluProjectf(0, 0, -50, ident, proj, viewport, &wx, &wy, &wz));
  EXPECT_FLOAT_EQ(wx, 410.0f);
  EXPECT_FLOAT_EQ(wy, 320.0f);
  ASSERT_TRUE(gluUnProjectf(410, 320, 0, ident, proj, viewport, &ox, &oy, &oz));
  EXPECT_NEAR(oz, -1.0f, 1e-4);
  ASSERT_TRUE(gluUnProjectf(410, 320, 1, ident, proj, viewport, &ox, &oy, &oz));
  // Depth is crowded toward the far plane: there an error of 0.000001 in window z moves the point
  // by about 0.01, so the tolerance is much wider than at the near plane.
  EXPECT_NEAR(oz, -100.0f, 0.05);
}

TEST(MatrixUtils, ProjectionFailuresLeaveOutputs)
{
  float ident[16], proj[16];
  setIdentityMatrixf(ident);
  buildFrustumMatrixf(proj, -1, 1, -1, 1, 1, 100);
  const int viewport[4] = {0, 0, 100, 100};
  float x = 7, y = 7, z = 7;
  // The projection sets w to -z, which is 0 here, so there is no value to divide by.
  EXPECT_FALSE(gluProjectf(3, 4, 0, ident, proj, viewport, &x, &y, &z));  // in the eye plane
  const float zeros[16] = {};
  EXPECT_FALSE(gluUnProjectf(5, 5, 0.5f, ident, zeros, viewport, &x, &y, &z));
  // Checked after both refusals, so neither call may have written.
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  EXPECT_EQ(z, 7);
}

TEST(MatrixUtils, CorrectEulerSeatsObjectsOnSlopes)
{
  const float d = 0.017453292519943295f;
  // Expected pitch and roll in degrees for an object that faces along heading while resting on a
  // surface with this normal.
  struct tilt_case {
    float heading;
    float normal[3];
    float pitch, roll;
  };
  // On level ground the heading makes no difference. A normal leaning 10 degrees toward +z means
  // ground that rises toward -z, which heading 0 climbs with pitch 10. Leaning toward +x is
  // sideways to that heading, so it becomes roll.
  const tilt_case cases[] = {
      {0, {0, 1, 0}, 0, 0},
      {137, {0, 1, 0}, 0, 0},
      {0, {0, std::cos(10 * d), std::sin(10 * d)}, 10, 0},
      {0, {std::sin(5 * d), std::cos(5 * d), 0}, 0, 5},
      // Facing east (+x), a surface rising toward +x is climbed.
      {90, {-std::sin(8 * d), std::cos(8 * d), 0}, 8, 0},
  };
  for (const tilt_case& c : cases) {
    SCOPED_TRACE(c.heading);
    // Both are output references; the sentinels show that they are written even when the answer is
    // 0.
    float pitch = 99, roll = 99;
    correct_euler(c.heading, pitch, roll, c.normal);
    EXPECT_NEAR(pitch, c.pitch, 1e-3);
    EXPECT_NEAR(roll, c.roll, 1e-3);
  }
}

// Maps a point with z = 0, so the third column drops out. The divide by w is what lets a rectangle
// become a trapezoid; callers must keep to points where w is not 0.
void map_point(const double m[16], double x, double y, double& u, double& v)
{
  const double w = m[3] * x + m[7] * y + m[15];
  u = (m[0] * x + m[4] * y + m[12]) / w;
  v = (m[1] * x + m[5] * y + m[13]) / w;
}

TEST(MatrixUtils, AffineMatrixMapsTheRectangleCorners)
{
  double m[16];
  // The rectangle's own corners in the expected order, so the mapping has nothing to change.
  const float own[8] = {0, 0, 0, 2, 4, 2, 4, 0};
  make_affine_matrix(own, 0, 0, 4, 2, m);
  expect_matrix(m, identity, 1e-9);

  make_affine_matrix(own, 3, 0, 3, 2, m);  // no width
  // A rectangle without width has no usable mapping, so the result falls back to the exact
  // identity.
  expect_matrix(m, identity, 0);

  // A trapezoid, in the corner order (x1,y1) (x1,y2) (x2,y2) (x2,y1).
  const float quad[8] = {10, 10, 12, 30, 28, 30, 30, 10};
  const float rect[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  make_affine_matrix(quad, 0, 0, 1, 1, m);
  for (int i = 0; i < 4; ++i) {
    double u, v;
    map_point(m, rect[i][0], rect[i][1], u, v);
    EXPECT_NEAR(u, quad[2 * i], 1e-4) << i;
    EXPECT_NEAR(v, quad[2 * i + 1], 1e-4) << i;
  }
  // Depth takes no part in the mapping: z passes through unscaled, and x does not feed into it.
  EXPECT_EQ(m[10], 1.0);
  EXPECT_EQ(m[2], 0.0);

  // u = x / (1 - 2x), v = y / (1 - 2x): w is -1 at the first corner (1, 0),
  // so the whole matrix is negated; the mapped points stay.
  const float beyond[8] = {-1, 0, -1, -1, 0, 1, 0, 0};
  const float corners[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  // The rectangle is passed with x running from 1 to 0, which makes (1, 0) the first corner and
  // puts the negative w there.
  make_affine_matrix(beyond, 1, 0, 0, 1, m);
  // Before the sign change these elements are -2, 1 and 1. At (1, 0) w becomes 2 * 1 - 1 = 1,
  // while u and v stay the same because numerator and divisor both flip.
  EXPECT_NEAR(m[3], 2.0, 1e-9);
  EXPECT_NEAR(m[15], -1.0, 1e-9);
  EXPECT_NEAR(m[10], -1.0, 1e-9);
  EXPECT_GT(m[3] * 1 + m[7] * 0 + m[15], 0.0);
  for (int i = 0; i < 4; ++i) {
    double u, v;
    map_point(m, corners[i][0], corners[i][1], u, v);
    EXPECT_NEAR(u, beyond[2 * i], 1e-9) << i;
    EXPECT_NEAR(v, beyond[2 * i + 1], 1e-9) << i;
  }
}

TEST(MatrixUtils, ObliqueNearPlaneClipsAtThePlane)
{
  float mv[16], proj[16], before[16];
  setIdentityMatrixf(mv);
  applyTranslationf(mv, 0, 3, 0);  // world y = 0 is eye y = 3
  buildFrustumMatrixf(proj, -1, 1, -1, 1, 1, 1000);
  std::copy(proj, proj + 16, before);

  // The eye on the positive side: nothing changes.
  const float facing_away[4] = {0, -1, 0, 0};
  EXPECT_FALSE(oblique_near_plane(mv, proj, facing_away));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(proj[i], before[i]);

  // A plane z = -20 in world (eye) depth, eye on its negative side
  // (-z - 20 < 0 at the eye): points on it land on the near plane.
  const float wall[4] = {0, 0, -1, -20};
  // Only the depth row is replaced. Since x, y and w keep their rows, points stay at the same
  // place on the screen while the near plane moves onto the wall.
  ASSERT_TRUE(oblique_near_plane(mv, proj, wall));
  // World points. The second lies off the axis, so the whole plane is tested and not just its
  // depth straight ahead.
  const float on_plane[2][3] = {{0, -3, -20}, {5, 2, -20}};
  for (const auto& p : on_plane) {
    // World to eye by hand: the modelview only adds 3 to y.
    const float eye[3] = {p[0], p[1] + 3, p[2]};
    const float clip_z = proj[2] * eye[0] + proj[6] * eye[1] + proj[10] * eye[2] + proj[14];
    const float clip_w = proj[3] * eye[0] + proj[7] * eye[1] + proj[11] * eye[2] + proj[15];
    EXPECT_NEAR(clip_z / clip_w, -1.0f, 1e-5);
  }
  // Only the third row changed.
  for (int i : {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15})
    EXPECT_EQ(proj[i], before[i]);
}

TEST(MatrixUtils, FarPlaneCornersOfAFrustum)
{
  float proj[16];
  buildFrustumMatrixf(proj, -1, 1, -1, 1, 1, 100);
  float bl[3], br[3], tl[3], tr[3];
  ASSERT_TRUE(far_plane_corners(proj, bl, br, tl, tr));
  // In the order bottom left, bottom right, top left, top right. The half-width is 1 at depth 1,
  // so it is 100 at depth 100.
  const float want[4][3] = {{-100, -100, -100}, {100, -100, -100}, {-100, 100, -100}, {100, 100, -100}};
  const float* got[4] = {bl, br, tl, tr};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(got[k][i], want[k][i], 0.01) << k << "," << i;

  const float zeros[16] = {};
  // A projection that cannot be inverted must return false and leave the corners as they were.
  bl[0] = 42;
  EXPECT_FALSE(far_plane_corners(zeros, bl, br, tl, tr));
  EXPECT_EQ(bl[0], 42);
}

}  // namespace
