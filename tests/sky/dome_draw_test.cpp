// The sky dome and the stars drawn into a small buffer with the generated
// condition sets and star table, read back.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "ogl/gl_state.h"
#include "tex/tex_bind.h"
#include "sky/dome.h"
#include "sky/sky_colors.h"
#include "sky/sky_tables.h"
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
    zoom.view_ele_mtr = 0.0;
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
