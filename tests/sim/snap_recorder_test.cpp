/*
 * Checks the history each snap_class keeps: filing samples, reading them back by index or time,
 * finding gear and flap changes, trimming, re-centring and emptying. A sample is made by snap_save
 * from the live globals and then filed by append, so the state and the clock must be set before
 * saving. Index 0 is the oldest sample, and trimming from the front renumbers the rest. The time
 * queries are used on samples filed in rising time order, where equal times may occur.
 */
#include "sim/snap.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/replay_sampling.h"
#include "sim/snap_io.h"
#include "snap_fixture.h"

namespace {

using SnapRecorder = snap_fixture;

// Saves from slot 0 whichever recorder is passed in, and leaves the global flap, gear and clock
// values changed. Call it with times that do not fall.
void add_sample(snap_class& rec, float time, float flap = 0.0f, int gear = 0)
{
  flt[0].flap_handle_deploy_ratio = flap;
  flt[0].gear_handle_down = gear;
  xtim.total_running_time = time;
  shot_struct s;
  rec.snap_save(0, s, snap_use_record);
  rec.append(s);
}

}  // namespace

TEST_F(SnapRecorder, StoredSamplesComeBackByteForByte)
{
  place(0, 10.0, 200.0, 30.0, 45.0f);
  veh[0].acf_path_rel = "Aircraft/Test/test.acf";
  shot_struct s;
  snap[0].snap_save(0, s, snap_use_record);
  snap[0].append(s);
  // A second, different sample is filed so that reading the first one also shows that later filing
  // does not disturb it.
  add_sample(snap[0], 5.0f);
  shot_struct back;
  snap[0].snap_get(0, back);
  // Compares the packed bytes, so padding inside the struct plays no part.
  shot_buffer a, b;
  shot_to_bytes(s, a.data());
  shot_to_bytes(back, b.data());
  EXPECT_EQ(a, b);
  EXPECT_STREQ(back.wpn_name[0], "inactive weapon");
}

TEST_F(SnapRecorder, TimeQueries)
{
  snap_class& rec = snap[0];
  // An empty history answers 0 for both times and -1 for an index.
  EXPECT_EQ(rec.snap_lo_time(), 0.0f);
  EXPECT_EQ(rec.snap_hi_time(), 0.0f);
  EXPECT_EQ(rec.snap_for_time(1.0f), -1);
  for (float t : {1.0f, 2.0f, 2.0f, 3.0f}) add_sample(rec, t);
  EXPECT_EQ(rec.snap_lo_time(), 1.0f);
  EXPECT_EQ(rec.snap_hi_time(), 3.0f);
  struct for_case {
    float t;
    int k;
  };
  // Times before the first sample give -1 and times past the last give the newest index. With
  // samples at 1, 2, 2 and 3, asking for 2.0 gives the first of the equal pair, index 1, while 2.5
  // gives index 2.
  for (const for_case c : {for_case{0.5f, -1}, {1.0f, 0}, {1.5f, 0}, {2.0f, 1}, {2.5f, 2}, {3.0f, 3}, {9.0f, 3}})
    EXPECT_EQ(rec.snap_for_time(c.t), c.k) << c.t;
  // (1.25 - 1) / (2 - 1) is 0.25, and results are held within 0 to 1. Equal times would divide by
  // zero and give 0.5 instead; the newest sample has no successor and gives 0.
  EXPECT_FLOAT_EQ(rec.snap_time_ratio(1.25f, 0), 0.25f);
  EXPECT_FLOAT_EQ(rec.snap_time_ratio(0.0f, 0), 0.0f);
  EXPECT_FLOAT_EQ(rec.snap_time_ratio(9.0f, 0), 1.0f);
  EXPECT_FLOAT_EQ(rec.snap_time_ratio(2.0f, 1), 0.5f);  // equal times
  EXPECT_FLOAT_EQ(rec.snap_time_ratio(3.0f, 3), 0.0f);  // the newest
}

TEST_F(SnapRecorder, GearAndFlapChanges)
{
  veh[0].acf_flap_detents = 4;
  snap_class& rec = snap[0];
  add_sample(rec, 1.0f, 0.0f, 1);
  add_sample(rec, 2.0f, 0.0f, 1);
  add_sample(rec, 3.0f, 0.0f, 1);
  add_sample(rec, 4.0f, 0.5f, 1);
  add_sample(rec, 5.0f, 0.5f, 1);
  add_sample(rec, 6.0f, 0.5f, 0);
  int gear = -1, detent = -1;
  rec.grab_gear_and_flaps(0, 0, gear, detent);
  EXPECT_EQ(gear, 1);
  EXPECT_EQ(detent, 0);
  rec.grab_gear_and_flaps(0, 4, gear, detent);
  // A handle ratio of 0.5 with 4 detents is detent 2.
  EXPECT_EQ(detent, 2);
  rec.grab_gear_and_flaps(0, 5, gear, detent);
  EXPECT_EQ(gear, 0);
  // The search starts after the given index: the flaps move at sample 3 and the gear at sample 5.
  // With no further change, or an index past the end, the answer is -1.
  EXPECT_EQ(rec.get_next_gear_and_flap_change(0), 3);
  EXPECT_EQ(rec.get_next_gear_and_flap_change(3), 5);
  EXPECT_EQ(rec.get_next_gear_and_flap_change(5), -1);
  EXPECT_EQ(rec.get_next_gear_and_flap_change(6), -1);
}

TEST_F(SnapRecorder, FiveAircraftKeepTenThousandSamplesAndDropAHundred)
{
  stg.num_acf = 5;
  EXPECT_EQ(replay_sample_limit(5), 10000);
  EXPECT_EQ(replay_drop_count(10000), 100);
  shot_struct s;
  for (int k = 0; k < 10000; ++k) {
    // The first float is the sample's time, which is what snap_lo_time reads.
    s.flts[0] = static_cast<float>(k) * 0.1f;
    snap[0].append(s);
  }
  // Well past the last sample at 999.9, so a new one is due.
  xtim.total_running_time = 2000.0f;
  replay_sample_aircraft();
  // 10000 - 100 + 1 samples remain. The oldest is now the former number 100, filed at 10.0
  // seconds.
  EXPECT_EQ(snap[0].size(), 9901);
  EXPECT_FLOAT_EQ(snap[0].snap_lo_time(), 10.0f);
}

TEST_F(SnapRecorder, ReCentringMovesPointsAndTurnsVectors)
{
  place(0, 10.0, 200.0, 30.0);
  flt[0].cr = 1.0f;
  veh[0].acf_size_x = 5.0f;
  for (int k = 0; k < 300; ++k) add_sample(snap[0], static_cast<float>(k));
  // The callback gets count values, each stride floats apart, and a flag for directions. Positions
  // must be shifted but directions only turned, so here 10 becomes 1010 while -5 stays as it is.
  snap[0].update_all_xyz(
      [](float* xyz, int stride, int count, int vector_flag, void*) {
        for (int i = 0; i < count; ++i) xyz[i * stride] += vector_flag ? 0.0f : 1000.0f;
      },
      nullptr);
  shot_struct back;
  // Reads the last of the 300 samples, to show that the change reaches the end of the history.
  snap[0].snap_get(299, back);
  EXPECT_NEAR(back.lead[0], 1010.0f, 0.01f);
  EXPECT_NEAR(back.lead[3], -5.0f, 0.01f);
}

TEST_F(SnapRecorder, ZeroPathEmptiesEverything)
{
  add_sample(snap[0], 1.0f);
  snap[0].marks.push_back({1.0f, "mark"});
  snap[0].zero_path();
  EXPECT_EQ(snap[0].size(), 0);
  EXPECT_TRUE(snap[0].marks.empty());
}

// Samples filed together come back as the same samples filed one by one:
// bytes that hold, change each sample, or change now and then, in runs
// that cross from one filing to the next.
TEST_F(SnapRecorder, SamplesFiledTogetherMatchSamplesFiledOneByOne)
{
  // The fields cover different patterns: lead changes with each sample, flts[1] holds for seven,
  // ints[0] is set on every third, and byts[5] wraps around at 256.
  std::vector<shot_struct> shots(70);
  for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
    shot_struct& s = shots[static_cast<std::size_t>(i)];
    for (int l = 0; l < shot_lead_count; ++l) s.lead[l] = static_cast<float>(i * 10 + l);
    s.flts[0] = 0.5f * static_cast<float>(i);
    s.flts[1] = static_cast<float>(i / 7);
    s.ints[0] = i % 3 == 0 ? 1 : 0;
    s.byts[5] = static_cast<std::uint8_t>(i * 37);
    s.dobs[0] = 47.0 + 0.001 * i;
  }
  snap_class& one_by_one = snap[0];
  snap_class& together = snap[1];
  for (const shot_struct& s : shots) one_by_one.append(s);
  // The batches of 1, 40, 0 and 29 add up to 70, and the empty one must change nothing. Samples 40
  // and 41 share the same flts[1], 5, so a run continues across that border.
  together.append(shots.data(), 1);
  together.append(shots.data() + 1, 40);
  together.append(shots.data() + 41, 0);
  together.append(shots.data() + 41, 29);
  // The loop below indexes both histories, so their sizes must agree first.
  ASSERT_EQ(together.size(), one_by_one.size());
  for (int k = 0; k < together.size(); ++k) {
    shot_struct a, b;
    one_by_one.snap_get(k, a);
    together.snap_get(k, b);
    shot_buffer x, y;
    shot_to_bytes(a, x.data());
    shot_to_bytes(b, y.data());
    ASSERT_EQ(x, y) << "sample " << k;
    EXPECT_EQ(together.snap_totl_time(k), 0.5f * static_cast<float>(k));
  }
}
