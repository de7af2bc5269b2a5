// The shimmer geometry drawn for real, seen from above as white fading to
// nothing on black: where the cones reach behind each engine.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>

#include "fm/flt.h"
#include "shell/fixed_tables.h"
#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_slots.h"
#include "weapons/ogl_heat.h"

namespace {

constexpr int side = 100;     // pixels
constexpr float ogl_heat_half = 10.0f;  // metres from the centre to the edge

class HeatShimmer : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>(side, side);
    // Without a display the rest of the set-up is skipped too, so each test must check gl before
    // it touches the slots or draws.
    if (!gl->ok()) {
      gl.reset();
      return;
    }
    MACIBM_fill_randrat();
    MACIBM_fill_trig_tables();
    veh_make_slots();
    veh_class& v = veh[0];
    v.acf_num_engn = 1;
    v.engn[0].type = JET_LOB;
    // This is an area: pi square metres give a radius of 1 m, so distances in metres below can be
    // read as face radii.
    v.acf_face_jet = 3.14159265f;  // a face radius of 1 m
    v.acf_face_rocket = 3.14159265f;
    flt[0].engn[0].running = 1.0f;
    flt[0].engn[0].N1 = 100.0f;
    glViewport(0, 0, side, side);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-ogl_heat_half, ogl_heat_half, -ogl_heat_half, ogl_heat_half, -100.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The turn maps local (x, y, z) to (x, -z, y): north is up on the screen and height becomes
    // depth, which is why brightness negates z.
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);  // looking straight down: south (aft) is the bottom
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
  }
  // The brightness at local (x, z) after drawing one frame.
  int draw_and_look(float x, float z)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_heat_per_frame();
    // Called for its effect: it fetches the new frame for the pixel lookup in brightness, and the
    // returned copy is not needed.
    gl->read_pixels(0, 0, side, side);
    return brightness(x, z);
  }
  int brightness(float x, float z) const
  {
    // The 20 m view spans 100 pixels, 5 to the metre. The point (0, 0.3) gives px = 50 and py =
    // 48.5, cut to 48. Both coordinates must stay inside the 10 m half-width to land on the image.
    const int px = static_cast<int>((x + ogl_heat_half) / (2 * ogl_heat_half) * side), py = static_cast<int>((-z + ogl_heat_half) / (2 * ogl_heat_half) * side);
    return gl->pixel(px, py)[0];
  }
  std::unique_ptr<gl_test_context> gl;
};

}  // namespace

TEST_F(HeatShimmer, AJetShimmersFromItsFaceToAboutSevenAndAHalfRadiiBehind)
{
  if (!gl) GTEST_SKIP() << "no display";
  // This draws the frame that the brightness checks below share; they only look up pixels and draw
  // nothing new.
  EXPECT_GT(draw_and_look(0.0f, 0.3f), 150) << "full strength just behind the face";
  const auto px = gl->read_pixels(0, 0, side, side);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "heat_shimmer.png", px, side, side);
  EXPECT_GT(brightness(1.3f, 2.5f), 30) << "the wide cone spreads out to 2 m";
  EXPECT_LT(brightness(0.0f, 6.5f), brightness(0.0f, 2.0f)) << "fading with distance";
  EXPECT_GT(brightness(0.0f, 6.5f), 0) << "the long cone still reaches";
  // 7.5 m plus 10 % is 8.25 m, so 8.6 m lies just outside the longest reach.
  EXPECT_EQ(brightness(0.0f, 8.6f), 0) << "nothing beyond 7.5 m and its 10 %";
  EXPECT_EQ(brightness(0.0f, -1.0f), 0) << "nothing ahead of the face";
  EXPECT_EQ(brightness(3.0f, 1.0f), 0) << "nothing beside it";

  flt[0].engn[0].afterburner_ratio = 1.0f;
  // 9 m is dark without afterburner, so any light here must come from the longer cone.
  EXPECT_GT(draw_and_look(0.0f, 9.0f), 0) << "full afterburner doubles the reach";
}

TEST_F(HeatShimmer, StoppedSeparatedAndIdleRocketEnginesDrawNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  flt[0].engn[0].running = 0.0f;
  EXPECT_EQ(draw_and_look(0.0f, 0.3f), 0) << "not running";
  // Each cause is undone before the next is tried, so that only one of them can explain a dark
  // frame.
  flt[0].engn[0].running = 1.0f;
  flt[0].fail.state[270] = fail_state_failed;
  EXPECT_EQ(draw_and_look(0.0f, 0.3f), 0) << "separated";
  flt[0].fail.state[270] = fail_state_working;
  veh[0].engn[0].type = ROC;
  flt[0].engn[0].N1 = 0.0f;
  EXPECT_EQ(draw_and_look(0.0f, 0.3f), 0) << "a rocket at 0 % collapses to its face";
  flt[0].engn[0].N1 = 100.0f;
  // 30 radii are 30 m, far outside the view, so the check is made near its edge at 9.5 m, beyond
  // the 8.25 m a jet reaches without afterburner.
  EXPECT_GT(draw_and_look(0.0f, 9.5f), 0) << "a rocket at 100 % reaches 30 radii";
}
