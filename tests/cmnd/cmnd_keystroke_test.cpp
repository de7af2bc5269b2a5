// Key strokes from code and the quit command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "cmnd/builtin_actions.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

namespace {

// A press from code runs the press action alone: no hold, no release, and the count stays at 1
// until somebody releases the command.
TEST(CmndKeystroke, PressOnceLeavesTheCommandPressed)
{
  std::vector<std::string> calls;
  const int32_t cmd = cmnd.add_cmd("test/keystroke/press", "Press.");
  cmnd.set_actions(cmd, {[&] { calls.push_back("press"); }, [&] { calls.push_back("hold"); },
                         [&] { calls.push_back("release"); }});
  // Set away from 0 so that the check below proves the press restarted the timer.
  cmnd.hold_seconds = 3.0f;
  CMND_press_once(cmd);
  EXPECT_EQ(calls, std::vector<std::string>{"press"});
  EXPECT_EQ(cmnd.held_count[cmd], 1);
  EXPECT_EQ(cmnd.hold_seconds, 0.0f);

  // Out of range: nothing runs, nothing is counted.
  CMND_press_once(cmnd.count());
  // count() is one past the last index and -1 lies before the first, so both ends of the range are
  // covered.
  CMND_keystroke(-1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(CmndKeystroke, StrokeIsPressOneHoldAndRelease)
{
  std::vector<std::string> calls;
  const int32_t cmd = cmnd.add_cmd("test/keystroke/stroke", "Stroke.");
  // The actions log the count as they see it: it is raised before the press action runs and
  // lowered before the release action does.
  cmnd.set_actions(cmd, {[&] { calls.push_back("press " + std::to_string(cmnd.held_count[cmd])); },
                         [&] { calls.push_back("hold " + std::to_string(cmnd.hold_step)); },
                         [&] { calls.push_back("release " + std::to_string(cmnd.held_count[cmd])); }});
  // The single hold lasts one frame, so its step has to equal this period.
  xtim.smoothed_frame_period = 0.05f;
  CMND_keystroke(cmd);
  EXPECT_EQ(calls, (std::vector<std::string>{"press 1", "hold " + std::to_string(0.05f), "release 0"}));
  EXPECT_EQ(cmnd.hold_seconds, 0.0f);
}

TEST(QuitCommand, AStrokeOfTheTablesQuitEndsTheFrameLoop)
{
  CMND_register_press_operation();
  const int32_t quit = cmnd.get_cmnd_by_name("sim/operation/quit");
  EXPECT_EQ(quit, 3);

  app_done = 0;
  CMND_keystroke(quit);
  EXPECT_EQ(app_done, 1);
  EXPECT_EQ(cmnd.held_count[quit], 0);
  // app_done is global and is cleared again for the tests that follow.
  app_done = 0;
}

}  // namespace
