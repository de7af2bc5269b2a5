// The editors' projected textures: the ground pattern stands still, and
// the snow and far-water projections set nothing up.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>

#include "render/ogl_proj.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "support/gl_test_context.h"

namespace {

// The wave projection is set on unit 0 and its texture-generation planes are read back from GL.
// Snow and far water then go on units 1 and 2, where generation must stay off.
TEST(EditorProjectedTexture, TheWavePatternStandsStillAndSnowAndFarWaterSetNothing)
{
  gl_test_context gl(16, 16);
  if (!gl.ok()) GTEST_SKIP() << "no X display with GLX";
  reno.num_tex_units = 4;
  set_proj_tex(proj_wave, 0);
  float s[4] = {}, t[4] = {};
  glGetTexGenfv(GL_S, GL_OBJECT_PLANE, s);
  glGetTexGenfv(GL_T, GL_OBJECT_PLANE, t);
  // S is 0.005 x and T is -0.005 z, so the pattern repeats every 200 units. The zero fourth terms
  // mean it has no offset.
  EXPECT_FLOAT_EQ(s[0], 0.005f);
  EXPECT_EQ(s[2], 0.0f);
  EXPECT_EQ(s[3], 0.0f);
  EXPECT_FLOAT_EQ(t[2], -0.005f);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(t[3], 0.0f);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));

  for (int unit : {1, 2}) {
    set_proj_tex(unit == 1 ? proj_snow : proj_far_water, unit);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S)) << unit;
    glActiveTexture(GL_TEXTURE0);
  }
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0);
  set_proj_tex_reset();
}

}  // namespace
