// The cascades handed to the deferred lighting and the blend and fade
// values made from them.
#include "support/gl_test_context.h"

#include <array>

#include "ogl/ogl_matrix_utils.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_deferred_shadow.h"

namespace {

using vec4 = std::array<float, 4>;

void set_ranges(const std::vector<std::array<float, 2>>& ranges)
{
  float identity[16];
  setIdentityMatrixf(identity);
  for (size_t i = 0; i < ranges.size(); ++i)
    OGL_SetShadowMatrixGBuffer(static_cast<int>(i), identity, identity, ranges[i][0], ranges[i][1]);
}

vec4 blend(int i)
{
  vec4 v;
  OGL_gbuffer_cascade_blend(i, v.data());
  return v;
}

vec4 fade()
{
  vec4 v;
  OGL_gbuffer_shadow_fade(v.data());
  return v;
}

void expect_vec(const vec4& got, const vec4& want, const char* what)
{
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1e-5f * (1.0f + std::abs(want[k]))) << what << " " << k;
}

}  // namespace

class deferred_shadow_test : public gl_test {};

TEST_F(deferred_shadow_test, CascadesBlendOverTheirOverlapAndFadeByLevel)
{
  if (!gl) GTEST_SKIP();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  set_ranges({{0, 100}, {80, 400}, {350, 2000}});

  OGL_SetShadowCountGBuffer(3, 1400.0f, 2000.0f, 2);
  expect_vec(blend(0), {0, 100, 0.05f, -4}, "d0");
  expect_vec(blend(1), {80, 400, 0.02f, -7}, "d1");
  expect_vec(blend(2), {350, 2000, 0, 0}, "d2");
  expect_vec(fade(), {1 / 600.0f, -1400 / 600.0f, 0.02f, -7}, "fade at level 2");

  OGL_SetShadowCountGBuffer(3, 1400.0f, 2000.0f, 4);  // the level is kept at the count
  EXPECT_EQ(gbuffer_shadows::gShadowAOLevel, 3);
  expect_vec(fade(), {1 / 600.0f, -1400 / 600.0f, 1 / 600.0f, -1400 / 600.0f}, "fade at level 3");

  // Values from tunables: a level of 0 would read the range before the
  // first cascade, and a count past eight the cascades that do not exist.
  OGL_SetShadowCountGBuffer(3, 1400.0f, 2000.0f, 0);
  EXPECT_EQ(gbuffer_shadows::gShadowAOLevel, 1);
  OGL_SetShadowCountGBuffer(12, 1400.0f, 2000.0f, 12);
  EXPECT_EQ(gbuffer_shadows::gShadowCount, gbuffer_max_cascades);
  OGL_SetShadowCountGBuffer(-1, 0.0f, 1.0f, 0);
  EXPECT_EQ(gbuffer_shadows::gShadowCount, 0);
  EXPECT_EQ(gbuffer_shadows::gShadowAOLevel, 0);

  // Cascades that touch without overlapping, and fade distances that are
  // equal, give no blend instead of an infinite one.
  set_ranges({{0, 100}, {100, 400}});
  OGL_SetShadowCountGBuffer(2, 500.0f, 500.0f, 2);
  expect_vec(blend(0), {0, 100, 0, 0}, "touching");
  expect_vec(fade(), {0, 0, 0, 0}, "no fade length");
}

// The matrix takes a point in the camera's eye space through the light's
// view and projection to shadow-map coordinates 0 to 1; indices out of
// range are ignored.
TEST_F(deferred_shadow_test, ShadowMatrixMapsEyePointsIntoTheMap)
{
  if (!gl) GTEST_SKIP();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0, 0, -10);  // the camera: world origin 10 m ahead
  float ortho[16], light_mv[16];
  buildOrthoMatrixf(ortho, -20, 20, -20, 20, -20, 20);
  setIdentityMatrixf(light_mv);
  OGL_SetShadowMatrixGBuffer(2, ortho, light_mv, 5.0f, 50.0f);
  OGL_SetShadowMatrixGBuffer(8, ortho, light_mv, 5.0f, 50.0f);
  OGL_SetShadowMatrixGBuffer(-1, ortho, light_mv, 5.0f, 50.0f);

  // World (10, -10, 0) is eye (10, -10, -10): s 0.75, t 0.25, depth 0.5.
  const float eye[4] = {10, -10, -10, 1};
  float out[4];
  multMatrixVecf(gbuffer_shadows::gShadowMat[2], eye, out);
  EXPECT_NEAR(out[0], 0.75f, 1e-5f);
  EXPECT_NEAR(out[1], 0.25f, 1e-5f);
  EXPECT_NEAR(out[2], 0.5f, 1e-5f);
  EXPECT_EQ(gbuffer_shadows::gShadowRangeStart[2], 5.0f);
  EXPECT_EQ(gbuffer_shadows::gShadowRangeEnd[2], 50.0f);
}
