/*
 * Checks the frame driver, which decides which aircraft slots are handled, settles each one's
 * update type and runs the flight models in sub-steps, possibly on a thread pool. Tests start from
 * the fixture's cleared world, fill a few slots, move the clock with next_frame and call
 * flit_per_frame once. That order is required, since a second call in the same frame is fatal.
 * Settings are globals shared by all slots, which the fixture saves and restores.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>

#include "driver_fixture.h"
#include "fm/flit_per_frame.h"
#include "fm/fm_slots.h"
#include "support/alert_catcher.h"
#include "utl/threadpool.h"

namespace {

using FrameDriver = driver_fixture;

// The hook is a plain function pointer that can't carry state, so the test passes its answer
// through this variable.
int manager_answer = 0;
int answer_hook(int, int) { return manager_answer; }

flt_class& slot(int p) { return flt[static_cast<std::size_t>(p)]; }

}  // namespace

TEST_F(FrameDriver, HandledCountFollowsThePluginAnswerWithinBounds)
{
  stg.num_acf = 6;
  for (int p = 1; p < 6; ++p) slot(p).update_type = 3;
  // An unused slot inside the range still counts toward the six, but is never reported as handled.
  slot(4).update_type = 0;
  struct row {
    bool manager;
    int answer;
    int count;
  };
  // The answer is held between 1 and the aircraft count: 0 and -3 give 1, 3 stays 3, and 50 gives
  // 6. Without a manager every aircraft counts.
  for (const row& r : {row{false, 0, 6}, row{true, 0, 1}, row{true, -3, 1}, row{true, 3, 3}, row{true, 50, 6}}) {
    SCOPED_TRACE(r.answer);
    manager_answer = r.answer;
    zvpmGetNumberPlanesToHandle = r.manager ? answer_hook : nullptr;
    EXPECT_EQ(fm_planes_to_handle(), r.count);
    EXPECT_TRUE(fm_slot_handled(0));
    EXPECT_EQ(fm_slot_handled(1), r.count > 1);
    EXPECT_FALSE(fm_slot_handled(4));  // not in use
    EXPECT_FALSE(fm_slot_handled(6));  // beyond the aircraft count
  }
  stg.num_acf = 99;  // never beyond the flight-state slots
  zvpmGetNumberPlanesToHandle = nullptr;
  EXPECT_EQ(fm_planes_to_handle(), flt_slots);
}

TEST_F(FrameDriver, FlightModelsPerFrameBelowOneCountsAsOne)
{
  // Values below one must not leave a frame without any flight-model pass.
  for (int stored : {-2, 0, 1}) {
    stg.fms_per_frame = stored;
    EXPECT_EQ(fm_fms_per_frame(), 1);
  }
  stg.fms_per_frame = 3;
  EXPECT_EQ(fm_fms_per_frame(), 3);
}

TEST_F(FrameDriver, UpdateTypeFollowsTheAiSwitchAndTheTeam)
{
  xtim.sim_speed = 0.0f;  // paused: the kinds settle, nothing is simulated
  struct row {
    int p, kind, ai, team, expected;
  };
  // In slot 0 the AI switch picks between 1 and the computer-flown kinds, with team 0 giving 3 and
  // another team 2. Other slots choose 3 or 2 by team whatever the switch says, while 24 and 35
  // pass through unchanged.
  const row rows[] = {
      {0, 1, 1, 0, 3}, {0, 1, 1, 2, 2}, {0, 3, 0, 0, 1}, {0, 2, 0, 1, 1}, {0, 1, 0, 0, 1},
      {1, 2, 0, 0, 3}, {1, 3, 0, 4, 2}, {1, 24, 0, 1, 24}, {1, 35, 0, 0, 35}, {2, 3, 1, 0, 3},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "slot " << r.p << " kind " << r.kind << " ai " << r.ai << " team " << r.team);
    slot(r.p).update_type = r.kind;
    slot(r.p).team = r.team;
    slot(r.p).magpsi = 123.0f;
    slot(r.p).natc.target_psi = 0.0f;
    stg.ai_flies_aircraft = r.ai;
    // Every row needs a new frame, because the driver refuses to run twice in one.
    next_frame();
    flit_per_frame();
    EXPECT_EQ(slot(r.p).update_type, r.expected);
    // The AI taking over the user's aircraft holds the present heading.
    const bool took_over = r.p == 0 && r.kind == 1 && r.expected != 1;
    EXPECT_EQ(slot(r.p).natc.target_psi, took_over ? 123.0f : 0.0f);
    // Back to the fixture's kinds, so a slot used by one row does not influence the next.
    slot(r.p).update_type = r.p == 0 ? 1 : 0;
    slot(r.p).team = 0;
  }
}

TEST_F(FrameDriver, FatalSlotKinds)
{
  struct row {
    int p, kind;
    const char* line;
  };
  // Kind 1 is allowed only in slot 0, and slot 0 may not be unused. Each row breaks one of these
  // rules.
  for (const row& r : {row{1, 1, "Trying to hand-fly a plane that is not p==p0!"},
                       row{0, 0, "Trying to run a plane that is not default or net!"}}) {
    SCOPED_TRACE(r.line);
    slot(r.p).update_type = r.kind;
    alert_catcher catcher;
    next_frame();
    EXPECT_THROW(flit_per_frame(), alert_catcher::fatal);
    ASSERT_EQ(catcher.alerts().size(), 1u);
    EXPECT_EQ(catcher.alerts()[0].lines[0], r.line);
    EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
    EXPECT_EQ(catcher.alerts()[0].file, "fm/fm_start");
    // The throw leaves the bad kind in the slot, so it has to be put right before the next row
    // runs.
    slot(r.p).update_type = r.p == 0 ? 1 : 0;
  }
}

TEST_F(FrameDriver, SecondCallInOneFrameIsFatal)
{
  xtim.sim_speed = 0.0f;
  next_frame();
  flit_per_frame();
  alert_catcher catcher;
  EXPECT_THROW(flit_per_frame(), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Called vis effects twice in one frame!");
  EXPECT_EQ(catcher.alerts()[0].lines[1], "We do not want shadows, reflections, etc etc etc of this stuff!");
  EXPECT_EQ(catcher.alerts()[0].file, "OOPS_cpp/xtim");
}

TEST_F(FrameDriver, CycleDumpRunsForExactlyOneFrame)
{
  xtim.sim_speed = 0.0f;
  // The request is used up by the next frame, which turns it into cycle_dump_now. The frame after
  // that finds no request and clears the flag.
  slot(0).cycle_dump_request = 1;
  next_frame();
  flit_per_frame();
  EXPECT_EQ(slot(0).cycle_dump_now, 1);
  EXPECT_EQ(slot(0).cycle_dump_request, 0);
  next_frame();
  flit_per_frame();
  EXPECT_EQ(slot(0).cycle_dump_now, 0);
}

// Network slots dead-reckon once per sub-step with the sub-step period:
// three sub-steps of a third cover the whole frame, and the frame period is
// whole again afterwards.
TEST_F(FrameDriver, SnapshotSlotsRunEverySubStepWithItsShare)
{
  stg.fms_per_frame = 3;
  xtim.frame_period = 0.03f;
  for (int p : {1, 2}) {
    slot(p).update_type = 4;
    slot(p).local_vx = 100.0f;
    slot(p).local_y = 1000.0;
  }
  slot(2).override_planepath = 1;  // the plug-in's path wins over the network
  next_frame();
  flit_per_frame();
  // Three sub-steps of 0.01 s at 100 m/s add up to 3 m. Using the whole period in each sub-step
  // would give 9 m, and running only once 1 m.
  EXPECT_NEAR(slot(1).local_x, 3.0, 1e-4);
  EXPECT_EQ(slot(2).local_x, 0.0);
  // An exact comparison, so the period must come back bit for bit after being divided.
  EXPECT_EQ(xtim.frame_period, 0.03f);
}

TEST_F(FrameDriver, UnusedSlotsAreSkippedByEveryPass)
{
  xtim.sim_speed = 0.0f;
  slot(2).update_type = 0;
  // Both slots lie 50 km east of the reference point, so a position pass would give each a
  // longitude above zero. A value still at zero shows that the slot was skipped.
  slot(2).local_x = 50000.0;
  slot(3).update_type = 3;
  slot(3).local_x = 50000.0;
  next_frame();
  flit_per_frame();
  EXPECT_EQ(slot(2).lon_deg, 0.0f);  // no position pass
  EXPECT_GT(slot(3).lon_deg, 0.0f);
}

namespace {

// A few computer-flown aircraft in motion, flown for some frames.
void fly_frames(int frames)
{
  for (int p = 1; p < 4; ++p) {
    flt_class& f = slot(p);
    f.update_type = 3;
    f.local_x = 1000.0 * p;
    f.local_y = 2000.0 + 100.0 * p;
    // Each aircraft gets its own speed, place and roll rate, so results mixed up between slots
    // would show.
    f.local_vz = -60.0f - 5.0f * static_cast<float>(p);
    f.local_vy = -2.0f;
    f.Prad = 0.01f * static_cast<float>(p);
  }
  slot(0).update_type = 4;  // this machine's own aircraft comes from the network
  what.recording_flag = 1;
  for (int i = 0; i < frames; ++i) {
    ++xtim.frame_count;
    flit_per_frame();
  }
}

}  // namespace

TEST_F(FrameDriver, SameResultOnAnyNumberOfWorkers)
{
  std::vector<std::vector<double>> results;
  // -1 runs without a pool, and 0 with a pool that has no workers. The first run is the reference
  // for the others.
  for (int workers : {-1, 0, 1, 3}) {
    SCOPED_TRACE(workers);
    // Each run must start from the same state, random generator included. This also clears
    // g_threadpool, so the pool is assigned afterwards.
    reset_world();
    std::unique_ptr<UTL_threadpool> pool;
    if (workers >= 0) pool = std::make_unique<UTL_threadpool>(workers);
    g_threadpool = pool.get();
    stg.fms_per_frame = 2;
    fly_frames(5);
    // The pool dies at the end of this pass, so the global pointer must not outlast it.
    g_threadpool = nullptr;
    // Five frames of 0.03 s at 65 m/s cover almost 10 m, so runs in which nothing moved can't pass
    // as equal.
    EXPECT_LT(slot(1).local_z, -1.0);  // they really flew
    EXPECT_EQ(slot(1).reset_request, 0);
    std::vector<double> state;
    for (int p = 1; p < 4; ++p) {
      const flt_class& f = slot(p);
      // The generator state is compared too, since a different number of draws could leave the
      // motion unchanged at first.
      for (double v : {f.local_x, f.local_y, f.local_z, double(f.local_vx), double(f.local_vy), double(f.local_vz),
                       double(f.q[0]), double(f.q[1]), double(f.Prad), double(f.Qrad), double(f.rng_state)})
        state.push_back(v);
    }
    results.push_back(state);
  }
  // Equality is exact, with no tolerance: the spread of work over threads may not change even the
  // last bit.
  for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], results[0]);
}
