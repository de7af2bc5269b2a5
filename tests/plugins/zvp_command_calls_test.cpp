// Plug-ins find, create and run commands through the host table with the
// press, hold and release cycle of keys and buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cmnd/cmnd.h"
#include "plugins/zvp_command_calls.h"
#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"

namespace {

// Three built-in commands get actions that only write to a log, so a test can check which phases
// ran and in what order. The commands live in the global cmnd table, and the actions are set again
// for each test.
class ZvpCommandCalls : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xtim.smoothed_frame_period = 0.02f;
    for (const char* name : {"sim/general/down", "sim/operation/pause_toggle", "sim/flight_controls/flaps_down"}) {
      // Index 0 means that the name was not found.
      const int32_t c = cmnd.get_cmnd_by_name(name);
      ASSERT_NE(c, 0) << name;
      cmnd.set_actions(c, {[this, name] { log.push_back(std::string("press ") + name); },
                           [this, name] { log.push_back(std::string("hold ") + name); },
                           [this, name] { log.push_back(std::string("release ") + name); }});
    }
  }
  std::vector<std::string> log;
};

TEST_F(ZvpCommandCalls, FindingAnExistingCommandCreatesNothingAndAnUnknownOneOnlyWhenAsked)
{
  const int before = cmnd.count();
  EXPECT_EQ(ZVFindCreateCommand("sim/operation/pause_toggle", "x", 1), cmnd.get_cmnd_by_name("sim/operation/pause_toggle"));
  EXPECT_EQ(ZVFindCreateCommand("test/plugin/own", "Own.", 0), 0);
  EXPECT_EQ(cmnd.count(), before);
  // A new command is appended, so its index equals the count from before.
  const std::intptr_t made = ZVFindCreateCommand("test/plugin/own", "Own.", 1);
  EXPECT_EQ(made, before);
  EXPECT_EQ(cmnd.descriptions[static_cast<std::size_t>(made)], "Own.");
}

TEST_F(ZvpCommandCalls, BeginContinuesAndEndLeaveThePressCountWhereItWas)
{
  const std::intptr_t c = cmnd.get_cmnd_by_name("sim/flight_controls/flaps_down");
  ZVDoCommandBegin(c);
  for (int k = 0; k < 3; ++k) ZVDoCommandContinue(c);
  EXPECT_EQ(cmnd.held_count[static_cast<std::size_t>(c)], 1);
  // The second end still runs the release action, which is why the log counts two releases, but
  // the held count stops at 0.
  ZVDoCommandEnd(c);
  ZVDoCommandEnd(c);  // an end without a begin stays at 0
  EXPECT_EQ(cmnd.held_count[static_cast<std::size_t>(c)], 0);
  EXPECT_EQ(log.size(), 7u);  // press, hold, three holds, two releases
  // Indices a plug-in makes up do nothing.
  for (std::intptr_t bad : {std::intptr_t{-1}, std::intptr_t{0}, std::intptr_t{cmnd.count()}, std::intptr_t{1} << 40})
    ZVDoCommandBegin(bad);
  // The value cmnd.count() is the first index past the end, and 1 << 40 does not fit in 32 bits;
  // its low half is 0. Neither may run an action.
  EXPECT_EQ(log.size(), 7u);
}

TEST_F(ZvpCommandCalls, ButtonListsAndCommandKeysRunTheirTablesCommands)
{
  const int buttons[] = {33, 30, 0, 33};  // 30 has no command; 0 ends the list
  // The second 33 stands after the terminator; if it ran, the log would hold more than one press
  // and one hold.
  ZVCommandButtonPress(buttons, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"press sim/general/down", "hold sim/general/down"}));
  log.clear();
  ZVCommandKeyStroke(19);  // no command
  ZVCommandKeyStroke(94);
  ZVCommandKeyStroke(-1);
  EXPECT_TRUE(log.empty());
  // Key 0 is a real key and not an end mark. A stroke runs the whole cycle in one call, unlike the
  // button press above, which stops after the hold.
  ZVCommandKeyStroke(0);
  EXPECT_EQ(log, (std::vector<std::string>{"press sim/operation/pause_toggle", "hold sim/operation/pause_toggle",
                                           "release sim/operation/pause_toggle"}));
}

}  // namespace
