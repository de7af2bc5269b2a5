// The traffic spawner over the default airports: the traffic mix around
// the user, where new traffic starts, and its retirement beyond 30 nm.
#include <gtest/gtest.h>

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_ai_aircraft.h"
#include "atc/atc_aircraft_globals.h"
#include "atc/atc_spawner.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "fm/driver_fixture.h"
#include "placement/reset_flt.h"
#include "support/default_airports.h"
#include "support/repo_install.h"
#include "support/test_ground.h"

namespace {

constexpr double nm = 1852.0;

class Spawner : public driver_fixture {
 protected:
  void SetUp() override
  {
    driver_fixture::SetUp();
    app_path = repo_install().string() + "/";
    ASSERT_EQ(IO_nav(nav_io_read), 1);
    ASSERT_EQ(IO_fix(nav_io_read), 1);
    ASSERT_EQ(IO_awy(0), 1);
    ASSERT_TRUE(load_default_airports());
    // Every airport of the file counts as loaded around the user.
    apt_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    sea = default_airport("KSEA");
    ASSERT_GE(sea, 0);
    const Point2 ref = ATCUtilsAptRefPoint(vec_apt[static_cast<std::size_t>(sea)]);
    set_earth_frame(static_cast<float>(ref.x), static_cast<float>(ref.y));
    saved_flat = test_ground_elevation();
    test_ground_set_elevation(vec_apt[static_cast<std::size_t>(sea)].elevation_mtr);
    gUsersAircraft = gP0Aircraft = &user;
    user_at(0.0, 0.0, true);
  }
  void TearDown() override
  {
    spawner.DeleteAllAircraft();
    apt_lcl_to_wrl.clear();
    gUsersAircraft = gP0Aircraft = nullptr;
    test_ground_set_elevation(saved_flat);
    driver_fixture::TearDown();
  }

  // The user's aircraft east and north of the airport, metres.
  static void user_at(double east, double north, bool on_ground, float agl = 0.0f)
  {
    flt_class& f = flt[0];
    f.local_x = east;
    f.local_z = -north;
    f.local_y = 0.0;
    double lon = 0.0, lat = 0.0, ele = 0.0;
    geoid.xyz_to_lle(f.local_x, f.local_y, f.local_z, lon, lat, ele);
    f.lon_deg = static_cast<float>(lon);
    f.lat_deg = static_cast<float>(lat);
    f.ele_mtr = static_cast<float>(ele) + agl;
    f.onground_any = on_ground ? 1 : 0;
    f.y_agl = agl;
  }
  static void computer_flies(int first, int last)
  {
    stg.num_acf = last + 1;
    for (int s = first; s <= last; ++s) flt[static_cast<std::size_t>(s)].update_type = 3;
  }
  static double nm_from_user(const ATCAircraft& a)
  {
    const Point2 p = a.GetOGLPos2D(), q = gP0Aircraft->GetOGLPos2D();
    return std::hypot(p.x - q.x, p.y - q.y) / nm;
  }

  ATCUserAircraft user;
  ATCSpawner spawner;
  int sea = -1;
  float saved_flat = 0.0f;
};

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

}  // namespace
