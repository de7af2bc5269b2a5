// The terrain-shader optimiser, fast rendering and the shadow parameters.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>
#include <vector>

#include "ogl/ogl_render_switches.h"
#include "shaders/shader_state.h"
#include "tex/tex_obj.h"

namespace {

// A texture that only carries a stored format.
struct format_tex : TEX_obj {
  // Only the format matters here: the base textures below differ in nothing else that the
  // optimiser is tested on.
  explicit format_tex(unsigned format) : TEX_obj(0, 0, "", 1, tex_fail_quiet) { mode = format; }
};
// Requests hold the addresses of these objects and the tests compare addresses, so they must
// outlive every table row.
format_tex rgb_dxt1(GL_COMPRESSED_RGB_S3TC_DXT1_EXT);
format_tex rgba_dxt1(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT);
format_tex decal(GL_RGBA);

// A blended request with every extra on, on the given base texture.
OGL_terrain_shader full_request(TEX_obj* base, int texture_mode = 3)
{
  // Everything the optimiser might remove is set to something non-zero or non-null, so a removal
  // shows in the comparison.
  OGL_terrain_shader r;
  r.tex_mode = texture_mode;
  r.base_tex = base;
  r.decal1.tex = r.decal2.tex = r.normal_tex = &decal;
  r.alpha.alpha_mode = 1;
  r.night_level = 0.5f;
  r.nite_mode = 1;
  r.blend_mode = 1;
  return r;
}

// One request, the switches it is optimised under, and the whole request expected back.
struct optimize_case {
  std::string name;
  OGL_terrain_shader in;
  int check_alpha, output_mode;
  float bypass;
  OGL_terrain_shader want;
};

// Takes the request by value, so the caller's copy stays as it was and can serve as the base for
// several rows.
OGL_terrain_shader with(OGL_terrain_shader r, void (*change)(OGL_terrain_shader&))
{
  change(r);
  return r;
}

// Alpha goes when it is checked and the base texture has none. Blending then goes too unless
// something still needs it: a border or nite_mode 2 at a level above zero keeps it, while
// nite_mode 1 does not. In the depth-only rows, output_mode 1, an opaque request moves to texture
// mode 12 and loses its decals, whereas a blended one keeps them and changes to blend_mode 2.
std::vector<optimize_case> optimize_cases()
{
  const OGL_terrain_shader rgb = full_request(&rgb_dxt1), rgba = full_request(&rgba_dxt1);
  // Alpha and blending go together, since nite_mode 1 alone gives no reason to blend.
  const OGL_terrain_shader opaque_rgb = with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.blend_mode = 0; });
  return {
      {"texture_without_alpha_loses_alpha", rgb, 1, 0, 0, opaque_rgb},
      {"texture_with_alpha_keeps_it", rgba, 1, 0, 0, rgba},
      {"alpha_not_checked", rgb, 0, 0, 0, rgb},
      {"texture_mode_12_never_tested", full_request(&rgb_dxt1, 12), 1, 0, 0, full_request(&rgb_dxt1, 12)},
      {"no_base_texture_has_no_alpha", full_request(nullptr), 1, 0, 0,
       with(full_request(nullptr), [](auto& r) { r.alpha.alpha_mode = 0, r.blend_mode = 0; })},
      {"night_at_level_zero_off_and_opaque",
       with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.nite_mode = 2, r.night_level = 0.0f; }), 0, 0, 0,
       with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.nite_mode = 0, r.night_level = 0.0f, r.blend_mode = 0; })},
      {"lit_night_keeps_blending", with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.nite_mode = 2; }), 0, 0, 0,
       with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.nite_mode = 2; })},
      {"border_keeps_blending", with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.border_mode = 1; }), 0, 0, 0,
       with(rgb, [](auto& r) { r.alpha.alpha_mode = 0, r.border_mode = 1; })},
      {"depth_only_opaque_drops_colour_work", rgb, 1, 1, 0,
       with(opaque_rgb,
            [](auto& r) { r.tex_mode = 12, r.nite_mode = 0, r.decal1.tex = r.decal2.tex = r.normal_tex = nullptr; })},
      {"depth_only_blended_becomes_alpha_tested", rgba, 1, 1, 0,
       with(rgba, [](auto& r) { r.blend_mode = 2, r.normal_tex = nullptr; })},
      {"bypass_changes_nothing", rgb, 1, 1, 1, rgb},
  };
}

class Optimize : public ::testing::TestWithParam<optimize_case> {
 protected:
  // Runs after a failed test as well, so a depth-only output mode or a bypass cannot leak into
  // later tests.
  void TearDown() override
  {
    g_shader_state = OGL_shader_state{};
    gBypassOptimizer.value = 0.0f;
  }
};

TEST_P(Optimize, Request)
{
  const optimize_case& c = GetParam();
  g_shader_state.output_mode = c.output_mode;
  gBypassOptimizer.value = c.bypass;
  // The optimiser edits the request in place and the parameter is const, so it works on a copy.
  OGL_terrain_shader r = c.in;
  OGL_terrain_shader_optimize(r, c.check_alpha);
  EXPECT_EQ(r.tex_mode, c.want.tex_mode);
  // No row expects a different base texture, not even the depth-only ones.
  EXPECT_EQ(r.base_tex, c.want.base_tex);
  EXPECT_EQ(r.decal1.tex, c.want.decal1.tex);
  EXPECT_EQ(r.decal2.tex, c.want.decal2.tex);
  EXPECT_EQ(r.alpha.alpha_mode, c.want.alpha.alpha_mode);
  EXPECT_EQ(r.normal_tex, c.want.normal_tex);
  EXPECT_EQ(r.border_mode, c.want.border_mode);
  EXPECT_EQ(r.nite_mode, c.want.nite_mode);
  EXPECT_EQ(r.night_level, c.want.night_level);
  EXPECT_EQ(r.blend_mode, c.want.blend_mode);
}

// The row names become gtest names, so a new row needs a unique one without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Optimize, ::testing::ValuesIn(optimize_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(RenderSwitches, FastRenderingSetsItsMembersOnly)
{
  const OGL_shader_state saved = g_shader_state;
  // The values are positional and must follow the member order of OGL_shader_state. None is zero,
  // so a member that should be switched off but is left alone shows up.
  g_shader_state = {2, 4, 1, 1, 0.7f, 0.3f, 2, &decal, 5.0f, 7.0f, 1};
  OGL_set_fast_rendering();
  const OGL_shader_state& s = g_shader_state;
  EXPECT_EQ(s.lighting_mode, 1);
  EXPECT_EQ(s.num_lites, 1);
  EXPECT_EQ(s.use_shad, 0);
  EXPECT_EQ(s.use_lite, 0);
  EXPECT_EQ(s.shadow_level, 0.0f);
  EXPECT_EQ(s.night_scale, 1.0f);
  EXPECT_EQ(s.fog_mode, 0);
  EXPECT_EQ(s.output_mode, 0);
  // The fog texture and the fade distances must come through unchanged, although fog itself is
  // off.
  EXPECT_EQ(s.fog_tex, &decal);
  EXPECT_EQ(s.fade_start, 5.0f);
  EXPECT_EQ(s.fade_end, 7.0f);
  g_shader_state = saved;
}

// The level may not exceed the count: 3 with a count of 1 becomes 1, while 2 with a count of 4
// stays 2.
TEST(RenderSwitches, ShadowLevelCappedByCount)
{
  struct {
    int count, level, want;
  } cases[] = {{4, 2, 2}, {1, 3, 1}};
  for (const auto& c : cases) {
    OGL_SetShadowCount(c.count, 100.0f, 200.0f, c.level);
    EXPECT_EQ(gShadowCount, c.count);
    EXPECT_EQ(gShadowAOLevel, c.want) << c.count << " " << c.level;
    EXPECT_EQ(gShadowFadeStart, 100.0f);
    EXPECT_EQ(gShadowFadeEnd, 200.0f);
  }
}

}  // namespace
