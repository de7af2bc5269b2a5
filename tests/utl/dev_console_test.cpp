// The developer console: scroll keys, line splitting and wrapping, and the
// console drawn for real and read back.
#include "support/gl_2d_fixture.h"

#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "input/key_cmnd_binding.h"
#include "input/keys.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_text_measure.h"
#include "shell/shell_globals.h"
#include "utl/debug_log.h"
#include "utl/dev_console.h"

namespace {

constexpr int page_up = 0x21, page_down = 0x22, end_key = 0x23, home_key = 0x24;
// Separate bits, so that they can be combined as in press | shift.
constexpr int press = 8, release = 16, shift = 1;

// A log of three lines, the console shown and scrolled to the bottom.
class DevConsoleKeys : public ::testing::Test {
 protected:
  void SetUp() override
  {
    zarvex_log_start();
    for (int i = 0; i < 3; ++i) zarvex_log_write(zarvex_log_info, "T", "line %d", i);
    scrollPos = 0;
    gShowDevCon = true;
  }
  // The flag, the scroll position and the log are globals that outlive the test. Other tests count
  // on the console being hidden when they start.
  void TearDown() override
  {
    gShowDevCon = false;
    scrollPos = 0;
    zarvex_log_stop();
  }
};

TEST_F(DevConsoleKeys, ScrollKeysMoveWithinTheLog)
{
  // start and after are values of scrollPos, which counts lines back from the newest: 0 is the
  // bottom and 3, the number of lines in the log, is as far as it goes.
  const struct {
    const char* name;
    int start, vkey, flags;
    bool consumed;
    int after;
  } cases[] = {
      {"page up goes one line back", 0, page_up, press, true, 1},
      {"page up stops at the line count", 3, page_up, press, true, 3},
      {"page down goes one line forward", 2, page_down, press, true, 1},
      {"page down stops at 0", 0, page_down, press, true, 0},
      {"end goes to the newest", 2, end_key, press, true, 0},
      {"home goes past the oldest", 0, home_key, press, true, 3},
      {"modifiers do not matter", 0, page_up, press | shift, true, 1},
      {"a release is not consumed", 1, page_up, release, false, 1},
      {"no press bit is not consumed", 1, home_key, 0, false, 1},
      {"another key is not consumed", 1, 'A', press, false, 1},
  };
  for (const auto& c : cases) {
    // Set anew for each row, so that no case depends on the one before it.
    scrollPos = c.start;
    EXPECT_EQ(DebugConsoleHandleKey(c.vkey, c.flags), c.consumed) << c.name;
    EXPECT_EQ(scrollPos, c.after) << c.name;
  }
}

TEST_F(DevConsoleKeys, TheToggleKeyIsNeverConsumedEvenAsPageUp)
{
  // Registering again must give the same command number, not a second command.
  const int cmd = DebugConsoleRegisterCommand();
  EXPECT_NE(cmd, 0);
  EXPECT_EQ(DebugConsoleRegisterCommand(), cmd);
  // Page up would scroll from 0 to 1 here, so an unchanged position shows that the binding is
  // looked at before the scroll keys. Page down is still consumed, although it has nowhere to go
  // at 0.
  KEY_bind_cmnd(cmd, page_up);
  EXPECT_FALSE(DebugConsoleHandleKey(page_up, press));
  EXPECT_EQ(scrollPos, 0);
  EXPECT_TRUE(DebugConsoleHandleKey(page_down, press));
  // Takes the command off page up again; the binding is global, and the other tests need that key
  // to scroll.
  KEY_bind_cmnd(cmd, 0);
}

TEST_F(DevConsoleKeys, KeyHandlerOffersKeysOnlyWhileShown)
{
  // Goes through the general key handler instead of the console's own function. Once the console
  // is hidden, the same key returns 0 and leaves the position at 1.
  EXPECT_EQ(keys.handle_key(page_up, press), 1);
  EXPECT_EQ(scrollPos, 1);
  gShowDevCon = false;
  EXPECT_EQ(keys.handle_key(page_up, press), 0);
  EXPECT_EQ(scrollPos, 1);
}

TEST(DevConsoleCommand, PressFlipsTheFlag)
{
  const int cmd = DebugConsoleRegisterCommand();
  EXPECT_EQ(cmnd.paths.at(cmd), "sim/operation/dev_console");
  EXPECT_EQ(cmnd.descriptions.at(cmd), "Toggle dev console.");
  // Two toggles follow, so the flag ends as it began, hidden.
  ASSERT_FALSE(gShowDevCon);
  DebugConsoleToggle();
  EXPECT_TRUE(gShowDevCon);
  DebugConsoleToggle();
  EXPECT_FALSE(gShowDevCon);
}

TEST(DevConsoleSplit, PiecesBetweenLineFeedsAreNeverEmpty)
{
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"W/ATC: ends\n", {"W/ATC: ends"}},
      {"\nstarts", {"starts"}},
      {"a\n\n\nb", {"a", "b"}},
      {"\n\n", {}},
      {"top\nbottom\n", {"top", "bottom"}},
  };
  // One vector serves all cases and starts with a stale entry, so the comparison also shows that
  // splitting replaces the old contents. The first case, an empty text, must leave it empty.
  std::vector<std::string> out{"stale"};
  for (const auto& c : cases) {
    SplitLineWhereNecessary(c.text, out);
    EXPECT_EQ(out, c.pieces) << c.text;
  }
}

class DevConsoleWrap : public ::testing::Test {
 protected:
  void SetUp() override { app_path = std::string(ZV_INSTALL_DIR) + "/"; }
  // A width that holds exactly this text.
  static float width_of(const std::string& s) { return OGL_measure_string(s) + 0.25f; }
};

TEST_F(DevConsoleWrap, BreaksAtBlanksAndHyphenatesLongWords)
{
  // Ten m in a width of four become 3 + 3 + 4: each broken row gives up one place to its hyphen,
  // and the last needs none. Where a letter and a hyphen do not fit together, rows of one letter
  // without a hyphen come out, so even a width of 0.5 makes progress. A blank at the start of a
  // row counts as a place to break and leaves an empty row before the long word.
  const struct {
    const char* name;
    float width;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"fits", 9999, "all of it", {"all of it"}},
      {"at the blank after the fit", width_of("aa"), "aa aa", {"aa", "aa"}},
      {"at the last blank", width_of("aa bb c"), "aa bb cc", {"aa bb", "cc"}},
      {"long word", width_of("mmmm"), "mmmmmmmmmm", {"mmm-", "mmm-", "mmmm"}},
      {"narrower than a character", 0.5f, "abc", {"a", "b", "c"}},
      {"one character wide", width_of("m"), "mmm", {"m", "m", "m"}},
      {"blank starting a row", width_of("mm"), " mmmm", {"", "m-", "m-", "mm"}},
  };
  for (const auto& c : cases) {
    // Unlike splitting, wrapping appends: the entry already there must survive in front of the new
    // rows.
    std::vector<std::string> out{"kept"};
    WordWrapLine(c.width, c.text, out);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(out, expected) << c.name;
  }
}

// The console drawn over a grey scene, 400 x 300 pixels: the box covers
// x 10 to 390 and y 50 to 150, seven rows, the lowest at baseline 55.
class DevConsoleDraw : public gl_2d_test {
 protected:
  static constexpr int w = 400, h = 300;
  static constexpr unsigned char grey = 128;
  void SetUp() override
  {
    open(w, h);
    // Without a GL context the rest of the setup is skipped; TearDown tests the same pointer, so
    // it stops only a log that was started.
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    glClearColor(grey / 255.0f, grey / 255.0f, grey / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The order matters: the error is written last and so is the newest line, with the warning two
    // rows above it.
    zarvex_log_start();
    zarvex_log_write(zarvex_log_warning, "ATC", "warned");
    zarvex_log_write(zarvex_log_info, "ATC", "informed");
    zarvex_log_write(zarvex_log_error, "ATC", "failed");
    scrollPos = 0;
  }
  void TearDown() override
  {
    if (gl) zarvex_log_stop();
    scrollPos = 0;
    gl_2d_test::TearDown();
  }

  // Pixels of a kind in rows [y0, y1).
  template <class Pred>
  int count(int y0, int y1, Pred pred) const
  {
    // Reads the whole picture back on every call, so the counts describe what has been drawn up to
    // that moment.
    const auto px = gl->read_pixels(0, 0, w, h);
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < w; ++x) {
        // Four bytes per pixel, rows counted from the bottom: x 1, y 2 starts at byte (2 * 400 +
        // 1) * 4 = 3204. The fourth byte is not looked at.
        const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        n += pred(p[0], p[1], p[2]) ? 1 : 0;
      }
    return n;
  }
  // Green tells the two inks apart, below 90 for red and above 200 for yellow, so no pixel counts
  // as both. The scene's grey of 128 and the box's 64 fail the test for red above 200.
  static bool red(int r, int g, int b) { return r > 200 && g < 90 && b < 90; }
  static bool yellow(int r, int g, int b) { return r > 200 && g > 200 && b < 90; }
};

TEST_F(DevConsoleDraw, TranslucentRoundedBoxWithTheNewestLineInItsColour)
{
  DrawDebugConsole();
  // Half the grey shows through the box; outside it and at its rounded
  // corners the scene is untouched.
  EXPECT_NEAR(gl->pixel(370, 140)[0], grey / 2, 3);
  // Half of 128 is 64; the tolerance of 3 leaves room for rounding in the blending.
  EXPECT_NEAR(gl->pixel(200, 100)[1], grey / 2, 3);
  EXPECT_EQ(gl->pixel(200, 200)[0], grey);
  EXPECT_EQ(gl->pixel(5, 100)[0], grey);
  EXPECT_EQ(gl->pixel(395, 100)[0], grey);
  EXPECT_EQ(gl->pixel(200, 40)[0], grey);
  // This point and the next lie within the box's outer limits, so they stay grey only because the
  // corners are rounded off.
  EXPECT_EQ(gl->pixel(11, 148)[0], grey);
  EXPECT_EQ(gl->pixel(388, 52)[0], grey);

  // The error line is the newest: red ink in the lowest row only.
  EXPECT_GT(count(50, 66, red), 5);
  // No red above the lowest row: the other two lines must not take the error's colour.
  EXPECT_EQ(count(66, h, red), 0);
  // The warning line, two rows up, in yellow.
  EXPECT_GT(count(74, 92, yellow), 5);
  EXPECT_EQ(count(0, 74, yellow), 0);
}

TEST_F(DevConsoleDraw, ScrolledBackShowsTheMarkerAndHidesTheNewest)
{
  // One page up moves back by one line, which is just enough to push the error line out of view.
  ASSERT_TRUE(DebugConsoleHandleKey(0x21, 8));
  DrawDebugConsole();
  EXPECT_EQ(count(0, h, red), 0);
  // The marker in the lowest row, then the info and warning lines above.
  EXPECT_GT(count(50, 66, yellow), 5);
  // The marker takes the row of the hidden error line, so the warning stays at the height it has
  // when not scrolled. The info line between them must not be yellow.
  EXPECT_EQ(count(66, 74, yellow), 0);
  EXPECT_GT(count(74, 92, yellow), 5);
}

}  // namespace
