// The editor's custom light billboards: one size factor for every camera,
// and full alpha at every distance.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include "obj/obj_light_sw.h"
#include "ogl/ogl_camera.h"
#include "support/gl_test_context.h"

namespace {

// Prepares the shared temp_lite for a narrow and a wide camera at the same place and expects one
// size scale from both. The first scale is copied out because the second init writes to the same
// field. One light is then drawn and its alpha read back from the GL state.
TEST(EditorLightBillboards, EveryCameraGivesOneSizeAndFarLightsKeepTheirAlpha)
{
  gl_test_context gl(16, 16);
  if (!gl.ok()) GTEST_SKIP() << "no X display with GLX";
  xcam_class narrow, wide;
  narrow.SetupPerspective(20.0f, 1.0f, 1.0f, 2000.0f);
  wide.SetupPerspective(90.0f, 1.0f, 1.0f, 2000.0f);
  narrow.LookAtPtFromPt(0, 0, 10, 0, 0, 0, 0, 1, 0);
  wide.LookAtPtFromPt(0, 0, 10, 0, 0, 0, 0, 1, 0);
  narrow.modelview_stale = wide.modelview_stale = false;

  temp_lite.util_point_lite_init(nullptr, &narrow);
  const float narrow_scale = temp_lite.size_scale;
  temp_lite.util_point_lite_init(nullptr, &wide);
  EXPECT_EQ(temp_lite.size_scale, narrow_scale);
  EXPECT_NEAR(narrow_scale, 0.0777f, 5e-4f);

  // This is 5010 from the eye and beyond the far distance of 2000, where a fade with distance
  // would show.
  const float far[3] = {0.0f, 0.0f, -5000.0f};
  float rgba[4] = {1.0f, 0.5f, 0.2f, 0.5f};
  const float st[4] = {0, 0, 1, 1};
  temp_lite.util_point_lite_tex(far, rgba, 1.0f, st);
  float colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[3], 0.5f);
  temp_lite.util_point_lite_close();
}

}  // namespace
