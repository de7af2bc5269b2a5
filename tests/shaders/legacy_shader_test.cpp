#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ogl/gl_state.h"
#include "shader_fixture.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_legacy_shader.h"
#include "shaders/ogl_shader_conditional.h"
#include "support/repo_install.h"
#include "world/colr.h"

namespace {

// The install's legacy.glsl, copied into the test's own install folder.
class legacy_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    std::ifstream in(repo_install() / "Resources/shaders/legacy.glsl", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    ASSERT_FALSE(s.str().empty());
    write_shader("legacy.glsl", s.str());
    OGL_state_reset_for_tests();
    OGL_framebuffer::mTypeNow = 0;
    colr = colr_class{};
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override
  {
    OGL_framebuffer::mTypeNow = 0;
    shader_test::TearDown();
  }

  // A 2 x 2 texture of one colour on the active unit.
  GLuint solid_texture(unsigned char r, unsigned char g, unsigned char b)
  {
    const unsigned char texels[16] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    return t;
  }
};

}  // namespace

// Every combination compiles and links on this driver, with and without the
// version line, and nothing reaches the compile and link logs.
TEST_F(legacy_test, EveryVariantBuilds)
{
  const char* const uniforms[] = {"u_tex0", "u_tex1", "u_gamma", nullptr};
  const OGL_conditional_t syms[] = {{"FOG", 2}, {"NUM_TU", 3}, {"GAMMA", 2}, {"LIT", 2}, {nullptr, 0}};
  for (int version : {100, 120}) {
    glExt.glsl_version = version;
    OGL_shader_conditional family("legacy.glsl", nullptr, "legacy.glsl", uniforms, nullptr, syms, nullptr);
    for (uint64_t id = 0; id < 24; ++id) {
      family.bind(id);
      int32_t f[4];
      family.flags_from_id(id, f);
      EXPECT_EQ(family.get_uniform_loc(id, 0) >= 0, f[1] >= 1) << id;
      EXPECT_EQ(family.get_uniform_loc(id, 1) >= 0, f[1] >= 2) << id;
      EXPECT_EQ(family.get_uniform_loc(id, 2) >= 0, f[2] == 1) << id;
    }
    EXPECT_EQ(family.built_count(), 24u);
  }
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}

TEST_F(legacy_test, FogOneTextureUnlitInTheWindow)
{
  namespace c = shader_test_calls;
  const GLuint tex = solid_texture(255, 0, 0);
  glFogfv(GL_FOG_COLOR, std::array<float, 4>{0, 0, 1, 1}.data());
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.0f);
  glFogf(GL_FOG_END, 2.0f);  // the quad at eye depth 0 is clear of fog
  glColor4f(1, 1, 1, 1);

  OGL_set_legacy_shader(0, 1, 1, 0, 1, 1);
  EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
  ASSERT_NE(OGL_shader::current_shader, nullptr);
  EXPECT_EQ(c::uniform, 1);  // u_tex0 only; no gamma in the window
  OGL_set_legacy_shader(0, 1, 1, 0, 1, 1);
  EXPECT_EQ(c::uniform, 1);
  EXPECT_EQ(c::use_program, 1);
  const auto clear = paint();
  EXPECT_EQ(clear[0], 255);
  EXPECT_EQ(clear[2], 0);

  glFogf(GL_FOG_START, -2.0f);
  glFogf(GL_FOG_END, -1.0f);  // now the quad lies past the fog's end
  const auto fogged = paint();
  EXPECT_EQ(fogged[0], 0);
  EXPECT_EQ(fogged[2], 255);

  OGL_set_legacy_shader(1, 1, 1, 0, 1, 1);  // the fog-free variant ignores it
  EXPECT_EQ(paint()[0], 255);
  OGL_shader::unbind_shaders();
  glDeleteTextures(1, &tex);
}

// On float targets colours are turned into linear light with the display
// gamma; in the window they pass unchanged.
TEST_F(legacy_test, GammaOnFloatTargetsOnly)
{
  namespace c = shader_test_calls;
  colr.gamma = 2.0f;
  glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
  OGL_set_legacy_shader(1, 0, 1, 0, 1, 1);
  EXPECT_EQ(c::uniform, 0);  // no texture, no gamma: no sampler is set
  EXPECT_NEAR(paint()[0], 128, 1);

  for (int type : {1, 2}) {
    OGL_framebuffer::mTypeNow = type;
    OGL_set_legacy_shader(1, 0, 1, 0, 1, 1);
    EXPECT_NEAR(paint()[0], 64, 1);
    float g[2] = {};
    glExt.glGetUniformfvARB(OGL_shader::current_shader->get_gl_id(), OGL_shader::current_shader->get_uniform_loc(2),
                            g);
    EXPECT_FLOAT_EQ(g[0], 2.0f);
    EXPECT_FLOAT_EQ(g[1], 0.5f);
  }
  EXPECT_EQ(c::uniform, 1);  // the same variant both times: sent once
}

// Light 0 from the front lights a face towards it fully and a face away
// with the ambient terms only; two textures multiply.
TEST_F(legacy_test, LightingAndTwoTextures)
{
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glLightfv(GL_LIGHT0, GL_POSITION, std::array<float, 4>{0, 0, 1, 0}.data());
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}.data());
  glColor4f(1, 1, 1, 1);
  OGL_set_legacy_shader(1, 0, 0, 0, 1, 1);
  glNormal3f(0, 0, 1);
  EXPECT_EQ(paint()[1], 255);
  glNormal3f(0, 0, -1);
  EXPECT_NEAR(paint()[1], 51, 1);

  glActiveTexture(GL_TEXTURE1);
  const GLuint t1 = solid_texture(255, 128, 255);
  glActiveTexture(GL_TEXTURE0);
  const GLuint t0 = solid_texture(255, 255, 0);
  glNormal3f(0, 0, 1);
  OGL_set_legacy_shader(1, 2, 1, 0, 1, 1);
  const auto p = paint();
  EXPECT_EQ(p[0], 255);
  EXPECT_NEAR(p[1], 128, 1);
  EXPECT_EQ(p[2], 0);
  OGL_shader::unbind_shaders();
  glDeleteTextures(1, &t0);
  glActiveTexture(GL_TEXTURE1);
  glDeleteTextures(1, &t1);
  glActiveTexture(GL_TEXTURE0);
}

TEST_F(legacy_test, WithoutGlslOnlyTheStateChanges)
{
  namespace c = shader_test_calls;
  glExt.glsl_avail = 0;
  OGL_set_legacy_shader(0, 1, 1, 1, 1, 1);
  EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  EXPECT_EQ(c::use_program, 0);
  EXPECT_EQ(g_num_shaders, 0);
}
