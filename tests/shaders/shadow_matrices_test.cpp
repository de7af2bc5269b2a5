// The eye-space matrices the standard shaders get: a world point seen from
// a pass must reach the same reflection-texture and shadow-map coordinates
// as the world point does through the reflection or light camera.
#include "shader_fixture.h"

#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_render_switches.h"
#include "shaders/ogl_shadow.h"
#include "shaders/shader_matrices.h"
#include "shaders/shader_state.h"

namespace {
std::array<float, 4> transform_point(const float m[16], const std::array<float, 4>& p)
{
  std::array<float, 4> out;
  multMatrixVecf(m, p.data(), out.data());
  return out;
}

void expect_near(const std::array<float, 4>& got, const std::array<float, 4>& want, const char* what)
{
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1e-4) << what << " component " << k;
}

void expect_vec3(const float got[3], float x, float y, float z, const char* what)
{
  EXPECT_NEAR(got[0], x, 1e-6) << what;
  EXPECT_NEAR(got[1], y, 1e-6) << what;
  EXPECT_NEAR(got[2], z, 1e-6) << what;
}

// A pass's view: from (30, 12, -7) towards the origin.
void pass_view(float mv[16]) { buildLookAtMatrixf(mv, 30, 12, -7, 0, 0, 0, 0, 1, 0); }

constexpr std::array<float, 4> world_point = {4.0f, -3.0f, 9.0f, 1.0f};
}  // namespace

TEST(shadow_matrices, TheReflectionMatrixKeepsItsFarPlane)
{
  float identity[16];
  setIdentityMatrixf(identity);
  OGL_SetReflectionMatrix(identity);
  EXPECT_EQ(std::to_array(gWaterBackPlaneWorld), (std::array<float, 4>{0, 0, 1, -1}));
  EXPECT_EQ(std::to_array(gWaterCam), std::to_array(identity));
}

TEST(shadow_matrices, AWorldPointSeenFromThePassReachesTheReflectionTextureWhereTheReflectionCameraPutsIt)
{
  // The reflection camera: a perspective view mirrored in the water y = 0.
  float proj[16], cam[16], m[16], mv[16];
  buildFrustumMatrixf(proj, -1, 1, -1, 1, 1, 500);
  buildLookAtMatrixf(cam, 30, -12, -7, 0, 0, 0, 0, 1, 0);
  multMatrixf(m, proj, cam);
  pass_view(mv);
  OGL_SetReflectionMatrix(m);
  OGL_SetReflectionPlane(0, 1, 0, 0, mv);

  const std::array<float, 4> clip = transform_point(m, world_point);
  const std::array<float, 4> want = {0.5f * clip[0] + 0.5f * clip[3], 0.5f * clip[1] + 0.5f * clip[3], clip[2],
                                     clip[3]};
  expect_near(transform_point(gWaterCam, transform_point(mv, world_point)), want, "texture coordinates");

  // A point on the reflection camera's far plane lies on the stored plane in eye space.
  float inv[16];
  ASSERT_TRUE(invertMatrixf(inv, m));
  std::array<float, 4> far_point = transform_point(inv, {0.3f, -0.2f, 1.0f, 1.0f});
  const std::array<float, 4> eye = transform_point(mv, far_point);
  const float on_plane = gWaterBackPlaneWorld[0] * eye[0] + gWaterBackPlaneWorld[1] * eye[1] +
                         gWaterBackPlaneWorld[2] * eye[2] + gWaterBackPlaneWorld[3] * eye[3];
  EXPECT_NEAR(on_plane / far_point[3], 0.0f, 1e-4);

  // The tangent frame, rotated into the pass's eye space.
  float x_eye[3], up_eye[3];
  for (int r = 0; r < 3; ++r) x_eye[r] = mv[r], up_eye[r] = mv[4 + r];
  expect_vec3(gWaterX, x_eye[0], x_eye[1], x_eye[2], "tangent");
  expect_vec3(gWaterY, up_eye[0], up_eye[1], up_eye[2], "normal");
}

TEST(shadow_matrices, TheWaterTangentFrameFollowsThePlanesNormal)
{
  float identity[16];
  setIdentityMatrixf(identity);
  struct plane_case {
    float n[3];
    float x[3], y[3], z[3];
  } cases[] = {
      {{0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 3}, {1, 0, 0}, {0, 0, 3}, {0, -1, 0}},  // the normal is not normalised
      {{2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},   // along x: no tangent to be had
  };
  for (const plane_case& c : cases) {
    OGL_SetReflectionMatrix(identity);
    OGL_SetReflectionPlane(c.n[0], c.n[1], c.n[2], 7, identity);
    expect_vec3(gWaterX, c.x[0], c.x[1], c.x[2], "tangent");
    expect_vec3(gWaterY, c.y[0], c.y[1], c.y[2], "normal");
    expect_vec3(gWaterZ, c.z[0], c.z[1], c.z[2], "bitangent");
  }
  // With an identity view only the texture bias is applied, once per call.
  EXPECT_EQ(gWaterCam[0], 0.5f);
  EXPECT_EQ(gWaterCam[12], 0.5f);
  EXPECT_EQ(gWaterCam[10], 1.0f);
  OGL_SetReflectionPlane(0, 1, 0, 0, identity);
  EXPECT_EQ(gWaterCam[0], 0.25f);
  EXPECT_EQ(gWaterCam[12], 0.75f);
}

class shadow_matrices_gl : public shader_test {};

TEST_F(shadow_matrices_gl, AWorldPointSeenFromThePassReachesTheShadowMapWhereTheLightPutsIt)
{
  if (!gl) GTEST_SKIP();
  float identity[16];
  setIdentityMatrixf(identity);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  OGL_SetShadowMatrix(0, identity, identity, 1, 2);
  EXPECT_EQ(std::to_array(gShadowMat[0]), std::to_array(SMatrix));

  // The light: an orthographic sun box looking down a slanted direction.
  float proj[16], light_mv[16], mv[16], tex[16];
  buildOrthoMatrixf(proj, -50, 50, -40, 40, 1, 300);
  buildLookAtMatrixf(light_mv, 100, 150, 60, 0, 0, 0, 0, 1, 0);
  multMatrixf(tex, proj, light_mv);
  multMatrixf(tex, SMatrix, tex);
  pass_view(mv);
  glLoadMatrixf(mv);
  OGL_SetShadowMatrix(3, proj, light_mv, 120.0f, 900.0f);
  expect_near(transform_point(gShadowMat[3], transform_point(mv, world_point)), transform_point(tex, world_point), "shadow-map coordinates");
  EXPECT_EQ(gShadowRangeStart[3], 120.0f);
  EXPECT_EQ(gShadowRangeEnd[3], 900.0f);
}

TEST_F(shadow_matrices_gl, CascadesTheStandardShadersDoNotSampleAreRefusedAndTheCountIsClamped)
{
  if (!gl) GTEST_SKIP();
  float identity[16];
  setIdentityMatrixf(identity);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (float& end : gShadowRangeEnd) end = 0.0f;  // earlier tests leave their cascades
  for (int i : {-1, 4, 7}) OGL_SetShadowMatrix(i, identity, identity, 5, 6);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gShadowRangeEnd[i], 0.0f) << i;
  EXPECT_NE(log_text().find("not sampled by the standard shaders"), std::string::npos);

  struct count_case {
    int count, level, want_count, want_level;
  } cases[] = {{8, 9, 4, 4}, {-2, 1, 0, 0}, {3, 2, 3, 2}, {3, -1, 3, 1}, {3, 0, 3, 1}};
  for (const count_case& c : cases) {
    OGL_SetShadowCount(c.count, 10, 20, c.level);
    EXPECT_EQ(gShadowCount, c.want_count) << c.count;
    EXPECT_EQ(gShadowAOLevel, c.want_level) << c.count;
  }
}
