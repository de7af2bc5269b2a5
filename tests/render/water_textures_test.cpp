#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "render/ren_switches.h"
#include "render/ren_water.h"
#include "render/reno.h"
#include "render/water_fft.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "support/gl_test_context.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "utl/threadpool.h"

namespace {

class water_textures_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    flt.assign(1, flt_class{});
    flt[0].wxr.wave_amplitude = 1.0f;
    reno.draw_fft_water = 1;
    gUseWater.value = 1.0f;
  }
  void TearDown() override
  {
    if (gl) {
      for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->collect();
      TEX_reset_bind();
    }
    flt.clear();
    gl_probed_test::TearDown();
  }

  // Level 0 of a slot's texture as floats, `channels` per texel.
  static std::vector<float> texels(int slot, GLenum format, int channels, int w, int h)
  {
    std::vector<float> t(static_cast<size_t>(w) * h * channels);
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_FLOAT, t.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    return t;
  }

  // Each band's shown texture holds the field physics reads: its heights
  // in blue (to half-float precision).
  static void expect_textures_show_the_fields()
  {
    for (int b = 0; b < water_wave_bands; ++b) {
      SCOPED_TRACE(b);
      water_fft& band = *water_fft_band(b);
      ASSERT_NE(band.gl_tex_front, 0u);
      EXPECT_EQ(tman.gl_name(band.tex_slot_front), band.gl_tex_front);
      const std::vector<float> t = texels(band.tex_slot_front, GL_RGB, 3, band.size, band.size);
      const float* h = band.front();
      int off = 0;
      for (int i = 0; i < band.size * band.size; ++i)
        if (std::fabs(t[3 * i + 2] - h[i]) > 2e-3f * std::max(1.0f, std::fabs(h[i]))) ++off;
      EXPECT_EQ(off, 0);
      EXPECT_NE(t[2], 0.0f);
    }
  }
};

}  // namespace

// Start-up leaves the Fresnel table, the noise texture and a finished field
// in every band's shown texture, whichever thread computed it.
TEST_F(water_textures_test, StartUpFillsEveryWaterTexture)
{
  if (!gl) return;
  REN_init_water();
  EXPECT_EQ(tman.tex_dx_vis(water_slot_fresnel), 128.0f);
  const std::vector<float> fresnel = texels(water_slot_fresnel, GL_ALPHA, 1, 128, 1);
  EXPECT_FLOAT_EQ(fresnel[0], 1.0f);
  EXPECT_NEAR(fresnel[127], 5.0f / 255.0f, 1e-4f);
  EXPECT_EQ(tman.tex_dx_vis(water_slot_noise), 256.0f);
  const std::vector<float> noise = texels(water_slot_noise, GL_RGB, 3, water_noise_size, water_noise_size);
  EXPECT_NEAR(noise[2], perlin_noise_data[0], 1.0f / 255.0f);
  expect_textures_show_the_fields();

  // Bands past the last show the last; FFT off, every band the noise.
  EXPECT_EQ(REN_get_water_noise_tex(7), tman.fetch_ref(my_fft4.tex_slot_front));
  EXPECT_EQ(REN_get_water_noise_tex(0), tman.fetch_ref(my_fft1.tex_slot_front));
  reno.draw_fft_water = 0;
  EXPECT_EQ(REN_get_water_noise_tex(2), tman.fetch_ref(water_slot_noise));
}

// Workers without a GL context leave the upload to the main thread.
TEST_F(water_textures_test, FieldsFromContextlessWorkersReachTheTextures)
{
  if (!gl) return;
  auto pool = std::make_unique<UTL_threadpool>(4);
  g_threadpool = pool.get();
  REN_init_water();
  for (int frame = 0; frame < 3; ++frame) {
    xtim.total_running_time += 0.1f;
    REN_do_water_per_frame();
  }
  for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->collect();
  g_threadpool = nullptr;
  pool.reset();
  expect_textures_show_the_fields();
}
