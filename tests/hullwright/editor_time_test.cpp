// The editors' clocks: they run with every frame's time step, local time is
// Zulu time, and the Hobbs meter never moves.
#include <gtest/gtest.h>

#include <ctime>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"

namespace {

class EditorTime : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xtim = xtim_class{};
    mnw = mnw_record{};
    wins.cur_win = 600;
    if (flt.empty()) flt.resize(1);
    flt[0] = flt_class{};
    flt[0].lon_deg = 90.0f;  // six hours east: the simulator's local time would differ
  }
  // One frame at clock time t; answers the frame's time step.
  float frame(double t)
  {
    xtim.xtim_update_at(t, utc);
    return xtim.frame_period;
  }
  std::tm utc{};
};

TEST_F(EditorTime, TheClocksRunWithTheFrameTimeAndLocalTimeIsZulu)
{
  // From midnight the time of day adds the same steps as the running time.
  xtim.zulu_time_sec = 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < 3000; ++i) sum += frame(0.02 * i);
  ASSERT_GT(sum, 30.0f);
  EXPECT_NEAR(xtim.total_running_time, sum, 1e-2f);
  EXPECT_NEAR(xtim.total_flight_time, sum, 1e-2f);
  EXPECT_EQ(xtim.zulu_time_sec, xtim.total_running_time);
  EXPECT_EQ(xtim.local_time_sec, xtim.zulu_time_sec);
  EXPECT_EQ(xtim.locl_from_zulu(), xtim.zulu_time_sec);
  xtim.local_time_sec = 1234.0f;
  EXPECT_EQ(xtim.zulu_from_locl(), 1234.0f);
  EXPECT_EQ(xtim.hobbs_time, 0.0f);
}

TEST_F(EditorTime, TheTimeOfDayAndTheTimerWrap)
{
  frame(0.0);
  xtim.zulu_time_sec = 86399.99f;
  xtim.timer_elapsed_time_sec = 3599.99f;
  xtim.timer_is_running = 1;
  const float step = frame(0.02);
  EXPECT_NEAR(xtim.zulu_time_sec, 86399.99f + step - 86400.0f, 1e-2f);
  EXPECT_EQ(xtim.local_time_sec, xtim.zulu_time_sec);
  EXPECT_NEAR(xtim.timer_elapsed_time_sec, 3599.99f + step - 3600.0f, 1e-3f);
  xtim.timer_is_running = 0;
  const float stopped = xtim.timer_elapsed_time_sec;
  frame(0.04);
  EXPECT_EQ(xtim.timer_elapsed_time_sec, stopped);
}

}  // namespace
