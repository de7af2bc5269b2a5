// The ship table drawn for real through the object drawing: the carrier
// seen from off its bow against a clear blue frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "obj/obj_gl_fixture.h"
#include "shell/shell_globals.h"
#include "veh/veh_slots.h"
#include "weapons/boat.h"

namespace {

class ShipDrawing : public obj_gl_test {};

}  // namespace

TEST_F(ShipDrawing, TheCarrierIsDrawnWhereItFloats)
{
  if (!gl) GTEST_SKIP() << "no display";
  veh_make_slots();
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  boat_class::obj[boat_carrier] =
      build_obs("Resources/default scenery/airport objects/objects/Nimitz.obj", 0, tex_load_now, tex_fail_quiet, 34);
  // Restored before the check below, because a failed ASSERT leaves the test at once and would
  // keep the install path in this global.
  app_path = saved;
  ASSERT_NE(boat_class::obj[boat_carrier], nullptr);
  boat = {};
  boat[boat_carrier].psi = 90.0f;  // bow to the east, the island on its south side
  cam = xcam_class();
  cam.SetupPerspective(30.0f, static_cast<float>(width) / height, 1.0f, 5000.0f);
  cam.LookAtPtFromPt(300.0f, 250.0f, 900.0f, 0.0f, 10.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  cam.modelview_stale = false;
  xcam = cam;
  clear();
  glClearColor(0.2f, 0.3f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  boat_class::plot_boats(&cam, 0);
  const auto px = gl->read_pixels(0, 0, width, height);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "ship_carrier.png", px, width, height);
  // Projects a local point to its pixel and tells whether the background shows there. The clear
  // colour 0.2, 0.3, 0.6 reads back as about 51, 77, 153, so blue above 120 with red below 80
  // accepts it with some margin for rounding.
  const auto sea = [&](float x, float y, float z) {
    int u = 0, v = 0;
    pixel_of(x, y, z, u, v);
    const auto p = gl->pixel(u, v);
    return p[2] > 120 && p[0] < 80;  // the clear colour
  };
  EXPECT_FALSE(sea(0.0f, 20.2f, 0.0f)) << "the flight deck";
  // With psi at 90 the bow points along +x, so 120 m is still on the deck while 300 m, checked
  // below, is past the ship.
  EXPECT_FALSE(sea(120.0f, 20.2f, 0.0f)) << "the bow end of the deck";
  EXPECT_TRUE(sea(0.0f, 20.0f, -150.0f)) << "the sea beside the hull";
  EXPECT_TRUE(sea(300.0f, 20.0f, 0.0f)) << "ahead of the bow";
  // The table is global: the entry is cleared after the release so that no pointer to the freed
  // object stays behind.
  obj_release_kill(boat_class::obj[boat_carrier]);
  boat_class::obj[boat_carrier] = nullptr;
}
