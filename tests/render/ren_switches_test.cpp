// The per-pass feature switches and the conditions objects see, from the
// capabilities, the rendering options, the sky's shadow and the tunables.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "ogl/gl_ext.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "sky/sky_colors.h"

namespace {

// Everything a capable machine has, with HDR, scattering, 3-D and FFT
// water and per-pixel lighting switched on and the sun casting shadows.
class ren_switches : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_ext_ = glExt;
    defaults();
  }
  void TearDown() override { glExt = saved_ext_; }

  // Static, so that the table tests can call it before each row as well as from SetUp. It replaces
  // reno as a whole, then sets the options, tunables and capabilities the switches read. The layer
  // tunables are 4, which tells a layer count apart from a plain on or off.
  static void defaults()
  {
    glExt.glsl_avail = glExt.framebuf_avail = glExt.stencil_separate_avail = glExt.packed_stencil = 1;
    glExt.limited_glsl = 0;
    reno = reno_class{};
    reno.draw_HDR = reno.draw_scattering = reno.draw_volume_fog01 = reno.draw_per_pix_liting = 1;
    reno.draw_water3d = reno.draw_fft_water = 1;
    skyc.shadow_ratio = 1.0f;
    for (UTL_stat* t : {&gUseHDR, &gUseFog, &gUseWater, &gUseWater3d, &gCSMEnable, &gDynShadow}) t->value = 1.0f;
    for (UTL_stat* t : {&gCSMFwdLayers, &gCSMDefLayers, &gCSMCocLayers}) t->value = 4.0f;
  }

 private:
  OGL_extensions saved_ext_ = glExt;
};

// What the switches say for one pass. The two shadow counts are for the outside view, with and
// without the deferred renderer.
struct answers {
  bool hdr, scattering, fog, reflective, water3d, fft, ppl;
  int csm_deferred, csm_forward;
};

// The braces fill the struct by position, so the calls must stay in the order of its fields. In
// REN_csm_layers the second argument selects the deferred renderer and the third the cockpit.
answers ask(int pass)
{
  return {REN_use_HDR(pass),
          REN_use_scattering(pass),
          REN_use_multilayer_fog(pass),
          REN_use_reflective_water(pass),
          REN_use_3d_water(pass),
          REN_use_fft_water(),
          REN_use_per_pixel_lighting(pass),
          REN_csm_layers(pass, true, false),
          REN_csm_layers(pass, false, false)};
}

// Compares field by field so that a failure names the switch that differs, with the row's
// description added by the trace.
void expect_answers(const answers& got, const answers& want, const char* what)
{
  SCOPED_TRACE(what);
  EXPECT_EQ(got.hdr, want.hdr);
  EXPECT_EQ(got.scattering, want.scattering);
  EXPECT_EQ(got.fog, want.fog);
  EXPECT_EQ(got.reflective, want.reflective);
  EXPECT_EQ(got.water3d, want.water3d);
  EXPECT_EQ(got.fft, want.fft);
  EXPECT_EQ(got.ppl, want.ppl);
  EXPECT_EQ(got.csm_deferred, want.csm_deferred);
  EXPECT_EQ(got.csm_forward, want.csm_forward);
}

}  // namespace

// Starts each row from the full set, changes one thing (two in the row with both HDR and fog off)
// and compares all the answers, so an unexpected side effect shows up as well as the intended one.
TEST_F(ren_switches, EachInputTurnsOffWhatDependsOnIt)
{
  // The numbers in want follow the field order of answers. HDR and multilayer fog exclude each
  // other: whatever turns HDR off brings the fog on, unless fog or GLSL is off too. The shadow
  // layers move with it, from the deferred count to the forward one, so losing HDR turns 4, 0 into
  // 0, 4. Reflective water carries FFT water with it but not 3-D water. In the last row 0.6 * 4 =
  // 2.4 gives 2 whole layers.
  const struct {
    const char* what;
    void (*change)();
    answers want;
  } rows[] = {
      {"all on: deferred renderer", [] {}, {true, true, false, true, true, true, true, 4, 0}},
      {"HDR option off: forward renderer with fog",
       [] { reno.draw_HDR = 0; },
       {false, false, true, true, true, true, true, 0, 4}},
      {"no separate stencil", [] { glExt.stencil_separate_avail = 0; }, {false, false, true, true, true, true, true, 0, 4}},
      {"no packed depth-stencil", [] { glExt.packed_stencil = 0; }, {false, false, true, true, true, true, true, 0, 4}},
      {"HDR tunable off", [] { gUseHDR.value = 0; }, {false, false, true, true, true, true, true, 0, 4}},
      {"fog tunable off: neither HDR nor fog",
       [] { gUseFog.value = 0; },
       {false, false, false, true, true, true, true, 0, 4}},
      {"scattering option off", [] { reno.draw_scattering = 0; }, {true, false, false, true, true, true, true, 4, 0}},
      {"fog option off without HDR",
       [] { reno.draw_HDR = 0, reno.draw_volume_fog01 = 0; },
       {false, false, false, true, true, true, true, 0, 4}},
      {"no framebuffers: fog but no 3-D water or shadows",
       [] { glExt.framebuf_avail = 0; },
       {false, false, true, true, false, true, true, 0, 0}},
      {"no GLSL", [] { glExt.glsl_avail = 0; }, {false, false, false, false, false, false, false, 0, 0}},
      {"limited GLSL keeps all but per-pixel lighting",
       [] { glExt.limited_glsl = 1; },
       {true, true, false, true, true, true, false, 4, 0}},
      {"reflective water tunable off", [] { gUseWater.value = 0; }, {true, true, false, false, true, false, true, 4, 0}},
      {"reflection detail 0 keeps reflective water",
       [] { reno.draw_reflect_water05 = 0; },
       {true, true, false, true, true, true, true, 4, 0}},
      {"3-D water option off", [] { reno.draw_water3d = 0; }, {true, true, false, true, false, true, true, 4, 0}},
      {"3-D water tunable off", [] { gUseWater3d.value = 0; }, {true, true, false, true, false, true, true, 4, 0}},
      {"FFT option off", [] { reno.draw_fft_water = 0; }, {true, true, false, true, true, false, true, 4, 0}},
      {"sun casts no shadow", [] { skyc.shadow_ratio = 0; }, {true, true, false, true, true, true, true, 0, 0}},
      {"shadow tunable 0.6 of 4 layers", [] { gCSMEnable.value = 0.6f; }, {true, true, false, true, true, true, true, 2, 0}},
  };
  for (const auto& r : rows) {
    // Undoes the previous row's change; without it the changes would pile up from row to row.
    defaults();
    r.change();
    expect_answers(ask(0), r.want, r.what);
    // Pass -1 counts as a main pass and must answer just like pass 0.
    expect_answers(ask(-1), r.want, r.what);
  }
}

TEST_F(ren_switches, OnlyTheMainPassesGetPassDependentFeatures)
{
  for (int pass : {1, 2, 3, 5}) {
    SCOPED_TRACE(pass);
    // FFT water takes no pass; per-pixel lighting ignores it.
    expect_answers(ask(pass), {false, false, false, false, false, true, true, 0, 0}, "other pass");
    // With HDR on the fog is off in any pass, so HDR is switched off here to show that the pass
    // number alone keeps the fog away.
    reno.draw_HDR = 0;
    EXPECT_FALSE(REN_use_multilayer_fog(pass));
    reno.draw_HDR = 1;
  }
  // Shaders as such remain available outside the main passes, while dynamic terrain is off even in
  // pass 0.
  EXPECT_TRUE(REN_use_shaders(3));
  EXPECT_EQ(REN_use_dynamic_terrain(0), 0);
}

TEST_F(ren_switches, CockpitShadowLayersFollowTheirOwnSplit)
{
  // Set to 3 while the other splits stay at 4, so the result shows which tunable was read.
  gCSMCocLayers.value = 3;
  EXPECT_EQ(REN_csm_layers(0, true, true), 3);
  EXPECT_EQ(REN_csm_layers(0, false, true), 0) << "the forward renderer does not draw";
  // The tunables may hold anything; there are eight shadow maps.
  gCSMDefLayers.value = 100;
  // The request for 100 layers is cut to the number of shadow maps, 8.
  EXPECT_EQ(REN_csm_layers(0, true, false), 8);
  gCSMDefLayers.value = std::numeric_limits<float>::quiet_NaN();
  // Converting NaN to an integer is undefined in C++, so it has to be caught before the
  // conversion; here it counts as no layers.
  EXPECT_EQ(REN_csm_layers(0, true, false), 0);
}

// Each row after the first spoils one condition, and a single one is enough to turn the dynamic
// shadow off.
TEST_F(ren_switches, OverlayShadowNeedsTheSunAndNoOptOut)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In the last row the shadow ratio and the tunable are NaN and the answer is still true: NaN
  // counts as switched on, the reverse of the layer count, where it gives 0.
  const struct {
    float shadow;
    int fbo;
    float dyn;
    int opt_out;
    bool want;
  } rows[] = {
      {1, 1, 1, 0, true},  {1, 1, 1, 1, false}, {0, 1, 1, 0, false},
      {1, 0, 1, 0, false}, {1, 1, 0, 0, false}, {nan, 1, nan, 0, true},
  };
  for (const auto& r : rows) {
    skyc.shadow_ratio = r.shadow;
    glExt.framebuf_avail = r.fbo;
    gDynShadow.value = r.dyn;
    EXPECT_EQ(REN_overlay_shadow_is_dynamic(r.opt_out), r.want)
        << r.shadow << " " << r.fbo << " " << r.dyn << " " << r.opt_out;
  }
}

// Checks the table handed to objects: its names, their order and the values for each renderer. The
// last row sets the outside deferred layers to 0 and keeps the cockpit's 4, and that alone must
// leave GLOBAL_SHADOWS at 1.
TEST_F(ren_switches, ConditionsNameTheRendererAndItsShadows)
{
  const struct {
    const char* what;
    void (*change)();
    int lighting, shadows;
  } rows[] = {
      {"deferred with shadows", [] {}, 1, 1},
      {"forward with shadows", [] { reno.draw_HDR = 0; }, 0, 1},
      {"shadow tunable off", [] { gCSMEnable.value = 0; }, 1, 0},
      {"no framebuffers", [] { glExt.framebuf_avail = 0; }, 0, 0},
      {"night", [] { skyc.shadow_ratio = 0; }, 1, 0},
      {"cockpit layers alone", [] { gCSMDefLayers.value = 0; }, 1, 1},
  };
  for (const auto& r : rows) {
    defaults();
    r.change();
    conditional_t table[ren_conditional_count];
    // Fills the table with non-zero bytes first, so an entry that REN_get_conditionals left
    // unwritten cannot pass for a value of 0 or for the null name that ends the list.
    std::memset(table, 0xff, sizeof table);
    REN_get_conditionals(table);
    SCOPED_TRACE(r.what);
    EXPECT_STREQ(table[0].name, "GLOBAL_LIGHTING");
    EXPECT_EQ(table[0].value, r.lighting);
    EXPECT_STREQ(table[1].name, "GLOBAL_SHADOWS");
    EXPECT_EQ(table[1].value, r.shadows);
    EXPECT_STREQ(table[2].name, "VERSION10");
    EXPECT_EQ(table[2].value, 1);
    // The null name marks the end of the list and takes a slot of its own in the table after the
    // three conditions.
    EXPECT_EQ(table[3].name, nullptr);
  }
}
