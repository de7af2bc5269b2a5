// The autopilot mode console: the altitude lamp's latch, the self-test's
// phases and indications, and the dark console of a failed computer with
// the TRIM lamp left on until the next full test.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "panel/ins_otto_console.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

// Steps the autopilot console by hand and reads its lamps back. step() moves the running clock and
// hands the same dt to otto_console_step, so deadlines set against the clock and the console's own
// timers advance together. The state s and the lamp array persist between the steps of one test,
// which is what lets a latch or a test phase show. The shared records are reset before and after
// each test, so no mode or failure leaks into another.
class OttoConsole : public ::testing::Test {
 protected:
  void SetUp() override
  {
    otto = otto_class{};
    navi = navi_class{};
    indi = indi_class{};
    xtim = xtim_class{};
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
  }
  void TearDown() override
  {
    otto = otto_class{};
    navi = navi_class{};
    indi = indi_class{};
    xtim = xtim_class{};
    flt.clear();
    veh.clear();
  }
  void step(float dt = 0.1f)
  {
    xtim.total_running_time += dt;
    otto_console_step(s, dt, on);
  }
  otto_console_state s;
  bool on[otto_console_lamps] = {};
};

TEST_F(OttoConsole, AltitudeLampLatchesWithinTwentyFiveFeetWhileAltitudeHoldStays)
{
  otto.altitude_mode = 6;
  otto.altitude_hold_ft = 10000.0f;
  // 26 ft off the held altitude is outside the window, while 10025, exactly 25 ft off, captures.
  // Going back to 26 ft then keeps the lamp, and leaving mode 6 puts it out.
  indi.altitude_ft_pilot = 10026.0f;
  step();
  EXPECT_FALSE(on[3]);
  indi.altitude_ft_pilot = 10025.0f;
  step();
  EXPECT_TRUE(on[3]);
  indi.altitude_ft_pilot = 10026.0f;
  step();
  EXPECT_TRUE(on[3]) << "latched after capture";
  otto.altitude_mode = 4;
  step();
  EXPECT_FALSE(on[3]);
}

TEST_F(OttoConsole, SelfTestLightsAllThenFlashesApAndBeepsThenEnds)
{
  otto.ann_test_until = xtim.total_running_time + 0.5f;
  step();
  EXPECT_EQ(s.test_cycle, 2);
  EXPECT_TRUE(on[0] && on[7] && on[15]);
  EXPECT_FALSE(on[12]);
  EXPECT_EQ(otto.test_modes_lit, 1);
  bool ap_seen_off = false, beeped = false;
  for (int k = 0; k < 60; ++k) {  // to 6.1 s
    step();
    if (s.test_clock > 5.0f) {
      ap_seen_off |= !on[4];
      beeped |= otto.test_beeping != 0;
      EXPECT_EQ(otto.test_modes_lit, 0);
      EXPECT_FALSE(on[7]);
    }
  }
  EXPECT_TRUE(ap_seen_off);
  EXPECT_TRUE(beeped);
  // The loop above ended at 6.1 s; 100 more steps of 0.1 s reach 16.1 s.
  for (int k = 0; k < 100; ++k) step();  // past 15 s
  EXPECT_EQ(s.test_cycle, 3);
  EXPECT_EQ(otto.test_beeping, 0);
}

TEST_F(OttoConsole, FailedComputerDarkensEverythingAndLeavesTrimOnUntilTested)
{
  otto.autopilot_mode = 2;
  navi.marker_lit[0] = 1;
  flt[0].fail.state[110] = fail_state_failed;
  step();
  for (int k = 0; k < otto_console_lamps; ++k) EXPECT_FALSE(on[k]) << k;
  EXPECT_EQ(otto.test_ap_lit, 0);
  flt[0].fail.state[110] = 0;
  step();
  EXPECT_EQ(s.test_cycle, 1);
  EXPECT_TRUE(on[11]);
  EXPECT_TRUE(on[13]);
  EXPECT_EQ(otto.test_trim_lit, 1);
  otto.ann_test_until = xtim.total_running_time + 0.5f;
  // 155 steps of 0.1 s make 15.5 s, enough for the whole self-test. Clearing the failure alone
  // left lamp 11 on.
  for (int k = 0; k < 155; ++k) step();
  EXPECT_EQ(s.test_cycle, 3);
  EXPECT_FALSE(on[11]);
}

}  // namespace
