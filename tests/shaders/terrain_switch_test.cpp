#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "terrain_fixture.h"

// Every call that changes GL state outside the program and its uniforms is
// counted on its way to the driver, whoever makes it.
namespace gl_state_calls {
int count = 0;
template <typename F>
F next(const char* name)
{
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace gl_state_calls

#define COUNTED_GL_CALL(name, params, args)                                                \
  extern "C" void name params                                                              \
  {                                                                                        \
    static auto real = gl_state_calls::next<void(*) params>(#name);                        \
    ++gl_state_calls::count;                                                               \
    real args;                                                                             \
  }
COUNTED_GL_CALL(glEnable, (GLenum cap), (cap))
COUNTED_GL_CALL(glDisable, (GLenum cap), (cap))
COUNTED_GL_CALL(glBindTexture, (GLenum target, GLuint name), (target, name))
COUNTED_GL_CALL(glActiveTexture, (GLenum unit), (unit))
COUNTED_GL_CALL(glDepthMask, (GLboolean on), (on))
COUNTED_GL_CALL(glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units))
COUNTED_GL_CALL(glTexGeni, (GLenum coord, GLenum name, GLint v), (coord, name, v))
COUNTED_GL_CALL(glTexGenfv, (GLenum coord, GLenum name, const GLfloat* v), (coord, name, v))
COUNTED_GL_CALL(glTexEnvi, (GLenum target, GLenum name, GLint v), (target, name, v))
COUNTED_GL_CALL(glTexEnvf, (GLenum target, GLenum name, GLfloat v), (target, name, v))
#undef COUNTED_GL_CALL

namespace {

class terrain_switch_test : public terrain_test {
 protected:
  // A lit, fogged, blended state with a decal, a border and a lit texture.
  OGL_terrain_shader busy()
  {
    g_shader_state.lighting_mode = 2;
    g_shader_state.fog_mode = 1;
    OGL_terrain_shader s = plain(tex(200, 200, 200, 255));
    s.alpha.alpha_mode = 1;
    s.blend_mode = 1;
    s.alpha_cutoff = 0.2f;
    s.decal1.tex = tex(128, 128, 128);
    s.decal1.scale_s = 4.0f;
    s.border_mode = 1;
    s.border_tex = tex(255, 255, 255);
    s.nite_mode = 2;
    s.nite_tex = tex(0, 0, 0);
    s.night_level = 0.5f;
    s.specular = 0.5f;
    s.poly_offset = 1;
    return s;
  }

  static OGL_shader_state pass_state(int seed)
  {
    OGL_shader_state g;
    g.lighting_mode = seed % 3;
    g.num_lites = 1 + seed % 4;
    g.use_shad = seed % 2;
    g.use_lite = (seed + 1) % 2;
    g.shadow_level = 0.1f * static_cast<float>(seed);
    g.night_scale = 2.0f * static_cast<float>(seed);
    g.fog_mode = seed % 3;
    g.fog_tex = reinterpret_cast<TEX_obj*>(static_cast<uintptr_t>(0x1000 * (seed + 1)));
    g.fade_start = 10.0f * static_cast<float>(seed);
    g.fade_end = 20.0f * static_cast<float>(seed);
    g.output_mode = seed % 4;
    return g;
  }

  static bool same(const OGL_shader_state& a, const OGL_shader_state& b)
  {
    return a.lighting_mode == b.lighting_mode && a.num_lites == b.num_lites && a.use_shad == b.use_shad &&
           a.use_lite == b.use_lite && a.shadow_level == b.shadow_level && a.night_scale == b.night_scale &&
           a.fog_mode == b.fog_mode && a.fog_tex == b.fog_tex && a.fade_start == b.fade_start &&
           a.fade_end == b.fade_end && a.output_mode == b.output_mode;
  }
};

}  // namespace

// The second of two equal batches binds no program, sends no uniform and
// changes no texture or fixed-function state: the caches catch it all.
TEST_F(terrain_switch_test, SwitchingBetweenEqualStatesMakesNoStateCalls)
{
  OGL_terrain_shader a = busy(), b = a, scratch;
  OGL_terrain_shader_slots slots;
  ASSERT_TRUE(OGL_terrain_shader_switch(a, scratch, &slots));
  paint_quad();
  namespace c = shader_test_calls;
  c::use_program = c::uniform = gl_state_calls::count = 0;
  ASSERT_TRUE(OGL_terrain_shader_switch(b, scratch, &slots));
  EXPECT_EQ(c::use_program, 0);
  EXPECT_EQ(c::uniform, 0);
  EXPECT_EQ(gl_state_calls::count, 0);

  // A state that differs in one uniform costs that uniform alone.
  b.decal1.scale_s = 8.0f;
  ASSERT_TRUE(OGL_terrain_shader_switch(b, scratch, &slots));
  EXPECT_EQ(c::use_program, 0);
  EXPECT_EQ(c::uniform, 1);
  EXPECT_EQ(gl_state_calls::count, 0);
}

// The copy is simplified for the pass; the caller's state stays as it was.
TEST_F(terrain_switch_test, SwitchSimplifiesACopyForThePass)
{
  OGL_terrain_shader src = plain(tex(255, 255, 255, 255, 2, 2, GL_RGB));
  src.alpha.alpha_mode = 1;
  src.blend_mode = 1;
  src.decal1.tex = tex(1, 1, 1);
  src.normal_tex = tex(1, 1, 1);
  OGL_terrain_shader dst;
  ASSERT_TRUE(OGL_terrain_shader_switch(src, dst, nullptr));
  EXPECT_EQ(src.alpha.alpha_mode, 1);
  EXPECT_EQ(src.blend_mode, 1);
  EXPECT_EQ(dst.alpha.alpha_mode, 0);
  EXPECT_EQ(dst.blend_mode, 0);
  EXPECT_FALSE(enabled(GL_BLEND));
  EXPECT_FALSE(enabled(GL_ALPHA_TEST));

  g_shader_state.output_mode = shader_output_depth_only;
  ASSERT_TRUE(OGL_terrain_shader_switch(src, dst, nullptr));
  EXPECT_EQ(dst.tex_mode, 12);
  EXPECT_EQ(dst.decal1.tex, nullptr);
  EXPECT_EQ(dst.normal_tex, nullptr);
  EXPECT_EQ(src.decal1.tex != nullptr && src.normal_tex != nullptr, true);

  // The copy is compared byte for byte, so the padding of both sides is
  // cleared first: an assignment copies members, not the bytes between them.
  OGL_terrain_shader expected;
  std::memset(static_cast<void*>(&expected), 0, sizeof expected);
  expected = src;
  std::memset(static_cast<void*>(&dst), 0, sizeof dst);
  gBypassOptimizer.value = 1.0f;
  ASSERT_TRUE(OGL_terrain_shader_switch(src, dst, nullptr));
  EXPECT_EQ(std::memcmp(&expected, &dst, sizeof expected), 0);
  gBypassOptimizer.value = 0.0f;
}

// After a shadow-map draw, reset takes the bias off; only clean leaves the
// program and returns culling, offsets, projections and material to neutral.
TEST_F(terrain_switch_test, ResetAndCleanEndARun)
{
  g_shader_state.output_mode = shader_output_depth_only;
  OGL_terrain_shader s = plain(tex(255, 255, 255));
  s.proj_type = proj_custom;
  s.specular = 1.0f;
  g_shader_state.lighting_mode = 1;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  ASSERT_TRUE(enabled(GL_POLYGON_OFFSET_FILL));
  ASSERT_FALSE(enabled(GL_CULL_FACE));
  ASSERT_TRUE(enabled(GL_TEXTURE_GEN_S));

  OGL_terrain_shader_reset(s, 0);
  EXPECT_FALSE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_NE(OGL_shader::current_shader, nullptr);
  EXPECT_FLOAT_EQ(get_float(GL_ALPHA_TEST_REF), 0.0f);

  OGL_terrain_shader_reset(s, 1);
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  EXPECT_TRUE(enabled(GL_CULL_FACE));
  EXPECT_FALSE(enabled(GL_TEXTURE_GEN_S));
  float spec[4] = {1, 1, 1, 1};
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, spec);
  EXPECT_EQ(spec[0] + spec[1] + spec[2] + spec[3], 0.0f);
}

// Each pop brings back every field of the matching push, last in first out.
TEST_F(terrain_switch_test, TheStackRestoresThePassState)
{
  const OGL_shader_state first = pass_state(1), second = pass_state(2), third = pass_state(3);
  g_shader_state = first;
  OGL_push_terrain_shader_state();
  g_shader_state = second;
  OGL_push_terrain_shader_state();
  g_shader_state = third;
  OGL_pop_terrain_shader_state();
  EXPECT_TRUE(same(g_shader_state, second));
  OGL_pop_terrain_shader_state();
  EXPECT_TRUE(same(g_shader_state, first));

  // An unpaired pop keeps the state and says so.
  g_shader_state = third;
  OGL_pop_terrain_shader_state();
  EXPECT_TRUE(same(g_shader_state, third));
  EXPECT_NE(log_text().find("popped with nothing pushed"), std::string::npos);
}

// Opaque rendering sets eight fields, keeps the fog texture and blackens
// light 0.
TEST_F(terrain_switch_test, OpaqueRenderingLightsOnlyTheLitTexture)
{
  g_shader_state = pass_state(3);
  OGL_shader_state want = g_shader_state;
  want.lighting_mode = 1;
  want.num_lites = 1;
  want.use_shad = want.use_lite = 0;
  want.shadow_level = 0.0f;
  want.night_scale = 1.0f;
  want.fog_mode = 0;
  want.output_mode = 0;
  OGL_set_opaque_rendering();
  EXPECT_TRUE(same(g_shader_state, want));
  for (GLenum what : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) {
    float c[4] = {};
    glGetLightfv(GL_LIGHT0, what, c);
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);
    EXPECT_EQ(c[3], 1.0f);
  }
}
