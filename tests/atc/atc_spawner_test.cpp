// The traffic spawner over the default airports: the traffic mix around
// the user, where new traffic starts, and its retirement beyond 30 nm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "atc_traffic_fixture.h"
#include "utl/stats.h"

// The spawner's running total of departures, which picks the next gate.
extern UTL_stat atc_debug_dep;

namespace {

using Spawner = traffic_fixture;

TEST(SpawnPoint, RayCrossesTheCircleBehindAnInsideStartOrKeepsAMissedStart)
{
  struct Case {
    Point2 start;
    Vector2 dir;
    Point2 want;
  } cases[] = {
      // Inside: the crossing behind the start along the direction.
      {{0.0, 0.0}, {0.0, 1.0}, {0.0, -28.5 * nm}},
      {{1000.0, 0.0}, {-1.0, 0.0}, {28.5 * nm, 0.0}},
      // A ray that misses the circle leaves the aircraft at its seed.
      {{0.0, 60.0 * nm}, {1.0, 0.0}, {0.0, 60.0 * nm}},
  };
  for (const Case& c : cases) {
    Point2 out;
    FindSpawnPoint({0.0, 0.0}, c.start, c.dir, 28.5f, out);
    EXPECT_NEAR(out.x, c.want.x, 2.0);
    EXPECT_NEAR(out.y, c.want.y, 2.0);
  }
}

TEST_F(Spawner, TerminalMixMakesADepartureAtAGateThenAnArrivalInTheAir)
{
  computer_flies(1, 3);
  ASSERT_TRUE(spawner.UserAcfInitialized(sea));
  ASSERT_EQ(spawner.aiAircraft.size(), 3u);

  ATCAiAircraft* dep = spawner.aiAircraft[1];
  EXPECT_EQ(dep->name, "p1");
  EXPECT_EQ(dep->departure_apt, "KSEA");
  EXPECT_EQ(dep->GetStatus(), atc_status_plan_filed);
  EXPECT_TRUE(flt[1].onground_any != 0 || flt[1].y_agl < 5.0f);
  EXPECT_LT(nm_from_user(*dep), 3.0);

  ATCAiAircraft* arr = spawner.aiAircraft[2];
  EXPECT_TRUE(arr->departure_apt.empty());
  EXPECT_EQ(arr->destination_apt, "KSEA");
  EXPECT_EQ(arr->GetStatus(), atc_status_under_way);
  EXPECT_FALSE(arr->route.IsEmpty());
  // Within 15 nm east-west and north-south of the airport, 6000 ft above it.
  const Point2 a = arr->GetOGLPos2D();
  EXPECT_LE(std::fabs(a.x), 27780.0 + 1.0);
  EXPECT_LE(std::fabs(a.y), 27780.0 + 1.0);
  EXPECT_NEAR(flt[2].ele_mtr, 6000.0 * 0.3048 + 0.0, 700.0);
}

TEST_F(Spawner, ADepartureIsNotPutOnTheStartLocationTheUserStandsOn)
{
  // The user on the start location the departure count points at next.
  const auto& starts = vec_apt[static_cast<std::size_t>(sea)].starts;
  ASSERT_GE(starts.size(), 2u);
  const auto d = static_cast<std::uint32_t>(static_cast<int>(atc_debug_dep.value));
  const vec_sta_struct& next = starts[(d - 1u) % starts.size()];
  float x = 0.0f, y = 0.0f, z = 0.0f;
  geoid.lle_to_xyz(next.lon, next.lat, 0.0, x, y, z);
  user_at(x, -z, true);
  ASSERT_LT(ATCGeomDistBetweenLonLatPts(gP0Aircraft->GetGeoPos2D(), {next.lon, next.lat}), 0.001f);
  computer_flies(1, 1);
  ASSERT_TRUE(spawner.UserAcfInitialized(sea));
  ATCAiAircraft* dep = spawner.aiAircraft.at(1);
  ASSERT_EQ(dep->departure_apt, "KSEA");
  // At another start location of the airport.
  const Point2 p = dep->GetGeoPos2D();
  EXPECT_GT(ATCGeomDistBetweenLonLatPts(p, gP0Aircraft->GetGeoPos2D()), 0.05f);
  bool at_a_start = false;
  for (const vec_sta_struct& s : starts) at_a_start = at_a_start || ATCGeomDistBetweenLonLatPts(p, {s.lon, s.lat}) < 0.01f;
  EXPECT_TRUE(at_a_start);
}

TEST_F(Spawner, TheUsersAircraftIsCalledByItsTailNumber)
{
  std::snprintf(veh[0].acf_tailnum, sizeof veh[0].acf_tailnum, "N744ZV");
  spawner.UserAcfInitialized(sea);
  ASSERT_NE(gP0Aircraft, nullptr);
  EXPECT_EQ(gP0Aircraft->name, "N744ZV");
  EXPECT_EQ(gP0Aircraft->callsign, "N744ZV");
}

TEST_F(Spawner, TrafficBeyondThirtyMilesIsRetiredAndMadeAgain)
{
  computer_flies(1, 1);
  spawner.UserAcfInitialized(sea);
  ATCAiAircraft* first = spawner.aiAircraft.at(1);
  // The user flies off 31 nm east.
  user_at(31.0 * nm, 0.0, false, 1000.0f);
  spawner.DoWorkPerFrame(true);  // a preload creates and deletes nothing
  ASSERT_EQ(spawner.aiAircraft.at(1), first);
  spawner.DoWorkPerFrame(false);
  EXPECT_EQ(spawner.aiAircraft.count(1), 0u);
  spawner.DoWorkPerFrame(false);
  ASSERT_EQ(spawner.aiAircraft.count(1), 1u);
  EXPECT_LE(nm_from_user(*spawner.aiAircraft.at(1)), 30.0);
}

TEST_F(Spawner, FarFromAirportsTrafficIsMadeEnRouteAndNotRemadeEveryFrame)
{
  computer_flies(1, 1);
  user_at(45.0 * nm, 0.0, false, 2000.0f);
  spawner.UserAcfInitialized(sea);
  ASSERT_EQ(spawner.aiAircraft.size(), 1u);
  ATCAiAircraft* a = spawner.aiAircraft.at(1);
  EXPECT_NEAR(nm_from_user(*a), 28.5, 0.5);
  EXPECT_FALSE(a->GetOnGround());
  for (int i = 0; i < 5; ++i) spawner.DoWorkPerFrame(false);
  EXPECT_EQ(spawner.aiAircraft.at(1), a);
}

TEST_F(Spawner, ASlotTheComputerNoLongerFliesLosesItsAircraft)
{
  computer_flies(1, 2);
  spawner.UserAcfInitialized(sea);
  ASSERT_EQ(spawner.aiAircraft.size(), 2u);
  flt[2].update_type = 1;
  spawner.DoWorkPerFrame(false);
  EXPECT_EQ(spawner.aiAircraft.size(), 1u);
  EXPECT_EQ(spawner.aiAircraft.count(2), 0u);
  EXPECT_TRUE(spawner.UserAcfDeinitialized());
  EXPECT_TRUE(spawner.aiAircraft.empty());
  spawner.DoWorkPerFrame(false);
  EXPECT_TRUE(spawner.aiAircraft.empty());
}

TEST_F(Spawner, PlacingTrafficLeavesTheUsersPlacementRecordAlone)
{
  reset_flt.apt = sea;
  reset_flt.rwy = 2;
  reset_flt.backwards = 1;
  reset_flt.lat = 47.0f;
  computer_flies(1, 3);
  spawner.UserAcfInitialized(sea);
  ASSERT_EQ(spawner.aiAircraft.size(), 3u);
  EXPECT_EQ(reset_flt.apt, sea);
  EXPECT_EQ(reset_flt.rwy, 2);
  EXPECT_EQ(reset_flt.backwards, 1);
  EXPECT_EQ(reset_flt.lat, 47.0f);
}

}  // namespace
