/*
 * Checks the camera class against numbers worked out by hand, with the builders from
 * ogl_matrix_utils as a second reference. Most tests start from perspective_90, whose side planes
 * have a slope of one, then move or alter a copy and query it. Eye space looks down -z, so depths
 * ahead of the eye are stored negative, and matrices are column-major with the translation in
 * elements 12 to 14. The tunables and xcam_2d are globals, so the tests that set them restore or
 * clear them before they end.
 */
#include "ogl/ogl_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ogl/ogl_matrix_utils.h"

namespace {

// Sine and cosine of 45 degrees, about 0.7071. With a 90-degree field of view each side plane
// leans 45 degrees, so its unit normal has two components of this size.
const float h = std::sqrt(0.5f);

// Sets a tunable for one test and puts it back.
class tunable_value {
 public:
  // The old value is read in the initialiser list, before the body overwrites it.
  tunable_value(UTL_stat& s, float v) : stat(s), old(s.value) { s.value = v; }
  // Runs at the end of the enclosing block, also when a failed ASSERT returns early, so one test
  // cannot leak its setting into the next.
  ~tunable_value() { stat.value = old; }

 private:
  UTL_stat& stat;
  float old;
};

// The half-height at the near plane is 1 * tan(45 degrees) = 1 and the aspect is 1, so at depth d
// the view spans -d to d in x and y.
xcam_class perspective_90()
{
  xcam_class cam;
  cam.SetupPerspective(90, 1, 1, 1000);
  // A new camera starts with this flag set. It is cleared while the modelview is still identity,
  // so world and eye coordinates coincide for callers.
  cam.modelview_stale = false;
  return cam;
}

// A tolerance of 0 demands exact equality; callers use that for copied values and for untouched
// sentinels.
void expect_vec(const float* got, float x, float y, float z, float tol = 1e-5f)
{
  EXPECT_NEAR(got[0], x, tol);
  EXPECT_NEAR(got[1], y, tol);
  EXPECT_NEAR(got[2], z, tol);
}

TEST(Camera, PerspectiveSetsFrustumPlanesAndDepths)
{
  const xcam_class cam = perspective_90();
  float want[16];
  buildFrustumMatrixf(want, -1, 1, -1, 1, 1, 1000);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(cam.projection[i], want[i], 1e-6) << i;
  EXPECT_FALSE(cam.ortho);
  // Normals point into the view: for (0, 0, -10) the top plane gives 10h, which is positive. A
  // flipped sign would make the culling reject what is visible.
  expect_vec(cam.top_plane, 0, -h, -h);
  expect_vec(cam.left_plane, h, 0, -h);
  expect_vec(cam.right_plane, -h, 0, -h);
  expect_vec(cam.bottom_plane, 0, h, -h);
  EXPECT_EQ(cam.near_z, -1.0f);
  EXPECT_EQ(cam.far_z, -1000.0f);
  EXPECT_EQ(cam.fake_far_z, -1000.0f);
  float hc = 0, vc = 0;
  EXPECT_TRUE(cam.GetFOVHalfCosines(&hc, &vc));
  EXPECT_NEAR(hc, h, 1e-6);
  EXPECT_NEAR(vc, h, 1e-6);
  EXPECT_TRUE(cam.GetFOVHalfCosines(nullptr, &vc));  // null outputs are skipped

  // A wide, off-centre frustum: planes still point inward and pass through
  // the eye, so the near-plane corners lie on them.
  xcam_class wide;
  wide.SetupFrustum(-3, 1, -1, 2, 2, 50);
  // Near-plane corners in the order top left, top right, bottom left, bottom right.
  const float corners[4][3] = {{-3, 2, -2}, {1, 2, -2}, {-3, -1, -2}, {1, -1, -2}};
  const float* planes[4] = {wide.top_plane, wide.left_plane, wide.right_plane, wide.bottom_plane};
  // For each plane, the two corners that lie on it: the top plane holds corners 0 and 1, the left
  // plane 0 and 2.
  const int on[4][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
  for (int p = 0; p < 4; ++p) {
    for (int k : on[p]) {
      const float* c = corners[k];
      EXPECT_NEAR(planes[p][0] * c[0] + planes[p][1] * c[1] + planes[p][2] * c[2], 0, 1e-5);
    }
    // Zero distances alone would also pass with reversed normals; a point within the near
    // rectangle must come out positive to fix the direction.
    const float inside[3] = {-1, 0.5f, -2};
    EXPECT_GT(planes[p][0] * inside[0] + planes[p][1] * inside[1] + planes[p][2] * inside[2], 0);
  }
}

TEST(Camera, OrthoAndConstruction)
{
  xcam_class cam;
  EXPECT_TRUE(cam.ortho);
  EXPECT_TRUE(cam.modelview_stale);
  // Sentinels: an orthographic camera has no field of view, so the call must return false and
  // leave both at 5.
  float hc = 5, vc = 5;
  EXPECT_FALSE(cam.GetFOVHalfCosines(&hc, &vc));
  EXPECT_EQ(hc, 5);
  EXPECT_EQ(vc, 5);
  // Indices divisible by 5 (0, 5, 10, 15) are the diagonal of a 4x4 matrix.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(cam.projection[i], i % 5 == 0 ? 1.0f : 0.0f);
    EXPECT_EQ(cam.modelview[i], i % 5 == 0 ? 1.0f : 0.0f);
  }
  EXPECT_FALSE(xcam.GetFOVHalfCosines(&hc, &vc));
  EXPECT_EQ(xcam.near_z, 0.0f);

  // Depths are the negated distances, so near -1 becomes +1, behind the eye, and far 1 becomes -1.
  cam.SetupOrtho(0, 640, 0, 480, -1, 1);
  EXPECT_EQ(cam.near_z, 1.0f);
  EXPECT_EQ(cam.far_z, -1.0f);
  EXPECT_EQ(cam.fake_far_z, -1.0f);
  EXPECT_EQ(cam.ortho_left, 0.0f);
  EXPECT_EQ(cam.ortho_right, 640.0f);
  EXPECT_EQ(cam.ortho_bottom, 0.0f);
  EXPECT_EQ(cam.ortho_top, 480.0f);
  float want[16];
  buildOrthoMatrixf(want, 0, 640, 0, 480, -1, 1);
  // A bytewise match needs the same arithmetic as the builder; even 0.0 against -0.0 would fail.
  EXPECT_EQ(std::memcmp(cam.projection, want, sizeof want), 0);
}

TEST(Camera, CopiesAreWholeRecords)
{
  xcam_class a = perspective_90();
  a.Translate(1, 2, 3);
  a.modelview_stale = true;
  xcam_class b;
  // Set to the opposite of the source, so the assignment has to carry the flag over and not merely
  // leave it.
  b.modelview_stale = false;
  b = a;
  // Compares every byte of the object, so a member forgotten by a copy operation shows up as soon
  // as its values differ.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  const xcam_class c(&a);
  EXPECT_EQ(std::memcmp(&a, &c, sizeof a), 0);
  EXPECT_TRUE(c.modelview_stale);
}

TEST(Camera, FakeFarPlaneNeverPassesTheRealOne)
{
  xcam_class cam = perspective_90();
  cam.SetFakeFarClippingPlane(5000);
  EXPECT_EQ(cam.fake_far_z, -1000.0f);
  cam.SetFakeFarClippingPlane(300);
  EXPECT_EQ(cam.fake_far_z, -300.0f);
  // The nearest point of the sphere is at depth 350, past the temporary far plane at 300 but well
  // inside the real one at 1000.
  EXPECT_FALSE(cam.SphereVisible(0, 0, -400, 50));
  cam.ResetFakeFarClippingPlane();
  EXPECT_EQ(cam.fake_far_z, -1000.0f);
  EXPECT_TRUE(cam.SphereVisible(0, 0, -400, 50));
}

TEST(Camera, SphereVisibility)
{
  const xcam_class persp = perspective_90();
  xcam_class box;
  box.SetupOrtho(-10, 10, -5, 5, 0, 100);
  box.Identity();
  xcam_class moved = persp;
  moved.Translate(0, 0, -100);  // world z 0 is 100 ahead

  struct sphere_case {
    const char* name;
    const xcam_class* cam;
    float x, y, z, r;
    bool visible;
  };
  // A sphere is visible while its signed distance to each plane is at least -r. For the left
  // plane, x = -10.5 at depth 10 gives h * (-10.5 + 10) = -0.35, above -1, so it straddles; x =
  // -20 gives -7.07 and is out. The large sphere beyond far reaches back from 1500 to 900, inside
  // the limit of 1000.
  const sphere_case cases[] = {
      {"ahead", &persp, 0, 0, -10, 0, true},
      {"behind the eye", &persp, 0, 0, 10, 0, false},
      {"beyond far", &persp, 0, 0, -1500, 0, false},
      {"large beyond far", &persp, 0, 0, -1500, 600, true},
      {"closer than near", &persp, 0, 0, -0.5f, 0.2f, false},
      {"left outside", &persp, -20, 0, -10, 1, false},
      {"left straddling", &persp, -10.5f, 0, -10, 1, true},
      {"above outside", &persp, 0, 12, -10, 1, false},
      {"below outside", &persp, 0, -12, -10, 1, false},
      {"right outside", &persp, 12, 0, -10, 1, false},
      {"through the modelview", &moved, 0, 0, 0, 1, true},
      {"through the modelview, behind", &moved, 0, 0, 200, 1, false},
      {"ortho inside", &box, 9, -4, -50, 0, true},
      {"ortho right of box", &box, 11.5f, 0, -50, 1, false},
      {"ortho straddling top", &box, 0, 5.5f, -50, 1, true},
      {"ortho below box", &box, 0, -7, -50, 1, false},
      {"ortho in front of near", &box, 0, 0, 5, 1, false},
  };
  for (const sphere_case& c : cases)
    EXPECT_EQ(c.cam->SphereVisible(c.x, c.y, c.z, c.r), c.visible) << c.name;
}

TEST(Camera, KillSwitchesNarrowOnlyTheirPart)
{
  const xcam_class plain = perspective_90();
  float narrow[16];
  buildFrustumMatrixf(narrow, -0.1f, 0.1f, -0.1f, 0.1f, 1, 1000);
  {
    // Must come before the camera is built, because the switch takes effect during projection
    // setup.
    tunable_value clip(gKillClip, 1);
    xcam_class cam = perspective_90();
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(cam.projection[i], narrow[i], 1e-4) << i;
    // The culling planes keep their full width although the projection has shrunk to a tenth.
    EXPECT_EQ(std::memcmp(cam.top_plane, plain.top_plane, sizeof(float) * 12), 0);
  }
  {
    tunable_value cull(gKillCull, 1);
    xcam_class cam = perspective_90();
    EXPECT_EQ(std::memcmp(cam.projection, plain.projection, sizeof plain.projection), 0);
    EXPECT_TRUE(cam.SphereVisible(0, 0, -10, 0.5f));
    // At depth 10 the narrowed view reaches x = 1, while the sphere starts at 1.5.
    EXPECT_FALSE(cam.SphereVisible(2, 0, -10, 0.5f));  // inside the real view, outside the tenth
    // The switch is still on here, yet a camera set up earlier keeps its wide planes: the
    // narrowing is stored at setup, not applied on each query.
    EXPECT_TRUE(plain.SphereVisible(2, 0, -10, 0.5f));
  }
}

TEST(Camera, LookAtFromDirection)
{
  xcam_class cam;
  cam.LookAtPtFromDir(1, 2, 3, 0, 0, 10);  // eye 10 along +x from the target
  float want[16];
  buildLookAtMatrixf(want, 11, 2, 3, 1, 2, 3, 0, 1, 0);
  EXPECT_EQ(std::memcmp(cam.modelview, want, sizeof want), 0);
  cam.LookAtPtFromDir(0, 0, 0, 90, 0, 10);  // eye on +z
  // The target is the origin, so its eye-space depth is the bare translation: minus the distance
  // of 10.
  EXPECT_NEAR(cam.modelview[14], -10, 1e-5);
  EXPECT_NEAR(cam.modelview[0], 1, 1e-6);
  cam.LookAtPtFromDir(0, 0, 0, 0, 30, 10);  // raised 30 degrees
  const float eye[3] = {10 * std::cos(30 * 0.017453292f), 10 * std::sin(30 * 0.017453292f), 0};
  // Transforms the eye position, about (8.66, 5, 0), which must land on the eye-space origin. The
  // z column is left out because eye[2] is 0.
  for (int r = 0; r < 3; ++r)
    EXPECT_NEAR(cam.modelview[r] * eye[0] + cam.modelview[4 + r] * eye[1] + cam.modelview[12 + r], 0,
                1e-5)
        << r;
  EXPECT_NEAR(cam.modelview[14], -10, 1e-5);
}

TEST(Camera, Billboards)
{
  xcam_class cam = perspective_90();
  cam.Rotate(30, 1, 0, 0);  // pitched
  cam.Rotate(90, 0, 1, 0);
  float right[3], up[3];
  cam.CalcBillboardCamera(right, up);
  // The rows of the rotation part are the eye axes in world coordinates; in column-major storage
  // row 0 is elements 0, 4 and 8.
  expect_vec(right, cam.modelview[0], cam.modelview[4], cam.modelview[8], 0);
  expect_vec(up, cam.modelview[1], cam.modelview[5], cam.modelview[9], 0);

  cam.CalcBillboardGround(right, up);
  EXPECT_EQ(right[1], 0.0f);  // level
  EXPECT_NEAR(right[0] * right[0] + right[2] * right[2], 1, 1e-6);
  // The eye looks down its own -z, so the view direction is the negated third row.
  const float view[3] = {-cam.modelview[2], -cam.modelview[6], -cam.modelview[10]};
  EXPECT_NEAR(up[0] * view[0] + up[1] * view[1] + up[2] * view[2], 0, 1e-6);
  // The y term is missing because right[1] was just shown to be 0.
  EXPECT_NEAR(up[0] * right[0] + up[2] * right[2], 0, 1e-6);
  EXPECT_GT(up[1], 0);
  EXPECT_NEAR(up[0] * up[0] + up[1] * up[1] + up[2] * up[2], 1, 1e-6);
}

TEST(Camera, MetresToPixels)
{
  xcam_class cam = perspective_90();
  cam.Translate(0, 0, -10);
  const float viewport[4] = {100, 50, 800, 600};
  // The first two values are subtracted from the window position and the third then divides it:
  // (100 + 400 - 20) / 2 = 240.
  xcam_2d = {20, 10, 2};
  const float centre[3] = {0, 0, 0};
  float pix[2];
  cam.mtr_to_pix(centre, pix, viewport);
  EXPECT_FLOAT_EQ(pix[0], (100 + 400 - 20) / 2.0f);
  EXPECT_FLOAT_EQ(pix[1], (50 + 300 - 10) / 2.0f);
  // Half-way to the right edge of the view at that depth.
  const float right[3] = {5, 0, 0};
  cam.mtr_to_pix(right, pix, viewport);
  // At depth 10 the half-width is 10, so x = 5 is 0.5 in normalised coordinates, or 0.75 * 800 =
  // 600 pixels into the viewport.
  EXPECT_FLOAT_EQ(pix[0], (100 + 600 - 20) / 2.0f);
  // Clears the global so that later tests do not inherit this offset and scale.
  xcam_2d = {};
}

TEST(Camera, AccumSegmentClipsToTheBand)
{
  struct seg_case {
    const char* name;
    float y_low, y_high;
    float p1[3], p2[3];
    bool grows;
    float mins[3], maxs[3];
  };
  // Only the part of a segment within the height band may enlarge the box. From (0, -3, 0) to (6,
  // 3, 0) the band -1 to 1 is entered at x = 2 and left at x = 4. Level segments have no height
  // difference to interpolate over, so they count whole or not at all.
  const seg_case cases[] = {
      {"above the band", 0, 5, {0, 6, 0}, {4, 9, 2}, false, {}, {}},
      {"crossing a flat band", 0, 0, {-10, -10, 0}, {10, 10, 4}, true, {0, 0, 2}, {0, 0, 2}},
      {"through the band", -1, 1, {0, -3, 0}, {6, 3, 0}, true, {2, -1, 0}, {4, 1, 0}},
      {"end inside", -1, 1, {0, 0, 5}, {0, 10, 15}, true, {0, 0, 5}, {0, 1, 6}},
      {"flat inside", -1, 1, {3, 0.5f, 0}, {-3, 0.5f, 1}, true, {-3, 0.5f, 0}, {3, 0.5f, 1}},
      {"flat outside", -1, 1, {3, 2, 0}, {-3, 2, 1}, false, {}, {}},
  };
  for (const seg_case& c : cases) {
    SCOPED_TRACE(c.name);
    // An inverted, empty box: the first accepted point replaces both its minimum and its maximum.
    float mins[3] = {9.9e9f, 9.9e9f, 9.9e9f};
    float maxs[3] = {-9.9e9f, -9.9e9f, -9.9e9f};
    accum_segment(c.y_low, c.y_high, c.p1, c.p2, mins, maxs);
    if (!c.grows) {
      expect_vec(mins, 9.9e9f, 9.9e9f, 9.9e9f, 0);
      expect_vec(maxs, -9.9e9f, -9.9e9f, -9.9e9f, 0);
      continue;
    }
    expect_vec(mins, c.mins[0], c.mins[1], c.mins[2]);
    expect_vec(maxs, c.maxs[0], c.maxs[1], c.maxs[2]);
  }
}

TEST(Camera, FrustumBoundsInAHeightBand)
{
  const xcam_class cam = perspective_90();
  float mins[3], maxs[3];
  // With the distance capped at 10 the view spans 10 to each side, the band trims y to -1 and 1,
  // and z runs from the near plane at -1 to -10.
  ASSERT_TRUE(cam.GetFrustumBounds(10, -1, 1, mins, maxs));
  expect_vec(mins, -10, -1, -10, 1e-3f);
  expect_vec(maxs, 10, 1, -1, 1e-3f);

  // Moved up 100 m: the band at sea level is out of reach within 10 m.
  xcam_class high = cam;
  high.Translate(0, -100, 0);
  EXPECT_FALSE(high.GetFrustumBounds(10, -1, 1, mins, maxs));
  // When nothing reaches the band the outputs hold the empty box, not the bounds of the call
  // before.
  expect_vec(mins, 9.9e9f, 9.9e9f, 9.9e9f, 0);
  expect_vec(maxs, -9.9e9f, -9.9e9f, -9.9e9f, 0);

  xcam_class box;
  box.SetupOrtho(-4, 4, -3, 3, 0, 50);
  box.Identity();
  box.Translate(0, 0, -5);  // the eye at world z 5
  // Depth runs 20 ahead from world z 5 to -15. The view's own edge limits y at -3, the band limits
  // it at 2.
  ASSERT_TRUE(box.GetFrustumBounds(20, -10, 2, mins, maxs));
  expect_vec(mins, -4, -3, -15);
  expect_vec(maxs, 4, 2, 5);

  xcam_class singular = cam;
  std::memset(singular.modelview, 0, sizeof singular.modelview);
  // A modelview that cannot be inverted is refused before the outputs are reset, unlike the
  // out-of-reach case above.
  mins[0] = 1;
  EXPECT_FALSE(singular.GetFrustumBounds(10, -1, 1, mins, maxs));
  EXPECT_EQ(mins[0], 1);
}

TEST(Camera, LightCameraHoldsTheViewerSlice)
{
  xcam_class viewer;
  viewer.SetupFrustum(-1, 1, -1, 1, 1, 100);
  viewer.Identity();
  const float dir[3] = {0, 0, -1};

  xcam_class light;
  // The last two arguments pick the slice of the viewer's depth range: 0 to 1 takes all of it,
  // from 1 to 100.
  light.LookAtCamera(viewer, dir, 1, 0, 1);
  EXPECT_TRUE(light.ortho);
  // Light eye space is the viewer's moved 1 back along -z.
  EXPECT_NEAR(light.ortho_left, -100, 1e-2);
  EXPECT_NEAR(light.ortho_right, 100, 1e-2);
  EXPECT_NEAR(light.ortho_bottom, -100, 1e-2);
  EXPECT_NEAR(light.ortho_top, 100, 1e-2);
  EXPECT_NEAR(light.far_z, -101, 1e-2);
  EXPECT_EQ(light.fake_far_z, light.far_z);
  // The near side is padded toward the light by the depth plus 5.
  EXPECT_NEAR(light.near_z, -2 + 99 + 5, 1e-2);
  float want[16];
  // The builder takes distances ahead of the eye, so the stored depths are negated back.
  buildOrthoMatrixf(want, light.ortho_left, light.ortho_right, light.ortho_bottom, light.ortho_top,
                    -light.near_z, -light.far_z);
  EXPECT_EQ(std::memcmp(light.projection, want, sizeof want), 0);

  // Equal fractions: flat in depth; only the pad gives it depth.
  light.LookAtCamera(viewer, dir, 1, 0.5f, 0.5f);
  // The half-way depth is 1 + 0.5 * 99 = 50.5, plus 1 for the step back. Reusing the same light
  // also shows that each call refits the box and does not grow the old one.
  EXPECT_NEAR(light.far_z, -(1 + 50.5f), 1e-2);
  EXPECT_NEAR(light.near_z, light.far_z + 5, 1e-2);
  EXPECT_NEAR(light.ortho_right, 50.5f, 1e-2);

  xcam_class broken = viewer;
  std::memset(broken.projection, 0, sizeof broken.projection);
  // A copy of a light already set up, so that a partial write by the refused call would show in
  // the comparison.
  xcam_class untouched = light;
  untouched.LookAtCamera(broken, dir, 1, 0, 1);
  EXPECT_EQ(std::memcmp(&untouched, &light, sizeof light), 0);
}

}  // namespace
