#include "sim/path_plot.h"

#include <GL/gl.h>

#include <initializer_list>

#include "../support/gl_2d_fixture.h"
#include "fm/flt.h"
#include "sim/snap.h"
#include "utl/geoid.h"
#include "views/zoom.h"

namespace {

// A 64 x 64 view of the local frame from above sea level: x right, y up,
// one pixel per metre, the origin in the middle.
class path_plot_test : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (!gl) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-32, 32, -32, 32, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFogf(GL_FOG_DENSITY, 0.0f);  // the plot turns fog on
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);  // as the window code leaves it
    geoid.radius = 6378145.0;
    zoom.show_path = 0;
    recorder.zero_path();
    for (int c : {12, 99, 100, 101, 102}) colr.col_assign(c, 1.0f, 0.0f, 0.0f);
  }
  void TearDown() override
  {
    zoom.show_path = 0;
    recorder.zero_path();
    gl_2d_test::TearDown();
  }

  // Samples along y = 10 at x = -20, -10 ... 20, half a second apart, side
  // vectors of one metre up.
  void record_line()
  {
    for (int i = 0; i < 5; ++i) {
      shot_struct s;
      s.lead[0] = -20.0f + 10.0f * static_cast<float>(i);
      s.lead[1] = 10.0f;
      s.lead[4] = 1.0f;
      s.flts[0] = 0.5f * static_cast<float>(i);
      recorder.append(s);
    }
  }
  unsigned char red_at(float x, float y) const
  {
    return gl->pixel(static_cast<int>(x) + 32, static_cast<int>(y) + 32)[0];
  }

  snap_class recorder;
};

TEST_F(path_plot_test, WorldDrawsOnlyForPathSettings)
{
  record_line();
  for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    zoom.show_path = mode;
    glClear(GL_COLOR_BUFFER_BIT);
    recorder.path_plot();
    const bool drawn = mode != 0 && mode != 4 && mode != 8;
    EXPECT_EQ(red_at(0, 10) > 200, drawn) << "show_path " << mode;
    EXPECT_EQ(red_at(-10, 5) > 60, mode == 2 || mode == 6) << "show_path " << mode;
    // Seen face on, the curtain is barely there.
    const bool curtain = mode == 3 || mode == 7;
    EXPECT_EQ(red_at(-5, 5) > 0, curtain) << "show_path " << mode;
    EXPECT_LT(red_at(-5, 5), 10) << "show_path " << mode;
  }
}

TEST_F(path_plot_test, RibbonAndDropLinesOncePerSecond)
{
  record_line();
  zoom.show_path = 2;
  recorder.path_plot();
  const auto b = red_box();
  EXPECT_EQ(b.x0, 12);
  EXPECT_EQ(b.x1, 52);
  EXPECT_GT(red_at(5, 10), 200);  // the opaque centre line; side lines are faint
  EXPECT_LT(red_at(5, 12), 100);
  EXPECT_LT(red_at(5, 7), 10);
  // Times 0, 0.5, 1, 1.5, 2: drop lines from the samples at 0.5 and 2.
  for (float x : {-10.0f, 20.0f}) EXPECT_GT(red_at(x, 5), 60) << x;
  for (float x : {-20.0f, 0.0f, 10.0f}) EXPECT_LT(red_at(x, 5), 10) << x;
}

TEST_F(path_plot_test, MapWindowDrawsRibbonAndDropsWhateverTheSetting)
{
  record_line();
  wins.cur_win = 15;
  zoom.show_path = 0;
  recorder.path_plot();
  EXPECT_GT(red_at(0, 10), 200);
  EXPECT_GT(red_at(-10, 5), 60);
}

TEST_F(path_plot_test, EmptyAndSingleSampleRecorders)
{
  zoom.show_path = 7;
  recorder.fdr_records.push_back({0.0f, 10.0f});
  recorder.path_plot();
  EXPECT_EQ(red_box().count, 0);
  shot_struct s;
  s.lead[1] = 10.0f;
  recorder.append(s);
  recorder.path_plot();  // no curtain, no tube, nothing read past the one sample
  EXPECT_LT(red_at(0, 14), 10);
}

TEST_F(path_plot_test, TubesOnlyWithinOneSpan)
{
  record_line();
  zoom.show_path = 1;
  recorder.fdr_records = {{0.0f, 0.6f}, {0.9f, 2.0f}};
  recorder.path_plot();
  EXPECT_GT(red_at(-15, 14), 60);  // 0 .. 0.5 inside the first span
  EXPECT_LT(red_at(-5, 14), 10);   // 0.5 .. 1 crosses the gap
  EXPECT_GT(red_at(5, 14), 60);    // 1 .. 1.5 inside the second
  EXPECT_LT(red_at(5, 17), 10);    // 10 metres across
}

TEST_F(path_plot_test, NightVisionDrawsGreen)
{
  record_line();
  colr.night_vision_on = 1;
  zoom.show_path = 2;
  recorder.path_plot();
  const auto line = gl->pixel(32, 42);
  EXPECT_EQ(line[0], 0);
  EXPECT_GT(line[1], 200);
  EXPECT_EQ(gl->pixel(22, 37)[0], 0);
  EXPECT_GT(gl->pixel(22, 37)[1], 60);
}

}  // namespace
