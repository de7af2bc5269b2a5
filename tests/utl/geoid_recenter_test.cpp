/*
 * Tests when a region of whole-degree tiles moves to follow the aircraft, and what the move does
 * to the frame, its listeners and the worker pool. The fixture rebuilds the global geoid before
 * each test, puts its corner at 8, 46 and hooks in a recorder; check_ref or exec_shift then drives
 * the frame and the recorded shifts show the outcome. A second fixture adds a real threadpool to
 * show that a world shift holds the workers and that an exception still lets them go. The frame,
 * flt[0], the pool pointer and the visibility override are globals, so a value left behind reaches
 * the next test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "fm/flt.h"
#include "geoid_frames.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "utl/threadpool.h"

namespace {

struct shift_record {
  scenery_shift_t kind;
  int old_west, old_south, new_west, new_south, d_west, d_south;
  // The rotation that goes with the move, scalar part first: for a small move q[0] is close to 1.
  float q[4];
  bool pool_busy;  // the workers were held while the listener ran
};

class recorder : public UTL_geoid_listener {
 public:
  void notify_shift(UTL_geoid& frame, scenery_shift_t kind, int old_west, int old_south, int new_west,
                    int new_south, int d_west, int d_south, float q0, float q1, float q2,
                    float q3) override
  {
    EXPECT_EQ(frame.west_i, new_west);  // the frame has moved before anyone hears of it
    // The null check lets the same recorder serve tests that run without a pool; their flag is
    // false.
    const bool busy = g_threadpool && !g_threadpool->empty();
    shifts.push_back({kind, old_west, old_south, new_west, new_south, d_west, d_south, {q0, q1, q2, q3}, busy});
    // The shift is already stored and the flag is cleared before the throw, so one arming gives
    // one exception and the next shift goes through.
    if (throw_next) {
      throw_next = false;
      throw std::runtime_error("listener failed");
    }
  }
  std::vector<shift_record> shifts;
  bool throw_next = false;
};

class GeoidRecenter : public testing::Test {
 protected:
  void SetUp() override
  {
    // A fresh value drops whatever corner, edges and listeners the previous test left in the
    // global.
    geoid = UTL_geoid{};
    set_planet_model(geoid, 0);
    geoid.width = 3;
    geoid.height = 2;
    geoid.files_wanted = true;
    // Needs width and height from above, since the centre is worked out from them.
    place_corner(8, 46);
    geoid.listeners = {&rec};
    // Low enough that files stay wanted. A height above the file limit would bring refile shifts
    // into tests that are about margins.
    flt[0].ele_mtr = 1000.0f;
  }

  // Tiles a shift loaded.
  void TearDown() override { master_region.destroy_all_degrees(); }

  // A region as a previous shift would have left it.
  void place_corner(int west, int south)
  {
    // Both the integer corner and the centre have to be set, or they would describe different
    // regions. With 3 x 2 tiles, corner 8, 46 gives centre 8 + 1.5 = 9.5 and 46 + 1 = 47.
    geoid.west_i = west;
    geoid.south_i = south;
    geoid.set_center(west + geoid.width / 2.0f, south + geoid.height / 2.0f);
  }

  recorder rec;
};

// One position tried against one starting region. The expected corner is the position less half
// the size, rounded: 10.3 - 1.5 = 8.8 gives 9, and 37.6 - 1 = 36.6 gives 37. The margins count
// inward from the edges, so the 3-wide region at 8 holds up to 11 - 0.9 = 10.1. Where shifts is
// false the new corner repeats the old one.
struct recenter_case {
  const char* what;
  int planet, width, height, west, south;
  float lon, lat;
  bool shifts;
  int new_west, new_south;
};

// Earth's 3 x 2 region has margins of 0.9 and 0.45 degrees, its 4 x 3
// region 1.35 and 0.9; Mars' 9 x 6 region takes 1.36 degrees of latitude
// from the visibility.
const recenter_case recenter_cases[] = {
    {"centre", 0, 3, 2, 8, 46, 9.5f, 47.0f, false, 8, 46},
    {"inside the east margin", 0, 3, 2, 8, 46, 10.09f, 47.0f, false, 8, 46},
    {"past the east margin", 0, 3, 2, 8, 46, 10.3f, 47.0f, true, 9, 46},
    {"past the west margin", 0, 3, 2, 8, 46, 8.85f, 47.0f, true, 7, 46},
    {"inside the north margin", 0, 3, 2, 8, 46, 9.5f, 47.54f, false, 8, 46},
    {"past the north margin", 0, 3, 2, 8, 46, 9.5f, 47.56f, true, 8, 47},
    {"past the south margin", 0, 3, 2, 8, 46, 9.5f, 46.44f, true, 8, 45},
    {"far away", 0, 3, 2, 8, 46, -122.4f, 37.6f, true, -124, 37},
    {"big region inside", 0, 4, 3, 8, 46, 8.6f, 47.0f, true, 7, 46},
    {"big region past its east and north margins", 0, 4, 3, 8, 46, 11.5f, 48.15f, true, 10, 47},
    {"big region kept", 0, 4, 3, 8, 46, 10.6f, 47.5f, false, 8, 46},
    {"mars latitude margin kept", 1, 9, 6, 0, 0, 4.5f, 4.6f, false, 0, 0},
    {"mars latitude margin passed", 1, 9, 6, 0, 0, 4.5f, 4.7f, true, 0, 2},
    {"antimeridian wraps -180 to 180", 0, 3, 2, -178, -1, -178.7f, 0.0f, true, 180, -1},
    {"antimeridian crossed eastward", 0, 3, 2, 178, -1, -179.9f, 0.0f, true, 179, -1},
    {"antimeridian to -179", 0, 3, 2, 178, -1, -177.6f, 0.0f, true, -179, -1},
    {"south pole clamps", 0, 3, 2, 0, -89, 1.5f, -89.9f, true, 0, -90},
    {"north pole", 0, 3, 2, 0, 87, 1.5f, 89.9f, true, 0, 89},
    {"NaN position", 0, 3, 2, 8, 46, std::numeric_limits<float>::quiet_NaN(),
     std::numeric_limits<float>::quiet_NaN(), false, 8, 46},
    {"infinite position", 0, 3, 2, 8, 46, std::numeric_limits<float>::infinity(),
     -std::numeric_limits<float>::infinity(), false, 8, 46},
};

TEST_F(GeoidRecenter, ShiftsExactlyAtTheMargins)
{
  // The rows share one frame, so size, corner and record are set again for each. The size must
  // come before place_corner, which reads it.
  for (const recenter_case& c : recenter_cases) {
    SCOPED_TRACE(c.what);
    set_planet_model(geoid, c.planet);
    geoid.width = c.width;
    geoid.height = c.height;
    place_corner(c.west, c.south);
    rec.shifts.clear();

    geoid.check_ref(c.lon, c.lat);

    EXPECT_EQ(geoid.west_i, c.new_west);
    EXPECT_EQ(geoid.south_i, c.new_south);
    // An ASSERT leaves the whole test, so a wrong count here also skips the rows after it; the
    // trace names the row.
    ASSERT_EQ(rec.shifts.size(), c.shifts ? 1u : 0u);
    if (c.shifts) {
      const shift_record& s = rec.shifts[0];
      EXPECT_EQ(s.kind, scenery_shift_auto);
      EXPECT_EQ(s.old_west, c.west);
      EXPECT_EQ(s.old_south, c.south);
      // The difference is the plain one, not wrapped at the antimeridian: from -178 to 180 it is
      // 358, not -2.
      EXPECT_EQ(s.d_west, c.new_west - c.west);
      EXPECT_EQ(s.d_south, c.new_south - c.south);
    }
  }
}

TEST_F(GeoidRecenter, ShiftKeepsTheRegionInvariants)
{
  // 0.2 degrees past the margin at 10.1, so the corner goes from 8 to 9 and the latitude stays.
  geoid.check_ref(10.3f, 47.0f);
  EXPECT_FLOAT_EQ(geoid.west, 9.0f);
  EXPECT_FLOAT_EQ(geoid.east, 12.0f);
  EXPECT_FLOAT_EQ(geoid.south, 46.0f);
  EXPECT_FLOAT_EQ(geoid.north, 48.0f);
  EXPECT_FLOAT_EQ(geoid.lon_ctr, 10.5f);
  EXPECT_FLOAT_EQ(geoid.lat_ctr, 47.0f);
  // The factor is spelled out because it differs from pi/180 in its last digits. EXPECT_DOUBLE_EQ
  // allows 4 units in the last place, and at 10.5 degrees the two factors are more than that
  // apart.
  EXPECT_DOUBLE_EQ(geoid.lon_rad, 10.5 * 0.017453292519943278);
  EXPECT_DOUBLE_EQ(geoid.cos_lat, std::cos(47.0 * 0.017453292519943278));
  // Half the width in metres, with 111120 m to a degree, scaled at the south edge (46), which is
  // the wider one north of the equator.
  EXPECT_NEAR(geoid.x_max, 1.5 * 111120.0 * std::cos(46.0 * 0.017453292519943278), 0.01);
  // North is negative z: the north edge lies one degree from the centre.
  EXPECT_NEAR(geoid.z_min, -111120.0, 0.01);
}

TEST_F(GeoidRecenter, QuaternionTurnsTheOldFrameIntoTheNew)
{
  // A pure move east by one degree at 47 N: h1 = 0.5 deg, h2 = h3 = 23.5 deg.
  geoid.check_ref(10.3f, 47.0f);
  ASSERT_EQ(rec.shifts.size(), 1u);
  const double h1 = 0.5 * 0.017453292519943278, h = 23.5 * 0.017453292519943278;
  const float* q = rec.shifts[0].q;
  // The quaternion holds half the one-degree turn, about the unit axis (-cos 47, 0, sin 47). In
  // numbers it is about 0.99996, -0.00595, 0, 0.00638.
  EXPECT_NEAR(q[0], std::cos(h1), 1e-6);
  EXPECT_NEAR(q[1], -std::sin(h1) * std::cos(2 * h), 1e-6);
  EXPECT_NEAR(q[2], 0.0, 1e-6);
  EXPECT_NEAR(q[3], std::sin(h1) * std::sin(2 * h), 1e-6);
  EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0, 1e-6);
}

TEST_F(GeoidRecenter, FirstTestAlwaysShifts)
{
  // The world frame as it starts: an impossible corner, no edges yet.
  UTL_geoid fresh;
  set_planet_model(fresh, 0);
  fresh.width = 3;
  fresh.height = 2;
  fresh.files_wanted = true;
  // No longitude comes near this corner, so the position lies outside the region and the first
  // check must move it.
  fresh.west_i = -999;
  fresh.south_i = -999;
  fresh.listeners = {&rec};
  geoid = fresh;
  geoid.check_ref(9.5f, 47.0f);
  ASSERT_EQ(rec.shifts.size(), 1u);
  EXPECT_EQ(geoid.west_i, 8);
  EXPECT_EQ(geoid.south_i, 46);
  // 8 - (-999) = 1007, the raw difference even from the starting value.
  EXPECT_EQ(rec.shifts[0].d_west, 1007);
}

TEST_F(GeoidRecenter, ClimbingAboveTheFileLimitThenDescendingForcesOneRefile)
{
  // The position stays at the region's centre throughout, so no shift here can come from a margin.
  flt[0].ele_mtr = 31000.0f;
  geoid.check_ref(9.5f, 47.0f);
  EXPECT_TRUE(rec.shifts.empty());  // the climb itself causes nothing
  EXPECT_FALSE(geoid.files_wanted);
  EXPECT_FALSE(geoid.want_files_for_region());
  geoid.check_ref(9.5f, 47.0f);
  EXPECT_TRUE(rec.shifts.empty());

  // Back under the limit. The frame remembers in files_wanted that files were dropped, and the
  // change back to true sets off one shift that moves nothing.
  flt[0].ele_mtr = 30479.0f;
  geoid.check_ref(9.5f, 47.0f);
  ASSERT_EQ(rec.shifts.size(), 1u);
  EXPECT_EQ(rec.shifts[0].kind, scenery_shift_refile);
  EXPECT_EQ(rec.shifts[0].d_west, 0);
  EXPECT_EQ(rec.shifts[0].d_south, 0);
  EXPECT_TRUE(geoid.files_wanted);
  EXPECT_TRUE(geoid.want_files_for_region());

  geoid.check_ref(9.5f, 47.0f);
  EXPECT_EQ(rec.shifts.size(), 1u);
}

TEST_F(GeoidRecenter, ResettingFilesMakesTheAircraftCountAsLow)
{
  flt[0].ele_mtr = 40000.0f;
  geoid.reset_files_for_region();
  // The reset writes to the aircraft's own height, so a caller loses the 40000 that stood there.
  EXPECT_EQ(flt[0].ele_mtr, 0.0f);
  EXPECT_TRUE(geoid.want_files_for_region());
}

TEST_F(GeoidRecenter, PrivateFramesShiftWithoutTheWorld)
{
  UTL_geoid tile = geoid;
  recorder tile_rec;
  // The copy brought the world's listener list along; without a new list the shift would be
  // reported to rec.
  tile.listeners = {&tile_rec};
  tile.exec_shift(20, 30, scenery_shift_explicit);
  EXPECT_EQ(tile.west_i, 20);
  EXPECT_FLOAT_EQ(tile.lat_ctr, 31.0f);
  EXPECT_EQ(geoid.west_i, 8);
  ASSERT_EQ(tile_rec.shifts.size(), 1u);
  EXPECT_EQ(tile_rec.shifts[0].kind, scenery_shift_explicit);
  EXPECT_TRUE(rec.shifts.empty());
}

class GeoidRecenterWithPool : public GeoidRecenter {
 protected:
  void SetUp() override
  {
    GeoidRecenter::SetUp();
    // Several tests in one process use this fixture, and the thread layer is to be started once.
    if (!THREAD_is_inited())
      THREAD_init();
    g_threadpool = new UTL_threadpool(3);
  }
  void TearDown() override
  {
    // A pool left halted would never join its workers; the process ends
    // with the failure reported instead.
    if (!HasFailure())
      delete g_threadpool;
    // Later tests without a pool see null here, and their recorder then reports not busy.
    g_threadpool = nullptr;
    GeoidRecenter::TearDown();
  }
};

TEST_F(GeoidRecenterWithPool, WorldShiftHoldsTheWorkersWhileTheFrameChanges)
{
  geoid.check_ref(10.3f, 47.0f);
  ASSERT_EQ(rec.shifts.size(), 1u);
  EXPECT_TRUE(rec.shifts[0].pool_busy);

  // A private frame's shift leaves the workers alone. The workers count as
  // busy until each has returned from its barrier copy, just after the
  // restart; wait for that first.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!g_threadpool->empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  rec.shifts.clear();
  // The copy keeps rec as listener, so the private shift is recorded in the same place.
  UTL_geoid tile = geoid;
  tile.exec_shift(0, 0, scenery_shift_explicit);
  ASSERT_EQ(rec.shifts.size(), 1u);
  EXPECT_FALSE(rec.shifts[0].pool_busy);
}

TEST_F(GeoidRecenterWithPool, AThrowingListenerStillLetsThePoolGo)
{
  rec.throw_next = true;
  // The exception has to come out of check_ref itself, with the workers restarted on the way.
  EXPECT_THROW(geoid.check_ref(10.3f, 47.0f), std::runtime_error);
  // A pool left halted would never run this. The deadline only bounds how
  // long a failure takes to show.
  struct flag_task : UTL_pool_task {
    std::atomic<int>* ran;
    int do_it(int) override
    {
      ran->store(1);
      return 1;
    }
    const char* get_debug_name() override { return "flag"; }
  };
  // Written by a worker and polled by this thread, hence atomic.
  std::atomic<int> ran{0};
  auto* t = new flag_task;
  t->ran = &ran;
  g_threadpool->queue_task(t, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ran.load() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_EQ(ran.load(), 1);
}

TEST_F(GeoidRecenter, FarthestVisibleTile)
{
  place_corner(8, 46);  // centre latitude 47
  // min(0.9 * 60 * cos 47, 0.45 * 60) = 27 nautical miles.
  EXPECT_NEAR(geoid.get_max_tile_vis_mtr(0.0f), 50004.0f, 0.5f);
  // Height adds as the other side of a right triangle: hypot(50004, 3000) is about 50094.
  EXPECT_NEAR(geoid.get_max_tile_vis_mtr(3000.0f), std::hypot(50004.0, 3000.0), 0.5);

  // A limit set here replaces the result outright; the 5000 m of height are not added.
  g_override_geoid_vis_limit.value = 20000.0f;
  EXPECT_EQ(geoid.get_max_tile_vis_mtr(5000.0f), 20000.0f);
  // The override is a global, so it goes back to 0 for the tests that follow. The checks above are
  // EXPECTs, which let the test reach this line even when they fail.
  g_override_geoid_vis_limit.value = 0.0f;
}

}  // namespace
