// The route chain: edits in nested brackets, the altitude and time
// estimates that closing them recomputes, and finding and inserting points
// by time and by distance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/atc_route_utils.h"
#include "atc_test_aircraft.h"
#include "files/nav_data.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

constexpr float mtr_per_nm = 1852.0f;
// Clock value that SetUp loads into xtim, so the tests can state arrival times as offsets from it:
// a route's first waypoint is due at `now` itself.
constexpr float now = 500.0f;

// Fixes the frame, the clock and the aircraft, which stands on the ground at north(0). The test
// points lie on one meridian, so a leg's length is simply the difference of two numbers: from 4 to
// 8 is 4 nautical miles.
class FlightRoute : public ::testing::Test {
 protected:
  void SetUp() override
  {
    set_earth_frame(-122.3f, 47.45f);
    xtim.total_running_time = now;
    a.pos = {north(0).x, north(0).y, 0.0};
  }
  // A point the given nautical miles north of the frame's centre.
  static Point2 north(float nm) { return ATCGeomXZToLonLat(Point2{0.0, nm * mtr_per_nm}); }
  // Keeps the order given, because the list becomes the order of the chain. Negative values lie
  // south of the centre.
  static std::vector<Point2> north_pts(std::initializer_list<float> nms)
  {
    std::vector<Point2> out;
    for (float nm : nms) out.push_back(north(nm));
    return out;
  }
  // Steps from waypoint to waypoint and passes over the segments between them, so a count of n
  // stands for n - 1 segments.
  static int count_pts(const ATCFlightRoute& r)
  {
    int n = 0;
    for (const ATCWaypoint* w = r.GetStart(); w != nullptr; w = w->GetNextPt()) ++n;
    return n;
  }
  test_aircraft a;
};

TEST_F(FlightRoute, chain_edits_keep_waypoints_and_segments_alternating)
{
  ATCWaypoint *first = nullptr, *last = nullptr;
  // An empty list yields no chain at all, and one point yields a chain whose first and last
  // waypoint are the same object with no segment behind it.
  ATCFlightRoute::CreateChain({}, first, last);
  EXPECT_EQ(first, nullptr);
  ATCFlightRoute::CreateChain(north_pts({0}), first, last);
  ASSERT_EQ(first, last);
  EXPECT_EQ(first->GetNextSeg(), nullptr);
  // This chain was never handed to a route, so the test has to release it itself.
  ATCFlightRoute::DeleteChain(first);

  ATCFlightRoute r;
  EXPECT_TRUE(r.IsEmpty());
  r.InsertBack(north_pts({0}));
  EXPECT_EQ(count_pts(r), 1);
  r.InsertBack(north_pts({4, 8}));
  // The chain now reads -4, 0, 4, 8: four waypoints, the first leg running from -4 to 0.
  r.InsertFront(north_pts({-4}));
  ASSERT_EQ(count_pts(r), 4);
  EXPECT_NEAR(r.GetStart()->GetNextSeg()->GetLength(), 4.0f, 0.01f);
  EXPECT_TRUE(r.IsValidWaypoint(r.GetEnd()));

  // A split keeps the segment's attributes on both halves.
  ATCFlightSegment* s = r.GetStart()->GetNextPt()->GetNextSeg();
  // This is the leg from 0 to 4. Marking it with values other than the defaults shows below that
  // splitting at 2 copies them to the leg 0 to 2 as well as the leg 2 to 4.
  s->type = ATCSeg_IFR;
  s->name = "V23";
  s->alt_low = s->alt_high = 3000.0f;
  const Point2 mid = north(2);
  ATCWaypoint* w = r.Split(s, mid.x, mid.y);
  ASSERT_EQ(count_pts(r), 5);
  for (const ATCFlightSegment* half : {w->GetPrevSeg(), w->GetNextSeg()}) {
    EXPECT_EQ(half->type, ATCSeg_IFR);
    EXPECT_EQ(half->name, "V23");
    EXPECT_EQ(half->alt_high, 3000.0f);
  }

  // Splicing two neighbours with no points puts one plain segment between.
  ATCFlightSegment* joined = r.Splice(w, w->GetNextPt(), {});
  // The half from 2 to 4 gives way to a fresh segment without its type, while the half from 0 to 2
  // keeps "V23". The copy below relies on that surviving half when it looks for the name.
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->type, ATCSeg_Unspecified);
  EXPECT_EQ(count_pts(r), 5);

  // Copy builds waypoints of its own: the start pointers differ, and clearing r at the end leaves
  // the copy's five points standing.
  ATCFlightRoute copy;
  ATCFlightRoute::Copy(copy, r);
  EXPECT_EQ(count_pts(copy), 5);
  EXPECT_NE(copy.GetStart(), r.GetStart());
  EXPECT_EQ(copy.GetStart()->GetNextPt()->GetNextSeg()->name, "V23");

  // Trimming to the waypoint already at that end removes nothing. Trimming to its neighbour drops
  // one point at the front and one at the back, so five become three.
  r.TrimFront(r.GetStart());
  r.TrimBack(r.GetEnd());
  EXPECT_EQ(count_pts(r), 5);
  r.TrimFront(r.GetStart()->GetNextPt());
  r.TrimBack(r.GetEnd()->GetPrevPt());
  EXPECT_EQ(count_pts(r), 3);
  r.Clear();
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(count_pts(copy), 5);
}

// StartEdit nests, and each call needs its own FinishEdit. After the first of two the route still
// counts as being edited and its end has no estimate. The second computes it: 5 miles at 300 knots
// take 60 seconds.
TEST_F(FlightRoute, only_the_outermost_bracket_recomputes_the_estimates)
{
  a.route.StartEdit();
  a.route.StartEdit();
  a.route.InsertBack(north_pts({0, 5}));
  a.route.FinishEdit(a);
  EXPECT_TRUE(a.route.IsEditing());
  EXPECT_EQ(a.route.GetEnd()->GetETA(), atc_no_estimate);
  a.route.FinishEdit(a);
  EXPECT_FALSE(a.route.IsEditing());
  EXPECT_NEAR(a.route.GetEnd()->GetETA(), now + 60.0f, 0.2f);
}

// Gradient 121.92 metres per nautical mile, from the ground.
TEST_F(FlightRoute, altitude_estimates_follow_the_gradient_towards_each_block)
{
  // The climb starts at height 0, so 10 miles give 10 * 121.92 = 1219.2 metres. Over 20 miles the
  // gradient would allow 2438.4, but the block 1000 to 2000 stops the climb at its middle, 1500.
  // The restricted leg reaches 3000 after one mile, far above what the gradient alone allows.
  struct alt_case {
    float leg_nm, low, high;
    bool restricted;
    float restriction, want;
  } cases[] = {
      {10, 5000, 5000, false, 0, 1219.2f},  // climbing all the way
      {10, 1000, 2000, false, 0, 1219.2f},  // towards the block's middle
      {20, 1000, 2000, false, 0, 1500.0f},  // levels off there
      {1, 5000, 5000, true, 3000, 3000.0f},  // a hard restriction wins
      {10, 0, 0, false, 0, 0.0f},            // no assignment holds the ground
  };
  for (const alt_case& c : cases) {
    test_aircraft b;
    b.pos = a.pos;
    {
      // The bracket closes when `edit` goes out of scope, and that computes the estimates. The
      // check therefore has to stand after the inner block, not inside it.
      ATCRouteEdit edit(b);
      b.route.InsertBack(north_pts({0, c.leg_nm}));
      ATCAltUtils::AssignAlt(b, b.route.GetStart()->GetNextSeg(), c.low);
      b.route.GetStart()->GetNextSeg()->alt_high = c.high;
      if (c.restricted) ATCAltUtils::AdjustCrossingRestriction(b, b.route.GetEnd(), c.restriction, c.restriction);
    }
    EXPECT_NEAR(b.route.GetEnd()->GetAltEst(), c.want, 0.5f) << c.leg_nm << " nm to " << c.low << ".." << c.high;
  }
}

TEST_F(FlightRoute, times_of_arrival_and_the_search_by_time)
{
  {
    ATCRouteEdit edit(a);
    a.route.InsertBack(north_pts({0, 5, 10}));
    // With the first leg taxied, 5 miles at 50 knots take 360 seconds. The second leg keeps the
    // 300 knots and takes 60, so the end is due at 500 + 420 = 920.
    a.route.GetStart()->GetNextSeg()->type = ATCSeg_Taxi;
  }
  const ATCWaypoint* mid = a.route.GetStart()->GetNextPt();
  EXPECT_FLOAT_EQ(a.route.GetStart()->GetETA(), now);
  EXPECT_NEAR(mid->GetETA(), now + 360.0f, 0.5f);  // taxi at 50 knots
  EXPECT_NEAR(a.route.GetEnd()->GetETA(), mid->GetETA() + 60.0f, 0.2f);  // 300 knots

  ATCFlightSegment* s = nullptr;
  // A time equal to a waypoint's arrival belongs to the segment leaving it, and a time past the
  // last arrival finds nothing. Thirty seconds beyond the middle at 300 knots are 2.5 miles, hence
  // the point at 7.5.
  ASSERT_TRUE(a.route.FindSegByTime(mid->GetETA(), s));
  EXPECT_EQ(s, mid->GetNextSeg());
  EXPECT_FALSE(a.route.FindSegByTime(a.route.GetEnd()->GetETA() + 1.0f, s));
  Point2 p;
  ASSERT_TRUE(a.route.FindGeoPtByTime(mid->GetETA() + 30.0f, p));
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(p, north(7.5f)), 0.0f, 0.05f);

  // The aircraft stands on the route's start, so 6 miles fall into the second leg, 5 to 10, while
  // 11 run past the end and fail.
  ASSERT_TRUE(a.route.FindSegByDist(a, 6.0f, s));
  EXPECT_EQ(s, mid->GetNextSeg());
  ASSERT_TRUE(a.route.FindGeoPtByDist(a, 2.5f, p));
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(p, north(2.5f)), 0.0f, 0.05f);
  EXPECT_FALSE(a.route.FindSegByDist(a, 11.0f, s));
}

TEST_F(FlightRoute, insertion_by_distance_reuses_a_waypoint_within_three_miles)
{
  // One insertion: where the points lie, from which end to measure, and what must come back.
  // `reused` is the return value, true when an existing waypoint was near enough; then the count
  // stays as it was, otherwise it grows by one.
  struct insert_case {
    std::vector<float> pts;
    bool from_end;
    float nm;
    bool reused;
    float want_nm;  // position of the reported waypoint
    int pts_after;
  } cases[] = {
      {{0, 10}, true, 2, true, 10, 2},         // within tolerance of the end
      {{0, 10}, true, 5, false, 5, 3},         // inside the last segment
      {{0, 4, 8, 12}, true, 5, true, 8, 4},    // the waypoint 4 miles back
      {{0, 10, 20}, false, 14, false, 14, 4},  // forward, inside the second
      {{0, 10, 20}, false, 12, true, 10, 3},   // forward, the waypoint 2 short
  };
  // Example: 5 back from the end of 0, 4, 8, 12 is 7, one mile from the waypoint at 8, which is
  // reused. For 0, 10 the same distance gives 5, too far from both ends, so a waypoint is added.
  for (const insert_case& c : cases) {
    ATCFlightRoute r;
    std::vector<Point2> pts;
    for (float nm : c.pts) pts.push_back(north(nm));
    r.InsertBack(pts);
    ATCWaypoint* w = nullptr;
    const bool reused = c.from_end ? r.InsertAtDistFromEnd(c.nm, w) : r.InsertAtDistFromStart(c.nm, w);
    EXPECT_EQ(reused, c.reused) << c.nm;
    ASSERT_NE(w, nullptr) << c.nm;
    EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(w->GetGeoCoords(), north(c.want_nm)), 0.0f, 0.05f) << c.nm;
    EXPECT_EQ(count_pts(r), c.pts_after) << c.nm;
  }

  ATCFlightRoute one;
  one.InsertBack(north_pts({0}));
  ATCWaypoint* w = nullptr;
  // A single point has no segment to measure along. False means a new waypoint in the table above
  // but a failure here, so a caller tells the two apart by the null pointer.
  EXPECT_FALSE(one.InsertAtDistFromEnd(5, w));
  EXPECT_EQ(w, nullptr);
  const ATCWaypoint* here = a.route.InsertCurrentLocation(a);
  EXPECT_EQ(here, a.route.GetStart());
  EXPECT_EQ(count_pts(a.route), 1);
}

TEST_F(FlightRoute, crossing_restrictions_and_implicit_blocks)
{
  // The kind follows from how the crossing limits sit in the block. Equal limits make it hard;
  // 2000 to 3000 shares the block's top and makes the low side implicit; 1000 to 2000 shares its
  // bottom and makes the high side implicit.
  struct crossing_case {
    float low, high, min_alt, max_alt;
    std::int32_t kind;
  } cases[] = {{1000, 3000, 2000, 2000, atc_alt_hard},
               {1000, 3000, 2000, 3000, atc_alt_implicit_low},
               {1000, 3000, 1000, 2000, atc_alt_implicit_high}};
  for (const crossing_case& c : cases) {
    test_aircraft b;
    b.pos = a.pos;
    b.route.InsertBack(north_pts({0, 5, 10, 15}));
    ATCWaypoint* at = b.route.GetStart()->GetNextPt()->GetNextPt();
    ATCAltUtils::AssignCrossingRestriction(b, b.route.GetStart()->GetNextSeg(), c.low, c.high, at, c.min_alt,
                                           c.max_alt);
    for (const ATCFlightSegment* s = b.route.GetStart()->GetNextSeg(); s != nullptr; s = s->GetNextSeg()) {
      // The restriction sits at the third of four points, so the two segments leading there take
      // the block. The one after it, ending at the route's end, keeps its default values.
      const bool changed = s->GetDstPt() != b.route.GetEnd();
      EXPECT_EQ(s->alt_kind, changed ? c.kind : atc_alt_hard);
      EXPECT_EQ(s->alt_high, changed ? c.high : 0.0f);
    }
    EXPECT_TRUE(at->has_min_alt && at->has_max_alt);
    EXPECT_EQ(at->min_alt, c.min_alt);
  }

  // The block is 3000 to 6000. An implicit low side rises to the aircraft's height but stops at
  // the top: 4000 gives 4000, 7000 gives 6000. An implicit high side comes down to it, and a hard
  // block stays as it is.
  struct squish_case {
    std::int32_t kind;
    float here, low, high;
  } squish[] = {{atc_alt_implicit_low, 4000, 4000, 6000},
                {atc_alt_implicit_low, 7000, 6000, 6000},
                {atc_alt_implicit_high, 4000, 3000, 4000},
                {atc_alt_hard, 4000, 3000, 6000}};
  for (const squish_case& c : squish) {
    ATCFlightSegment s;
    s.alt_kind = c.kind;
    s.alt_low = 3000.0f;
    s.alt_high = 6000.0f;
    a.pos.z = c.here;
    ATCAltUtils::SquishImplicitBlockAltitude(a, &s);
    EXPECT_EQ(s.alt_low, c.low) << c.kind << " at " << c.here;
    EXPECT_EQ(s.alt_high, c.high) << c.kind << " at " << c.here;
  }
}

TEST_F(FlightRoute, ground_holds_and_single_point_builders)
{
  a.route.InsertBack(north_pts({0, 1, 2}));
  ATCFlightSegment* first = a.route.GetStart()->GetNextSeg();
  first->type = ATCSeg_Taxi;
  // A hold before the route's first segment adds a waypoint at the start and a segment of no
  // length. The pointer `first` still names the taxi segment behind it.
  ATCRouteUtils::InsertGroundHold(a, first);
  ASSERT_EQ(count_pts(a.route), 4);
  EXPECT_EQ(a.route.GetStart()->GetNextSeg()->type, ATCSeg_GroundHold);
  EXPECT_EQ(a.route.GetStart()->GetNextSeg()->GetLength(), 0.0f);
  EXPECT_EQ(first->type, ATCSeg_Taxi);

  ATCFlightSegment* later = a.route.GetEnd()->GetPrevSeg();
  // Further along, the segment passed in becomes the hold itself and a new segment in front of it
  // carries the old type. A pointer kept across the call thus names something else than before.
  ATCRouteUtils::InsertGroundHold(a, later);
  EXPECT_EQ(count_pts(a.route), 5);
  EXPECT_EQ(later->type, ATCSeg_GroundHold);
  EXPECT_EQ(later->name, "Groundhold");
  EXPECT_EQ(later->GetPrevSeg()->type, ATCSeg_Unspecified);

  test_aircraft b;
  b.pos = a.pos;
  vec_fix_struct fix;
  fix.lat = static_cast<float>(north(3).y);
  fix.lon = static_cast<float>(north(3).x);
  std::snprintf(fix.id, sizeof fix.id, "%s", "GULCH");
  // The first waypoint of a route has no segment leading to it, so the count is one and the airway
  // name finds no place yet.
  ATCRouteUtils::AppendIFRFix(b, &fix, "V23");
  ASSERT_EQ(count_pts(b.route), 1);
  EXPECT_EQ(b.route.GetStart()->name, "GULCH");
  EXPECT_EQ(b.route.GetStart()->point_kind, atc_point_fix);
}

}  // namespace
