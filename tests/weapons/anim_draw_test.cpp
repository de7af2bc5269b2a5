// The flock and the herd drawn for real through the object drawing: a gull
// and a deer seen from a few metres against a clear sky-blue frame.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "obj/obj_gl_fixture.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "support/test_ground.h"
#include "utl/geoid.h"
#include "veh/veh_slots.h"
#include "weapons/anim.h"
#include "weapons/anim_draw.h"
#include "world/yter.h"

namespace {

// Loads the real animal objects and draws them over flat grass at height 0, near latitude 0. A
// test places the animals, calls view_from to set the camera and paint the frame, then draws and
// asks sky() whether a world point still shows the background.
class AnimalDrawing : public obj_gl_test {
 protected:
  void SetUp() override
  {
    obj_gl_test::SetUp();
    if (!gl) return;
    MACIBM_fill_randrat();
    MACIBM_fill_trig_tables();
    veh_make_slots();
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.x_min = geoid.z_min = -50000.0f;
    geoid.x_max = geoid.z_max = 50000.0f;
    test_ground_set(0.0f, yter_grass);
    flt[0].wxr.temperature_sealevel_c = 15.0f;
    std::memset(static_cast<void*>(&anim), 0, sizeof anim);
    // Zeroed memory would mean that all are alive, so the slots are marked dead and a test revives
    // the birds it needs.
    for (int i = 0; i < anim_slots; ++i) anim.dead[i] = 1;
    const std::string saved = app_path;
    // app_path points at the install folder only while the objects load and is then put back, so
    // other tests keep their own.
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    const std::string folder = "Resources/default scenery/airport objects/objects/";
    for (int k = 0; k < anim_objects; ++k) {
      const std::string path = anim_object_path[k];
      // Only the file name of the configured path is used, joined to the default scenery folder.
      // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole string is taken.
      anim_obj[k] = build_obs(folder + path.substr(path.rfind('/') + 1), 0, tex_load_now, tex_fail_quiet, 2);
    }
    app_path = saved;
  }
  void TearDown() override
  {
    // The loop variable is a reference, so the table's own pointer is cleared and no released
    // object stays in it.
    for (obj_mod_struct*& o : anim_obj)
      if (o != nullptr) {
        obj_release_kill(o);
        o = nullptr;
      }
    obj_gl_test::TearDown();
  }
  void view_from(float x, float y, float z)
  {
    cam = xcam_class();
    cam.SetupPerspective(30.0f, static_cast<float>(width) / height, 0.5f, 5000.0f);
    cam.LookAtPtFromPt(x, y, z, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(cam.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(cam.modelview);
    cam.modelview_stale = false;
    // The global camera gets the same view as cam and the loaded GL matrices, so whichever of them
    // the drawing code reads, the result agrees.
    xcam = cam;
    clear();
    glClearColor(0.45f, 0.65f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  bool sky(float x, float y, float z) const
  {
    const rgb c = seen_at(x, y, z);
    // The clear colour (0.45, 0.65, 0.9) is about (115, 166, 230) in bytes. Red is limited on both
    // sides, so white, which is also strong in blue, does not pass as sky.
    return c[2] > 200 && c[0] > 90 && c[0] < 140;
  }
};

}  // namespace

TEST_F(AnimalDrawing, AGullAndADeerAreDrawnWhereTheyStand)
{
  if (!gl) GTEST_SKIP() << "no display";
  for (int k = 0; k < anim_objects; ++k) ASSERT_NE(anim_obj[k], nullptr) << anim_object_path[k];
  // A gull flying north 2.2 m up, wings raised, and the deer facing east.
  anim.dead[0] = 0;
  anim.x[0] = 0.9f;
  anim.y[0] = 2.2f;
  anim.flap_amp[0] = 30.0f;
  for (int i = anim_first_deer; i <= anim_last_deer; ++i) {  // the herd stands as one
    anim.x[i] = -0.9f;
    anim.y[i] = yter.ret_ter_y_hs(-0.9, 0.0, yter_checker_deer);
    anim.psi[i] = 90.0f;
  }
  flt[0].local_x = 0.0;
  // The deer faces east, so an aircraft to the north is on its left, which is what the head turn
  // at the end is checked against.
  flt[0].local_z = -500.0;  // the user's aircraft is far to the north
  view_from(0.0f, 4.5f, 4.0f);
  anim.anim_per_render(&cam);
  const auto px = gl->read_pixels(0, 0, width, height);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "animals.png", px, width, height);
  EXPECT_FALSE(sky(0.9f, 2.26f, 0.0f)) << "the gull's back";
  EXPECT_FALSE(sky(1.3f, 2.4f, 0.04f)) << "its raised right wing";
  EXPECT_FALSE(sky(-0.9f, 1.05f, 0.0f)) << "the deer's back";
  EXPECT_FALSE(sky(-0.05f, 1.45f, 0.0f)) << "its head";
  EXPECT_TRUE(sky(0.0f, 2.2f, 0.0f)) << "between them";
  EXPECT_TRUE(sky(0.9f, 2.2f, 1.0f)) << "behind the gull";
  EXPECT_GT(anim.deer_turn_cycle, 0.99f) << "the aircraft is off to the deer's left";
}

TEST_F(AnimalDrawing, NothingIsDrawnWhenTheLeadBirdIsFarFromTheEye)
{
  if (!gl) GTEST_SKIP() << "no display";
  anim.dead[0] = 1;
  // Bird 0 is dead, yet its distance of 2500 m decides for the whole scene: bird 1 is alive and
  // close to the eye and still must not appear.
  anim.x[0] = 2500.0f;
  anim.dead[1] = 0;
  anim.x[1] = 0.9f;
  anim.y[1] = 2.2f;
  anim.x[501] = -0.9f;
  flt[0].local_z = -500.0;
  view_from(0.0f, 4.5f, 4.0f);
  anim.anim_per_render(&cam);
  gl->read_pixels(0, 0, width, height);
  EXPECT_TRUE(sky(0.9f, 2.26f, 0.0f));
  EXPECT_TRUE(sky(-0.9f, 1.05f, 0.0f));
}
