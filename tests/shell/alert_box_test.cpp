// The modal alert box and the save-changes box, driven frame by frame: the
// modal frame is replaced by a script that plays the user.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>

#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_text_measure.h"
#include "shell/alerts.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "world/colr.h"
#include "utl/cmdline.h"

namespace {

constexpr int screen_w = 640;
constexpr int screen_h = 480;
constexpr int plain_background = 43;

class AlertBox : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>(screen_w, screen_h);
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX";
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    OGL_state_reset_for_tests();
    tman.slots.clear();
    TT_reset_font(tt_both);
    wins = wins_class();
    wins.draw_dx = screen_w;
    wins.draw_dy = screen_h;
    wins.log_r = screen_w;
    wins.log_t = screen_h;
    cmdline.clear();
    ogl_inited = 1;
    return_hit = escape_hit = 0;
    mnw.mouse_went_down = 0;
    xer.open(log_dir.str() + "Log.txt");
    colr.col_assign(plain_background, 0.0f, 0.0f, 1.0f);
    for (int c : {52, 56, 61}) colr.col_assign(c, 1.0f, 1.0f, 1.0f);
  }
  void TearDown() override
  {
    MACIBM_set_modal_frame({});
    ogl_inited = 0;
    if (xer.is_open()) xer.close();
  }

  // Runs script(frame number from 1) as each modal frame; the frame pump's
  // own clearing of the per-frame flags comes first.
  void play(std::function<void(int)> script)
  {
    frames = 0;
    MACIBM_set_modal_frame([this, script] {
      ++frames;
      return_hit = escape_hit = 0;
      mnw.mouse_went_down = 0;
      script(frames);
    });
  }

  // A press at a point of the open box; the pointer position is kept
  // relative to its corner.
  static void press(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = 1;
  }

  std::string log_text()
  {
    xer.flush();
    std::ifstream in(log_dir.str() + "Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::unique_ptr<gl_test_context> gl;
  temp_dir log_dir;
  int frames = 0;
};

TEST_F(AlertBox, WarningRunsFramesUntilEscapeThenRestoresWindowAndMouse)
{
  mnw.mouse_x = 11.0f;
  mnw.mouse_y = 22.0f;
  std::array<unsigned char, 4> inside{}, outside{};
  play([&](int f) {
    EXPECT_EQ(wins.cur_win, 994);
    EXPECT_EQ(wins.modal, 1);
    if (f == 1) {
      // The box's centre is not the plain background the rest of the screen is.
      inside = gl->pixel(screen_w / 2, screen_h / 2);
      outside = gl->pixel(2, 2);
      mnw.mouse_x = 300.0f;
    }
    if (f == 3) escape_hit = 1;
  });
  MACIBM_alert(21, "Something went wrong", "", "", "", t_warn);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(outside, (std::array<unsigned char, 4>{0, 0, 255, 255}));
  EXPECT_NE(inside, outside);
  EXPECT_EQ(wins.cur_win, 21);
  EXPECT_EQ(mnw.mouse_x, 11.0f);
  EXPECT_EQ(mnw.mouse_y, 22.0f);
  const std::string log = log_text();
  EXPECT_NE(log.find("\nSomething went wrong\n\n\n\n(alert_box_test.cpp:"), std::string::npos) << log;
}

TEST_F(AlertBox, UnderstoodButtonAcknowledges)
{
  play([&](int f) {
    if (f == 1) press(wins.box_dx / 2, 18.0f);
    if (f > 3) return_hit = 1;  // a miss must not hang the test
  });
  MACIBM_alert(0, "Click me", "", "", "", t_warn);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(wins.cur_win, 0);
}

TEST_F(AlertBox, EmptyWarningShowsNoBoxButLogsFiveLines)
{
  play([&](int) { return_hit = 1; });
  MACIBM_alert(0, "", "", "", "", t_warn);
  EXPECT_EQ(frames, 0);
  EXPECT_NE(log_text().find("\n\n\n\n\n(alert_box_test.cpp:"), std::string::npos);
}

TEST_F(AlertBox, LanguageChoiceIgnoresEscapeAndKeepsTheClickedLanguage)
{
  // The install folder offers English only: its button is the first.
  mnw.language = 3;
  play([&](int f) {
    if (f == 1) escape_hit = 1;
    if (f == 2) press(wins.box_dx / 2 - 25.0f, 180.0f + 4.0f);
    if (f == 3) return_hit = 1;
  });
  MACIBM_alert(-1, "-", "-", "-", "-", t_lang);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(mnw.language, 0);
  EXPECT_EQ(wins.cur_win, -1);
  EXPECT_EQ(log_text(), "");
  mnw.language = 0;
}

TEST_F(AlertBox, WarningRaisedInsideTheBoxEndsTheProgram)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  play([&](int) { MACIBM_alert(0, "second", "", "", "", t_warn); });
  EXPECT_DEATH(MACIBM_alert(0, "first", "", "", "", t_warn), "");
}

TEST_F(AlertBox, TestRunsLogFatalsWithoutBoxAndExitWithOne)
{
  const char* argv[] = {"zarvex", "--qa_script=x"};
  cmdline.init_unix(2, argv);
  play([&](int) { FAIL() << "no frame may run"; });
  EXPECT_EXIT(MACIBM_alert(0, "fatal", "b", "c", "d", t_exit), ::testing::ExitedWithCode(1), "");
  MACIBM_alert(0, "warned", "", "", "", t_warn);
  // Each entry follows the line before it with no blank line between: the
  // fatal one the echoed option, the warning the fatal one's location.
  const std::string log = log_text();
  EXPECT_NE(log.find("='x'\nfatal\nb\nc\nd\n(alert_box_test.cpp:"), std::string::npos) << log;
  EXPECT_NE(log.find(")\nwarned\n\n\n\n(alert_box_test.cpp:"), std::string::npos) << log;
  cmdline.clear();
}

struct nuke_case {
  const char* name;
  int can_cancel;
  const char* button;  // pressed on frame 2, or null
  bool from_right;
  float y;
  int expected;
};

class NukeAlert : public AlertBox, public ::testing::WithParamInterface<nuke_case> {};

TEST_P(NukeAlert, AnswersByButtonEscapeOrAnotherWindow)
{
  const nuke_case c = GetParam();
  play([&](int f) {
    EXPECT_EQ(wins.cur_win, 995);
    if (f == 1) escape_hit = 1;  // only a box with "Cancel" takes it
    if (f == 2 && c.button) {
      const float half = OGL_measure_string(c.button) / 2;
      press(c.from_right ? wins.box_dx - 20 - half : 20 + half, c.y);
    }
    if (f == 3) wins.start_win(7);
  });
  EXPECT_EQ(MACIBM_nuke_alert("NAVAID file", c.can_cancel), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NukeAlert,
    ::testing::Values(nuke_case{"Save", 0, "Save", false, 60, 1}, nuke_case{"DontSave", 0, "Don't Save", false, 25, 2},
                      nuke_case{"EscapeIgnoredThenOtherWindow", 0, nullptr, false, 0, 3},
                      nuke_case{"EscapeCancels", 1, nullptr, false, 0, 3},
                      nuke_case{"CancelButton", 1, "Cancel", true, 25, 3}),
    [](const ::testing::TestParamInfo<nuke_case>& i) { return std::string(i.param.name); });

}  // namespace
