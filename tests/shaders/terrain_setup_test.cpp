#define GL_GLEXT_PROTOTYPES 1
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "shaders/ogl_shader_conditional.h"
#include "shaders/shader_matrices.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_setup_tunables.h"
#include "terrain_fixture.h"

namespace {

using flags_t = std::array<int32_t, terrain_condition_count>;

constexpr int32_t condition_counts[terrain_condition_count] = {6, 16, 2, 2, 3, 3, 3, 3, 4, 2, 6, 2, 2, 5, 3, 3, 3, 4, 2};
constexpr int geom_mode_condition = 0;

// Each condition through all its values on top of a few passes a start
// draws in: lit colour output with GL fog; the G-buffer with normal map,
// decals, border, lit texture and four cascades; unlit float output with a
// fog texture and faded levels of detail.
std::set<flags_t> reachable_variants(bool with_geometry)
{
  const flags_t bases[] = {
      {0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {0, 0, 1, 0, 1, 2, 1, 2, 0, 1, 2, 1, 1, 4, 1, 2, 0, 2, 0},
      {4, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 1},
  };
  std::set<flags_t> out;
  for (const flags_t& base : bases) {
    for (int c = 0; c < terrain_condition_count; ++c) {
      for (int v = 0; v < condition_counts[c]; ++v) {
        flags_t f = base;
        f[c] = v;
        if ((f[geom_mode_condition] == 2) == with_geometry) out.insert(f);
      }
    }
  }
  return out;
}

class terrain_setup_test : public terrain_test {
 protected:
  // The value of a float uniform of the bound program.
  static std::array<float, 4> uniform(const char* name)
  {
    std::array<float, 4> v{-99, -99, -99, -99};
    const GLuint program = OGL_shader::current_shader->get_gl_id();
    const GLint loc = glGetUniformLocation(program, name);
    if (loc >= 0) glGetUniformfv(program, loc, v.data());
    return v;
  }

  void build_every_variant(int glsl_version)
  {
    glExt.glsl_version = glsl_version;
    size_t built = 0;
    for (bool geometry : {false, true}) {
      if (geometry && !glExt.gshader_avail) continue;
      OGL_shader_conditional& family = OGL_terrain_shader_family(geometry);
      for (const flags_t& f : reachable_variants(geometry)) {
        family.bind(family.id_from_flags(f.data()));
        ++built;
      }
    }
    EXPECT_EQ(OGL_terrain_shader_variants_built(), built);
    EXPECT_GT(built, 100u);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(log_text().find("====="), std::string::npos) << log_text().substr(0, 3000);
  }
};

}  // namespace

// Without and with the version line the GLSL 1.10 and 1.20 rules apply;
// nothing may reach the compile and link logs either way.
TEST_F(terrain_setup_test, EveryReachableVariantBuildsSilently) { build_every_variant(100); }
TEST_F(terrain_setup_test, EveryReachableVariantBuildsSilentlyAsGlsl120) { build_every_variant(120); }

// The conditions in table order are the digits of the id, each in the
// radix of its count.
TEST_F(terrain_setup_test, APlainTerrainStateBindsTheVariantOfItsConditionsOnce)
{
  g_shader_state.lighting_mode = 2;
  g_shader_state.num_lites = 1;
  g_shader_state.shadow_level = 0.5f;
  g_shader_state.fog_mode = 1;
  gShadowCount = 4;
  for (int slot = 286; slot < 290; ++slot) fill_slot(slot, 255, 255, 255);
  OGL_terrain_shader s = plain(tex(255, 0, 0));
  s.alpha.alpha_mode = 1;
  s.blend_mode = 1;
  s.specular = 1.0f;
  s.nite_mode = 2;
  s.nite_tex = tex(0, 0, 0);
  s.night_level = 1.0f;

  // ALPHA_MODE 1, LIGHTING_MODE 2, HAS_SPEC 1, CSM_COUNT 4, NITE_MODE 2, FOG_MODE 1.
  uint64_t radix = 1, expected = 0;
  const std::pair<int, int> digits[] = {{6, 1}, {7, 2}, {9, 1}, {13, 4}, {15, 2}, {16, 1}};
  for (int c = 0, d = 0; c < terrain_condition_count; ++c) {
    if (d < 6 && digits[d].first == c) expected += radix * static_cast<uint64_t>(digits[d++].second);
    radix *= static_cast<uint64_t>(condition_counts[c]);
  }
  EXPECT_EQ(radix, 6449725440u);

  EXPECT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  OGL_shader_conditional& family = OGL_terrain_shader_family(false);
  EXPECT_EQ(OGL_shader::current_shader->get_gl_id(), family.get_gl_id(expected));
  EXPECT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_EQ(OGL_terrain_shader_variants_built(), 1u);
  gShadowCount = 0;
}

// Drawn through the set-up, the quad shows what each texture mode makes of
// its textures.
TEST_F(terrain_setup_test, TextureModesPaintTheirColours)
{
  struct paint_case {
    const char* name;
    int tex_mode;
    std::array<unsigned char, 4> base, comp;
    std::array<float, 3> color;
    int night_vision;
    std::array<unsigned char, 3> want;
  };
  const paint_case cases[] = {
      {"base alone", 0, {200, 40, 0, 255}, {}, {}, 0, {200, 40, 0}},
      {"solid water colour", 13, {9, 9, 9, 255}, {}, {0.0f, 0.0f, 1.0f}, 0, {0, 0, 255}},
      {"solid water under night vision", 13, {9, 9, 9, 255}, {}, {0.5f, 0.2f, 0.1f}, 1, {0, 204, 0}},
      {"pavement times its overlay", 10, {255, 255, 0, 255}, {0, 255, 255, 255}, {}, 0, {0, 255, 0}},
      {"track overlay by its alpha", 11, {255, 0, 0, 255}, {0, 0, 255, 255}, {}, 0, {0, 0, 255}},
  };
  for (const paint_case& c : cases) {
    SCOPED_TRACE(c.name);
    colr.night_vision_on = c.night_vision;
    OGL_terrain_shader s = plain(tex(c.base[0], c.base[1], c.base[2], c.base[3]));
    s.tex_mode = c.tex_mode;
    s.comp_tex = tex(c.comp[0], c.comp[1], c.comp[2], c.comp[3]);
    std::copy(c.color.begin(), c.color.end(), s.color);
    OGL_terrain_shader_slots slots;
    ASSERT_TRUE(OGL_terrain_shader_setup(s, &slots));
    const auto px = paint_quad();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.want[i], 2) << i;
    EXPECT_EQ(slots.coord1_units, 1);
    EXPECT_EQ(slots.coord2_units, c.tex_mode == 10 || c.tex_mode == 11 ? 2 : 0);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// A shadow-map draw writes depth alone: no texture on unit 0, no sampler.
TEST_F(terrain_setup_test, DepthOnlyModeBindsNoBaseAndWritesDepth)
{
  g_shader_state.output_mode = shader_output_depth_only;
  OGL_terrain_shader s = plain(tex(255, 0, 0));
  s.tex_mode = 12;
  TEX_reset_bind();
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_EQ(o_tex[0], -1);
  EXPECT_EQ(uniform("tex_base")[0], -99.0f);
  glClearDepth(1.0);
  paint_quad();
  float depth = 0.0f;
  glReadPixels(gl->width() / 2, gl->height() / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, 0.5f, 1e-3f);
}

// Blending, alpha test and the alpha reference of each blend mode, with the
// cut moved into the shader for faded levels of detail and the G-buffer.
TEST_F(terrain_setup_test, BlendModesSetTheirGlStates)
{
  struct blend_case {
    const char* name;
    int blend_mode;
    float cutoff;
    int output_mode;
    float faded;
    bool blend, test;
    float ref;
    std::array<float, 3> shader_cut;  // -99: not sent
  };
  const blend_case cases[] = {
      {"opaque", 0, 0.3f, 0, 0, false, false, 0.0f, {-99, -99, -99}},
      {"blended with cut", 1, 0.3f, 0, 0, true, true, 0.3f, {-99, -99, -99}},
      {"alpha test only", 2, 0.5f, 0, 0, false, true, 0.5f, {-99, -99, -99}},
      {"blended", 3, 0.4f, 0, 0, true, true, 0.0f, {-99, -99, -99}},
      {"blended in a shadow map", 3, 0.4f, 1, 0, false, true, 0.4f, {-99, -99, -99}},
      {"opaque, faded", 0, 0.3f, 0, 0.5f, true, false, 0.0f, {0, 1, 0}},
      {"alpha test, faded", 2, 0.5f, 0, 0.5f, true, true, 0.0f, {0.5f, 0.5f, 0.5f}},
      {"opaque, faded, shadow map", 0, 0.3f, 1, 0.5f, false, false, 0.0f, {-99, -99, -99}},
      {"blended with cut, G-buffer", 1, 0.3f, 2, 0, true, true, 0.0f, {0.3f, 1, 0.3f}},
  };
  for (const blend_case& c : cases) {
    SCOPED_TRACE(c.name);
    g_shader_state.output_mode = c.output_mode;
    gFadedLod.value = c.faded;
    OGL_terrain_shader s = plain(tex(255, 255, 255));
    s.alpha.alpha_mode = 1;
    s.blend_mode = c.blend_mode;
    s.alpha_cutoff = c.cutoff;
    ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
    EXPECT_EQ(enabled(GL_BLEND), c.blend);
    EXPECT_EQ(enabled(GL_ALPHA_TEST), c.test);
    EXPECT_FLOAT_EQ(get_float(GL_ALPHA_TEST_REF), c.ref);
    const auto cut = uniform("u_alpha_cut");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cut[i], c.shader_cut[i]) << i;
  }
  gFadedLod.value = 0.0f;
}

// Offsets and culling through their caches, and the shadow-map bias.
TEST_F(terrain_setup_test, OffsetDepthWritesAndCulling)
{
  OGL_terrain_shader s = plain(tex(255, 255, 255));
  s.poly_offset = 2;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  GLboolean depth_mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
  EXPECT_EQ(depth_mask, GL_FALSE);
  EXPECT_TRUE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_FACTOR), -20.0f);
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_UNITS), -1.0f);
  EXPECT_TRUE(enabled(GL_CULL_FACE));

  s.poly_offset = 0;
  s.two_sided = 1;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_FALSE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FALSE(enabled(GL_CULL_FACE));

  // In a shadow map every state is two-sided and carries the bias tunables.
  s.two_sided = 0;
  g_shader_state.output_mode = shader_output_depth_only;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_FALSE(enabled(GL_CULL_FACE));
  EXPECT_TRUE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_FACTOR), gShadowBiasSlope.value);
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_UNITS), gShadowBiasConst.value);
  EXPECT_EQ(OGL_poly_offset_amount, 1);
}

// One scale corrects for the decal's and the base's aspects; the override
// takes every decal value from the tunables.
TEST_F(terrain_setup_test, DecalScaleFollowsTheAspectOfBothTextures)
{
  OGL_terrain_shader s = plain(tex(255, 255, 255, 255, 512, 512));
  s.decal1.tex = tex(128, 128, 128, 255, 256, 128);
  s.decal1.scale_s = 2.0f;
  s.decal1.dither = 0.25f;
  s.decal1.rgb_m = 3.0f;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_EQ(uniform("decal1_scale"), (std::array<float, 4>{2.0f, 4.0f, 0.25f, -99.0f}));
  EXPECT_FLOAT_EQ(uniform("decal1_km_key")[0], 3.0f);

  gDecalOverride.value = 1.0f;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_EQ(uniform("decal1_scale"), (std::array<float, 4>{1.0f, 1.0f, 0.0f, -99.0f}));
  EXPECT_FLOAT_EQ(uniform("decal1_km_key")[0], 1.0f);
  gDecalOverride.value = 0.0f;
}

// Each cascade blends into the next across their overlap; the last one ends.
TEST_F(terrain_setup_test, TwoCascadesBlendAcrossTheirOverlap)
{
  for (int slot = 286; slot < 288; ++slot) fill_slot(slot, 255, 255, 255);
  g_shader_state.lighting_mode = 1;
  g_shader_state.shadow_level = 0.8f;
  gShadowCount = 2;
  gShadowFadeStart = 100.0f;
  gShadowFadeEnd = 200.0f;
  gShadowAOLevel = 2;
  gShadowRangeStart[0] = 0.0f, gShadowRangeEnd[0] = 60.0f;
  gShadowRangeStart[1] = 50.0f, gShadowRangeEnd[1] = 200.0f;
  for (int i = 0; i < 16; ++i) gShadowMat[0][i] = static_cast<float>(i);
  ASSERT_TRUE(OGL_terrain_shader_setup(plain(tex(255, 255, 255)), nullptr));
  const auto s0 = uniform("shadow.shadow_s0");
  EXPECT_EQ(s0, (std::array<float, 4>{0, 4, 8, 12}));
  const auto d0 = uniform("shadow.shadow_d0");
  EXPECT_EQ(d0, (std::array<float, 4>{0.0f, 60.0f, 0.1f, -5.0f}));
  EXPECT_EQ(uniform("shadow.shadow_d1"), (std::array<float, 4>{50.0f, 200.0f, 0.0f, 0.0f}));
  EXPECT_EQ(uniform("shadow_fade"), (std::array<float, 4>{0.01f, -1.0f, 0.01f, -1.0f}));
  EXPECT_FLOAT_EQ(uniform("shadow_master")[0], 0.8f);
  gShadowCount = 0;
}

// This driver may lack geometry programs: the dynamic terrain then draws
// through the program without that stage, quietly.
TEST_F(terrain_setup_test, GeometryTerrainWithoutGeometryProgramsDrawsWithoutTheStage)
{
  OGL_terrain_shader s = plain(tex(0, 200, 0));
  s.geom_mode = 2;
  ASSERT_TRUE(OGL_terrain_shader_setup(s, nullptr));
  EXPECT_NEAR(paint_quad()[1], 200, 2);
  EXPECT_EQ(OGL_terrain_shader_family(true).built_count(), glExt.gshader_avail ? 1u : 0u);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}
