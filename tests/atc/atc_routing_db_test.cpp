// The routing database hands out an airport's taxi network, read once per
// key and shared by every caller after that, until the airport table is
// read again.
#include <gtest/gtest.h>

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_network.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_routing_db.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc_test_aircraft.h"
#include "support/default_airports.h"
#include "support/network_runways.h"

TEST(AtcRoutingDb, taxi_networks_are_read_once_per_key_and_only_for_airports_with_taxi_routes)
{
  ASSERT_TRUE(load_default_airports());
  ASSERT_TRUE(gRoutingDb.Initialize());
  ATCNetwork* sea = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "ground");
  ASSERT_NE(sea, nullptr);
  EXPECT_FALSE(sea->GetEdges().empty());
  EXPECT_EQ(gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "ground"), sea);
  ATCNetwork* other = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "tower");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, sea);
  EXPECT_EQ(other->GetEdges().size(), sea->GetEdges().size());

  // Boeing Field has no taxi routes; asking twice gives nothing twice.
  EXPECT_EQ(gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KBFI", "ground"), nullptr);
  EXPECT_EQ(gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KBFI", "ground"), nullptr);
  EXPECT_EQ(gRoutingDb.GetNetwork(ATCNetwork_Taxi, "ZZZZ", "ground"), nullptr);
  for (ATCNetworkType t : {ATCNetwork_Type0, ATCNetwork_Type1, ATCNetwork_Type2})
    EXPECT_EQ(gRoutingDb.GetNetwork(t, "KSEA", "ground"), nullptr);
  gRoutingDb.DeInitialize();
}

namespace {

// A departure's taxi route from the airport's first gate to its first
// runway's first end; the number of taxi legs on it.
int taxi_legs_to_first_runway(vec_apt_struct& apt)
{
  ATCControllerCab cab(apt.icao);
  EXPECT_NE(&cab.GetNetwork(), nullptr);
  vec_rwy_struct& rwy = apt.runways.front();
  const vec_sta_struct& gate = apt.starts.front();
  test_aircraft acf;
  acf.pos = {gate.lon, gate.lat, apt.elevation_mtr};
  const double h = gate.heading * 0.017453292519943278;
  acf.hdg = {std::sin(h), std::cos(h)};
  ATCRouteUtils::AppendRunway(acf, {rwy.end1_lon, rwy.end1_lat}, 0.0f, ATCRwy_Takeoff, &apt, {&rwy, false});
  ATCRouteUtils::AppendRunway(acf, {rwy.end2_lon, rwy.end2_lat}, 0.0f, ATCRwy_Takeoff, &apt, {&rwy, false});
  ATCTaxiRouteUtils::CreateTaxiRouteToRunway(cab, acf, acf.route.GetStart());
  int legs = 0;
  for (const ATCWaypoint* w = acf.route.GetStart(); w != nullptr && w->GetNextSeg() != nullptr; w = w->GetNextPt()) {
    const ATCFlightSegment* s = w->GetNextSeg();
    if (s->type == ATCSeg_Taxi && s->GetUnderlying() != nullptr) ++legs;
    if (s->type == ATCSeg_Runway) {
      EXPECT_EQ(s->runway.first, &rwy);
    }
  }
  return legs;
}

TEST(AtcRoutingDb, a_reread_airport_table_gets_networks_read_from_it)
{
  ASSERT_TRUE(load_default_airports());
  int sea = default_airport("KSEA");
  ASSERT_GE(sea, 0);
  set_earth_frame(static_cast<float>(vec_apt[sea].runways[0].ctr_lon),
                  static_cast<float>(vec_apt[sea].runways[0].ctr_lat));
  ATCNetwork* before = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "");
  ASSERT_NE(before, nullptr);
  expect_network_refers_to(*before, vec_apt[sea]);
  const int legs = taxi_legs_to_first_runway(vec_apt[sea]);
  EXPECT_GT(legs, 2);

  // The same file again, as a planet round trip reads it: new records.
  ASSERT_TRUE(load_default_airports());
  sea = default_airport("KSEA");
  ASSERT_GE(sea, 0);
  ATCNetwork* after = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "");
  ASSERT_NE(after, nullptr);
  expect_network_refers_to(*after, vec_apt[sea]);
  EXPECT_EQ(taxi_legs_to_first_runway(vec_apt[sea]), legs);
  gRoutingDb.DeInitialize();
}

}  // namespace
