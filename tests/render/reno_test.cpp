// The rendering options' start-up values from the OpenGL capabilities.
#include <gtest/gtest.h>

#include "ogl/gl_ext.h"
#include "render/reno.h"

// Runs reno_init on a fresh object for several sets of capabilities. Full shader features need
// GLSL that is not limited, so both the limited row and the row without GLSL expect 0.
TEST(reno, StartUpValuesFollowTheShadersAndAnisotropyFound)
{
  const auto saved = glExt;
  // The anisotropy level is the maximum cut to a whole number and held between 1 and 4: 16 gives
  // 4, 2.5 gives 2, and 0 gives 1.
  const struct {
    int glsl, limited;
    float max_aniso;
    int full_shader_features, aniso;
  } rows[] = {
      {1, 0, 16.0f, 1, 4},
      {1, 1, 2.5f, 0, 2},
      {0, 0, 1.0f, 0, 1},
      {1, 0, 0.0f, 1, 1},  // no anisotropic filtering: level 1, never 0
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.max_aniso);
    glExt.glsl_avail = r.glsl;
    glExt.limited_glsl = r.limited;
    reno = reno_class{};
    reno.max_aniso = r.max_aniso;
    // Set to something other than the expected 0, so the check below proves that reno_init writes
    // it. The two fields after it start at 2 and must keep that value.
    reno.draw_reflect_water05 = 5;
    reno.diff_FOV = reno.master_view_setting = 2;
    reno.reno_init();
    EXPECT_EQ(reno.draw_detail_apt_03, r.full_shader_features);
    EXPECT_EQ(reno.draw_volume_fog01, r.full_shader_features);
    EXPECT_EQ(reno.draw_per_pix_liting, r.full_shader_features);
    EXPECT_EQ(reno.aniso_filter, r.aniso);
    EXPECT_EQ(reno.draw_reflect_water05, 0);
    EXPECT_EQ(reno.draw_HDR + reno.draw_scattering + reno.draw_water3d + reno.draw_fft_water + reno.draw_cars_05, 0);
    // Ten options that start at 1, checked by their sum.
    EXPECT_EQ(reno.draw_for_05 + reno.draw_objs_06 + reno.draw_vecs_03 + reno.draw_planet + reno.draw_view_ind +
                  reno.draw_gload + reno.comp_texes + reno.sloped_runways + reno.use_bump_maps +
                  reno.use_detail_textures,
              10);
    EXPECT_FLOAT_EQ(reno.LOD_bias_rat, 1.0f);
    EXPECT_EQ(reno.diff_FOV, 2) << "left to the preferences";
    EXPECT_EQ(reno.master_view_setting, 2);
  }
  glExt = saved;
  reno = reno_class{};
}

// Mesa's software rasterisers spend whole seconds a frame sampling
// anisotropically, so they start with level 1; a GPU keeps the level from
// its maximum.
TEST(reno, SoftwareRenderersStartWithoutAnisotropy)
{
  // The AMD name contains "LLVM" and still gets level 4, so that word alone must not mark a
  // renderer as software.
  const struct {
    const char* renderer;
    int aniso;
  } rows[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
      {"softpipe", 1},
      {"Mesa DRI swrast", 1},
      {"AMD Radeon RX 6800 (radeonsi, navi21, LLVM 15.0.6, DRM 3.49)", 4},
      {"NVIDIA GeForce RTX 3070/PCIe/SSE2", 4},
      {nullptr, 4},  // before the probe: the hardware rule
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.renderer ? r.renderer : "(none)");
    reno = reno_class{};
    // With a maximum of 16 the hardware rule gives 4, so a level of 1 can come just from the
    // renderer's name.
    reno.max_aniso = 16.0f;
    reno.gl_renderer = r.renderer;
    reno.reno_init();
    EXPECT_EQ(reno.aniso_filter, r.aniso);
  }
  // Clears the renderer name and maximum from the global, so later tests start from a plain
  // object.
  reno = reno_class{};
}
