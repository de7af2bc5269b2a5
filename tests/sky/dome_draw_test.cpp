// The sky dome and the stars drawn into a small buffer with the generated
// condition sets and star table, read back.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "ogl/gl_state.h"
#include "tex/tex_bind.h"
#include "sky/dome.h"
#include "sky/sky_colors.h"
#include "sky/sky_tables.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "support/gl_test_context.h"
#include "utl/geoid.h"
#include "views/zoom.h"

namespace {

class dome_draw : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    // A fresh context after the probe, as the window starts.
    gl.reset();
    gl = std::make_unique<gl_test_context>(64, 64);
    OGL_state_reset_for_tests();
    TEX_reset_bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    MACIBM_fill_trig_tables();
    MACIBM_fill_randrat();
    saved_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.lat_rad = geoid.lon_rad = 0.0;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    zoom.cam_ele = 0.0;
    skyc.conditions_init();
    for (float& w : skyc.set_weight) w = 0.0f;
    skyc.set_weight[sky_set_mount] = 1.0f;
    skyc.far_dis_clip = 10000.0f;
    skyc.far_fog_lit = 100000.0f;
    skyc.air_ratio = skyc.fog_open_ratio = 1.0f;
    skyc.view_sigma = 1.0f;
    skyc.heading_deg[sky_sun] = 180.0f;  // behind the camera, which looks north
    // A camera at the horizon looking north with a 60 degree view.
    glViewport(0, 0, gl->width(), gl->height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.577, 0.577, -0.577, 0.577, 1.0, 20000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void TearDown() override
  {
    if (gl) app_path = saved_;
    gl_probed_test::TearDown();
  }
  std::string saved_;
};

int brightness(const std::array<unsigned char, 4>& p) { return p[0] + p[1] + p[2]; }

}  // namespace

TEST_F(dome_draw, the_noon_sky_is_blue_over_the_horizon)
{
  skyc.pitch_deg[sky_sun] = 50.0f;
  dome.dome_plot1(0, 0, 0, 0, 0, 0, 0);
  const auto up = gl->pixel(32, 60), low = gl->pixel(32, 34);
  EXPECT_GT(up[2], up[0] + 40) << int(up[0]) << "," << int(up[1]) << "," << int(up[2]);
  EXPECT_GT(brightness(up), 300);
  // Paler toward the horizon, as the air thickens along the ray.
  EXPECT_GT(low[0], up[0]);
  // Below the horizon the sky's horizon colour fills in, never the clear colour.
  const auto below = gl->pixel(32, 4);
  EXPECT_FALSE(below[0] == 255 && below[1] == 0 && below[2] == 255);
}

TEST_F(dome_draw, at_night_the_sky_is_dark_and_the_stars_show)
{
  skyc.pitch_deg[sky_sun] = -30.0f;
  skyc.star_rot_deg = 0.0f;
  for (float* c : {skyc.sun_amb, skyc.sun_dir, skyc.mon_amb, skyc.mon_dir}) c[0] = c[1] = c[2] = 0.0f;
  dome.dome_plot1(0, 0, 0, 0, 0, 0, 0);
  EXPECT_LT(brightness(gl->pixel(32, 50)), 40);
  // Looking straight up from the reference latitude 0 to the celestial
  // equator: any stars there land in the buffer.
  dome.dome_plot2(0, 0, 0, 0, 0, 90, 0);
  EXPECT_EQ(dome_star_count(0), 21);
  int total = 0;
  for (int k = 0; k < 10; ++k) total += dome_star_count(k);
  EXPECT_EQ(total, 323);
}

TEST_F(dome_draw, the_water_reflection_is_composed_from_its_sources)
{
  wins.draw_dy = 1024;
  xtim.zulu_time_sec = 12.0f * 3600.0f;  // noon on the reference meridian: the high-sun sources
  skyc.conditions_update_per_frame();
  ASSERT_GT(skyc.pitch_deg[sky_sun], 30.0f);
  ASSERT_TRUE(tman.tex_exists(sky_refl_final_slot));
  tman.bind_ref(sky_refl_final_slot, 0, 0);
  GLint w = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  ASSERT_GT(w, 0);
  std::vector<unsigned char> texels(static_cast<std::size_t>(w) * w * 3);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  // Not the clear colour of the buffer it was drawn in, and not black;
  // only the corner the small test buffer holds is copied.
  const unsigned char* mid = &texels[(static_cast<std::size_t>(20) * w + 20) * 3];
  EXPECT_FALSE(mid[0] == 255 && mid[1] == 0 && mid[2] == 255);
  EXPECT_GT(mid[0] + mid[1] + mid[2], 250);
}
