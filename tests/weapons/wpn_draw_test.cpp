#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "veh/veh_slots.h"
#include "weapons/deto.h"
#include "weapons/wpn.h"

namespace {


// Counts the lit pixels of a column or row band of the frame.
int lit_in(const std::vector<unsigned char>& px, int w, int x0, int x1, int y0, int y1)
{
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += px[(static_cast<std::size_t>(y) * w + x) * 4] > 100 ? 1 : 0;
  return n;
}

}  // namespace

// The install missile seen from the side, nose to the left: its body and
// the tail fins that stand above and below it.
TEST(WeaponDrawing, TheMissileIsDrawnFromItsBodyAndFins)
{
  constexpr int w = 128, h = 64;
  auto gl = std::make_unique<gl_test_context>(w, h);
  if (!gl->ok()) GTEST_SKIP() << "no display";
  wpn_class m;
  ASSERT_EQ(m.IO_wpn(0, 0, 0, std::string(ZV_INSTALL_DIR) + "/Weapons/missile.wpn", 1), 1);
  glViewport(0, 0, w, h);
  glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1.6, 1.6, -0.8, 0.8, -10.0, 10.0);  // 40 pixels a metre
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 0.0f, 1.0f, 0.0f);  // look from the right: the nose (-z) to the left
  glColor3f(1.0f, 1.0f, 1.0f);
  m.plot_wpn(0, 0, 0);
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, w, h);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "weapon_missile.png", px, w, h);
  // The body: a lit band 2.9 m long and about 5 pixels thick.
  EXPECT_GT(lit_in(px, w, 10, 110, 30, 34), 350);
  EXPECT_EQ(lit_in(px, w, 0, 128, 0, 20), 0);
  EXPECT_EQ(lit_in(px, w, 0, 128, 44, 64), 0);
  // The tail fins stand out above and below the body near one end, the
  // fixed forward fins near the other; nothing stands out in between.
  int fins_high = 0, fins_low = 0, middle = 0;
  for (int x = 0; x < w; ++x) {
    fins_high += lit_in(px, w, x, x + 1, 36, 40);
    fins_low += lit_in(px, w, x, x + 1, 24, 28);
  }
  middle = lit_in(px, w, 56, 72, 36, 44) + lit_in(px, w, 56, 72, 20, 28);
  EXPECT_GT(fins_high, 20);
  EXPECT_GT(fins_low, 20);
  EXPECT_EQ(middle, 0);
}

// An explosion seen from ahead: a lit square where it burns, in the
// explosion picture's colours.
class ExplosionDrawing : public gl_probed_test {};

TEST_F(ExplosionDrawing, AnExplosionIsDrawnFacingTheCamera)
{
  constexpr int w = 64, h = 64;
  if (!gl) GTEST_SKIP() << "no display";
  TEX_reset_bind();
  {
    // An orange fireball picture, opaque.
    constexpr int side = 8;
    auto* px = static_cast<unsigned char*>(std::malloc(side * side * 4));
    for (int i = 0; i < side * side; ++i) {
      px[4 * i] = 255;
      px[4 * i + 1] = 140;
      px[4 * i + 2] = 0;
      px[4 * i + 3] = 255;
    }
    ASSERT_EQ(tman.load_texture_mem_idx(1056, 0x100202, px, side, side, "explosion"), 1056);
  }
  xcam_class cam;
  cam.SetupPerspective(60.0f, 1.0f, 1.0f, 1000.0f);
  cam.LookAtPtFromPt(0, 0, 100, 0, 0, 0, 0, 1, 0);
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  glClearColor(0.0f, 0.0f, 0.3f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFogf(GL_FOG_DENSITY, 0.0f);
  deto.vec_exp.clear();
  deto.deto_add(0, 0, deto_explosion, 0.0f, 0.0f, 0.0f, 10.0f, 1.0f, 0.0f);
  deto.vec_exp[0].alpha = 1.0f;
  deto.vec_exp[0].vx = deto.vec_exp[0].vy = deto.vec_exp[0].vz = 0.0f;
  deto.vec_exp[0].x = deto.vec_exp[0].y = deto.vec_exp[0].z = 0.0f;
  deto.vec_exp[0].radius = 10.0f;
  xtim.frame_period = 0.0f;
  deto.explosion_plot(&cam);
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, w, h);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "weapon_explosion.png", px, w, h);
  const auto centre = gl->pixel(32, 32);
  EXPECT_GT(centre[0], 200);
  EXPECT_GT(centre[1], 90);
  EXPECT_LT(centre[2], 60);
  const auto corner = gl->pixel(2, 2);
  EXPECT_LT(corner[0], 30) << "the sky around it";
  EXPECT_EQ(deto.exp_use, 1);
  tman.unload_texture(1056);
  TEX_reset_bind();
}

// A laser held firing shows its beam straight ahead as a red line, and
// nothing once the trigger is let go.
TEST(WeaponDrawing, AFiringLaserShowsItsBeamAhead)
{
  constexpr int w = 128, h = 64;
  auto gl = std::make_unique<gl_test_context>(w, h);
  if (!gl->ok()) GTEST_SKIP() << "no display";
  OGL_state_reset_for_tests();
  wpn_class laser;
  laser.type = wpn_laser;
  laser.exists = 1;
  laser.las_range = 1000.0f;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-16.0, 16.0, -8.0, 8.0, -10.0, 10.0);  // 4 pixels a metre
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 0.0f, 1.0f, 0.0f);  // from the right: ahead (-z) is to the left
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const auto red_ahead = [&] {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    laser.plot_wpn(0, 0, 0);
    const std::vector<unsigned char> px = gl->read_pixels(0, 0, w, h);
    write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / (laser.fired != 0 ? "weapon_laser.png" : "weapon_laser_off.png"), px, w, h);
    int red = 0;
    for (int x = 0; x < w / 2 - 2; ++x)
      for (int y = h / 2 - 2; y <= h / 2 + 1; ++y) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        red += p[0] > 80 && p[1] < 60 ? 1 : 0;
      }
    int behind = 0;
    for (int x = w / 2 + 3; x < w; ++x) behind += px[(static_cast<std::size_t>(h / 2) * w + x) * 4] > 20 ? 1 : 0;
    EXPECT_EQ(behind, 0) << "nothing behind the laser";
    return red;
  };
  laser.fired = 1;
  EXPECT_GT(red_ahead(), w / 2 - 10) << "a red line all the way to the left edge";
  laser.fired = 0;
  EXPECT_EQ(red_ahead(), 0);
}

// A released missile with its motor burning shows a flame out of its tail.
TEST(WeaponDrawing, ABurningMotorShowsAFlameBehindTheTail)
{
  constexpr int w = 128, h = 64;
  auto gl = std::make_unique<gl_test_context>(w, h);
  if (!gl->ok()) GTEST_SKIP() << "no display";
  OGL_state_reset_for_tests();
  TEX_reset_bind();
  MACIBM_fill_randrat();
  MACIBM_fill_trig_tables();
  veh_make_slots();
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  ASSERT_EQ(tman.load_texture(tex_fail_quiet, 844, 0x422, tex_load_now, bmp_path + "world/fire/flame_rocket_sol.png"), 844);
  app_path.clear();
  wpn_class m;
  ASSERT_EQ(m.IO_wpn(0, 0, 0, std::string(ZV_INSTALL_DIR) + "/Weapons/missile.wpn", 1), 1);
  m.fired = 1;
  m.mis_time_left[0] = 2.0f;
  m.mis_thrust[0] = 5000.0f;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-0.8, 0.8, -0.4, 0.4, -10.0, 10.0);  // 80 pixels a metre, the tail in the middle
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 0.0f, 1.0f, 0.0f);  // from the right: the nose (-z) to the left, the tail to the right
  const float tail_z = m.body.geo_xyz[m.body.s_dim - 1][0][2];
  glTranslatef(0.0f, 0.0f, -tail_z);
  glFogi(GL_FOG_MODE, GL_LINEAR);  // clear air: the world sets its own fog
  glFogf(GL_FOG_START, 1.0e5f);
  glFogf(GL_FOG_END, 1.0e6f);
  glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(0.0f, 0.0f, 0.0f);  // the body in black: only the flame lights pixels
  m.plot_wpn(0, 0, 0);
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, w, h);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "weapon_motor_flame.png", px, w, h);
  // The flame reaches ten body radii (0.64 m, 51 pixels) behind the tail.
  EXPECT_GT(lit_in(px, w, w / 2 + 2, w / 2 + 40, h / 2 - 3, h / 2 + 3), 10) << "the flame behind the tail";
  EXPECT_EQ(lit_in(px, w, 0, w / 2 - 4, 0, h), 0) << "no flame ahead of the tail";
}
