// The plain state interface drawing starts from, whatever the world
// drawing left behind.
#include "support/gl_test_context.h"

#include "ogl/gl_state.h"
#include "ogl/standard_ogl_state.h"
#include "render/reno.h"

namespace {

class StandardState : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>();
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX (run under xvfb-run -a)";
    saved_units = reno.num_tex_units;
    reno.num_tex_units = 2;
    OGL_state_reset_for_tests();
    glEnable(GL_CULL_FACE);  // as the window code leaves it
  }
  void TearDown() override
  {
    reno.num_tex_units = saved_units;
    OGL_state_reset_for_tests();
    gl.reset();
  }

  std::unique_ptr<gl_test_context> gl;
  int saved_units = 0;
};

TEST_F(StandardState, EverythingTheWorldSwitchedOnGoesOff)
{
  OGL_setstate(0, 2, 0, 3, 0, 0);  // fog, two texture units, lighting, blending and alpha test, depth test and writes
  OGL_setclientstate(1, 1, 3);
  OGL_set_polygon_offset(2.0f);
  OGL_set_two_sided(1);
  ASSERT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
  ASSERT_FALSE(glIsEnabled(GL_CULL_FACE));

  standard_ogl_state();

  for (GLenum cap : {GL_FOG, GL_TEXTURE_2D, GL_LIGHTING, GL_BLEND, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                     GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY}) {
    SCOPED_TRACE(cap);
    EXPECT_FALSE(glIsEnabled(cap));
  }
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  GLboolean depth_writes = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_writes);
  EXPECT_FALSE(depth_writes);
  GLfloat offset_units = 1.0f;
  glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offset_units);
  EXPECT_EQ(offset_units, 0.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
