// Shortest-path routing on a small grid of two-way taxiways, with ends at
// nodes and part-way along half-edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"
#include "atc/atc_taxi_cost.h"
#include "support/default_airports.h"

namespace {

constexpr int grid = 6;
constexpr double step_deg = 0.001;
constexpr double lon0 = -122.31, lat0 = 47.44;

class Routing : public ::testing::Test {
 protected:
  void SetUp() override
  {
    set_earth_frame(-122.3f, 47.45f);
    for (int r = 0; r < grid; ++r)
      for (int c = 0; c < grid; ++c) nodes.push_back(net.AddNode(lat0 + r * step_deg, lon0 + c * step_deg, "", true, true));
    for (int r = 0; r < grid; ++r)
      for (int c = 0; c < grid; ++c) {
        if (c + 1 < grid) net.MakeTwoWay(net.AddEdge(at(r, c), at(r, c + 1), 20, "A"));
        if (r + 1 < grid) net.MakeTwoWay(net.AddEdge(at(r, c), at(r + 1, c), 20, "B"));
      }
  }
  ATCNetwork_node* at(int r, int c) { return nodes[static_cast<std::size_t>(r * grid + c)]; }
  // A point beside the middle of the edge east of node (r, c), 15 metres south.
  static Point2 beside(int r, int c) { return {lon0 + (c + 0.5) * step_deg, lat0 + r * step_deg - 0.000135}; }

  ATCNetwork net;
  std::vector<ATCNetwork_node*> nodes;
};

void expect_connected(const std::vector<ATCNetwork_halfedge*>& route)
{
  for (std::size_t i = 1; i < route.size(); ++i) EXPECT_EQ(route[i - 1]->end, route[i]->start) << "leg " << i;
}

TEST_F(Routing, both_ends_part_way_join_at_the_nearer_ends_of_their_edges)
{
  struct routing_case {
    int r0, c0, r1, c1;  // edges east of these nodes
    int first_r, first_c, last_r, last_c;  // where the route joins and leaves
  } cases[] = {
      {0, 0, grid - 1, grid - 2, 0, 1, grid - 1, grid - 2},
      {grid - 1, grid - 2, 0, 0, grid - 1, grid - 2, 0, 1},
      {2, 3, 2, 1, 2, 3, 2, 2},
  };
  for (const routing_case& c : cases) {
    TaxiCostCalcSimple cost;
    ATCRouting routing;
    std::vector<ATCNetwork_halfedge*> route;
    ATCNetwork_halfedge *first = nullptr, *last = nullptr;
    Point2 a, b;
    routing.FindRouting(net, beside(c.r0, c.c0), {1, 0}, beside(c.r1, c.c1), {1, 0}, &cost, route, &first, &last, a, b);
    ASSERT_FALSE(route.empty()) << c.r0 << "," << c.c0;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    expect_connected(route);
    EXPECT_EQ(route.front()->start, at(c.first_r, c.first_c)) << c.r0 << "," << c.c0;
    EXPECT_EQ(route.back()->end, at(c.last_r, c.last_c)) << c.r0 << "," << c.c0;
    const int manhattan = std::abs(c.last_r - c.first_r) + std::abs(c.last_c - c.first_c);
    EXPECT_EQ(static_cast<int>(route.size()), manhattan);
  }
}

TEST_F(Routing, node_to_node_and_unreachable)
{
  TaxiCostCalcSimple cost;
  ATCRouting routing;
  std::vector<ATCNetwork_halfedge*> route;
  float total = 0.0f;
  // Starting on the first node: the first edge is not a turn.
  const Point2 start = ATCGeomLonLatToXZPt(Point2{at(0, 0)->x, at(0, 0)->y});
  ASSERT_TRUE(routing.FindRoutingFromNodes(start, at(0, 0), at(3, 2), &cost, route, total));
  EXPECT_EQ(route.size(), 5u);
  expect_connected(route);
  const float north = ATCNetworkEdgeLengthMtr(net.FindEdgeBetweenNodes(at(0, 0), at(1, 0)));
  const float east = ATCNetworkEdgeLengthMtr(net.FindEdgeBetweenNodes(at(0, 0), at(0, 1)));
  EXPECT_NEAR(total, 3 * north + 2 * east, 0.5f);
  EXPECT_FLOAT_EQ(routing.GetNodesLowestFoundCost(at(3, 2)), total);
  ASSERT_TRUE(routing.FindRoutingFromNodes({0, 0}, at(1, 1), at(1, 1), &cost, route, total));
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(total, 0.0f);

  ATCNetwork_node* island = net.AddNode(lat0 - 0.01, lon0, "", true, true);
  EXPECT_FALSE(routing.FindRoutingFromNodes({0, 0}, at(0, 0), island, &cost, route, total));
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(total, -1.0f);

  ATCNetwork empty;
  ATCNetwork_halfedge *first = nullptr, *last = nullptr;
  Point2 a, b;
  routing.FindRouting(empty, beside(0, 0), {1, 0}, beside(3, 3), {1, 0}, &cost, route, &first, &last, a, b);
  EXPECT_TRUE(route.empty());
}

// The grid is full of equal-cost ways; which one a search takes depends on
// the order it reaches nodes in. These are the routes the search found
// when it walked the network's own lists, one line of nodes each.
// Length alone, without the taxi cost's turn weights: on the grid many
// ways then cost the same, and the search's tie-breaking decides.
class length_only_cost : public ATCNetwork_CostBase {
 public:
  float Calculate(const Point2&, const ATCNetwork_halfedge*, const ATCNetwork_halfedge* candidate) override
  {
    return ATCNetworkEdgeLengthMtr(candidate);
  }
  float CalculateMeasured(const Point2&, const ATCNetwork_halfedge*, const ATCNetwork_halfedge*,
                          float length_mtr) override
  {
    return length_mtr;
  }
};

TEST_F(Routing, routes_among_equal_cost_ways_are_the_ones_found_before)
{
  auto name = [&](const ATCNetwork_node* n) {
    const auto k = std::find(nodes.begin(), nodes.end(), n) - nodes.begin();
    return std::to_string(k / grid) + std::to_string(k % grid);
  };
  auto describe = [&](const std::vector<ATCNetwork_halfedge*>& route) {
    std::string out = route.empty() ? "" : name(route[0]->start);
    for (const ATCNetwork_halfedge* h : route) out += " " + name(h->end);
    return out;
  };
  struct routing_case {
    int r0, c0, r1, c1;
    bool part_way;  // ends beside the edges east of the nodes, else at them
    const char* route;
  } cases[] = {
      {0, 0, 5, 5, false, "00 10 20 30 40 50 51 52 53 54 55"},
      {5, 5, 0, 0, false, "55 54 53 52 51 50 40 30 20 10 00"},
      {0, 5, 5, 0, false, "05 15 25 35 45 55 54 53 52 51 50"},
      {2, 1, 3, 4, false, "21 31 32 33 34"},
      {0, 0, 4, 3, true, "01 11 21 31 41 42 43"},
      {4, 4, 1, 0, true, "44 43 42 41 31 21 11"},
      {3, 0, 0, 4, true, "31 32 33 34 24 14 04"},
  };
  for (const routing_case& c : cases) {
    length_only_cost cost;
    ATCRouting routing;
    std::vector<ATCNetwork_halfedge*> route;
    if (c.part_way) {
      ATCNetwork_halfedge *first = nullptr, *last = nullptr;
      Point2 a, b;
      routing.FindRouting(net, beside(c.r0, c.c0), {1, 0}, beside(c.r1, c.c1), {1, 0}, &cost, route, &first, &last,
                          a, b);
    } else {
      float total = 0.0f;
      routing.FindRoutingFromNodes({0, 0}, at(c.r0, c.c0), at(c.r1, c.c1), &cost, route, total);
    }
    EXPECT_EQ(describe(route), c.route) << c.r0 << c.c0 << " to " << c.r1 << c.c1;
  }
}

// Routing looks at the network as it is now: a half-edge taken away or a
// shortcut added after an earlier routing changes the next one.
TEST_F(Routing, a_routing_after_the_network_changed_sees_the_change)
{
  auto route_between = [&](int r0, int c0, int r1, int c1) {
    TaxiCostCalcSimple cost;
    ATCRouting routing;
    std::vector<ATCNetwork_halfedge*> route;
    ATCNetwork_halfedge *first = nullptr, *last = nullptr;
    Point2 a, b;
    const Point2 from{at(r0, c0)->x, at(r0, c0)->y}, to{at(r1, c1)->x, at(r1, c1)->y};
    routing.FindRouting(net, from, {1, 0}, to, {1, 0}, &cost, route, &first, &last, a, b);
    return route;
  };
  ASSERT_EQ(route_between(0, 0, 0, 2).size(), 2u);
  net.RemoveEdge(net.FindEdgeBetweenNodes(at(0, 0), at(0, 1)), false);
  const auto detour = route_between(0, 0, 0, 2);
  ASSERT_EQ(detour.size(), 4u);
  EXPECT_EQ(detour.front()->end, at(1, 0));
  ATCNetwork_node* mid = net.AddNode(lat0 - 0.5 * step_deg, lon0 + step_deg, "", true, true);
  net.MakeTwoWay(net.AddEdge(at(0, 0), mid, 20, "C"));
  net.MakeTwoWay(net.AddEdge(mid, at(0, 2), 20, "C"));
  const auto shortcut = route_between(0, 0, 0, 2);
  ASSERT_EQ(shortcut.size(), 2u);
  EXPECT_EQ(shortcut.front()->end, mid);
}

}  // namespace
