// The terrain graphics state: which scenery shares a layer, the set-ups
// per kind, and a terrain patch drawn through the terrain shader.
#define GL_GLEXT_PROTOTYPES 1
#include <gtest/gtest.h>

#include <cmath>

#include "render/ren_std_shader_block.h"
#include "render/ren_terrain_def.h"
#include "render/ren_terrain_state.h"
#include "shaders/terrain_fixture.h"

namespace {

using state = REN_graphstate_terrain;

TEST(terrain_state, std_shader_states_share_a_layer_only_with_the_same_offset)
{
  // The address is only compared and never followed, so a made-up one will do and these tests need
  // no GL context.
  TEX_obj* base = reinterpret_cast<TEX_obj*>(0x1000);
  OGL_std_shader s;
  s.base_tex = base;
  state a, b, c;
  a.set_for_std_shader(s, 0);
  b.set_for_std_shader(s, 0);
  c.set_for_std_shader(s, 1);
  EXPECT_TRUE(a.matches(b));
  EXPECT_FALSE(a.matches(c));
  // A clone has to carry over everything that matches compares.
  EXPECT_TRUE(a.matches(*a.clone()));
}

TEST(terrain_state, projections_compare_only_when_custom)
{
  TEX_obj* base = reinterpret_cast<TEX_obj*>(0x1000);
  terrain_info_struct t;
  t.base_tex = base;
  t.proj_type = proj_custom;
  t.proj.size_s = 100.0f;
  state a, b;
  a.set_for_terrain_def(t, 0);
  // The heading is the only difference between the two states. It keeps them apart while the
  // projection is custom and is ignored once the type is none, where 5 and 9 compare equal.
  t.proj.heading = 5.0f;
  b.set_for_terrain_def(t, 0);
  EXPECT_FALSE(a.matches(b));
  t.proj_type = proj_none;
  a.set_for_terrain_def(t, 0);
  t.proj.heading = 9.0f;
  b.set_for_terrain_def(t, 0);
  EXPECT_TRUE(a.matches(b));
}

TEST(terrain_state, multi_shaders_differing_only_in_tiling_page_or_last_counts_are_equal)
{
  REN_multi_shader m;
  m.base_tex = reinterpret_cast<TEX_obj*>(0x1000);
  m.swizzle.tile_count_1 = m.swizzle.tile_count_2 = 4;
  m.swizzle.tile_tex = reinterpret_cast<TEX_obj*>(0x2000);
  state a, b;
  a.set_for_multi_shader(m, 0);
  m.swizzle.tile_tex = reinterpret_cast<TEX_obj*>(0x3000);
  m.swizzle.tile_count_3 = 8;
  b.set_for_multi_shader(m, 0);
  EXPECT_TRUE(a.matches(b));
  EXPECT_EQ(a.shader.tex_mode, 2);
  // The third count did reach the parameters of b, as 1 / 8, so the states are equal because
  // matches skips it and not because it was dropped.
  EXPECT_FLOAT_EQ(b.shader.tex_params2[2], 0.125f);
}

TEST(terrain_state, terrain_definition_layers_and_borders)
{
  terrain_info_struct t;
  t.base_tex = reinterpret_cast<TEX_obj*>(0x1000);
  t.border_tex = reinterpret_cast<TEX_obj*>(0x2000);
  t.border_mode = 2;
  state base, overlay;
  base.set_for_terrain_def(t, 0);
  overlay.set_for_terrain_def(t, 1);
  // Layer 0 has nothing beneath it to blend into, so its border is dropped. Layer 1 keeps the
  // border and gets a polygon offset and an alpha cutoff of 0.1.
  EXPECT_EQ(base.shader.border_tex, nullptr);
  EXPECT_EQ(base.shader.border_mode, 0);
  EXPECT_EQ(base.shader.poly_offset, 0);
  EXPECT_FLOAT_EQ(overlay.shader.alpha_cutoff, 0.1f);
  EXPECT_EQ(overlay.shader.poly_offset, 1);
  EXPECT_EQ(overlay.shader.border_mode, 2);
}

TEST(terrain_state, shadow_pass_leaves_out_offset_and_distance_projected_surfaces)
{
  TEX_obj* t = reinterpret_cast<TEX_obj*>(0x1000);
  state snow, pavement, wires, ground;
  snow.set_for_snow(t);
  pavement.set_for_draped_pavement(t, nullptr, nullptr, nullptr, nullptr);
  wires.set_for_powerlines(t, nullptr);
  ground.set_for_terrain(t, nullptr, nullptr, 0);
  // Pass 3 is the shadow pass and pass 0 the main one. The first three kinds are refused only in
  // pass 3, while plain terrain with no offset casts its shadow.
  for (const state* s : {&snow, &pavement, &wires}) {
    EXPECT_FALSE(s->wants_pass(3));
    EXPECT_TRUE(s->wants_pass(0));
  }
  EXPECT_TRUE(ground.wants_pass(3));
}

TEST(terrain_state, automatic_specular)
{
  // An unset specular is worked out from the normal map: 1 with one, 0 without. An explicit 0 is
  // kept even with a normal map, and a NaN counts as unset.
  OGL_std_shader s;
  state a;
  a.set_for_std_shader(s, 0);
  EXPECT_FLOAT_EQ(a.shader.specular, 0.0f);
  s.normal_tex = reinterpret_cast<TEX_obj*>(0x1000);
  a.set_for_std_shader(s, 0);
  EXPECT_FLOAT_EQ(a.shader.specular, 1.0f);
  s.specular = 0.0f;
  a.set_for_std_shader(s, 0);
  EXPECT_FLOAT_EQ(a.shader.specular, 0.0f);
  s.specular = std::nanf("");
  a.set_for_std_shader(s, 0);
  EXPECT_FLOAT_EQ(a.shader.specular, 1.0f);
}

// Sets apart the tests that need real textures and a context from those above, which use made-up
// addresses.
class terrain_state_gl : public terrain_test {};

TEST_F(terrain_state_gl, pavement_second_texture_picks_its_mode)
{
  // The slot is filled first so that the lookup below has a texture to return.
  fill_slot(ren_slot_pavement_second, 10, 20, 30);
  TEX_obj* base = tex(255, 0, 0);
  state s;
  s.set_for_draped_pavement(base, tman.get_known_obj(ren_slot_pavement_second), nullptr, nullptr, nullptr);
  // The mode depends on which texture is passed: the known slot's own object gives 10, another
  // texture 11, and none 0. The same state is set up three times, so each call must also replace
  // the mode left by the one before.
  EXPECT_EQ(s.shader.tex_mode, 10);
  s.set_for_draped_pavement(base, tex(0, 0, 255), nullptr, nullptr, nullptr);
  EXPECT_EQ(s.shader.tex_mode, 11);
  s.set_for_draped_pavement(base, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(s.shader.tex_mode, 0);
  EXPECT_EQ(s.pavement, 1);
}

// A terrain patch of a definition draws its base texture in the main pass;
// without lighting the lit texture stays off, and the user's switches
// change only the copy handed to the shader.
TEST_F(terrain_state_gl, terrain_patch_draws_its_texture_in_the_main_pass)
{
  terrain_info_struct t;
  t.base_tex = tex(200, 40, 10);
  // Pure blue, so that a lit texture wrongly switched on would push the blue channel well above
  // the expected 10.
  t.nite_tex = tex(0, 0, 255);
  t.normal_tex = tex(128, 128, 255);
  t.alpha.alpha_mode = 1;
  state s;
  s.set_for_terrain_def(t, 0);
  // Must be set before setup_world, which reads the switch while preparing the shader's copy.
  reno.use_bump_maps = 0;
  s.setup_world(0, 0, 0);
  const auto px = paint_quad();
  EXPECT_NEAR(px[0], 200, 3);
  EXPECT_NEAR(px[1], 40, 3);
  EXPECT_NEAR(px[2], 10, 3);
  s.setup_reset();
  // The state keeps its normal map although the switch was off while drawing. If the set-up had
  // changed the state itself, turning the switch on again would not bring the map back.
  EXPECT_NE(s.shader.normal_tex, nullptr);
  EXPECT_EQ(s.shader.nite_mode, 2);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
