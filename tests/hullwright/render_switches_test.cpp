// The editors answer every render feature with no, whatever the card and
// the settings offer, and read object files under version 10 only.
#include <gtest/gtest.h>

#include <string>

#include "ogl/gl_ext.h"
#include "render/ren_cloud_shadows.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "sky/sky_colors.h"

namespace {

// Extension flags, render options and the shadow ratio are all turned on first, so a "no" from the
// REN_ queries can't come from a missing capability. The test then reads the conditionals handed
// to object files and the cloud shadow plane, which must be off too except for VERSION10.
TEST(EditorRenderSwitches, EveryFeatureIsOffAndObjectsReadAsVersion10)
{
  glExt.glsl_avail = 1;
  glExt.framebuf_avail = 1;
  glExt.stencil_separate_avail = 1;
  glExt.packed_stencil = 1;
  reno.draw_HDR = reno.draw_fft_water = reno.draw_water3d = reno.draw_scattering = 1;
  skyc.shadow_ratio = 1.0f;
  EXPECT_FALSE(REN_use_shaders(0));
  EXPECT_FALSE(REN_use_HDR(0));
  EXPECT_FALSE(REN_use_reflective_water(0));
  EXPECT_FALSE(REN_use_3d_water(0));
  EXPECT_FALSE(REN_use_fft_water());
  EXPECT_FALSE(REN_use_scattering(0));
  EXPECT_FALSE(REN_use_multilayer_fog(0));
  EXPECT_FALSE(REN_overlay_shadow_is_dynamic(0));
  // Zero layers are expected with both flags off and with both on.
  EXPECT_EQ(REN_csm_layers(0, false, false), 0);
  EXPECT_EQ(REN_csm_layers(0, true, true), 0);

  conditional_t list[4];
  REN_get_conditionals(list);
  EXPECT_EQ(std::string(list[0].name), "GLOBAL_LIGHTING");
  EXPECT_EQ(list[0].value, 0);
  EXPECT_EQ(std::string(list[1].name), "GLOBAL_SHADOWS");
  EXPECT_EQ(list[1].value, 0);
  EXPECT_EQ(std::string(list[2].name), "VERSION10");
  EXPECT_EQ(list[2].value, 1);
  // A null name ends the list, so three entries need an array of four.
  EXPECT_EQ(list[3].name, nullptr);

  setup_cloud_shadows();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(clou_proj_s[i], 0.0f);
  // These globals are shared by the whole test program, so the forced capabilities must not
  // outlive this test.
  glExt = OGL_extensions{};
  reno = reno_class{};
}

}  // namespace
