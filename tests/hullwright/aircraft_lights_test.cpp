// An aircraft light of any kind drawn in the editor through the light
// table: a named light takes no parameters, a parameterised one its own,
// and each glows at its place in its colour.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "acdraw/build_any_light.h"
#include "obj/obj_light_table.h"
#include "obj/obj_lightinfo.h"
#include "obj/obj_lights.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "support/gl_test_context.h"
#include "tex/tman.h"
#include "world/colr.h"

namespace {

constexpr int k_size = 64;

class AircraftLights : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>(k_size, k_size);
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX";
    reno.num_tex_units = 4;
    OGL_state_reset_for_tests();
    tman.slots.clear();
    colr = colr_class{};
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    OBJ_lights_init_from_disk("Resources/bitmaps/world/lites/lights.txt");
    glViewport(0, 0, k_size, k_size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -8, 8, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFrontFace(GL_CW);
    glEnableClientState(GL_VERTEX_ARRAY);  // as the window leaves it
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void draw(const char* name, std::initializer_list<double> params)
  {
    xcam_class cam;
    cam.SetupOrtho(-8, 8, -8, 8, -100, 100);
    glGetFloatv(GL_MODELVIEW_MATRIX, cam.modelview);
    cam.modelview_stale = false;
    std::vector<OBJ_lightinfo> unused;
    OBJ_lights_begin_spill();
    OBJ_lights_begin_billboards();
    build_any_light(name, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, unused, &cam, nullptr, params);
    OBJ_lights_draw_billboards(1, 1.0f);
    OBJ_lights_kill_billboards();
    OBJ_lights_kill_spill();
    glFinish();
  }
  std::unique_ptr<gl_test_context> gl;
};

TEST_F(AircraftLights, EachLightGlowsInTheColourItsDefinitionOrItsParametersGive)
{
  struct row {
    const char* name;
    std::initializer_list<double> params;
    int channel;  // the one channel that shines; -1 none
  };
  const row rows[] = {
      {"airplane_nav_left", {}, 0},                           // red from the table
      {"airplane_landing_core", {0.0, 0.0, 1.0, 0.0, 8.0}, 2},  // blue as asked
      {"airplane_no_such_light", {}, -1},
  };
  for (const row& r : rows) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(r.name, r.params);
    const std::vector<unsigned char> px = gl->read_pixels(k_size / 2, k_size / 2, 1, 1);
    for (int c = 0; c < 3; ++c) {
      if (c == r.channel)
        EXPECT_GT(px[c], 150) << r.name << " channel " << c;
      else
        EXPECT_LT(px[c], 100) << r.name << " channel " << c;
    }
  }
}

}  // namespace
