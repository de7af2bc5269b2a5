/*
 * Drives xtim_update with made-up frame times and checks what each clock, tick flag and mouse
 * timer does with them. Real frame time is measured, limited and smoothed, then scaled by the
 * simulation speed; pause, open windows and replay decide which clocks receive it. Frames must
 * come in rising time, since each update works from the difference to the one before, and a
 * settling run often comes first.
 */
#include <algorithm>
#include <cmath>

#include "failures/failure_states.h"
#include "windows/book.h"
#include "world/colr.h"
#include "xtim_fixture.h"

namespace {

using xtim_frames = xtim_test;

TEST_F(xtim_frames, StallIsClampedInTheLiveBranch)
{
  const double t = run(0.0, 1.0, 0.02);
  const float before = xtim.smoothed_frame_period;
  frame(t + 3.0);
  // The stall counts at its limit and with a quarter of the weight. The measured time takes an
  // eighth of the full 3 s: 0.0175 + 0.375 = 0.3925.
  EXPECT_FLOAT_EQ(xtim.smoothed_frame_period, 0.75f * before + 0.25f * xtim_max_frame_time);
  EXPECT_GE(xtim.frame_time_high, xtim_max_frame_time);
  EXPECT_NEAR(xtim.measured_frame_time, 0.875 * 0.02 + 0.125 * 3.0, 0.01);  // never clamped
}

TEST_F(xtim_frames, FastSimulationIsCappedPerFrame)
{
  xtim.sim_speed = 4.0f;
  run(0.0, 1.0, 0.02);
  // 0.02 s at four times speed would be 0.08 s, which is over the limit. Smoothing works on real
  // time, so it stays at 0.02.
  EXPECT_FLOAT_EQ(xtim.frame_period, xtim_max_frame_time);
  EXPECT_NEAR(xtim.smoothed_frame_period, 0.02f, 1e-4f);
}

TEST_F(xtim_frames, PauseStopsSimulatedTimeButNotRealTime)
{
  xtim.sim_speed = 0.0f;
  int real_second_ticks = 0;
  int sim_ticks = 0;
  for (double t = 0.0; t <= 2.9; t += 0.02) {
    frame(t);
    // The flags last for one frame, so they are added up after each. In 2.9 s the full seconds 1
    // and 2 pass, giving two ticks.
    real_second_ticks += xtim.real_tick[tick_1s];
    for (int f : xtim.sim_tick) sim_ticks += f;
    EXPECT_EQ(xtim.frame_period, 0.0f);
  }
  EXPECT_EQ(xtim.total_running_time, 0.0f);
  EXPECT_EQ(xtim.zulu_time_sec, 8280.0f);
  EXPECT_NEAR(xtim.real_elapsed_time, 2.9f, 0.03f);
  EXPECT_EQ(real_second_ticks, 2);
  EXPECT_EQ(sim_ticks, 0);
}

TEST_F(xtim_frames, SimulatedSecondTickFollowsTheRunningTimeBothWays)
{
  mnw.replay_state = 927;  // replay paused: the update leaves the running time alone
  struct step {
    float running;
    int fires;
  };
  // A second has to be passed, not just reached: 2.0 stays silent and 2.02 fires. The same holds
  // going backwards, where 1.0 to 0.5 is silent and 0.5 to -0.1 fires at zero.
  const step steps[] = {{0.5f, 0}, {1.01f, 1}, {1.5f, 0}, {2.0f, 0}, {2.02f, 1},
                        {1.0f, 1}, {0.5f, 0},  {-0.1f, 1}};
  double t = 0.0;
  for (const step& s : steps) {
    xtim.total_running_time = s.running;
    frame(t += 0.02);
    EXPECT_EQ(xtim.sim_tick[tick_1s], s.fires) << "running time " << s.running;
    EXPECT_EQ(xtim.total_running_time, s.running);
  }
}

TEST_F(xtim_frames, LiveFrameAdvancesEveryClock)
{
  xtim.timer_is_running = 1;
  // Just short of an hour, so the run takes it over the wrap.
  xtim.timer_elapsed_time_sec = 3599.99f;
  const auto entry = static_cast<std::size_t>(std::max(book.count, 0));
  // The book is not reset by the fixture, so only the growth is compared.
  const float book_before = book.total_time[entry];  // hours
  run(0.0, 1.0, 0.02);
  EXPECT_GT(xtim.total_flight_time, 0.9f);
  EXPECT_FLOAT_EQ(xtim.total_running_time, xtim.total_flight_time);
  EXPECT_FLOAT_EQ(xtim.hobbs_time, xtim.total_flight_time);
  EXPECT_LT(xtim.timer_elapsed_time_sec, 1.0f);  // wrapped past the hour
  EXPECT_NEAR(xtim.zulu_time_sec, 8280.0f + xtim.total_flight_time, 0.05f);
  EXPECT_FLOAT_EQ(xtim.local_time_sec, xtim.locl_from_zulu());
  EXPECT_NEAR((book.total_time[entry] - book_before) * 3600.0f, xtim.total_flight_time, 1e-2f);
}

TEST_F(xtim_frames, HobbsStopsWhileTheElectricalSystemIsFailed)
{
  // Entry 492 is the failure that stops the Hobbs meter while the flight time goes on.
  flt[0].fail.state[492] = fail_state_failed;
  run(0.0, 0.5, 0.02);
  EXPECT_GT(xtim.total_flight_time, 0.4f);
  EXPECT_EQ(xtim.hobbs_time, 0.0f);
}

TEST_F(xtim_frames, OpenWindowStopsTheClockWithoutSmoothing)
{
  wins.cur_win = 3;
  run(0.0, 0.5, 0.02);
  frame(0.5 + 2.0);
  // With a window open the limited frame time is taken as it is, not averaged with the earlier
  // ones.
  EXPECT_FLOAT_EQ(xtim.smoothed_frame_period, xtim_max_frame_time);
  EXPECT_FLOAT_EQ(xtim.frame_period, xtim_max_frame_time);
  EXPECT_EQ(xtim.total_running_time, 0.0f);
}

TEST_F(xtim_frames, InstructorKeepsTheClockRunningOnTheMap)
{
  wins.cur_win = 15;
  // With index 45 in use, window 15 no longer stops the running time. The flight time still stands
  // still.
  inet.in_use[45] = 1;
  run(0.0, 1.0, 0.02);
  EXPECT_NEAR(xtim.total_running_time, 1.0f, 0.03f);
  EXPECT_EQ(xtim.total_flight_time, 0.0f);
  EXPECT_FLOAT_EQ(xtim.frame_period, xtim.smoothed_frame_period);
}

TEST_F(xtim_frames, DialogStallLeavesTheFrameTimesAlone)
{
  double t = run(0.0, 1.0, 0.02);
  const float before = xtim.smoothed_frame_period;
  wins.cur_win = 998;
  frame(t += 3.0);
  // The 3 s spent in the dialog are dropped entirely.
  EXPECT_EQ(xtim.smoothed_frame_period, before);
  wins.cur_win = 0;
  frame(t += 0.02);
  // The frame after it is measured from the dialog's frame, so it counts as 0.02 s and not as 3.02
  // s.
  EXPECT_NEAR(xtim.smoothed_frame_period, 0.75f * before + 0.25f * 0.02f, 1e-5f);
}

TEST_F(xtim_frames, ReplayModesMoveOnlyTheRunningTime)
{
  struct mode_case {
    int mode;
    float rate;
  };
  const mode_case cases[] = {{924, -5.0f}, {925, -1.0f}, {926, -0.2f}, {927, 0.0f}, {928, 0.2f},
                             {929, 1.0f},  {930, 5.0f},  {923, 0.0f},  {931, 0.0f}};
  for (const mode_case& c : cases) {
    // Every mode starts from the same clocks, after a short run that settles the smoothed period.
    reset();
    double t = run(0.0, 0.2, 0.02);
    xtim.total_running_time = 100.0f;
    const float flight = xtim.total_flight_time;
    const float zulu = xtim.zulu_time_sec;
    mnw.replay_state = c.mode;
    frame(t + 0.02);
    // The rate multiplies the smoothed period: at -5 and 0.02 s the time goes from 100 to 99.9.
    // The modes next to the range, 923 and 931, move nothing.
    EXPECT_NEAR(xtim.total_running_time, 100.0f + c.rate * xtim.smoothed_frame_period, 1e-4f) << c.mode;
    EXPECT_EQ(xtim.total_flight_time, flight) << c.mode;
    EXPECT_EQ(xtim.zulu_time_sec, zulu) << c.mode;
  }
}

TEST_F(xtim_frames, MovieReplayStepsByTheMovieFrameRate)
{
  mnw.replay_state = 932;
  qtim.movie_framerate = 30.0f;
  frame(0.0);
  frame(0.5);
  // Two frames add 1/30 s each, although half a second passed between them.
  EXPECT_FLOAT_EQ(xtim.total_running_time, 2.0f / 30.0f);

  // Without a frame rate it plays at normal speed instead of jumping.
  qtim.movie_framerate = 0.0f;
  xtim.total_running_time = 0.0f;
  frame(0.52);
  EXPECT_FLOAT_EQ(xtim.total_running_time, xtim.smoothed_frame_period);
}

TEST_F(xtim_frames, MouseClickTiming)
{
  struct step {
    double t;
    int down, up;
    int is_down, quarter, second, double_click, quick_release;
  };
  // Each row builds on the one before. The press at 2.0 comes 0.8 s after the last and is no
  // double click. At the release at 3.2 the quarter-second flag drops while the one-second flag is
  // still set.
  const step steps[] = {
      {1.0, 1, 0, 1, 0, 0, 0, 0},  // first press
      {1.2, 1, 0, 1, 0, 0, 1, 0},  // second press 0.2 s later: double click
      {1.4, 0, 1, 0, 0, 0, 0, 1},  // released 0.2 s after the press
      {2.0, 1, 0, 1, 0, 0, 0, 0},
      {2.3, 0, 0, 1, 1, 0, 0, 0},  // held over a quarter second
      {3.1, 0, 0, 1, 1, 1, 0, 0},  // and over a second
      {3.2, 0, 1, 0, 0, 1, 0, 0},  // a slow release
  };
  frame(0.0);
  for (const step& s : steps) {
    mnw.mouse_went_down = s.down;
    mnw.mouse_went_up = s.up;
    frame(s.t);
    EXPECT_EQ(mnw.mouse_is_down, s.is_down) << s.t;
    EXPECT_EQ(mnw.mouse_held_quarter, s.quarter) << s.t;
    EXPECT_EQ(mnw.mouse_held_second, s.second) << s.t;
    EXPECT_EQ(mnw.mouse_double_click, s.double_click) << s.t;
    EXPECT_EQ(mnw.mouse_quick_release, s.quick_release) << s.t;
  }
  // The time of the last press, not of the release.
  EXPECT_FLOAT_EQ(mnw.click_time, 2.0f);
}

TEST_F(xtim_frames, MouseMoveTimeFollowsMotion)
{
  mnw.mouse_x = 100.0f;
  mnw.mouse_y = 100.0f;
  frame(0.0);
  frame(1.0);
  mnw.mouse_x = 100.4f;  // under half a unit is no move
  frame(2.0);
  EXPECT_FLOAT_EQ(mnw.mouse_move_time, 0.0f);
  mnw.mouse_x = 101.0f;
  frame(3.0);
  // Holds the time of the last real move.
  EXPECT_FLOAT_EQ(mnw.mouse_move_time, 3.0f);
}

TEST_F(xtim_frames, HighlightSlotsPulse)
{
  frame(0.0);
  frame(0.1);
  // At 0.1 s the sine's argument is 1.5, so p is about 0.9995. The pulse swings between 0.6 and
  // 1.0, and slots 93 to 98 are fixed tints scaled by it.
  const float p = 0.8f + 0.2f * std::sin(1.5f);
  const float expected[6][3] = {{p, p, p},
                                {p, 0.5f * p, 0.0f},
                                {p, 0.3f * p, 0.3f * p},
                                {0.3f * p, 0.3f * p, p},
                                {0.2f * p, 0.8f * p, 0.2f * p},
                                {0.7f * p, 0.7f * p, 0.2f * p}};
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(colr.slots[93 + i][c], expected[i][c], 1e-5f) << 93 + i;
  EXPECT_NEAR(colr.pulse, p, 1e-5f);
}

}  // namespace
