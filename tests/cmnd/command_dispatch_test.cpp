// Press, hold and release through the plug-in hook, hold acceleration,
// press counting and the plane focus.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "plugins/zvpm_command_hook.h"
#include "sim/xtim.h"

namespace {

using hook_call = std::array<int, 4>;

// recording_hook is a plain function with no object of its own, so its calls and its answers are
// kept here. SetUp resets them for each test.
std::vector<hook_call> hook_calls;
int before_answer = 1;
int after_answer = 1;

// The hook is called twice in a phase, with before 1 ahead of the action and 0 after it, and each
// of the two has its own answer. Press is down 1, up 0; hold is 0, 0; release is 0, 1.
int recording_hook(std::intptr_t cmd, int down, int up, int before)
{
  hook_calls.push_back({static_cast<int>(cmd), down, up, before});
  return before ? before_answer : after_answer;
}

// Works on a registry of its own, so the global one stays untouched. The actions log their phase,
// and press and release add the held count as they see it.
class CommandDispatch : public ::testing::Test {
 protected:
  void SetUp() override
  {
    hook_calls.clear();
    before_answer = after_answer = 1;
    zvpmCommandHook = recording_hook;
    xtim.smoothed_frame_period = 0.02f;
    reg.set_actions(cmd, {[this] { log.push_back("press " + std::to_string(reg.held_count[cmd])); },
                          [this] { log.push_back("hold"); },
                          [this] { log.push_back("release " + std::to_string(reg.held_count[cmd])); }});
  }
  // The hook is global and would otherwise go on recording in later tests.
  void TearDown() override { zvpmCommandHook = nullptr; }

  cmnd_class reg;
  const int32_t cmd = 3;  // "sim/operation/quit"
  std::vector<std::string> log;
};

// The app_ calls return the answer of the second hook call, here 7, and leave the held count
// alone: the press logs 0, where begin_cmnd logs 1.
TEST_F(CommandDispatch, EachPhaseAsksTheHookBeforeAndTellsItAfter)
{
  after_answer = 7;
  EXPECT_EQ(reg.app_press_one(cmd), 7);
  EXPECT_EQ(reg.app_press_always(cmd), 7);
  EXPECT_EQ(reg.app_release_one(cmd), 7);
  EXPECT_EQ(hook_calls, (std::vector<hook_call>{
                            {cmd, 1, 0, 1}, {cmd, 1, 0, 0}, {cmd, 0, 0, 1}, {cmd, 0, 0, 0}, {cmd, 0, 1, 1}, {cmd, 0, 1, 0}}));
  EXPECT_EQ(log, (std::vector<std::string>{"press 0", "hold", "release 0"}));
}

// The count has to go up even when the hook blocks the action, so that the later release still
// pairs. The hook is also told afterwards, as if the action had run.
TEST_F(CommandDispatch, AZeroBeforeAnswerSuppressesTheActionButNotTheCount)
{
  before_answer = 0;
  reg.begin_cmnd(cmd);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(reg.held_count[cmd], 1);
  EXPECT_EQ(hook_calls, (std::vector<hook_call>{{cmd, 1, 0, 1}, {cmd, 1, 0, 0}}));
}

TEST_F(CommandDispatch, WithoutAManagerEveryActionRuns)
{
  zvpmCommandHook = nullptr;
  // With no hook set the answer is 1, the value that lets actions run.
  EXPECT_EQ(ZVPCommandHook(cmd, 1, 0, 1), 1);
  reg.begin_cmnd(cmd);
  reg.continue_cmnd(cmd);
  reg.end_cmnd(cmd);
  EXPECT_EQ(log, (std::vector<std::string>{"press 1", "hold", "release 0"}));
}

// The count is raised by each press and lowered by each release, so a command held from two
// sources stays held until both let go.
TEST_F(CommandDispatch, PressesAndReleasesFromTwoSourcesPair)
{
  reg.begin_cmnd(8);
  reg.begin_cmnd(8);
  EXPECT_EQ(reg.held_count[8], 2);
  reg.end_cmnd(8);
  EXPECT_EQ(reg.held_count[8], 1);
  reg.end_cmnd(8);
  EXPECT_EQ(reg.held_count[8], 0);

  // A release without a press stays at 0 and still runs the release action.
  reg.end_cmnd(cmd);
  EXPECT_EQ(reg.held_count[cmd], 0);
  EXPECT_EQ(log, std::vector<std::string>{"release 0"});
}

// At 0.02 s a frame, 50 frames make one second. The step is one frame period until then, grows up
// to two seconds and stays at 4 * 0.02 = 0.08.
TEST_F(CommandDispatch, HoldStepAcceleratesAfterOneSecondToFourTimes)
{
  const int32_t throttle_up = reg.get_cmnd_by_name("sim/engines/throttle_up");
  reg.begin_cmnd(throttle_up);
  std::vector<float> steps;
  for (int frame = 0; frame < 150; ++frame) {
    reg.continue_cmnd(throttle_up);
    steps.push_back(reg.hold_step);
  }
  // Frames 49 and 99 fall right on one and two seconds, where the summed floats may land on either
  // side, and neither loop compares them with a fixed step.
  for (int frame = 0; frame < 49; ++frame) EXPECT_FLOAT_EQ(steps[frame], 0.02f) << frame;
  for (int frame = 50; frame < 99; ++frame) EXPECT_GT(steps[frame], steps[frame - 1]) << frame;
  // Index 74 is the 75th hold: 75 * 0.02 = 1.5 s, with factor 2.5.
  EXPECT_NEAR(steps[74], 0.02f * 2.5f, 1e-4f);  // 1.5 s
  for (int frame = 100; frame < 150; ++frame) EXPECT_FLOAT_EQ(steps[frame], 0.08f) << frame;
  EXPECT_NEAR(reg.hold_seconds, 3.0f, 1e-3f);

  // Any press or release restarts the one timer of the registry.
  reg.begin_cmnd(cmd);
  EXPECT_EQ(reg.hold_seconds, 0.0f);
  reg.continue_cmnd(throttle_up);
  EXPECT_FLOAT_EQ(reg.hold_step, 0.02f);
  reg.end_cmnd(cmd);
  EXPECT_EQ(reg.hold_seconds, 0.0f);
}

// The factor is 1 up to one second, then rises by 3 a second to its limit of 4: 1.25 s gives 1 + 3
// * 0.25 = 1.75.
TEST(CommandHoldMultiplier, Table)
{
  const struct {
    float held, factor;
  } cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.25f, 1.75f}, {1.5f, 2.5f}, {2.0f, 4.0f}, {30.0f, 4.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CMND_hold_multiplier(c.held), c.factor) << c.held;
}

TEST_F(CommandDispatch, IndexesNotHandedOutDoNothing)
{
  // Below the range, just past its end, and far beyond it. Not even the hook is asked about such
  // an index.
  for (int32_t bad : {-1, reg.count(), 1 << 30}) {
    reg.begin_cmnd(bad);
    reg.continue_cmnd(bad);
    reg.end_cmnd(bad);
    EXPECT_EQ(reg.app_press_one(bad), 0);
  }
  EXPECT_TRUE(hook_calls.empty());
}

// The focus is one global value, also visible as fp. The first check needs other tests to have put
// it back to 0, as the last line here does.
TEST(PlaneFocus, StartsAtTheUsersAircraftAndKeepsWhatIsSet)
{
  EXPECT_EQ(get_plane_focus(), 0);
  EXPECT_EQ(set_plane_focus(5), 5);
  EXPECT_EQ(get_plane_focus(), 5);
  EXPECT_EQ(fp, 5);
  set_plane_focus(0);
}

}  // namespace

TEST_F(CommandDispatch, OnePhaseCanBeReplacedWithoutLosingTheOthers)
{
  reg.set_press(cmd, [this] { log.push_back("other press"); });
  reg.app_press_one(cmd);
  reg.app_press_always(cmd);
  EXPECT_EQ(log, (std::vector<std::string>{"other press", "hold"}));
}

// The flag drops the second hook call, and with no answer to pass on the press returns 0.
TEST_F(CommandDispatch, AnActionCanSkipTheAfterCall)
{
  reg.set_press(cmd, [this] { reg.skip_after_call = true; });
  after_answer = 7;
  EXPECT_EQ(reg.app_press_one(cmd), 0);
  EXPECT_EQ(hook_calls, (std::vector<hook_call>{{cmd, 1, 0, 1}}));
  EXPECT_EQ(reg.app_press_one(cmd), 0);  // the action asks again
  reg.set_press(cmd, {});
  // With the action gone the press returns the hook's answer again, so a flag set by an earlier
  // press doesn't linger.
  EXPECT_EQ(reg.app_press_one(cmd), 7);
}
