// The start-up progress screen: the bar's fraction per call, and the bar
// drawn for real.
#include "support/gl_2d_fixture.h"

#include <string>

#include "ogl/ogl_font.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"

namespace {

TEST(ShowInitFraction, NullProgressCountsUpByHundredths)
{
  // The counter is read before it goes up, then divided by 100 and kept between 0.02 and 1. Counts
  // 0, 1 and 2 therefore all give 0.02, and count 3 gives 0.03.
  counter_now = 0;
  const float expected[] = {0.02f, 0.02f, 0.02f, 0.03f};
  for (float e : expected) EXPECT_FLOAT_EQ(MACIBM_init_fraction(nullptr), e);
  counter_now = 50;
  EXPECT_FLOAT_EQ(MACIBM_init_fraction(nullptr), 0.5f);  // the 51st call
  counter_now = 100;
  EXPECT_FLOAT_EQ(MACIBM_init_fraction(nullptr), 1.0f);  // the 101st
  EXPECT_FLOAT_EQ(MACIBM_init_fraction(nullptr), 1.0f);
  EXPECT_EQ(counter_now, 102);

  // Pairs of given and expected values. The same limits apply here: 1.5 drops to 1, and 0 and -3
  // rise to 0.02.
  const float given[][2] = {{0.0f, 0.02f}, {1.5f, 1.0f}, {0.4f, 0.4f}, {-3.0f, 0.02f}};
  for (const auto& g : given) EXPECT_FLOAT_EQ(MACIBM_init_fraction(&g[0]), g[1]) << g[0];
  EXPECT_EQ(counter_now, 102);  // a given value is not counted
}

// SetUp makes this colour index pure red, so the bar can be found by its red channel.
constexpr int bar_col = 61;

// The full bar runs from x = 8 to 1015, which is 1008 pixels. Half of that is 504, ending at 8 +
// 504 - 1 = 511; 0.02 gives 20.16, so 20 pixels, ending at 27. A centring of 50 moves both ends by
// 50.
struct bar_case {
  std::string name;
  float fraction;
  float centring;
  int first, last;  // the red run of the bar's middle row
};

class ShowInitBar : public gl_2d_test, public ::testing::WithParamInterface<bar_case> {
 protected:
  void SetUp() override
  {
    // Wide enough for the full bar's end at 1015 and for the case that is shifted by 50.
    open(1200, 128);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    wins.cur_win = 5;  // a window is up: the plain background
    colr.col_assign(bar_col, 1, 0, 0);
  }
  void TearDown() override
  {
    app_path.clear();
    gl_2d_test::TearDown();
  }
};

TEST_P(ShowInitBar, FillsItsShareOfTheBar)
{
  const bar_case& c = GetParam();
  wins.x_center_off = c.centring;
  MACIBM_draw_init("Loading", c.fraction);
  const auto row = gl->read_pixels(0, 15, gl->width(), 1);
  int first = -1;
  int last = -1;
  // Each pixel takes four bytes, red first. The scan stops at the first gap after the red run, so
  // the track's right end further along does not count as part of the bar.
  for (int x = 0; x < gl->width(); ++x) {
    if (row[x * 4] < 128) {
      if (first >= 0) break;
      continue;
    }
    if (first < 0) first = x;
    last = x;
  }
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(last, c.last);
  // The empty track still shows its right end.
  EXPECT_EQ(gl->pixel(static_cast<int>(c.centring) + 1015, 15)[0], 255);
}

// The name becomes part of the test's name, so it has to be unique among the cases.
INSTANTIATE_TEST_SUITE_P(Cases, ShowInitBar,
                         ::testing::Values(bar_case{"half", 0.5f, 0, 8, 511}, bar_case{"minimum", 0.02f, 0, 8, 27},
                                           bar_case{"full", 1.0f, 0, 8, 1015},
                                           bar_case{"centred_on_a_wide_window", 0.5f, 50, 58, 561}),
                         [](const auto& info) { return info.param.name; });

class ShowInitSilent : public gl_2d_test {};

TEST_F(ShowInitSilent, OnceTheWorldDraws)
{
  open(64, 64);
  if (!gl) return;
  // Colour 43 is made white so that anything drawn in it would show against the black pixel
  // expected below.
  colr.col_assign(43, 1, 1, 1);
  plot_init_lights = 0;
  counter_now = 7;
  MACIBM_show_init("Loading");
  EXPECT_EQ(gl->pixel(0, 0)[0], 0);
  // The call must return before it counts as progress.
  EXPECT_EQ(counter_now, 7);
}

}  // namespace
