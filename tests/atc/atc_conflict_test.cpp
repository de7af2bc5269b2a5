// Predicted losses of separation between planned routes, and the interval
// sets that collect their windows.
#include <gtest/gtest.h>

#include <memory>

#include "atc/atc_conflict.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

// An interval set is a flat list of start and end pairs, so {0, 1, 5, 6} means 0 to 1 and 5 to 6.
// Touching ends join in a union but give nothing in an intersection: {0, 1} with {1, 2} becomes
// {0, 2}, while {0, 10} cut by {10, 20} is empty. A union also keeps a zero-length pair such as
// {4, 4}.
TEST(AtcIntervals, unions_join_and_intersections_cut)
{
  using I = UTL_interval<double>;
  struct interval_case {
    std::vector<double> set;
    std::pair<double, double> with;
    bool unite;
    std::vector<double> want;
  } cases[] = {
      {{0, 1}, {1, 2}, true, {0, 2}},
      {{}, {3, 4}, true, {3, 4}},
      {{0, 1, 5, 6}, {2, 3}, true, {0, 1, 2, 3, 5, 6}},
      {{0, 1, 5, 6}, {0.5, 5}, true, {0, 6}},
      {{0, 10}, {10, 20}, false, {}},
      {{0, 10}, {2, 20}, false, {2, 10}},
      {{0, 1, 5, 6}, {2, 3}, false, {}},
      {{0, 1, 5, 9}, {6, 7}, false, {6, 7}},
      {{4, 4}, {0, 1}, true, {0, 1, 4, 4}},
  };
  for (const interval_case& c : cases) {
    I s;
    s.bounds = c.set;
    if (c.unite)
      s += c.with;
    else
      s &= c.with;
    EXPECT_EQ(s.bounds, c.want);
  }
  I a, b;
  a.bounds = {0, 2, 8, 9};
  b.bounds = {1, 3, 9, 12};
  // Adding a whole set merges pair by pair: 0 to 2 with 1 to 3 gives 0 to 3, and 8 to 9 touches 9
  // to 12 and gives 8 to 12.
  a += b;
  EXPECT_EQ(a.bounds, (std::vector<double>{0, 3, 8, 12}));
}

struct flight : test_aircraft {
  // Level from (lon0, lat) to (lon1, lat) between the two times.
  flight(double lon0, double lon1, double lat, float alt, float t0, float t1, float t2 = 0.0f)
  {
    pos = {lon0, lat, alt};
    on_ground = false;
    kias = 250.0f;
    std::vector<Point2> pts{{lon0, lat}, {lon1, lat}};
    // A third point is added only for a positive t2. It repeats the first leg's step in longitude,
    // so the track goes straight on.
    if (t2 > 0.0f) pts.push_back({lon1 + (lon1 - lon0), lat});
    route.InsertBack(pts);
    float t[3] = {t0, t1, t2};
    int k = 0;
    // Planned times and altitudes are written by hand on each waypoint, in route order; t has
    // three slots, which covers the longest route built above.
    for (ATCWaypoint* w = route.GetStart(); w != nullptr; w = w->GetNextPt(), ++k) {
      w->eta = t[k];
      w->alt_est = alt;
    }
  }
};

TEST(AtcConflicts, head_on_at_one_level_is_the_window_within_five_miles)
{
  set_earth_frame(-122.3f, 47.5f);
  // The clock is set to the moment both flights leave their first waypoint, because the etas are
  // counted on the same clock.
  xtim.total_running_time = 1000.0f;
  flight east(-122.5, -122.1, 47.5, 3000.0f, 1000.0f, 1100.0f);
  flight west(-122.1, -122.5, 47.5, 3000.0f, 1000.0f, 1100.0f);
  ATCBoard board;
  board.pieces.push_back({&east, east.route});
  board.pieces.push_back({&west, west.route});
  ATCInAirConflictChecker checker(nullptr);
  // The caller owns the returned conflict, so each result goes into a unique_ptr, even where null
  // is expected.
  std::unique_ptr<ATCConflict> c(checker.FindFirstConflict(board, 1060.0));
  ASSERT_NE(c, nullptr);
  auto* in_air = dynamic_cast<ATCInAirConflict*>(c.get());
  ASSERT_NE(in_air, nullptr);
  EXPECT_EQ(in_air->first, &east);
  EXPECT_EQ(in_air->second, &west);
  // 30 km apart closing at 600 m/s: within 9260 m from 34.6 s to 65.4 s.
  const double gap_m = ATCGeomDistBetweenLonLatPts({-122.5, 47.5}, {-122.1, 47.5}) * 1852.0;
  // Each flight covers the whole gap in 100 s, so they close at twice that speed. Their distance
  // after t seconds is |gap - closing * t|, which equals 9260 m (5 nautical miles) once before
  // they meet and once after, hence the minus and the plus below.
  const double closing = 2.0 * gap_m / 100.0;
  EXPECT_NEAR(in_air->start_time, 1000.0 + (gap_m - 9260.0) / closing, 0.5);
  EXPECT_NEAR(in_air->end_time, 1000.0 + (gap_m + 9260.0) / closing, 0.5);
  EXPECT_EQ(c->CountResolutions(), 2);

  // 1000 ft apart, or one of them on the ground: no conflict.
  flight above(-122.1, -122.5, 47.5, 3304.8f, 1000.0f, 1100.0f);
  board.pieces[1] = {&above, above.route};
  EXPECT_EQ(std::unique_ptr<ATCConflict>(checker.FindFirstConflict(board, 1060.0)), nullptr);
  board.pieces[1] = {&west, west.route};
  west.on_ground = true;
  EXPECT_EQ(std::unique_ptr<ATCConflict>(checker.FindFirstConflict(board, 1060.0)), nullptr);
  west.on_ground = false;

  // Once the window is over, it is no longer predicted.
  xtim.total_running_time = 1080.0f;
  // The window ended near 1065.4 and the clock now reads 1080.
  EXPECT_EQ(std::unique_ptr<ATCConflict>(checker.FindFirstConflict(board, 1060.0)), nullptr);
}

TEST(AtcConflicts, a_segment_of_no_duration_gives_no_window)
{
  set_earth_frame(-122.3f, 47.5f);
  xtim.total_running_time = 1000.0f;
  // Both etas are 1050, so this leg covers its distance in no time and a speed worked out from it
  // would divide by zero.
  flight east(-122.5, -122.1, 47.5, 3000.0f, 1050.0f, 1050.0f);
  flight west(-122.1, -122.5, 47.5, 3000.0f, 1000.0f, 1100.0f);
  ATCInAirConflictChecker checker(nullptr);
  int vc = 0, hc = 0;
  double vr[2], hr[2];
  // FindRoots has to run first: it fills the counts and roots that FindConflictInterval takes as
  // input.
  checker.FindRoots(east.route.GetStart()->GetNextSeg(), west.route.GetStart()->GetNextSeg(), &vc, vr, &hc, hr);
  UTL_interval<double> w;
  checker.FindConflictInterval(&east, &west, east.route.GetStart()->GetNextSeg(), west.route.GetStart()->GetNextSeg(),
                               vc, vr, hc, hr, w);
  EXPECT_TRUE(w.empty());
}

}  // namespace
