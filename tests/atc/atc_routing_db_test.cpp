// The routing database hands out an airport's taxi network, read once per
// key and shared by every caller after that.
#include <gtest/gtest.h>

#include "atc/atc_network.h"
#include "atc/atc_routing_db.h"
#include "support/default_airports.h"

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
