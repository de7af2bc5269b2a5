/*
 * Covers aircraft moved by stored or received state instead of the flight model: replay from
 * recorded samples, dead reckoning of network aircraft, and the values derived from position and
 * speed afterwards. Replay tests first record samples into the global snap paths, then set the
 * running clock and ask a slot to recall its state. Recording itself changes the slot's position
 * and the clock, so both must be set again before a recall.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driver_fixture.h"
#include "sim/shot_struct.h"
#include "sim/snap.h"
#include "sim/snap_io.h"

namespace {

using SnapshotDriven = driver_fixture;

flt_class& driver_snap_slot(int p) { return flt[static_cast<std::size_t>(p)]; }

// Records slot p at time t with local x.
void record(int p, float t, double x)
{
  driver_snap_slot(p).local_x = x;
  driver_snap_slot(p).local_y = 500.0;
  // The time is passed to snap_save in no other way, so the clock has to be set before the sample
  // is taken.
  xtim.total_running_time = t;
  shot_struct s;
  snap[static_cast<std::size_t>(p)].snap_save(p, s, snap_use_record);
  snap[static_cast<std::size_t>(p)].append(s);
}

// Gives slot 1 three samples at 10, 20 and 30 s. The distances differ, 100 m and then 200 m, so
// interpolating in the wrong interval gives a wrong position. The paths are global and are
// therefore emptied both before and after each test.
class ReplayDriven : public SnapshotDriven {
 protected:
  void SetUp() override
  {
    SnapshotDriven::SetUp();
    for (snap_class& s : snap) s.zero_path();
    driver_snap_slot(1).update_type = 3;
    record(1, 10.0f, 0.0);
    record(1, 20.0f, 100.0);
    record(1, 30.0f, 300.0);
    mnw.replay_state = 928;
  }
  void TearDown() override
  {
    for (snap_class& s : snap) s.zero_path();
    SnapshotDriven::TearDown();
  }
};

}  // namespace

TEST_F(ReplayDriven, InterpolatesBetweenTheSamplesAroundTheClock)
{
  struct row {
    float t;
    double x;
  };
  // At 15 s the clock is halfway from 0 to 100, giving 50; at 25 s it is halfway from 100 to 300,
  // giving 200. The other two rows fall exactly on a sample.
  for (const row& r : {row{15.0f, 50.0}, row{25.0f, 200.0}, row{10.0f, 0.0}, row{20.0f, 100.0}}) {
    SCOPED_TRACE(r.t);
    // Recording left 300 here, so a marker that no row expects shows that the recall wrote the
    // value.
    driver_snap_slot(1).local_x = -1.0;
    xtim.total_running_time = r.t;
    driver_snap_slot(1).update_with_replay();
    EXPECT_NEAR(driver_snap_slot(1).local_x, r.x, 0.05);
  }
}

TEST_F(ReplayDriven, NothingIsRecalledOutsideTheRecording)
{
  // The last sample's own time, 30 s, also recalls nothing, although the first sample's time does:
  // a later sample is needed to interpolate towards.
  for (float t : {5.0f, 30.0f, 40.0f}) {
    SCOPED_TRACE(t);
    driver_snap_slot(1).local_x = -1.0;
    xtim.total_running_time = t;
    driver_snap_slot(1).update_with_replay();
    EXPECT_EQ(driver_snap_slot(1).local_x, -1.0);
  }
}

TEST_F(ReplayDriven, UserClockStaysInsideTheRecording)
{
  // Slot 0's recording ends at 20 s and slot 1's at 30 s, so a clock pulled back from 25 to 20
  // shows that the user's own path sets the limits.
  record(0, 10.0f, 0.0);
  record(0, 20.0f, 100.0);
  struct row {
    int mode;
    float t, after;
  };
  // Mode 928 only pulls the clock back inside 10 to 20 s. Modes 923 and 931 move it to the start
  // and the end even though 15 s is already inside.
  for (const row& r : {row{928, 25.0f, 20.0f}, row{928, 2.0f, 10.0f}, row{923, 15.0f, 10.0f}, row{931, 15.0f, 20.0f}}) {
    SCOPED_TRACE(r.mode);
    mnw.replay_state = r.mode;
    xtim.total_running_time = r.t;
    driver_snap_slot(0).update_with_replay();
    EXPECT_EQ(xtim.total_running_time, r.after);
  }
}

TEST_F(SnapshotDriven, NetworkAircraftDeadReckonsWithTheGroundSpeedMultiplier)
{
  struct row {
    float g;
    double x, y;
  };
  // In 0.1 s the aircraft moves 1 m across and 0.5 m up. A multiplier of 4 scales both, to 4 and
  // 2, but 0.5 halves only the horizontal part: the climb is never slowed below real time.
  for (const row& r : {row{1.0f, 1.0, 0.5}, row{4.0f, 4.0, 2.0}, row{0.5f, 0.5, 0.5}}) {
    SCOPED_TRACE(r.g);
    flt_class& f = driver_snap_slot(2);
    // The update adds to the position, so every row has to start from the same point.
    f.local_x = 0.0;
    f.local_y = 1000.0;
    f.local_vx = 10.0f;
    f.local_vy = 5.0f;
    xtim.frame_period = 0.1f;
    xtim.ground_speed = r.g;
    f.update_with_net();
    EXPECT_NEAR(f.local_x, r.x, 1e-5);
    EXPECT_NEAR(f.local_y, 1000.0 + r.y, 1e-5);
  }
}

TEST_F(SnapshotDriven, DerivedStateAtTheReferencePoint)
{
  flt_class& f = driver_snap_slot(0);
  f.update_type = 4;
  f.local_y = 1000.0;
  f.local_vx = 30.0f;
  f.local_vy = 2.0f;
  f.psi = 90.0f;
  f.true_airspeed = 100.0f;
  f.temperature_ambient_c = 15.0f;
  f.update_from_snap();
  EXPECT_NEAR(f.vvi_fpm, 196.8504f * 2.0f, 1e-3f);
  EXPECT_NEAR(f.ele_mtr, 1000.0f, 1e-3f);
  // Gravity falls with the square of the distance from the planet's centre, so the height is added
  // to the radius before squaring.
  EXPECT_NEAR(f.gravity_mss, geoid.gm / std::pow(geoid.radius + 1000.0, 2.0), 1e-4);
  EXPECT_GT(f.rho, 1.0f);
  EXPECT_LT(f.rho, 1.225f);
  // Uses the density just derived, so this checks that the two results agree with each other and
  // not a fixed number.
  EXPECT_NEAR(f.Qstatic, 0.5f * f.rho * 100.0f * 100.0f, 1e-2f);
  EXPECT_NEAR(f.magpsi, 90.0f + magv.value, 1e-5f);
  // Flying east on heading 90: the whole ground speed is along the nose (-z).
  EXPECT_NEAR(f.vz_acf_axis, -30.0f, 1e-4f);
  EXPECT_NEAR(f.vx_acf_axis, 0.0f, 1e-4f);
  EXPECT_NEAR(f.vy_acf_axis, 2.0f, 1e-4f);
}
