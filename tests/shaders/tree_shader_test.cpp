// The tree program draws a forest's pictures: opaque texels lit by the
// scene's lights, cut-out texels leaving what was behind, and in the
// instanced variant one shape placed and sized by each tree's rows.
#include <gtest/gtest.h>

#include "ogl/gl_ext.h"
#include "shaders/tree_shader.h"
#include "terrain_fixture.h"

namespace {

class tree_shader_test : public terrain_test {
 protected:
  void SetUp() override
  {
    terrain_test::SetUp();
    if (!gl) return;
    if (!glExt.glsl_avail) GTEST_SKIP() << "no GLSL";
    const float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f}, none[4] = {0, 0, 0, 1}, sun[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, sun);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  }
  void TearDown() override
  {
    if (gl) OGL_tree_shader_reset();
    terrain_test::TearDown();
  }
};

TEST_F(tree_shader_test, OpaqueTexelsAreLitAndCutOutTexelsShowTheBackground)
{
  if (!gl) return;
  struct row {
    unsigned char alpha;
    bool drawn;
  };
  for (const row r : {row{255, true}, row{200, true}, row{100, false}, row{0, false}}) {
    OGL_tree_shader_setup(tex(0, 200, 0, r.alpha), 0, nullptr);
    const auto p = paint_quad();
    if (r.drawn) {
      // Sky ambient 0.2 plus half the sun: 200 * 0.75.
      EXPECT_NEAR(p[1], 150, 3) << int(r.alpha);
      EXPECT_EQ(p[2], 0) << int(r.alpha);
    } else {
      EXPECT_EQ(p[1], 0) << int(r.alpha);
      EXPECT_EQ(p[2], 255) << int(r.alpha);
    }
    OGL_tree_shader_reset();
  }
}

TEST_F(tree_shader_test, InstancedShapeStandsWhereTheTreeRowsPutIt)
{
  if (!gl) return;
  OGL_tree_shader_slots slots;
  OGL_tree_shader_setup(tex(0, 200, 0), 1, &slots);
  for (int k = 0; k < 3; ++k) ASSERT_GE(slots.rows[k], 0);
  glMatrixMode(GL_PROJECTION);
  glOrtho(-10, 10, 0, 20, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // A tree at x 4, 12 m tall, 1 m left and 3 m right of its trunk; the
  // crossing quad has no width.
  glExt.glVertexAttrib4fARB(slots.rows[0], 4, 0, 0, 12);
  glExt.glVertexAttrib4fARB(slots.rows[1], 1, 3, 0, 0);
  glExt.glVertexAttrib4fARB(slots.rows[2], 1, 1, 0, 0);
  glBegin(GL_QUADS);
  const float shape[8][5] = {{-1, 0, 0, 0, 0}, {-1, 1, 0, 0, 1}, {1, 1, 0, 1, 1}, {1, 0, 0, 1, 0},
                             {0, 0, 1, 0, 0},  {0, 1, 1, 0, 1},  {0, 1, -1, 1, 1}, {0, 0, -1, 1, 0}};
  for (const auto& v : shape) {
    glTexCoord2f(v[3], v[4]);
    glVertex3f(v[0], v[1], v[2]);
  }
  glEnd();
  const int w = gl->width(), h = gl->height();
  auto at = [&](float x, float y) {
    return gl->pixel(static_cast<int>((x + 10) / 20 * w), static_cast<int>(y / 20 * h))[1] > 100;
  };
  EXPECT_TRUE(at(3.5f, 6));   // left of the trunk
  EXPECT_TRUE(at(6.5f, 11));  // right of it, near the top
  EXPECT_FALSE(at(2.5f, 6));  // beyond the left width
  EXPECT_FALSE(at(7.5f, 6));  // beyond the right width
  EXPECT_FALSE(at(5, 13));    // above the height
}

}  // namespace
