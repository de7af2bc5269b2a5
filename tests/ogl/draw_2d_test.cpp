// The 2-D primitives drawn for real and read back, and the colour rule.
#include "support/gl_2d_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "support/alert_catcher.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_3d.h"
#include "ogl/ogl_physics_debug.h"
#include "shell/shell_globals.h"

namespace {

constexpr int red_col = 60;  // an interface colour: never tinted

// Each test draws into a 64 x 64 surface and reads the pixels back. red_col is given pure red, so
// the tests can measure what was drawn through red_box().
class Draw2d : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    // Without a context there is nothing to draw on, so the setup stops before it touches the
    // colour table.
    if (!gl) return;
    colr.col_assign(red_col, 1.0f, 0.0f, 0.0f);
  }
};

// The expected box is inclusive at both ends: x1 and y1 are the last lit column and row. A count
// of -1 means that the number of lit pixels is not checked.
struct shape_case {
  std::string name;
  float org_x, org_y;
  void (*draw)();
  int x0, y0, x1, y1, count;
};

std::vector<shape_case> shape_cases()
{
  // A filled rectangle at 10 that is 30 wide lights columns 10 to 39, and an origin of 5 moves
  // them to 15 to 44. The frame includes its far edge, so it is 31 by 41 pixels; its sides add up
  // to 2 * 72 = 144, less 4 because each corner belongs to two sides. The line from 5 to 25 leaves
  // out its end pixel and lights 20.
  return {
      {"fillrect", 0, 0, [] { OGL_fillrect(red_col, 1, 10, 20, 30, 40); }, 10, 20, 39, 59, 30 * 40},
      {"fillrect_at_origin", 5, 3, [] { OGL_fillrect(red_col, 1, 10, 20, 30, 40); }, 15, 23, 44, 62, 30 * 40},
      {"framerect_on_pixel_centres", 0, 0, [] { OGL_framerect(red_col, 1, 10, 20, 30, 40); }, 10, 20, 40, 60,
       2 * (31 + 41) - 4},
      {"horizontal_line", 0, 0, [] { OGL_line(red_col, 1, 5, 10, 25, 10); }, 5, 10, 24, 10, 20},
      {"fillcircle_rows_end_in_points", 0, 0, [] { OGL_fillcircle(red_col, 1, 20, 20, 3); }, 17, 18, 22, 22, -1},
      {"arc_upper_right_quarter", 0, 0, [] { OGL_arc(red_col, 20, 20, 10, 20, 0, 90); }, 20, 20, 39, 39, -1},
  };
}

class Draw2dShapes : public Draw2d, public ::testing::WithParamInterface<shape_case> {};

TEST_P(Draw2dShapes, CoversExactlyItsPixels)
{
  const shape_case& c = GetParam();
  // The origin has to be in place before the draw call, because the primitives add it to their own
  // coordinates.
  wins.org_x = c.org_x;
  wins.org_y = c.org_y;
  c.draw();
  const box b = red_box();
  EXPECT_EQ(b.x0, c.x0);
  EXPECT_EQ(b.y0, c.y0);
  EXPECT_EQ(b.x1, c.x1);
  EXPECT_EQ(b.y1, c.y1);
  if (c.count >= 0) {
    EXPECT_EQ(b.count, c.count);
  }
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Draw2dShapes, ::testing::ValuesIn(shape_cases()),
                         [](const auto& info) { return info.param.name; });

// A negative radius and an arc whose end angle lies before its start angle must both leave the
// surface untouched.
TEST_F(Draw2d, EmptyShapesDrawNothing)
{
  OGL_fillcircle(red_col, 1, 20, 20, -1);
  OGL_arc(red_col, 20, 20, 10, 20, 90, 0);
  EXPECT_EQ(red_box().count, 0);
}

TEST_F(Draw2d, FillCircleRowsFollowTheRadius)
{
  OGL_fillcircle(red_col, 1, 30, 30, 10);
  const auto row = gl->read_pixels(0, 30, 64, 1);
  int lit = 0;
  // Pixels are four bytes each, so x * 4 is the red byte of column x. With centre 30 and radius 10
  // the lit columns are 20 to 39, which makes 20.
  for (int x = 0; x < 64; ++x) lit += row[x * 4] > 127;
  EXPECT_EQ(lit, 20);  // the middle row spans cx - r to cx + r
  EXPECT_GT(gl->pixel(30, 39)[0], 127);
  // This pixel is about 9 left of and 9 above the centre, nearly 13 away, so a radius of 10 must
  // not reach it. A filled square would fail here.
  EXPECT_EQ(gl->pixel(21, 39)[0], 0);  // the top row is short
}

// The outline reaches 32 - 12 = 20 and 32 + 12 = 44, with one pixel of slack for rasterizing. The
// dark centre tells it apart from a filled circle.
TEST_F(Draw2d, FrameCircleIsAnOutline)
{
  OGL_framecircle(red_col, 1, 32, 32, 12);
  const box b = red_box();
  EXPECT_NEAR(b.x0, 20, 1);
  EXPECT_NEAR(b.x1, 44, 1);
  EXPECT_NEAR(b.y0, 20, 1);
  EXPECT_NEAR(b.y1, 44, 1);
  EXPECT_EQ(gl->pixel(32, 32)[0], 0);
}

TEST_F(Draw2d, AlphaBelowTheThresholdBlends)
{
  colr.col_assign(61, 1, 1, 1);
  OGL_fillrect(61, 0.98f, 0, 0, 10, 10);
  OGL_fillrect(61, 0.99f, 20, 0, 10, 10);  // 0.99000001 in single precision: opaque
  // White at 0.98 blended over black gives 0.98 * 255 = 249.9, which reads back as 250. The opaque
  // rectangle beside it gives the full 255.
  EXPECT_NEAR(gl->pixel(5, 5)[0], 250, 1);
  EXPECT_EQ(gl->pixel(25, 5)[0], 255);
}

TEST_F(Draw2d, GrayRectUsesIndexTwelveBetweenCorners)
{
  // The call takes no colour index, so entry 12 is made red here for red_box() to find the result.
  // The larger corner is passed first, yet the box still runs from 10 to 39 and from 5 to 29.
  colr.col_assign(12, 1, 0, 0);
  OGL_grayrect(40, 30, 10, 5, 1);
  const box b = red_box();
  EXPECT_EQ(b.x0, 10);
  EXPECT_EQ(b.y0, 5);
  EXPECT_EQ(b.x1, 39);
  EXPECT_EQ(b.y1, 29);
}

TEST_F(Draw2d, TexturedQuadShowsItsSlot)
{
  // A texture of one green, opaque texel is put into the scratch array, size first, and then
  // loaded into slot 900. Drawing it with white keeps the texel's own colour, so green reads 255
  // and red 0.
  scratch_dx = scratch_dy = 1;
  scratch_array[0] = 0;
  scratch_array[1] = 255;
  scratch_array[2] = 0;
  scratch_array[3] = 255;
  tman.load_texture(tex_fail_fatal, 900, 0x402, tex_load_now, "scratch_array-test");
  colr.col_assign(61, 1, 1, 1);
  OGL_2dquad_d(900, 61, 1, 0, 0, 0, 0, 10, 10, 1, 1, 0);
  EXPECT_EQ(gl->pixel(5, 5)[1], 255);
  EXPECT_EQ(gl->pixel(5, 5)[0], 0);

  // Tex 0 with no units: the plain colour.
  OGL_2dquad(0, red_col, 1, 20, 0, 0, 0, 20, 10, 0, 1, 30, 10, 1, 1, 30, 0, 1, 0, 0, 0, 0);
  EXPECT_EQ(gl->pixel(25, 5)[0], 255);
  EXPECT_EQ(gl->pixel(25, 5)[1], 0);
}

TEST_F(Draw2d, TexturedQuadOfAnEmptySlotIsAnAlert)
{
  // The catcher has to exist before the draw call: it records the alert and turns it into the
  // exception expected below.
  alert_catcher alerts;
  EXPECT_THROW(OGL_2dquad_d(901, red_col, 1, 0, 0, 0, 0, 10, 10, 1, 1, 0), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Null texture - how?");
}

TEST_F(Draw2d, CubeFrontFaceCoversItsBox)
{
  // The cube call takes no colour, so the current GL colour is set by hand. The front face is 20
  // wide about x = 32 and 30 high from y = 10, which gives columns 22 to 41 and rows 10 to 39.
  glColor3f(1, 0, 0);
  OGL_cube(32, 10, 0, 20, 30, 0.5f, 0, 1, 0, 1);
  const box b = red_box();
  EXPECT_EQ(b.x0, 22);
  EXPECT_EQ(b.x1, 41);
  EXPECT_EQ(b.y0, 10);
  EXPECT_EQ(b.y1, 39);
}

TEST_F(Draw2d, DiscIsRoundAboutTheXAxis)
{
  // One unit stays one pixel in x and y, but the depth range is widened to 20 either way; a body
  // of radius 10 would be clipped by a shallower one. The modelview matrix is selected again
  // before drawing.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 64, 0, 64, -20, 20);  // deep enough for the whole body
  glMatrixMode(GL_MODELVIEW);
  glColor3f(1, 0, 0);
  OGL_disc(32, 32, 0, 10);
  const box b = red_box();  // seen from the side: 2a long, 2a high
  EXPECT_NEAR(b.x0, 22, 1);
  EXPECT_NEAR(b.x1, 41, 1);
  EXPECT_NEAR(b.y0, 22, 1);
  EXPECT_NEAR(b.y1, 41, 1);
}

TEST_F(Draw2d, PhysicsItemsStayUntilPurged)
{
  const float cg[3] = {10, 10, 0};
  const float p[3] = {30, 30, 0};
  const float f[3] = {10, 0, 0};
  OGL_show_cg(cg);
  OGL_show_force(p, f);
  // Passing false draws the items and keeps them, so the lists can still be inspected.
  OGL_draw_and_purge_physics(false);
  const auto px = gl->pixel(10, 10);
  EXPECT_EQ(px[0], 255);
  EXPECT_NEAR(px[1], 204, 1);
  EXPECT_EQ(px[2], 0);
  // A centre of gravity takes three floats. A force takes six, its start point and then its end
  // point, so element 3 is the end's x: 30 + 10 = 40.
  EXPECT_EQ(d_cg.size(), 3u);
  ASSERT_EQ(d_forces.size(), 6u);
  EXPECT_EQ(d_forces[3], 40.0f);

  OGL_draw_and_purge_physics(true);
  EXPECT_TRUE(d_cg.empty());
  EXPECT_TRUE(d_forces.empty());
  // The point size must be back at GL's default of 1, or points drawn later would come out too
  // large.
  GLfloat size = 0;
  glGetFloatv(GL_POINT_SIZE, &size);
  EXPECT_EQ(size, 1.0f);
}

// The colour rule, without drawing.
struct rule_case {
  std::string name;
  int col;
  float r, g, b;
  float red_tint;
  int night_vision;
  float er, eg, eb;
};

class ColourRule : public ::testing::TestWithParam<rule_case> {
 protected:
  // The colour table is global, so it is replaced after each case to keep tints and night vision
  // out of other tests.
  void TearDown() override { colr = colr_class{}; }
};

TEST_P(ColourRule, GivesTheColour)
{
  const rule_case& c = GetParam();
  colr = colr_class{};
  // The cockpit light is at half strength in every case, but among these cases it shows in index
  // 42 alone, whose red drops from 1 to 0.5. Index 43 with the same colour stays white.
  colr.cockpit_light_level[0] = 0.5f;
  colr.col_assign(c.col, c.r, c.g, c.b);
  colr.red_tint = c.red_tint;
  colr.night_vision_on = c.night_vision;
  float rgb[3];
  OGL_index_rgb(c.col, rgb);
  EXPECT_NEAR(rgb[0], c.er, 1e-6);
  EXPECT_NEAR(rgb[1], c.eg, 1e-6);
  EXPECT_NEAR(rgb[2], c.eb, 1e-6);
}

// With a tint of 0.5, full green turns into full red and black is lifted to a red of 0.01. With
// 0.1, a green of 0.5 becomes red 0.1 and green 0.4. Night vision turns 0.2 in each channel into
// green 0.6. An index outside the table gives black.
INSTANTIATE_TEST_SUITE_P(Cases, ColourRule,
                         ::testing::Values(rule_case{"index_42_tinted", 42, 1, 1, 1, 0, 0, 0.5f, 1, 1},
                                           rule_case{"index_43_untinted", 43, 1, 1, 1, 0, 0, 1, 1, 1},
                                           rule_case{"half_red_makes_green_red", 60, 0, 1, 0, 0.5f, 0, 1, 0, 0},
                                           rule_case{"half_red_black", 60, 0, 0, 0, 0.5f, 0, 0.01f, 0, 0},
                                           rule_case{"slight_red", 60, 0, 0.5f, 0, 0.1f, 0, 0.1f, 0.4f, 0},
                                           rule_case{"night_vision", 60, 0.2f, 0.2f, 0.2f, 0, 1, 0, 0.6f, 0},
                                           rule_case{"red_wins_over_night_vision", 60, 0, 1, 0, 0.5f, 1, 1, 0, 0},
                                           rule_case{"outside_the_table", 500, 1, 1, 1, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Spectrum, InterpolatesBetweenStops)
{
  struct spec_case {
    float v, r, g, b;
  };
  // A value below the range gives black, and one above it gives the same colour as 1.
  const spec_case cases[] = {{0.25f, 1, 0.16f, 0.04f}, {-1, 0, 0, 0}, {0.5f, 1, 1, 0}, {1, 0.8f, 0, 0.8f},
                             {2, 0.8f, 0, 0.8f}};
  for (const spec_case& c : cases) {
    float rgb[3];
    OGL_spectrum_color(c.v, rgb);
    EXPECT_NEAR(rgb[0], c.r, 1e-5) << c.v;
    EXPECT_NEAR(rgb[1], c.g, 1e-5) << c.v;
    EXPECT_NEAR(rgb[2], c.b, 1e-5) << c.v;
  }
}

TEST(QuadNormal, IsUnitOrUpWhenDegenerate)
{
  const float a[3] = {0, 0, 0}, b[3] = {0, 0, 2}, c[3] = {3, 0, 2};
  float n[3];
  // The cross product is (0, -6, 0), which scales to (0, -1, 0).
  OGL_quad_normal(a, b, c, n);  // (c - b) x (b - a) = (3,0,0) x (0,0,2)
  EXPECT_FLOAT_EQ(n[0], 0);
  EXPECT_FLOAT_EQ(n[1], -1);
  EXPECT_FLOAT_EQ(n[2], 0);
  // Two equal corners make the cross product zero, which has no direction to scale, so the normal
  // falls back to pointing up.
  OGL_quad_normal(a, a, c, n);
  EXPECT_FLOAT_EQ(n[1], 1);
}

}  // namespace
