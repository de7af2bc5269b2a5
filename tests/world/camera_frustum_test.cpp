// Camera view volumes in the world and measured between cameras.
#include "world/camera_frustum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "tiles/ren_debug.h"

namespace {

constexpr float ndc[8][3] = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                             {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};

xcam_class identity_camera()
{
  xcam_class cam;
  cam.modelview_stale = false;
  return cam;
}

// Looks down -z from (0, 0, 10), 90 degrees wide, near 1, far 100.
xcam_class perspective_camera()
{
  xcam_class cam;
  cam.SetupPerspective(90.0f, 1.0f, 1.0f, 100.0f);
  cam.LookAtPtFromPt(0, 0, 10, 0, 0, 0, 0, 1, 0);
  cam.modelview_stale = false;
  return cam;
}

TEST(camera_frustum, IdentityCameraGivesTheDeviceCornersInOrder)
{
  const xcam_class cam = identity_camera();
  float corners[frustum_corner_floats];
  get_wrl_frustum_from_cam(&cam, corners);
  for (int i = 0; i < 8; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(corners[3 * i + k], ndc[i][k]) << i;
}

TEST(camera_frustum, PerspectiveCornersLieOnTheNearAndFarPlanesInTheWorld)
{
  const xcam_class cam = perspective_camera();
  float c[frustum_corner_floats];
  get_wrl_frustum_from_cam(&cam, c);
  for (int i = 0; i < 8; ++i) {
    const float depth = i < 4 ? 1.0f : 100.0f;  // 90 degrees: half-width = depth
    EXPECT_NEAR(c[3 * i + 0], ndc[i][0] * depth, 1e-3f * depth) << i;
    EXPECT_NEAR(c[3 * i + 1], ndc[i][1] * depth, 1e-3f * depth) << i;
    EXPECT_NEAR(c[3 * i + 2], 10.0f - depth, 1e-3f * depth) << i;
  }
}

TEST(camera_frustum, SingularCameraGivesNotANumber)
{
  xcam_class cam = identity_camera();
  for (float& m : cam.projection) m = 0.0f;
  float c[frustum_corner_floats];
  get_wrl_frustum_from_cam(&cam, c);
  for (float v : c) EXPECT_TRUE(std::isnan(v));
}

TEST(camera_frustum, DebugBoxAddsTheTwelveEdgesInOrder)
{
  const xcam_class cam = identity_camera();
  float c[frustum_corner_floats];
  get_wrl_frustum_from_cam(&cam, c);
  const float colour[3] = {1.0f, 0.5f, 0.0f};
  debug_frustum_final(c, colour);  // no debug set yet: nothing happens

  REN_debug marks;
  g_ren_debug = &marks;
  debug_frustum_final(c, colour);
  g_ren_debug = nullptr;
  constexpr int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  ASSERT_EQ(marks.final_lines.size(), 12u * 12u);
  for (int e = 0; e < 12; ++e) {
    const float* line = &marks.final_lines[12u * e];
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(line[k], ndc[edges[e][0]][k]) << e;
      EXPECT_EQ(line[6 + k], ndc[edges[e][1]][k]) << e;
      EXPECT_EQ(line[3 + k], colour[k]) << e;
      EXPECT_EQ(line[9 + k], colour[k]) << e;
    }
  }
}

struct measure_case {
  const char* name;
  float p0[3];
  float p1[3];
  float want;
};

TEST(camera_frustum, MeasureBetweenTheSameCameraIsHalfTheDeviceDistance)
{
  const xcam_class cam = perspective_camera();
  const measure_case cases[] = {
      {"across the width", {-1, 0, 0}, {1, 0, 0}, 1.0f},
      {"diagonal", {-1, -1, 0.5f}, {1, 1, 0.5f}, std::sqrt(2.0f)},
      {"depth counts too", {0, 0, -1}, {0, 0, 1}, 1.0f},
      {"one point", {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, 0.0f},
  };
  for (const measure_case& c : cases)
    EXPECT_NEAR(measure_cam_2_cam(cam, cam, c.p0[0], c.p0[1], c.p0[2], c.p1[0], c.p1[1], c.p1[2]), c.want,
                1e-3f)
        << c.name;
}

TEST(camera_frustum, MeasureTakesTheSegmentIntoTheOtherCamera)
{
  // a sees the world box -10..10 wide along its view; b is a to the side,
  // looking across a's view axis, so a's depth shows as b's width.
  xcam_class a;
  a.SetupOrtho(-10, 10, -10, 10, 0, 20);
  a.modelview_stale = false;
  xcam_class b;
  b.SetupOrtho(-20, 20, -20, 20, 0, 100);
  b.LookAtPtFromPt(50, 0, -10, 0, 0, -10, 0, 1, 0);
  b.modelview_stale = false;
  // a's near to far through its centre: 20 m of b's 40 m width.
  EXPECT_NEAR(measure_cam_2_cam(a, b, 0, 0, -1, 0, 0, 1), 0.5f, 1e-4f);
  // a's full width is b's view direction: only depth, 20 m of b's 100.
  EXPECT_NEAR(measure_cam_2_cam(a, b, -1, 0, 0, 1, 0, 0), 0.2f, 1e-4f);
}

TEST(camera_frustum, PointOnTheOtherEyePlaneIsNotFinite)
{
  const xcam_class a = identity_camera();
  // b's eye at the origin, looking down -z: a's point (0, 0, 0) is its eye.
  xcam_class b;
  b.SetupPerspective(90.0f, 1.0f, 1.0f, 100.0f);
  b.modelview_stale = false;
  EXPECT_FALSE(std::isfinite(measure_cam_2_cam(a, b, 0, 0, 0, 0, 0, -0.5f)));
}

}  // namespace
