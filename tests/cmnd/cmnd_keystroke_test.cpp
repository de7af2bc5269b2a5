// Key strokes from code and the quit command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "cmnd/quit_command.h"
#include "shell/shell_globals.h"

namespace {

TEST(CmndKeystroke, HoldMultiplierGrowsAfterOneSecondUpToFour)
{
  const struct {
    float held, multiplier;
  } cases[] = {{0.0f, 1.0f}, {0.05f, 1.0f}, {1.0f, 1.0f}, {1.5f, 2.5f}, {2.0f, 4.0f}, {30.0f, 4.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CMND_hold_multiplier(c.held), c.multiplier) << c.held;
}

TEST(CmndKeystroke, PressOnceLeavesTheCommandPressed)
{
  std::vector<std::string> calls;
  const int32_t cmd = cmnd.add_cmd("test/keystroke/press", "Press.");
  cmnd.set_actions(cmd, {[&] { calls.push_back("press"); }, [&] { calls.push_back("hold"); },
                         [&] { calls.push_back("release"); }});
  cmnd.hold_time = 3.0f;
  CMND_press_once(cmd);
  EXPECT_EQ(calls, std::vector<std::string>{"press"});
  EXPECT_EQ(cmnd.held_count[cmd], 1);
  EXPECT_EQ(cmnd.hold_time, 0.0f);

  // Out of range: nothing runs, nothing is counted.
  CMND_press_once(cmnd.count());
  CMND_keystroke(-1, 0.1f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(QuitCommand, IsAddedOnceAndItsPressEndsTheFrameLoop)
{
  const int32_t quit = CMND_register_quit();
  EXPECT_GT(quit, 0);
  EXPECT_EQ(CMND_register_quit(), quit);
  EXPECT_EQ(cmnd.get_cmnd_by_name("sim/operation/quit"), quit);
  EXPECT_EQ(cmnd.descriptions[quit], "Quit the simulation.");

  app_done = 0;
  CMND_keystroke(quit, 0.02f);
  EXPECT_EQ(app_done, 1);
  EXPECT_EQ(cmnd.held_count[quit], 0);
  app_done = 0;
}

}  // namespace
