// Wakes: where the drops go, how they fade and reset, and the trail drawn
// for real behind a carrier seen from above.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "render/reno.h"
#include "ogl/ogl_camera.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/gl_test_context.h"
#include "support/test_ground.h"
#include "support/test_images.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "veh/veh_slots.h"
#include "weapons/boat.h"
#include "weapons/boat_wake.h"
#include "weapons/ogl_poly_offset.h"
#include "world/colr.h"
#include "world/yter.h"

namespace {

class Wakes : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh_make_slots();
    boat_wake = {};
    xtim.frame_period = 1.0f;
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.x_min = geoid.z_min = -50000.0f;
    geoid.x_max = geoid.z_max = 50000.0f;
  }
  // The carrier sailing north at 15 m/s for the given seconds from z0.
  static float sail_north(float z0, int seconds)
  {
    float z = z0;
    for (int s = 0; s < seconds; ++s) {
      z -= 15.0f;
      plot_wake(0, 0.0f, 0.0f, z, 15.0f, 0.0f);
    }
    return z;
  }
  static int live(int w)
  {
    int n = 0;
    for (const int on : boat_wake[static_cast<std::size_t>(w)].wake_on) n += on;
    return n;
  }
};

}  // namespace

TEST_F(Wakes, ACarrierDropsEveryThirtyMetresWithItsBowWavesDriftingApart)
{
  plot_wake(0, 0.0f, 0.0f, -31.0f, 15.0f, 0.0f);  // heading north, just past the first spacing
  const boat_wake_ring& r = boat_wake[0];
  ASSERT_EQ(r.wake_newest, 1) << "the first drop goes to slot 1";
  const wake_slot& d = r.wake[1];
  EXPECT_NEAR(d.pt[1].z, -31.0f + 120.0f, 1e-3f) << "the stern wave 120 m behind";
  EXPECT_NEAR(d.pt[0].z, -31.0f - 140.0f, 1e-3f) << "the bow waves 140 m ahead";
  EXPECT_NEAR(d.pt[0].x, 9.0f - 15.0f * 0.35f * 1.0f, 1e-3f) << "starboard, 0.3 spacing out, drifted for a second";
  EXPECT_NEAR(d.pt[2].x, -9.0f + 15.0f * 0.35f * 1.0f, 1e-3f);
  EXPECT_NEAR(d.pt[1].half_x, 25.0f, 1e-4f);
  EXPECT_FLOAT_EQ(d.pt[1].age, 1.0f);

  sail_north(-31.0f, 10);  // 150 m more in 15 m steps: a drop every 45 m, as 30 m is not past the spacing
  EXPECT_EQ(r.wake_newest, 4);
  EXPECT_EQ(live(0), 4);
  plot_wake(0, 0.0f, 0.0f, -2000.0f, 15.0f, 0.0f);
  EXPECT_EQ(live(0), 1) << "a jump of more than 300 m cuts the trail; a new drop starts it";
}

TEST_F(Wakes, TheUsersWakeNeedsAWheelOnWetGround)
{
  test_ground_set(0.0f, yter_water);
  flt[0].onground_any = 1;
  yter.ret_ter_y_full(0.0, 10.0, 0.0, yter_checker_acf);  // the aircraft's probe finds the water
  plot_wake(boat_wake_user, 0.0f, 0.0f, -5.0f, 5.0f, 0.0f);
  EXPECT_EQ(live(boat_wake_user), 1);
  flt[0].onground_any = 0;  // lifted off
  plot_wake(boat_wake_user, 0.0f, 0.0f, -10.0f, 5.0f, 0.0f);
  EXPECT_EQ(live(boat_wake_user), 0) << "the newest drop is cleared, nothing new is dropped";
}

TEST_F(Wakes, TheShipNavaidsFollowTheCarrierAndFrigate)
{
  vec_nav.assign(8, vec_nav_struct{});
  boat = {};
  boat[boat_carrier].psi = 3.0f;
  boat[boat_frigate].psi = 3.0f;
  boat[boat_frigate].x = 1000.0f;
  boat_class::boat_move_navaids();
  EXPECT_NEAR(vec_nav[0].hdg, 355.0f, 1e-3f) << "the localizer runs down the angled deck";
  EXPECT_NEAR(vec_nav[1].gs_angle, 4.0f, 1e-6f);
  EXPECT_EQ(vec_nav[2].hdg, 0.0f);
  EXPECT_NEAR(vec_nav[0].elev_mtr, 20.2247f, 0.01f);
  EXPECT_LT(vec_nav[0].lat, 0.0f) << "aft of a ship heading north: south of the frame origin";
  EXPECT_NEAR(vec_nav[4].hdg, 3.0f, 1e-4f) << "the frigate's course is its heading";
  EXPECT_NEAR(vec_nav[4].elev_mtr, 7.0607f + 0.0784f, 0.01f) << "the deck, and the sphere's drop 1 km out";
  boat_park_navaids();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(vec_nav[static_cast<std::size_t>(k)].lat, 90.0f);
}

TEST_F(Wakes, ACarriersTrailIsDrawnBehindItAndFadesWithAge)
{
  auto gl = std::make_unique<gl_test_context>(120, 120);
  if (!gl->ok()) GTEST_SKIP() << "no display";
  MACIBM_fill_trig_tables();
  reno.num_tex_units = 4;
  OGL_state_reset_for_tests();
  TEX_reset_bind();
  OGL_poly_offset_amount = 0;
  colr = colr_class{};
  colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;  // white, as the interface image sets it
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  ASSERT_EQ(tman.load_texture(tex_fail_quiet, 845, 0x20002, tex_load_now, bmp_path + "world/overlays/wake.png"), 845);
  app_path.clear();
  const float z = sail_north(0.0f, 79) - 15.0f;  // 1200 m north of where it started
  // 200 m either side of a point 300 m behind the carrier, north up: 10/3 m a pixel.
  const float zc = z + 300.0f, half = 200.0f;
  xcam = xcam_class();
  xcam.SetupOrtho(-half, half, -half, half, 1.0f, 5000.0f);
  xcam.LookAtPtFromPt(0.0f, 1000.0f, zc, 0.0f, 0.0f, zc, 0.0f, 0.0f, -1.0f);
  xcam.modelview_stale = false;
  glViewport(0, 0, 120, 120);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(xcam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0.1f, 0.2f, 0.4f, 1.0f);
  glFogi(GL_FOG_MODE, GL_LINEAR);  // clear air: the world sets its own fog
  glFogf(GL_FOG_START, 1.0e5f);
  glFogf(GL_FOG_END, 1.0e6f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  plot_wake(0, 0.0f, 0.0f, z, 15.0f, 0.0f);
  const auto px = gl->read_pixels(0, 0, 120, 120);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "carrier_wake.png", px, 120, 120);
  // The mean red of the pixels over a box of the local frame.
  const auto red = [&](float x0, float x1, float z0, float z1) {
    int sum = 0, n = 0;
    for (int v = 0; v < 120; ++v)
      for (int u = 0; u < 120; ++u) {
        const float x = -half + (u + 0.5f) * 2.0f * half / 120.0f, zz = zc + half - (v + 0.5f) * 2.0f * half / 120.0f;
        if (x < x0 || x > x1 || zz < z0 || zz > z1) continue;
        sum += gl->pixel(u, v)[0];
        ++n;
      }
    return n > 0 ? static_cast<float>(sum) / static_cast<float>(n) : 0.0f;
  };
  const float sea = 0.1f * 255.0f;
  const float young = red(-30.0f, 30.0f, z + 150.0f, z + 250.0f);  // 10 to 17 s old
  const float old = red(-30.0f, 30.0f, z + 400.0f, z + 480.0f);    // 27 to 32 s old
  EXPECT_GT(young, sea + 15.0f) << "a young stretch of wake shows white on the sea";
  EXPECT_GT(young, old) << "the stern wave fades with age";
  EXPECT_LT(red(120.0f, 190.0f, z + 150.0f, z + 450.0f), sea + 2.0f) << "nothing far to the side";
}
