// Filed plans over the install's navigation data become routes: fixes,
// navaids, airways, coordinates, the trims of airport words, and every
// failure with its message and the route left as it was built so far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_utils.h"
#include "atc_test_aircraft.h"
#include "install_nav_data.h"
#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

using names_t = std::vector<std::string>;

class FlightPlan : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(load_install_nav_data());
    a.pos = {-122.3, 47.45, 150.0};
  }

  static names_t names(const ATCFlightRoute& r)
  {
    names_t out;
    for (const ATCWaypoint* w = r.GetStart(); w != nullptr; w = w->GetNextPt()) out.push_back(w->name);
    return out;
  }
  bool file(const std::string& dep, const std::string& dest, const std::string& text)
  {
    a.departure_apt = dep;
    a.destination_apt = dest;
    a.route_text = text;
    return a.ActivateFlightplan({a.pos.x, a.pos.y});
  }

  test_aircraft a;
};

TEST_F(FlightPlan, RouteTextsBecomeRoutesFromTheDepartureToTheArrival)
{
  struct Case {
    const char* dep;
    const char* dest;
    const char* text;
    names_t want;
  } cases[] = {
      {"KSEA", "KOLM", "", {"KSEA", "KOLM"}},
      {"KPAE", "KOLM", "WHIDB V23 FIRGO", {"KPAE", "WHIDB", "GULCH", "ALKAB", "SOUND", "SEA", "RAINR", "FIRGO"}},
      // The airway word first: its node nearest the departure starts it.
      {"KPAE", "KOLM", "V23 FIRGO", {"KPAE", "WHIDB", "GULCH", "ALKAB", "SOUND", "SEA", "RAINR", "FIRGO"}},
      // "BFI" names no navaid and is dropped; "SEA" is a VOR and stays.
      {"KBFI", "KOLM", "BFI SEA", {"KBFI", "SEA", "KOLM"}},
      {"KSEA", "KOLM", "SEA", {"KSEA", "SEA", "KOLM"}},
      {"", "KOLM", "4727N12218W", {"Popup Pos", "FAKE", "KOLM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    a.status = atc_status_no_plan;
    ASSERT_TRUE(file(c.dep, c.dest, c.text));
    names_t got = names(a.route);
    // The arrival airport follows only a route ending beyond 30 nm of it.
    if (got.back() == "KOLM" && c.want.back() != "KOLM") got.pop_back();
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(a.GetStatus(), atc_status_plan_filed);
    const ATCFlightSegment* first = a.route.GetStart()->GetNextSeg();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Pilot Nav Departure");
    EXPECT_EQ(first->type, ATCSeg_IFR);
    EXPECT_EQ(first->ifr_kind, atc_ifr_pilot_nav);
  }
}

TEST_F(FlightPlan, AFailedPlanSaysWhyAndLeavesTheStatus)
{
  struct Case {
    const char* dest;
    const char* text;
    const char* message;
  } cases[] = {
      {"KOLM", "XYZZY", "ActivateFlightplan: Unknown navaid: XYZZY!"},
      {"KOLM", "SEA270 RAINR", "we can't start with the VOR radial SEA270"},
      {"KOLM", "SEA RAINR SEA270", "we can't end with the VOR radial SEA270"},
      {"KOLM", "WHIDB V4 SEA", "the airway V4 is not attached to the previous waypoint WHIDB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    a.status = atc_status_no_plan;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(file("KSEA", c.dest, c.text));
    EXPECT_NE(testing::internal::GetCapturedStdout().find(c.message), std::string::npos);
    EXPECT_EQ(a.GetStatus(), atc_status_no_plan);
    EXPECT_FALSE(a.route.IsEditing());
  }
}

TEST_F(FlightPlan, AnUnknownArrivalLeavesThePreviousRouteUntouched)
{
  ASSERT_TRUE(file("KSEA", "KOLM", "SEA"));
  const names_t before = names(a.route);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(file("KSEA", "KXXX", "SEA"));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("ActivateFlightplan: Arrival Airport invalid!"),
            std::string::npos);
  EXPECT_EQ(names(a.route), before);
}

TEST_F(FlightPlan, FilingJoinsTheRouteWordsAndKeepsTheWholeFeet)
{
  ATCFileFlightPlan(&a, atc_flight_ifr, "KSEA", "KOLM", 7000.9f, "SEA..RAINR/-_");
  EXPECT_EQ(a.route_text, "SEA RAINR");
  EXPECT_EQ(a.filed_cruise_alt_ft, 7000);
  EXPECT_EQ(a.flight_type, atc_flight_ifr);
  EXPECT_EQ(names(a.route).front(), "KSEA");
  // A text without words keeps the route text filed before.
  ATCFileFlightPlan(&a, atc_flight_ifr, "KSEA", "KOLM", 7000.0f, " ./");
  EXPECT_EQ(a.route_text, "SEA RAINR");
}

TEST_F(FlightPlan, RouteEstimatesGiveTheDepartureBearingAndTheEndOfTheRoute)
{
  a.pos = {-122.2, 47.6, 150.0};  // north-east of Seattle-Tacoma
  ASSERT_TRUE(file("KSEA", "KOLM", "SEA"));
  const int hdg = a.GetDepHeading();
  EXPECT_GT(hdg, 20);
  EXPECT_LT(hdg, 45);
  // Long past the last estimate: the route's end at its estimated height.
  const ATCWaypoint* end = a.route.GetEnd();
  const Point3 later = a.GetGeoPositionAtT(100000);
  EXPECT_EQ(later.x, end->lon);
  EXPECT_EQ(later.y, end->lat);
  EXPECT_EQ(later.z, end->GetAltEst());
}

}  // namespace
