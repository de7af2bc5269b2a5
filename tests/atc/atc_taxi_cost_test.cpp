// The prices of taxi edges: metres by direction and runway use, times the
// turn multiplier, and the landing roll's own rules.
#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_taxi_cost.h"
#include "support/default_airports.h"

namespace {

// The step is in degrees of longitude: at this latitude 0.002 * 60 * 1852 * cos(47.45°) makes each
// edge about 150 m long.
constexpr double taxi_cost_lon0 = -122.3, taxi_cost_lat0 = 47.45, step = 0.002;

// Three nodes in a row along a parallel: a -> b -> c eastwards.
struct row {
  ATCNetwork net;
  ATCNetwork_node *a, *b, *c;
  ATCNetwork_halfedge *ab, *bc;
  // The half-edges and the tests' ATCRunwayEnd values point at this member, so a row must not be
  // copied or moved once built.
  vec_rwy_struct rwy;
  row(bool runway)
  {
    set_earth_frame(static_cast<float>(taxi_cost_lon0), static_cast<float>(taxi_cost_lat0));
    a = net.AddNode(taxi_cost_lat0, taxi_cost_lon0, "", true, true);
    b = net.AddNode(taxi_cost_lat0, taxi_cost_lon0 + step, "", true, true);
    c = net.AddNode(taxi_cost_lat0, taxi_cost_lon0 + 2 * step, "", true, true);
    ab = net.AddEdge(a, b, 20, "A");
    bc = net.AddEdge(b, c, 20, "A");
    net.MakeTwoWay(ab);
    net.MakeTwoWay(bc);
    if (runway)
      for (ATCNetwork_halfedge* e : {ab, bc, ab->twin, bc->twin}) {
        e->flags |= atc_edge_runway;
        e->runway = &rwy;
        // The eastbound halves get false and their westbound twins true, so {&rwy, false} is the
        // end that matches driving from a to c.
        e->end_flag = e == ab->twin || e == bc->twin;
      }
  }
  Point2 local(const ATCNetwork_node* n) const { return ATCGeomLonLatToXZPt(Point2{n->x, n->y}); }
};

TEST(TaxiCost, taxiways_cost_their_metres_times_the_turn)
{
  row r(false);
  const float len = ATCNetworkEdgeLengthMtr(r.bc);
  TaxiCostCalcSimple cost;
  EXPECT_NEAR(cost.Calculate({}, r.ab, r.bc), len, 0.01f) << "straight on";
  EXPECT_NEAR(cost.Calculate({}, r.bc, r.bc->twin), 50.0f * len, 0.1f) << "a full reversal";
  // A reference on the opposite half blocks bc outright with -1, so it is dropped again before the
  // one-way check below.
  r.bc->twin->inc_ref_count();
  EXPECT_EQ(cost.Calculate({}, r.ab, r.bc), -1.0f) << "another route drives the other way";
  r.bc->twin->dec_ref_count();
  r.bc->flags |= atc_edge_one_way_closed;
  EXPECT_NEAR(cost.Calculate({}, r.ab, r.bc), 50.0f * len, 0.1f) << "against a one-way taxiway";
}

TEST(TaxiCost, runways_cost_by_the_ends_in_use)
{
  row r(true);
  const float len = ATCNetworkEdgeLengthMtr(r.bc);
  struct use_case {
    std::set<ATCRunwayEnd> active;
    // Both ab and bc carry end_flag false: with that end active a metre costs 500, with the
    // opposite end 2000, and with no end in use 50.
    float per_metre;
  } cases[] = {{{{&r.rwy, false}}, 500.0f}, {{{&r.rwy, true}}, 2000.0f}, {{}, 50.0f}};
  for (const use_case& c : cases) {
    TaxiCostCalcSimple cost(c.active);
    EXPECT_NEAR(cost.Calculate({}, r.ab, r.bc), c.per_metre * len, c.per_metre * 0.01f) << c.per_metre;
  }
}

TEST(TaxiCost, a_landing_rolls_on_cheaply_and_turns_off_with_the_runway_multiplier)
{
  row r(true);
  const ATCRunwayEnd landing{&r.rwy, false};
  TaxiCostCalcVacateRunway cost(landing, {landing});
  // The distance comes in nautical miles, hence the 1852. Rolling on costs these bare metres,
  // without the 500 a metre that TaxiCostCalcSimple charges on the active runway.
  const float straight = ATCGeomDistBetweenLonLatPts({r.b->x, r.b->y}, {r.c->x, r.c->y}) * 1852.0f;
  EXPECT_NEAR(cost.Calculate({}, r.ab, r.bc), straight, 0.01f);
  EXPECT_NEAR(cost.Calculate({}, r.bc, r.bc->twin), 99999.0f * straight, 10.0f);
  // A taxiway straight on from the roll: 0.8 of its metres.
  ATCNetwork_node* d = r.net.AddNode(taxi_cost_lat0, taxi_cost_lon0 + 3 * step, "", true, true);
  ATCNetwork_halfedge* cd = r.net.AddEdge(r.c, d, 20, "B");
  EXPECT_NEAR(cost.Calculate({}, r.bc, cd), 0.8f * ATCNetworkEdgeLengthMtr(cd), 0.01f);
}

TEST(TaxiCost, the_turn_multiplier_between_its_bounds)
{
  // Angles are in degrees. Up to and including 120 the multiplier goes from 0.8 to 1.0; beyond
  // that it climbs from 1.5 to 50 at 180. Halfway, at 150, that is 1.5 + 0.5 * 48.5 = 25.75.
  struct mult_case {
    float angle, want;
  } cases[] = {{0.0f, 0.8f}, {120.0f, 1.0f}, {150.0f, 25.75f}, {180.0f, 50.0f}};
  for (const mult_case& c : cases)
    EXPECT_NEAR(ATCTaxiTurnMultiplier(c.angle, 120.0f, 0.8f, 1.0f, 1.5f, 50.0f), c.want, 1e-4f) << c.angle;
  EXPECT_FLOAT_EQ(ATCTaxiTurnMultiplier(170.0f, 180.0f, 1.0f, 1.0f, 2.0f, 4.0f), 1.0f) << "never steep at 180";
  EXPECT_FLOAT_EQ(ATCTaxiTurnMultiplier(181.0f, 180.0f, 1.0f, 1.0f, 2.0f, 4.0f), 3.0f);
}

}  // namespace
