/*
 * Checks how terrain states are set up through fixed-function texture stages when GLSL is switched
 * off. The fixture probes the extensions again under a command line that forbids GLSL, and
 * afterwards puts back the command line and the texture unit count, which are global. Each test
 * fills an OGL_terrain_shader, hands it to OGL_terrain_shader_setup, which has to return false
 * because no program is bound, and reads the result from a painted pixel, the reported slots or GL
 * itself. Lighting and cloud shadows are not part of that record and go in through g_shader_state.
 */
#include <gtest/gtest.h>

#include <array>

#include "shaders/terrain_setup.h"
#include "terrain_fixture.h"
#include "utl/cmdline.h"

namespace {

// A start with "--no_glsl": the probe leaves GLSL off and every terrain
// state goes through fixed-function stages.
class terrain_fixed_test : public terrain_test {
 protected:
  // The command line has to be parsed before init_extensions, since the probe takes the switch
  // from it. The state caches are reset last, so that each test starts from known values after the
  // probe.
  void SetUp() override
  {
    terrain_test::SetUp();
    if (!gl) return;
    const char* argv[] = {"Zarvex", "--no_glsl"};
    cmdline.init_unix(2, argv);
    glExt.init_extensions();
    // Taken after the probe, so TearDown restores the probed count and not one that a test wrote
    // over it.
    saved_units_ = reno.num_tex_units;
    OGL_state_reset_for_tests();
  }
  void TearDown() override
  {
    if (gl) {
      const char* argv[] = {"Zarvex"};
      cmdline.init_unix(1, argv);
      reno.num_tex_units = saved_units_;
    }
    terrain_test::TearDown();
  }

  // Reads back the constant colour of one texture unit, and leaves unit 0 active whatever unit was
  // active before.
  static std::array<float, 4> env_color(int unit)
  {
    std::array<float, 4> c{};
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, c.data());
    glActiveTexture(GL_TEXTURE0);
    return c;
  }

  // Base, border and lit textures with cloud shadows over them.
  OGL_terrain_shader layered(float night_level)
  {
    OGL_terrain_shader s = plain(tex(255, 255, 255));
    s.border_mode = 1;
    s.border_tex = tex(255, 255, 255);
    s.nite_mode = 1;
    s.nite_tex = tex(0, 0, 0);
    s.night_level = night_level;
    // This switch is in the shared state, not in s, so it stays on for later set-ups in the same
    // test until the fixture clears it.
    g_shader_state.use_shad = 1;
    return s;
  }

 private:
  int saved_units_ = 0;
};

}  // namespace

// The quad the GLSL set-up paints, painted by the texture stages instead.
TEST_F(terrain_fixed_test, NoGlslDrawsTheQuadThroughFixedStages)
{
  ASSERT_EQ(glExt.glsl_avail, 0);
  fill_slot(3, 255, 255, 255);
  struct paint_case {
    const char* name;
    int tex_mode;
    std::array<unsigned char, 4> base, comp, lit;
    std::array<float, 3> color;
    std::array<unsigned char, 3> want;
  };
  // The colours show which input wins: the overlay product (255,255,0) x (0,255,255) leaves only
  // green, the opaque track overlay hides its red base, and the lit case adds (100,0,0) and
  // (0,100,0).
  const paint_case cases[] = {
      {"base alone", 0, {200, 40, 0, 255}, {}, {}, {}, {200, 40, 0}},
      {"solid water colour", 13, {9, 9, 9, 255}, {}, {}, {0.0f, 0.0f, 1.0f}, {0, 0, 255}},
      {"pavement times its overlay", 10, {255, 255, 0, 255}, {0, 255, 255, 255}, {}, {}, {0, 255, 0}},
      {"track overlay by its alpha", 11, {255, 0, 0, 255}, {0, 0, 255, 255}, {}, {}, {0, 0, 255}},
      {"lit texture added", 0, {100, 0, 0, 255}, {}, {0, 100, 0, 255}, {}, {100, 100, 0}},
  };
  for (const paint_case& c : cases) {
    SCOPED_TRACE(c.name);
    OGL_terrain_shader s = plain(tex(c.base[0], c.base[1], c.base[2], c.base[3]));
    s.tex_mode = c.tex_mode;
    s.comp_tex = tex(c.comp[0], c.comp[1], c.comp[2], c.comp[3]);
    std::copy(c.color.begin(), c.color.end(), s.color);
    // Alpha 0, which an empty {} gives, marks a case without a lit texture.
    if (c.lit[3]) {
      s.nite_mode = 1;
      s.nite_tex = tex(c.lit[0], c.lit[1], c.lit[2], c.lit[3]);
      s.night_level = 1.0f;
    }
    EXPECT_FALSE(OGL_terrain_shader_setup(s, nullptr));
    EXPECT_EQ(OGL_shader::current_shader, nullptr);
    const auto px = paint_quad();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.want[i], 2) << i;
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Optional stages in order while units last; two lit stages share the
// night level between a blend and a scale.
TEST_F(terrain_fixed_test, StagesPackFromUnitZeroWhileUnitsLast)
{
  fill_slot(992, 255, 255, 255);
  struct pack_case {
    const char* name;
    int units;
    int tex_mode;
    float night_level;
    int border_unit, lit_unit;
    unsigned coord1, coord2;
    int enabled_units;
  };
  // In the first row base, border, cloud shadows and lit take units 0 to 3: coord1 0b1001 is units
  // 0 and 3, coord2 0b10 is unit 1. A fifth unit appears only when the night level lies between 0
  // and 1 and units remain, and it does not join the coord1 mask. With no lit stage, lit_unit is
  // still expected to be 3. Without a base everything moves down by one.
  const pack_case cases[] = {
      {"four units: one lit stage", 4, 0, 0.5f, 1, 3, 0b1001, 0b10, 4},
      {"eight units: two lit stages", 8, 0, 0.5f, 1, 3, 0b1001, 0b10, 5},
      {"full night level: one lit stage", 8, 0, 1.0f, 1, 3, 0b1001, 0b10, 4},
      {"no night level: no lit stage", 8, 0, 0.0f, 1, 3, 0b1, 0b10, 3},
      {"depth only: no base stage", 8, 12, 0.5f, 0, 2, 0b100, 0b1, 4},
  };
  for (const pack_case& c : cases) {
    SCOPED_TRACE(c.name);
    reno.num_tex_units = c.units;
    OGL_terrain_shader s = layered(c.night_level);
    s.tex_mode = c.tex_mode;
    g_shader_state.night_scale = 1.0f;
    OGL_terrain_shader_slots slots;
    EXPECT_FALSE(OGL_terrain_shader_setup(s, &slots));
    EXPECT_EQ(slots.border_unit, c.border_unit);
    EXPECT_EQ(slots.lit_unit, c.lit_unit);
    EXPECT_EQ(slots.coord1_units, c.coord1);
    EXPECT_EQ(slots.coord2_units, c.coord2);
    EXPECT_EQ(num_units, c.enabled_units);
  }
  // For night level 0.5 f is 2/3, and unit 4 holds 0.25 / f = 0.375, a quarter of 1 / f = 1.5.
  // Blend weights of 2/3 and 1/3 scaled by 1.5 come to 1 and 0.5, which is the full picture plus
  // half the lit texture.
  const float f = 1.0f / (0.5f + 1.0f);
  reno.num_tex_units = 8;
  OGL_terrain_shader s = layered(0.5f);
  OGL_terrain_shader_setup(s, nullptr);
  EXPECT_FLOAT_EQ(env_color(3)[0], f);
  EXPECT_FLOAT_EQ(env_color(4)[3], 0.25f / f);
}

// Blend mode 1 draws opaque here; extra GL lights follow the light count
// only with per-vertex lighting.
TEST_F(terrain_fixed_test, BlendingAndExtraLights)
{
  struct state_case {
    int blend_mode, lighting_mode, num_lites;
    bool blend, test;
    std::array<bool, 3> lights;  // GL_LIGHT3 to GL_LIGHT5
  };
  // With lighting mode 1 a count of 3 turns on two of these lights and a count of 4 all three. The
  // last two rows keep the count at 4 to show that the other lighting modes leave them off.
  const state_case cases[] = {
      {1, 1, 3, false, false, {true, true, false}},
      {2, 1, 4, false, true, {true, true, true}},
      {3, 2, 4, true, false, {false, false, false}},
      {0, 0, 4, false, false, {false, false, false}},
  };
  for (const state_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend_mode << ", lighting " << c.lighting_mode);
    g_shader_state.lighting_mode = c.lighting_mode;
    g_shader_state.num_lites = c.num_lites;
    OGL_terrain_shader s = plain(tex(255, 255, 255));
    s.alpha.alpha_mode = 1;
    s.blend_mode = c.blend_mode;
    s.alpha_cutoff = 0.5f;
    EXPECT_FALSE(OGL_terrain_shader_setup(s, nullptr));
    EXPECT_EQ(enabled(GL_BLEND), c.blend);
    EXPECT_EQ(enabled(GL_ALPHA_TEST), c.test);
    // The reference is expected in every row, even where the alpha test itself is off.
    EXPECT_FLOAT_EQ(get_float(GL_ALPHA_TEST_REF), 0.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(enabled(GL_LIGHT3 + i), c.lights[i]) << i;
  }
}
