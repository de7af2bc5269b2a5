// Data output pacing and replay sampling of the frame.
#include <gtest/gtest.h>

#include <vector>

#include "fm/flt.h"
#include "shell/output_deadline.h"
#include "shell/replay_sampling.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"

namespace {

TEST(OutputDeadline, TenRowsPerSecondAtSixtyFramesWritesEverySixthFrame)
{
  // Ten rows per second are 0.1 s apart, which is six frames of 1/60 s, so frames 0, 6 and so on
  // to 54 are due.
  constexpr double frame = 1.0 / 60.0;
  output_deadline disk;
  std::vector<int> writing_frames;
  for (int k = 0; k < 60; ++k)
    if (disk.due(k * frame, frame, 10.0)) writing_frames.push_back(k);
  std::vector<int> expected;
  for (int k = 0; k < 60; k += 6) expected.push_back(k);
  EXPECT_EQ(writing_frames, expected);
}

TEST(OutputDeadline, NextDeadlineCountsFromTheFrameThatSent)
{
  output_deadline udp;
  EXPECT_TRUE(udp.due(0.0, 0.01, 10.0));
  // A late frame sends once and pushes the deadline from its own time, so
  // the frame after it does not send again to catch up.
  EXPECT_TRUE(udp.due(0.25, 0.01, 10.0));
  // The send at 0.25 moved the deadline to 0.35. Deadlines kept on multiples of 0.1 would have
  // sent here.
  EXPECT_FALSE(udp.due(0.30, 0.01, 10.0));
  EXPECT_TRUE(udp.due(0.35, 0.01, 10.0));
}

TEST(ReplayLimits, ShareOfTheBudgetAndBatchDrop)
{
  struct row {
    int num_acf, limit, drop;
  };
  // The limit is 50000 divided by the aircraft count, and the drop a hundredth of that. A count of
  // 0 acts as 1. With 3000 aircraft the limit rounds down to 16, and the drop is held at 1 rather
  // than 0.
  for (const row r : {row{1, 50000, 500}, row{4, 12500, 125}, row{20, 2500, 25}, row{0, 50000, 500},
                      row{3000, 16, 1}}) {
    EXPECT_EQ(replay_sample_limit(r.num_acf), r.limit) << r.num_acf;
    EXPECT_EQ(replay_drop_count(replay_sample_limit(r.num_acf)), r.drop) << r.num_acf;
  }
}

class ReplaySampling : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_num_acf = stg.num_acf;
    flt.assign(flt_slots, flt_class{});
    // The recorders are global, so samples left by another test would upset the sizes checked
    // here.
    for (snap_class& s : snap) s.drop_oldest(s.size());
    xtim.total_running_time = 10.0f;
  }
  void TearDown() override
  {
    stg.num_acf = saved_num_acf;
    for (snap_class& s : snap) s.drop_oldest(s.size());
  }
  int saved_num_acf = 0;
};

TEST_F(ReplaySampling, VisitsSlotZeroAndMovingSlotsBelowTheAircraftCount)
{
  stg.num_acf = 4;
  flt[2].update_type = 1;
  flt[3].update_type = 4;
  flt[5].update_type = 1;  // beyond the aircraft count
  replay_sample_aircraft();
  std::vector<int> sizes;
  for (int i = 0; i < 6; ++i) sizes.push_back(snap[static_cast<std::size_t>(i)].size());
  // Slot 0 is sampled though its update_type was left at the default; slot 1, with the same
  // default, is not.
  EXPECT_EQ(sizes, (std::vector<int>{1, 0, 1, 1, 0, 0}));
  EXPECT_FLOAT_EQ(snap[0].snap_totl_time(0), 10.0f);
}

TEST_F(ReplaySampling, AtMostOneSampleEveryTenthOfASecond)
{
  stg.num_acf = 1;
  replay_sample_aircraft();
  // Only 0.0625 s have passed since the first sample, less than a tenth; 10.125 below is 0.125 s
  // after it. Both times are exact in binary, so rounding cannot decide the result.
  xtim.total_running_time = 10.0625f;
  replay_sample_aircraft();
  EXPECT_EQ(snap[0].size(), 1);
  xtim.total_running_time = 10.125f;
  replay_sample_aircraft();
  EXPECT_EQ(snap[0].size(), 2);
}

TEST_F(ReplaySampling, FullRecorderDropsItsOldestBatch)
{
  stg.num_acf = 20;
  shot_struct shot;
  // 2500 is the limit for 20 aircraft, so the next sample overfills the recorder. The filled times
  // end at 2.499, well over a tenth of a second before 10.0.
  for (int k = 0; k < 2500; ++k) {
    shot.flts[0] = static_cast<float>(k) * 0.001f;
    snap[0].append(shot);
  }
  replay_sample_aircraft();
  ASSERT_EQ(snap[0].size(), 2476);  // 2,501 samples less the 25 oldest
  // The 25 dropped samples held times 0 to 0.024, so the oldest one left is 0.025.
  EXPECT_FLOAT_EQ(snap[0].snap_totl_time(0), 0.025f);
  EXPECT_FLOAT_EQ(snap[0].snap_totl_time(2475), 10.0f);
}

}  // namespace
