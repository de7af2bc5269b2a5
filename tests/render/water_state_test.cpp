#include <gtest/gtest.h>

#include <GL/gl.h>

#include "fm/flt.h"
#include "render/ren_switches.h"
#include "render/ren_water.h"
#include "render/reno.h"
#include "render/water_state.h"
#include "shaders/terrain_fixture.h"
#include "sim/xtim.h"
#include "tex/tman.h"

namespace {

class water_state_test : public terrain_test {
 protected:
  void SetUp() override
  {
    terrain_test::SetUp();
    flt.assign(1, flt_class{});
    REN_graphstate_water::o_time = -1.0f;
    REN_graphstate_water::phase = 0.0f;
    xtim.total_running_time = 0.0f;
  }
  void TearDown() override
  {
    flt.clear();
    terrain_test::TearDown();
  }

  // The option switches the state asks: 3-D water needs framebuffers and
  // the option, reflective water only GLSL and the capability.
  static void water_options(bool three_d, bool reflective, int tex_units)
  {
    glExt.framebuf_avail = 1;
    reno.draw_water3d = three_d ? 1 : 0;
    gUseWater3d.value = 1.0f;
    gUseWater.value = reflective ? 1.0f : 0.0f;
    reno.num_tex_units = tex_units;
  }

  // One time step of the given length at wind and wave amplitude.
  static void step(float dt, float wind_kt, float wave_amp)
  {
    xtim.total_running_time += dt;
    xtim.frame_period = dt;
    flt[0].wxr.wind_speed_kt[0] = wind_kt;
    flt[0].wxr.wave_amplitude = wave_amp;
  }
};

}  // namespace

TEST(water_state, AllWaterOfALayerIsOneState)
{
  REN_graphstate_water a(0), b(0), c(1);
  a.shader.tex_mode = 15;
  a.shader.base_tex = reinterpret_cast<TEX_obj*>(0x10);
  EXPECT_TRUE(a.matches(b));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.matches(c));
  EXPECT_EQ(a.get_type(), 0);
  EXPECT_FALSE(a.can_be_lit());
  EXPECT_FALSE(a.matches_base_(nullptr, nullptr));
  const auto copy = a.clone();
  EXPECT_TRUE(copy->matches(a));
  EXPECT_EQ(static_cast<REN_graphstate_water&>(*copy).shader.tex_mode, 15);
  EXPECT_EQ(b.shader.specular, -1.0f);
  EXPECT_EQ(b.shader.night_level, 1.0f);
  EXPECT_EQ(b.shader.proj_type, 0);
  for (int pass : {-1, 0, 1, 2, 3, 5}) EXPECT_EQ(a.wants_pass(pass), pass == 0 || pass == 2) << pass;
}

// One frame sequence every two seconds; rougher water takes a later set.
TEST_F(water_state_test, FramesAdvanceOncePerStepAndRoughen)
{
  if (!gl) return;
  water_options(false, false, 4);
  REN_graphstate_water a(0), b(0);
  step(1.0f, 0.0f, 0.0f);
  a.setup_world(0, 0, 0);
  EXPECT_FLOAT_EQ(REN_graphstate_water::phase, 0.5f);
  EXPECT_EQ(REN_graphstate_water::water_tex_ref, 137 + 8);
  b.setup_world(0, 0, 0);  // the same step: no second advance
  EXPECT_FLOAT_EQ(REN_graphstate_water::phase, 0.5f);
  a.setup_reset();

  step(0.2f, 0.0f, 7.0f / 4.5f);  // x = 7: the roughest set
  a.setup_world(0, 0, 0);
  EXPECT_FLOAT_EQ(REN_graphstate_water::phase, 0.6f);
  EXPECT_EQ(REN_graphstate_water::water_tex_ref, 137 + 16 * 6 + 9);
  step(1.5f, 0.0f, 7.0f / 4.5f);  // past the end of the sequence: wraps
  a.setup_world(0, 0, 0);
  EXPECT_NEAR(REN_graphstate_water::phase, 0.35f, 1e-5f);
  a.setup_reset();
}

// Which water the pass gets, by the first case that applies.
TEST_F(water_state_test, ModeFollowsPassAndOptions)
{
  if (!gl) return;
  fill_slot(water_slot_reflection, 0, 0, 255);
  fill_slot(water_slot_sun_reflection, 255, 255, 0);
  fill_slot(water_slot_fresnel, 255, 255, 255);
  fill_slot(water_slot_3d, 0, 255, 0);
  fill_slot(145, 0, 0, 200);
  water_rgb[0] = 0.1f, water_rgb[1] = 0.2f, water_rgb[2] = 0.3f;
  struct row {
    const char* what;
    int pass;
    bool three_d, reflective, reflection_loaded;
    int units, plain;
    int tex_mode, base_slot, proj_type;
  } rows[] = {
      {"shadow pass", 3, true, true, true, 4, 0, 12, -2, -1},
      {"3-D water", 0, true, true, true, 4, 0, 0, water_slot_3d, 7},
      {"3-D water wins over plain", 0, true, true, true, 4, 1, 0, water_slot_3d, 7},
      {"reflective", 0, false, true, true, 4, 0, 15, water_slot_reflection, 7},
      {"reflection not ready", 0, false, true, false, 4, 0, 14, 145, 0},
      {"reflection not ready, two units", 0, false, true, false, 2, 0, 13, 145, 0},
      {"plain", 0, false, true, true, 4, 1, 13, 145, 0},
      {"map pass", 2, true, true, true, 4, 0, 14, 145, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    if (!r.reflection_loaded) tman.unload_texture(water_slot_reflection);
    water_options(r.three_d, r.reflective, r.units);
    REN_graphstate_water::o_time = 1e9f;  // hold the animation on frame 145
    REN_graphstate_water::water_tex_ref = 145;
    REN_graphstate_water s(0);
    s.setup_world(r.pass, 0, r.plain);
    EXPECT_EQ(s.shader.tex_mode, r.tex_mode);
    EXPECT_EQ(s.shader.proj_type, r.proj_type);
    if (r.base_slot >= 0) {
      EXPECT_EQ(s.shader.base_tex, tman.fetch_ref(r.base_slot));
    }
    if (r.tex_mode == 15) {
      EXPECT_EQ(s.shader.comp_tex, tman.fetch_ref(water_slot_sun_reflection));
      EXPECT_EQ(s.shader.comp2_tex, tman.fetch_ref(water_slot_fresnel));
      EXPECT_EQ(s.shader.proj.size_s, 200.0f);
    }
    if (r.tex_mode == 0) {
      EXPECT_EQ(s.shader.proj.size_s, 500.0f);
    }
    const float want = r.plain ? 45.0f / 255.0f : 0.1f;
    EXPECT_FLOAT_EQ(s.shader.color[0], want);
    EXPECT_NE(OGL_shader::current_shader, nullptr);
    s.setup_reset();
    if (!r.reflection_loaded) fill_slot(water_slot_reflection, 0, 0, 255);
  }
}

// Textured water draws the frame of the animation (through the wave
// projection): a quad of sea under the simple-water state shows the
// frame's colour times the water colour.
TEST_F(water_state_test, TexturedWaterDrawsTheAnimationFrame)
{
  if (!gl) return;
  fill_slot(145, 255, 255, 255);
  water_options(false, false, 2);
  water_rgb[0] = 0.0f, water_rgb[1] = 0.5f, water_rgb[2] = 1.0f;
  REN_graphstate_water::o_time = 1e9f;
  REN_graphstate_water::water_tex_ref = 145;
  REN_graphstate_water s(0);
  s.setup_world(0, 0, 0);
  ASSERT_EQ(s.shader.tex_mode, 13);
  const auto px = paint_quad();
  s.setup_reset();
  EXPECT_LT(px[0], 10);
  EXPECT_NEAR(px[1], 128, 6);
  EXPECT_GT(px[2], 245);
}
