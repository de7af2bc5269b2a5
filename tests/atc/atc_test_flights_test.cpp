// The developer test flights over the Seattle data: a scenario whose fixed
// airports, fixes or navaids are missing says so and leaves the user's
// aircraft alone; one that runs takes slot 0 until it is disabled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "atc/atc_test_flights.h"
#include "atc_fake_controllers.h"
#include "atc_traffic_fixture.h"
#include "utl/debug_log.h"

namespace {

class TestFlights : public traffic_fixture {
 protected:
  void SetUp() override
  {
    traffic_fixture::SetUp();
    zarvex_log_start();
    gUsersAircraft = gP0Aircraft = new ATCUserAircraft;
  }
  void TearDown() override
  {
    delete gTestAircraft;
    gTestAircraft = nullptr;
    gP0TestMode = false;
    delete gUsersAircraft;
    zarvex_log_stop();
    traffic_fixture::TearDown();
  }
  static bool logged(const std::string& text)
  {
    for (const std::string& line : gVecDebugLog)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TestFlights, AScenarioOutsideTheDataIsLoggedAndChangesNothing)
{
  void (*scenarios[])() = {func_gate2gate, func_land, func_touchngo, func_climb, func_full_app, func_app,
                           func_takeoff,   func_test_file};
  ATCAircraft* user = gUsersAircraft;
  for (auto* run : scenarios) {
    const std::size_t lines = gVecDebugLog.size();
    run();
    EXPECT_GT(gVecDebugLog.size(), lines);
    EXPECT_FALSE(gP0TestMode);
    EXPECT_EQ(gUsersAircraft, user);
    EXPECT_EQ(gP0Aircraft, user);
    EXPECT_EQ(gTestAircraft, nullptr);
  }
  EXPECT_TRUE(logged("the airport KBDL is not in the navigation data"));
  func_disable_test();  // nothing to disable
  EXPECT_EQ(gUsersAircraft, user);
}

TEST_F(TestFlights, ATouchAndGoTakesSlotZeroUntilTheTestsAreDisabled)
{
  fake_controllers link;
  // Tacoma Narrows stands in for the scenario's airport.
  const int tiw = default_airport("KTIW");
  std::strcpy(vec_apt[static_cast<std::size_t>(tiw)].icao, "KBOS");
  // The frame centred where the scenario starts, so placing slot 0 there
  // does not move the frame and load scenery.
  set_earth_frame(-122.85f, 47.05f);
  func_touchngo();
  ASSERT_TRUE(gP0TestMode);
  ASSERT_NE(gTestAircraft, nullptr);
  EXPECT_EQ(gP0Aircraft, gTestAircraft);
  EXPECT_EQ(gUsersAircraft, nullptr);
  EXPECT_EQ(gTestAircraft->landingType, atc_touch_and_go);
  EXPECT_EQ(gTestAircraft->GetStatus(), atc_status_under_way);
  EXPECT_EQ(gTestAircraft->destination_apt, "KBOS");
  EXPECT_EQ(stg.ai_flies_aircraft, 1);
  EXPECT_EQ(link.resets, 1);
  const Point2 bos = ATCUtilsAptRefPoint(vec_apt[static_cast<std::size_t>(tiw)]);
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(bos, gTestAircraft->GetGeoPos2D()), 17.0f, 0.5f);
  EXPECT_NEAR(flt[0].ele_mtr, 914.4f, 1.0f);

  // The spawner leaves slot 0 to the test, computer-flown as it is.
  computer_flies(0, 1);
  spawner.UserAcfInitialized(sea);
  EXPECT_EQ(spawner.aiAircraft.count(0), 0u);
  EXPECT_EQ(spawner.aiAircraft.count(1), 1u);
  EXPECT_EQ(gP0Aircraft, gTestAircraft);

  func_disable_test();
  EXPECT_FALSE(gP0TestMode);
  EXPECT_EQ(gTestAircraft, nullptr);
  ASSERT_NE(gUsersAircraft, nullptr);
  EXPECT_EQ(gP0Aircraft, gUsersAircraft);
  EXPECT_EQ(stg.ai_flies_aircraft, 0);
  EXPECT_EQ(link.resets, 2);
}

}  // namespace
