// The radio text window drawn for real and read back: the rounded box, the
// newest lines at the bottom in their colours, the row budget, and the
// display deadline that shows and hides it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "atc/aitc.h"
#include "atc/atc_text_window.h"
#include "ogl/ogl_font.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/chec.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "support/gl_2d_fixture.h"
#include "support/test_images.h"
#include "utl/dev_console.h"
#include "world/world_overlay_boxes.h"

namespace {

constexpr int W = 800, H = 400;
constexpr int col_green = 68, col_red = 69, col_yellow = 70;
constexpr float grey = 0.6f;

class atc_text_window : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(W, H);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    gLineVec.clear();
    xtim = xtim_class{};
    stls.atc_until = 0.0f;
  }
  void TearDown() override
  {
    gLineVec.clear();
    app_path.clear();
    gl_2d_test::TearDown();
  }
  void frame()
  {
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawATCRadio();
    glFinish();
    px = gl->read_pixels(0, 0, W, H);
  }
  const unsigned char* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * W + x) * 4]; }
  // Pixels of a row band (baseline y, the 8 pixels above it) that are
  // mostly the colour: red, green, blue above or below half.
  int coloured(int baseline, bool r, bool g, bool b) const
  {
    int n = 0;
    for (int y = baseline; y < baseline + 8; ++y)
      for (int x = 0; x < W; ++x) {
        const unsigned char* p = at(x, y);
        if ((p[0] > 170) == r && (p[1] > 170) == g && (p[2] > 170) == b && (p[0] > 170 || p[1] > 170)) ++n;
      }
    return n;
  }
  int text_in_row(int row) const  // row 0 is the lowest, at H - 120
  {
    const int base = H - 120 + 12 * row;
    return coloured(base, false, true, false) + coloured(base, true, false, false) + coloured(base, true, true, false);
  }
  void save(const char* name) const
  {
    write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / name, px, W, H);
  }
  std::vector<unsigned char> px;
};

TEST_F(atc_text_window, the_empty_box)
{
  if (!gl) return;
  frame();
  save("atc_radio_empty.png");
  const int dim = static_cast<int>(grey * 0.5f * 255.0f);
  // Inside: the grey halved by the black fill; outside: untouched.
  EXPECT_NEAR(at(W / 2, H - 90)[0], dim, 3);
  EXPECT_NEAR(at(W / 2, H - 40)[0], grey * 255, 3);
  EXPECT_NEAR(at(5, H - 90)[0], grey * 255, 3);
  EXPECT_NEAR(at(W - 5, H - 90)[0], grey * 255, 3);
  EXPECT_NEAR(at(W / 2, H - 130)[0], grey * 255, 3);
  // The corners are round: the box's own corner pixel stays outside.
  EXPECT_NEAR(at(11, H - 51)[0], grey * 255, 3);
  EXPECT_NEAR(at(20, H - 60)[0], dim, 3);
}

TEST_F(atc_text_window, newest_line_lowest_in_its_colour)
{
  if (!gl) return;
  AppendRadioText("Cleared to land", col_yellow);
  AppendRadioText("Contact Tower", col_red);
  AppendRadioText("N123AB, Runway 34L cleared to land.", col_green);
  frame();
  save("atc_radio_three.png");
  EXPECT_GT(coloured(H - 120, false, true, false), 20);  // green, lowest
  EXPECT_EQ(coloured(H - 120, true, false, false), 0);
  EXPECT_GT(coloured(H - 108, true, false, false), 20);  // red above
  EXPECT_GT(coloured(H - 96, true, true, false), 20);    // yellow above that
  EXPECT_EQ(text_in_row(3), 0);
  EXPECT_EQ(text_in_row(4), 0);
  // Text starts at x = 15.
  int left = W;
  for (int y = H - 120; y < H - 112; ++y)
    for (int x = 0; x < W; ++x)
      if (at(x, y)[1] > 170 && at(x, y)[0] < 100) left = std::min(left, x);
  EXPECT_GE(left, 15);
  EXPECT_LT(left, 20);
}

TEST_F(atc_text_window, the_row_budget)
{
  if (!gl) return;
  // A newest line of seven rows hides its first two and every older line.
  std::string words;
  while (true) {
    std::vector<std::string> rows;
    WordWrapLine(W - 30, words, rows);
    if (rows.size() >= 7) break;
    words += "cleared to land runway three four left ";
  }
  std::vector<std::string> rows;
  WordWrapLine(W - 30, words, rows);
  ASSERT_EQ(rows.size(), 7u);
  AppendRadioText("older", col_green);
  AppendRadioText(words, col_red);
  frame();
  save("atc_radio_wrapped.png");
  for (int r = 0; r < 5; ++r) EXPECT_GT(coloured(H - 120 + 12 * r, true, false, false), 20) << r;
  EXPECT_EQ(coloured(H - 60, true, false, false), 0);  // nothing above the box
  for (int r = 0; r < 5; ++r) EXPECT_EQ(coloured(H - 120 + 12 * r, false, true, false), 0) << r;

  // An empty newest line uses up a row but draws nothing.
  gLineVec.clear();
  for (int i = 0; i < 6; ++i) AppendRadioText("Roger", col_green);
  AppendRadioText("", col_red);
  frame();
  for (int r = 0; r < 4; ++r) EXPECT_GT(text_in_row(r), 10) << r;
  EXPECT_EQ(text_in_row(4), 0);
}

TEST_F(atc_text_window, shown_until_the_deadline)
{
  if (!gl) return;
  soun.text_out = 1;
  xtim.network_time_sec = 100.0f;
  soun.SPEECH_speak_atc_string("Tower, N1, ready", 'J');
  ASSERT_EQ(gLineVec.size(), 1u);
  EXPECT_FLOAT_EQ(stls.atc_until, 100.0f + 6.0f + 16 * 0.125f);
  const auto drawn = [&] {
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool box = OVL_draw_boxes(0.0f, 0.0f);
    glFinish();
    px = gl->read_pixels(0, 0, W, H);
    return box && at(W / 2, H - 90)[0] < grey * 255 - 20;
  };
  EXPECT_TRUE(drawn());
  xtim.network_time_sec = 108.1f;
  EXPECT_FALSE(drawn());
  EXPECT_EQ(gLineVec.size(), 1u);
  soun.SPEECH_speak_atc_string("Roger", 'D');
  EXPECT_TRUE(drawn());
  soun.text_out = 0;
}

}  // namespace
