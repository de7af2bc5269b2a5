// Plug-in drawing through the host table, drawn for real and read back.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include "plugins/zvp_graphics_calls.h"
#include "plugins/zvpm_render_phase.h"
#include "support/gl_2d_fixture.h"

namespace {

// Each test draws into a 64 by 64 context. The render phase is a global, so it goes back to -1
// before the base class tears down; otherwise a shadow pass set by one test would affect the next.
class ZvpGraphicsCalls : public gl_2d_test {
 protected:
  void SetUp() override { open(64, 64); }
  void TearDown() override
  {
    plugin_render_phase = -1;
    gl_2d_test::TearDown();
  }
  int red_at(int x, int y) const { return gl->read_pixels(x, y, 1, 1)[0]; }
};

TEST_F(ZvpGraphicsCalls, TheDarkBoxHalvesWhatIsUnderItBetweenItsEdges)
{
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The y axis points up, so the top, 40, is larger than the bottom, 20. Half of 255 is about 128;
  // the other two points lie left of the box and above it.
  ZVDrawTranslucentDarkBox(10, 40, 30, 20);  // left, top, right, bottom
  EXPECT_NEAR(red_at(20, 30), 128, 40);
  EXPECT_EQ(red_at(5, 30), 255);
  EXPECT_EQ(red_at(20, 45), 255);
}

TEST_F(ZvpGraphicsCalls, TheShadowPassKeepsFogLightingAndBlendingOffButAppliesTheRest)
{
  plugin_render_phase = plugin_shadow_pass;
  ZVSetGraphicsState(1, 0, 1, 1, 1, 1, 1);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  plugin_render_phase = 0;
  // The same arguments now turn fog and blending on, so it was the phase that held them off.
  ZVSetGraphicsState(1, 0, 1, 1, 1, 1, 1);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
}

TEST_F(ZvpGraphicsCalls, BindingToAnotherUnitLeavesTheFirstUnitActive)
{
  int ids[2] = {};
  ZVGenerateTextureIDs(ids, 2);
  ASSERT_NE(ids[0], 0);
  ZVBindTexture2d(ids[1], 2);
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0);
  // The texture binding is queried for the active unit, so unit 2 is selected for the query and
  // unit 0 restored afterwards.
  glActiveTexture(GL_TEXTURE2);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(bound, ids[1]);
}

}  // namespace
