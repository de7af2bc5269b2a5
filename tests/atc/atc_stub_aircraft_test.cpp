// Stub traffic's own motion: taxi points, the take-off roll and climb,
// heading turns, the altitude band, the straight-in landing and the
// ground traffic rule.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_stub_aircraft.h"
#include "atc_fake_controllers.h"
#include "fm/flt.h"
#include "utl/debug_log.h"
#include "sim/xtim.h"
#include "support/default_airports.h"
#include "support/test_ground.h"

namespace {

// Metres per second in one knot.
constexpr float kt = 0.5144445f;

// Sets up a flat world at height 0 with the local origin at longitude and latitude 0. Local x runs
// east, y up and z south, so a point 1000 m north has z = -1000. The ground elevation is shared
// with other tests, so the old one is saved first and put back at the end.
class Stub : public ::testing::Test {
 protected:
  void SetUp() override
  {
    geoid.planet = 0;
    set_earth_frame(0.0f, 0.0f);
    saved_flat = test_ground_elevation();
    test_ground_set_elevation(0.0f);
    xtim.frame_period = 0.1f;
  }
  void TearDown() override { test_ground_set_elevation(saved_flat); }

  // Longitude and latitude of a local point (east, north metres).
  static Point2 ll(double east, double north) { return ATCGeomXZToLonLat(Point2{east, north}); }
  // Each step is one frame of 0.1 s, so ten steps make a second.
  static void steps(ATC_stub_aircraft& s, int n)
  {
    for (int i = 0; i < n; ++i) s.do_work_per_frame();
  }
  // A runway from the origin 3000 m north.
  vec_rwy_struct runway() const
  {
    vec_rwy_struct r;
    const Point2 a = ll(0.0, 0.0), b = ll(0.0, 3000.0);
    r.end1_lon = a.x;
    r.end1_lat = a.y;
    r.end2_lon = b.x;
    r.end2_lat = b.y;
    // End 1 lies at the origin, so a stub using this runway with the flag false goes north from
    // there.
    std::strcpy(r.end1_id, "36");
    std::strcpy(r.end2_id, "18");
    return r;
  }

  float saved_flat = 0.0f;
};

TEST_F(Stub, TaxiFollowsItsPointsAndDropsEachOnePassed)
{
  ATC_stub_aircraft s;
  const Point2 p1 = ll(0.0, 500.0), p2 = ll(500.0, 500.0);
  double lons[] = {p1.x, p2.x}, lats[] = {p1.y, p2.y};
  s.Taxi(lons, lats, 2);
  EXPECT_EQ(s.mode, atc_StubMode_Taxi);
  EXPECT_EQ(s.GetStatus(), atc_status_under_way);
  EXPECT_NEAR(s.GetAirspeedKIAS(), 100.0f, 0.01f);
  // The stub's own position is put in front of the two points given.
  ASSERT_EQ(s.pathPoints.size(), 3u);
  // 100 kt is 51.4 m/s, or about 617 m in 12 s: the 500 m leg north and some 117 m of the leg
  // east.
  steps(s, 120);  // 12 s at 100 kt: past the first point, heading east
  EXPECT_EQ(s.pathPoints.size(), 2u);
  EXPECT_GT(s.pos.x, 0.0);
  EXPECT_NEAR(s.GetHeading(), 90.0f, 1.0f);
  // Another 20 s would cover over 1000 m, far more than the 383 m left, so the last point is
  // reached. One entry remains in the path, and one point alone gives no leg to follow.
  steps(s, 200);
  EXPECT_EQ(s.pathPoints.size(), 1u);
  const Point3 stopped = s.pos;
  steps(s, 10);  // nothing left to follow: it stays
  EXPECT_EQ(s.pos.x, stopped.x);
}

TEST_F(Stub, TakeoffRollsFromOneKnotLiftsAtOneSixtyAndHoldsItsSpeedFromTwoTen)
{
  ATC_stub_aircraft s;
  vec_rwy_struct r = runway();
  // The runway point is 10 m ahead of the stub, a short leg that must be used up before the roll
  // begins.
  const Point2 thr = ll(0.0, 10.0);
  s.Takeoff(nullptr, {thr.x, thr.y, 0.0}, {&r, false});
  // Past the runway point: 1 kt toward the far end.
  for (int i = 0; i < 10 && s.pathPoints.size() >= 2; ++i) steps(s, 1);
  ASSERT_LT(s.pathPoints.size(), 2u);
  EXPECT_NEAR(s.GetAirspeedKIAS(), 1.0f, 0.01f);
  // The roll gains 6.8 kt a second, starting from the 1 kt set at the runway point.
  steps(s, 100);  // 10 s: +68 kt, still on the ground
  EXPECT_NEAR(s.GetAirspeedKIAS(), 69.0f, 0.1f);
  EXPECT_NEAR(s.pos.y, 0.0, 0.5);
  // 14 s more add about 95 kt to the 69, which gives some 164 kt, just above the lift-off speed.
  steps(s, 140);  // past 160 kt: climbing at 40 ft/s
  EXPECT_GT(s.GetAirspeedKIAS(), 160.0f);
  EXPECT_NEAR(s.vel.dy, 12.192, 1e-6);
  steps(s, 100);
  const float top = s.GetAirspeedKIAS();
  EXPECT_GE(top, 210.0f);
  steps(s, 20);
  // The comparison is exact because the speed is no longer changed once it has reached 210 kt.
  EXPECT_EQ(s.GetAirspeedKIAS(), top);
  EXPECT_NEAR(s.GetHeading(), 0.0f, 0.5f);
}

TEST_F(Stub, HeadingTurnsTakeTheShortWayAndTheBandHoldsTheAltitude)
{
  // The turn rate is 3 degrees a second, or 0.3 a step. From 350 to 10 the short way is 20 degrees
  // through north, so the first step gives 350.3. When less than one step remains, as with 100 to
  // 100.2, the heading lands on the target and does not swing past it.
  struct Case {
    float from, to, after_one_step;
  } cases[] = {{350.0f, 10.0f, 350.3f}, {10.0f, 350.0f, 9.7f}, {100.0f, 100.2f, 100.2f}, {100.2f, 100.0f, 100.0f}};
  for (const Case& c : cases) {
    ATC_stub_aircraft s;
    const double r = c.from * 0.017453294;
    // Heading 0 is north, which is negative z, hence the minus sign on the cosine.
    s.vel = {std::sin(r) * 200.0 * kt, 0.0, -std::cos(r) * 200.0 * kt};
    s.pos.y = 1000.0;
    s.FlyHdg(static_cast<int>(c.to), atc_turn_shortest);
    // FlyHdg takes whole degrees, so the fractional target 100.2 has to be set directly.
    s.targetHdg = c.to;
    s.SetAlt(900, 1100);
    steps(s, 1);
    EXPECT_NEAR(s.GetHeading(), c.after_one_step, 0.01f) << c.from << " to " << c.to;
    EXPECT_NEAR(s.GetAirspeedKIAS(), 200.0f, 0.01f);
    EXPECT_EQ(s.vel.dy, 0.0);
  }
  ATC_stub_aircraft s;
  s.vel = {0.0, 0.0, -100.0};
  s.pos.y = 1500.0;
  s.FlyHdg(360, atc_turn_shortest);
  s.SetAlt(900, 1100);
  steps(s, 1);
  // Above the band the stub sinks at 9.144 m/s, which is 30 ft/s, and below it climbs at the same
  // rate. Inside the band it stays level, as the cases above show.
  EXPECT_EQ(s.vel.dy, -9.144);
  s.pos.y = 500.0;
  steps(s, 1);
  EXPECT_EQ(s.vel.dy, 9.144);
}

TEST_F(Stub, ALandingDescendsStraightAtTheAimPointAndRollsOut)
{
  ATC_stub_aircraft s;
  vec_rwy_struct r = runway();
  s.onGround = false;
  s.pos = {0.0, 300.0, 6000.0};  // 6 km south of the threshold, 300 m up
  s.vel = {0.0, 0.0, -140.0 * kt};
  s.Land(nullptr, {&r, false}, atc_full_stop);
  steps(s, 1);
  // Aimed at 150 m past the threshold.
  EXPECT_NEAR(s.vel.dy / std::hypot(s.vel.dx, s.vel.dz), -300.0 / 6150.0, 1e-3);
  // The limit keeps a stub that never touches down from hanging the test. 6150 m at 140 kt takes
  // about 85 s, or 850 steps, well under 2000.
  int n = 0;
  while (!s.onGround && n++ < 2000) s.do_work_per_frame();
  ASSERT_TRUE(s.onGround);
  EXPECT_NEAR(-s.pos.z, 150.0, 30.0);
  const float k = s.GetAirspeedKIAS();
  steps(s, 10);  // 8 kt a second
  EXPECT_NEAR(s.GetAirspeedKIAS(), k - 8.0f, 0.05f);
}

TEST_F(Stub, GroundTrafficAheadStopsAStubAndTrafficBehindDoesNot)
{
  // The second stub is never handed to the first; existing is enough for it to be seen as traffic.
  ATC_stub_aircraft s, other;
  const Point2 p = ll(0.0, 1000.0);
  double lons[] = {p.x}, lats[] = {p.y};
  other.pos = {0.0, 0.0, -25.0};  // 25 m ahead, within 1.5 x 20 m
  s.Taxi(lons, lats, 1);
  steps(s, 5);
  EXPECT_TRUE(s.blocked);
  EXPECT_EQ(s.pos.z, 0.0);
  other.pos = {0.0, 0.0, 25.0};  // the same distance behind
  steps(s, 1);
  // Still blocked one step after the way is clear, so the traffic rule is not worked out anew on
  // every frame.
  EXPECT_TRUE(s.blocked);
  steps(s, 4);
  // A step at 100 kt covers 5.1 m, so the stub must have moved in at least two of the last four
  // steps.
  EXPECT_LT(s.pos.z, -10.0);
}

TEST_F(Stub, OperationTypesCycleWithTheStubNumber)
{
  ATC_stub_aircraft s;
  // The value is 4 shifted left by the stub number modulo four, so stub 4 gets the same type as
  // stub 0.
  const std::int32_t want[] = {4, 8, 16, 32, 4};
  for (int i = 0; i < 5; ++i) {
    s.stubNumber = i;
    EXPECT_EQ(s.GetOperationsType(), want[i]);
  }
  s.name = "jet1";
  // The loop leaves the stub number at 4, which the log name puts before the name in brackets.
  EXPECT_EQ(s.GetLogName(), "stub4(jet1)");
}

// The debug placements at a test airport of five start locations and a
// runway 04R/22L.
class StubPlacement : public Stub {
 protected:
  void SetUp() override
  {
    Stub::SetUp();
    zarvex_log_start();
    flt.assign(flt_slots, flt_class());
    vec_apt.clear();
  }
  // Deleting a stub takes it out of the global collection, so the first entry is read afresh each
  // time until none is left. This must come before the base class restores the ground.
  void TearDown() override
  {
    while (!all_dem_aircraft.empty()) delete *all_dem_aircraft.begin();
    vec_apt.clear();
    zarvex_log_stop();
    Stub::TearDown();
  }
  void add_test_airport()
  {
    vec_apt_struct apt;
    std::strcpy(apt.icao, "KBOS");
    apt.apt_type = 1;
    for (int i = 0; i < 5; ++i) {
      const Point2 p = ll(100.0 * i, 0.0);
      // A start location takes latitude before longitude, the reverse of the point's x and y.
      apt.starts.push_back({p.y, p.x, 0.0f, "G" + std::to_string(i)});
    }
    vec_rwy_struct r;
    const Point2 a = ll(0.0, 0.0), b = ll(-2000.0, -2000.0);  // 04R, then 22L to the south-west
    r.end1_lon = a.x;
    r.end1_lat = a.y;
    r.end2_lon = b.x;
    r.end2_lat = b.y;
    std::strcpy(r.end1_id, "04R");
    std::strcpy(r.end2_id, "22L");
    apt.runways.push_back(r);
    vec_apt.push_back(apt);
  }
  // Sorted so that index n is stub n, whatever order the collection keeps.
  static std::vector<ATC_stub_aircraft*> by_number()
  {
    std::vector<ATC_stub_aircraft*> v(all_dem_aircraft.begin(), all_dem_aircraft.end());
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->stubNumber < b->stubNumber; });
    return v;
  }
};

TEST_F(StubPlacement, AMissingTestAirportIsLoggedAndPlacesNoStub)
{
  make_debug_zav();
  make_debug_zav_land();
  EXPECT_TRUE(all_dem_aircraft.empty());
  // The user's slot is changed even though no stub could be placed.
  EXPECT_EQ(flt[0].override_planepath, 1);
  ASSERT_FALSE(gVecDebugLog.empty());
  EXPECT_NE(gVecDebugLog.back().find("the test airport KBOS is not in the airport data"), std::string::npos);
}

TEST_F(StubPlacement, TenRampStubsCycleTheStartLocationsAndTheirKinds)
{
  add_test_airport();
  make_debug_zav10();
  const std::vector<ATC_stub_aircraft*> stubs = by_number();
  ASSERT_EQ(stubs.size(), 10u);
  // Stub n stands at start (n + 1) modulo 4: stub 0 at start 1, stub 3 at start 0. The fifth
  // location, at x = 400, is not used.
  const int start_of[] = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2};
  const char* names[] = {"Heavy: 0", "Jet: 1", "Turbo: 2", "Prop: 3", "Heavy: 4"};
  for (int n = 0; n < 10; ++n) {
    const ATC_stub_aircraft& s = *stubs[static_cast<std::size_t>(n)];
    EXPECT_EQ(s.stubNumber, n);
    EXPECT_NEAR(s.pos.x, 100.0 * start_of[n], 0.5) << n;
    EXPECT_TRUE(s.autoRequests);
    EXPECT_EQ(s.GetStatus(), atc_status_no_plan);
    if (n < 5) {
      EXPECT_EQ(s.name, names[n]);
    }
  }
}

TEST_F(StubPlacement, ALandingStubStartsOnAThreeMileFinalOwnedByTheTower)
{
  add_test_airport();
  // The controllers must exist before the stub is placed, because placement hands it to the tower.
  fake_controllers link;
  make_debug_zav_land();
  ASSERT_EQ(all_dem_aircraft.size(), 1u);
  ATC_stub_aircraft& s = **all_dem_aircraft.begin();
  // The landing is on end 2, so the distance and height below are measured from that threshold.
  const Point3 thr = ATCGeomLonLatEleToXYZPt(Point3{vec_apt[0].runways[0].end2_lon, vec_apt[0].runways[0].end2_lat, 0.0});
  // 5556 m is three nautical miles of 1852 m, and the 304.8 m of height below is 1000 ft.
  EXPECT_NEAR(std::hypot(s.pos.x - thr.x, s.pos.z - thr.z), 5556.0, 1.0);
  EXPECT_NEAR(s.pos.y - thr.y, 304.8, 0.5);
  EXPECT_NEAR(s.GetAirspeedKIAS(), 180.0f, 0.01f);
  EXPECT_NEAR(s.GetHeading(), 45.0f, 1.0f);  // landing toward the north-east
  EXPECT_EQ(s.mode, atc_StubMode_Land);
  EXPECT_FALSE(s.onGround);
  ASSERT_NE(s.GetCurrentSegment(), nullptr);
  EXPECT_EQ(s.GetCurrentSegment()->type, ATCSeg_Runway);
  EXPECT_EQ(s.GetCurrentSegment()->rwy_subtype, ATCRwy_Landing);
  ATCController* tower = link.ctl(atc_link_role_tower);
  EXPECT_EQ(link.owned, (std::vector<std::pair<ATCController*, ATCAircraft*>>{{tower, &s}}));
  // The tower gets the stub once as its owner and once in its queue.
  EXPECT_EQ(link.queued, link.owned);
}

}  // namespace
