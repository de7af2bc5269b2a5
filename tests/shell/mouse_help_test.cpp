// gtest first: the X headers define None.
#include <gtest/gtest.h>

#include "plugins/zvpm_input_hooks.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/x_console_fixture.h"

namespace {

int plugin_answer = 0;
int answer_plugin(int, int) { return plugin_answer; }

class MouseHelpTest : public x_console_fixture {
 protected:
  void SetUp() override
  {
    x_console_fixture::SetUp();
    if (IsSkipped()) return;
    mnw = mnw_record{};
    xtim.real_elapsed_time = 100.0f;
    mnw.mouse_move_time = 100.0f;
    zvpmCursorHook = nullptr;
  }
  void TearDown() override
  {
    zvpmCursorHook = nullptr;
    x_console_fixture::TearDown();
  }
  // One frame: the frame pump clears the pointer kind first.
  int frame(int win, int asked = 0)
  {
    mnw.cursor_kind = asked;
    help.mouse_help_per_wind(win);
    return mnw.cursor_kind;
  }
};

TEST_F(MouseHelpTest, TextLastsOneCallAndShowsOnlyAfterRest)
{
  help.text = "moving";
  frame(0);
  EXPECT_TRUE(help.text.empty());
}

TEST_F(MouseHelpTest, PointerKindsPerFrame)
{
  wins.cur_win = 0;
  EXPECT_EQ(frame(0), 0);
  EXPECT_EQ(MOUSE_os_pointer_showing(), 1);

  // Idle for more than ten seconds with no window: hidden, until it moves.
  xtim.real_elapsed_time = 111.0f;
  EXPECT_EQ(frame(0), cursor_hidden);
  EXPECT_EQ(MOUSE_os_pointer_showing(), 0);
  mnw.mouse_move_time = 111.0f;
  EXPECT_EQ(frame(0), 0);
  EXPECT_EQ(MOUSE_os_pointer_showing(), 1);

  // Dialog windows show the system pointer whatever was asked.
  EXPECT_EQ(frame(995, cursor_hidden), 0);
  EXPECT_EQ(frame(991, cursor_hidden), cursor_hidden);
}

TEST_F(MouseHelpTest, PluginPointerRequests)
{
  zvpmCursorHook = answer_plugin;
  wins.cur_win = 0;
  const struct {
    int answer, asked, kind;
  } cases[] = {{1, 0, cursor_hidden}, {2, cursor_hidden, 0}, {3, 0, cursor_plugin}, {7, cursor_hidden, cursor_hidden}};
  for (const auto& c : cases) {
    plugin_answer = c.answer;
    EXPECT_EQ(frame(0, c.asked), c.kind) << c.answer;
  }

  // After the plug-in's own pointer, a hidden pointer must really hide.
  plugin_answer = 3;
  frame(0);
  plugin_answer = 1;
  EXPECT_EQ(frame(0), cursor_hidden);
  EXPECT_EQ(MOUSE_os_pointer_showing(), 0);
  plugin_answer = 0;
  frame(0);
  EXPECT_EQ(MOUSE_os_pointer_showing(), 1);
}

}  // namespace
