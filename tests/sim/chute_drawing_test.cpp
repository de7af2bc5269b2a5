// Parachutes drawn for real and read back: seen from above, a chute
// streaming along +x from the origin, 10 pixels to the metre.
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/ogl_chute.h"
#include "sim/xtim.h"
#include "support/gl_2d_fixture.h"

namespace {

constexpr float pi = 3.14159265f;

class chute_drawing : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(100, 100);
    if (IsSkipped()) return;
    // Half-way noise everywhere: no wobble, so the chute lies where its
    // geometry says.
    std::fill(randrat, randrat + randrat_size, 0.5f);
    xtim = xtim_class{};
    colr.col_assign(61, 1.0f, 0.0f, 0.0f);  // canopy red
    colr.col_assign(3, 0.0f, 1.0f, 0.0f);   // lines green
    // As the program's context: material from the colour; every face fully
    // lit, so the colours read back as set.
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat full[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, full);
    glFogf(GL_FOG_DENSITY, 0.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y = 0 on the middle of pixel row 50.
    glOrtho(-1.0, 9.0, -5.05, 4.95, -20.0, 20.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void TearDown() override
  {
    MACIBM_fill_randrat();
    xtim = xtim_class{};
    gl_2d_test::TearDown();
  }

  void draw(float deploy, int own_state = 1)
  {
    float attach[3] = {0.0f, 0.0f, 0.0f};
    float stream[3] = {1.0f, 0.0f, 0.0f};
    OGL_chute(attach, stream, pi, deploy, 0.0f, 0.0f, own_state);
    glFinish();
  }
  bool green_at(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return p[1] > 60 && p[0] < 60;
  }
};

TEST_F(chute_drawing, OpenChuteHasItsCanopyFourRadiiDownstream)
{
  draw(1.0f);
  // Area pi: radius 1. The risers meet 4 m out; the rim is 2 m further
  // with radius 1, the crown disc at 2 + cos 15 deg.
  const box canopy = red_box();
  EXPECT_NEAR(canopy.x0, 70, 1);
  EXPECT_NEAR(canopy.x1, 79, 1);
  EXPECT_NEAR(canopy.y0, 40, 1);
  EXPECT_NEAR(canopy.y1, 59, 1);
  EXPECT_GT(canopy.count, 150);
  EXPECT_TRUE(green_at(30, 50));  // the bridle
  EXPECT_TRUE(green_at(60, 50));  // the risers
  EXPECT_FALSE(green_at(60, 70));

  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f);
}

TEST_F(chute_drawing, LinesPayOutBeforeTheCanopyOpens)
{
  const struct {
    float deploy;
    int line_end;  // pixel column the lines reach, -1 for none
  } cases[] = {{0.5f, 70}, {0.25f, 40}, {0.0f, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deploy);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(c.deploy);
    EXPECT_EQ(red_box().count, 0);  // no canopy
    int reach = -1;
    for (int x = 0; x < gl->width(); ++x)
      if (green_at(x, 50)) reach = x;
    EXPECT_NEAR(reach, c.line_end, 1);
  }
}

TEST_F(chute_drawing, WobbleFollowsTheRunningTimeOnly)
{
  MACIBM_fill_randrat();
  const auto image = [&](float t) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    xtim.total_running_time = t;
    draw(1.0f);
    return gl->read_pixels(0, 0, gl->width(), gl->height());
  };
  const std::vector<unsigned char> at_7 = image(7.3f);
  EXPECT_EQ(image(7.3f), at_7);   // the same in a replay
  EXPECT_EQ(image(-7.3f), at_7);  // a negative time by its magnitude
  EXPECT_NE(image(20.0f), at_7);
}

TEST_F(chute_drawing, CallerStateDrawsInTheCallersColour)
{
  OGL_setstate(1, 0, 1, 0, 1, 1);
  glColor3f(1.0f, 0.0f, 0.0f);
  draw(1.0f, 0);
  const box all = red_box();
  EXPECT_NEAR(all.x0, 10, 1);  // the bridle from the attachment point, red too
  EXPECT_NEAR(all.x1, 79, 1);
}

}  // namespace
