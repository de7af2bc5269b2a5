// Scissor boxes: interface points relative to the 2-D origin, clipped to an
// instrument's clip box, to pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/ogl_local_transform.h"
#include "ogl/ogl_scissors.h"
#include "support/gl_test_context.h"
#include "ui/wins.h"

namespace {

// The box is given as left, bottom, width and height in points, but the clip as left, bottom,
// right and top edges.
struct scissor_case {
  std::string name;
  float l, b, w, h, org_x, org_y;
  // When false, a null clip is passed, which means no clipping.
  bool clipped;
  float clip[4];
  float scale;
  ogl_scissor_box want;
};

// Clipping comes before scaling. In the clipped row, x 10 to 110 and y 20 to 70 shrink to 30 to 80
// and 20 to 60, and doubling gives 60, 40, 100, 80. Outside the clip the size stops at 0 instead
// of going negative. In the fractional row, width 10.3 times 1.5 is 15.45, cut to 15.
std::vector<scissor_case> scissor_cases()
{
  return {
      {"scale_two", 10, 20, 100, 50, 0, 0, false, {}, 2.0f, {20, 40, 200, 100}},
      {"origin_offset_added", 10, 20, 100, 50, 5, 7, false, {}, 1.0f, {15, 27, 100, 50}},
      {"clipped_to_instrument", 10, 20, 100, 50, 0, 0, true, {30, 0, 80, 60}, 2.0f, {60, 40, 100, 80}},
      {"wholly_outside_clip_is_empty", 10, 20, 100, 50, 0, 0, true, {200, 200, 300, 300}, 1.0f, {200, 200, 0, 0}},
      {"fractional_pixels_truncate", 0.4f, 0.6f, 10.3f, 5.3f, 0, 0, false, {}, 1.5f, {0, 0, 15, 7}},
  };
}

class ScissorPixels : public ::testing::TestWithParam<scissor_case> {};

TEST_P(ScissorPixels, Box)
{
  const scissor_case& c = GetParam();
  const ogl_scissor_box b =
      OGL_scissor_pixels(c.l, c.b, c.w, c.h, c.org_x, c.org_y, c.clipped ? c.clip : nullptr, c.scale);
  EXPECT_EQ(b.left, c.want.left);
  EXPECT_EQ(b.bottom, c.want.bottom);
  EXPECT_EQ(b.width, c.want.width);
  EXPECT_EQ(b.height, c.want.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScissorPixels, ::testing::ValuesIn(scissor_cases()),
                         [](const auto& info) { return info.param.name; });

// The whole path to OpenGL, at the window state's scale and origin.
TEST_F(gl_test, ScissorsSetTheBoxAndEndTurnsItOff)
{
  // Scale and origin are shared with other tests, so the whole window state is restored at the
  // end.
  const wins_class saved = wins;
  wins.ui_scale = 2.0f;
  wins.org_x = wins.org_y = 0.0f;
  OGL_scissors(10, 20, 100, 50);
  GLint box[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_EQ(box[0], 20);
  EXPECT_EQ(box[1], 40);
  EXPECT_EQ(box[2], 200);
  EXPECT_EQ(box[3], 100);
  OGL_scissors_end();
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  wins = saved;
}

TEST(LocalTransform, SetAndResetToIdentity)
{
  float m[16];
  // Sixteen different values, so a misplaced element cannot pass as the right one.
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i + 1);
  OGL_set_local_transform(m);
  m[0] = 99.0f;  // a copy is kept, not the caller's array
  EXPECT_EQ(OGL_get_local_transform()[0], 1.0f);
  EXPECT_EQ(OGL_get_local_transform()[15], 16.0f);
  OGL_reset_local_transform();
  // Indexes 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(OGL_get_local_transform()[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

}  // namespace
