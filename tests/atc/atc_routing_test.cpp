// Shortest-path routing on a small grid of two-way taxiways, with ends at
// nodes and part-way along half-edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"
#include "atc/atc_taxi_cost.h"
#include "support/default_airports.h"

namespace {

constexpr int grid = 6;
constexpr double step_deg = 0.001;
constexpr double routing_lon0 = -122.31, routing_lat0 = 47.44;

class Routing : public ::testing::Test {
 protected:
  void SetUp() override
  {
    set_earth_frame(-122.3f, 47.45f);
    for (int r = 0; r < grid; ++r)
      for (int c = 0; c < grid; ++c) nodes.push_back(net.AddNode(routing_lat0 + r * step_deg, routing_lon0 + c * step_deg, "", true, true));
    for (int r = 0; r < grid; ++r)
      for (int c = 0; c < grid; ++c) {
        if (c + 1 < grid) net.MakeTwoWay(net.AddEdge(at(r, c), at(r, c + 1), 20, "A"));
        if (r + 1 < grid) net.MakeTwoWay(net.AddEdge(at(r, c), at(r + 1, c), 20, "B"));
      }
  }
  ATCNetwork_node* at(int r, int c) { return nodes[static_cast<std::size_t>(r * grid + c)]; }
  // A point beside the middle of the edge east of node (r, c), 15 metres south.
  static Point2 beside(int r, int c) { return {routing_lon0 + (c + 0.5) * step_deg, routing_lat0 + r * step_deg - 0.000135}; }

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

  ATCNetwork_node* island = net.AddNode(routing_lat0 - 0.01, routing_lon0, "", true, true);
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
                          const ATCNetworkEdgeMeasures& m) override
  {
    return m.length_mtr;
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
  ATCNetwork_node* mid = net.AddNode(routing_lat0 - 0.5 * step_deg, routing_lon0 + step_deg, "", true, true);
  net.MakeTwoWay(net.AddEdge(at(0, 0), mid, 20, "C"));
  net.MakeTwoWay(net.AddEdge(mid, at(0, 2), 20, "C"));
  const auto shortcut = route_between(0, 0, 0, 2);
  ASSERT_EQ(shortcut.size(), 2u);
  EXPECT_EQ(shortcut.front()->end, mid);
}

}  // namespace

namespace {

// An irregular network where the taxi cost's turn weights and runway
// weights decide: a jittered grid with diagonals, a runway row in use and
// a one-way row. These are the routes the search found before it was
// given the network's measures, one line of node numbers each.
struct irregular_net {
  static constexpr int n = 12;
  ATCNetwork net;
  std::vector<ATCNetwork_node*> nodes;
  vec_rwy_struct runway;
  irregular_net()
  {
    set_earth_frame(-122.3f, 47.45f);
    std::uint32_t seed = 12345;
    auto jitter = [&seed]() {
      seed = seed * 1664525u + 1013904223u;
      return (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 0.0003;
    };
    // The two draws are made one statement each: as arguments of one call
    // their order is the compiler's choice, and the network with it.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const double lon_jitter = jitter();
        const double lat_jitter = jitter();
        nodes.push_back(net.AddNode(47.44 + r * 0.001 + lat_jitter, -122.31 + c * 0.001 + lon_jitter, "", true, true));
      }
    auto at = [&](int r, int c) { return nodes[static_cast<std::size_t>(r * n + c)]; };
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (c + 1 < n) {
          ATCNetwork_halfedge* e = net.AddEdge(at(r, c), at(r, c + 1), 20, "A");
          if (r == 5) {
            e->flags |= atc_edge_runway;
            e->runway = &runway;
          }
          if (r == 8) {
            net.MakeTwoWay(e)->flags |= atc_edge_one_way_closed;
          } else {
            ATCNetwork_halfedge* t = net.MakeTwoWay(e);
            if (r == 5) t->end_flag = true;
          }
        }
        if (r + 1 < n) net.MakeTwoWay(net.AddEdge(at(r, c), at(r + 1, c), 20, "B"));
        if (r + 1 < n && c + 1 < n && (r * 7 + c * 3) % 4 == 0)
          net.MakeTwoWay(net.AddEdge(at(r, c), at(r + 1, c + 1), 20, "C"));
      }
  }
  std::string describe(const std::vector<ATCNetwork_halfedge*>& route) const
  {
    auto name = [&](const ATCNetwork_node* x) {
      return std::to_string(std::find(nodes.begin(), nodes.end(), x) - nodes.begin());
    };
    std::string out = route.empty() ? "" : name(route[0]->start);
    for (const ATCNetwork_halfedge* h : route) out += " " + name(h->end);
    return out;
  }
};

TEST(RoutingTaxiCost, routes_over_turns_runways_and_one_way_rows_are_the_ones_found_before)
{
  irregular_net f;
  struct routing_case {
    Point2 from, to;
    Vector2 from_dir, to_dir;
    const char* runway_unused;  // the route with the runway not in use
    const char* runway_in_use;
  } cases[] = {
      {{-122.3097, 47.4401}, {-122.2993, 47.4509}, {1, 0}, {1, 0},
       "1 13 14 26 39 40 41 54 55 67 80 92 93 106 118 130 143", "1 13 14 26 39 40 41 54 55 67 80 92 93 106 118 130 143"},
      {{-122.2993, 47.4509}, {-122.3097, 47.4401}, {-1, 0}, {0, -1},
       "142 130 118 106 93 92 80 67 55 54 41 40 39 26 14 13 0", "142 130 118 106 93 92 80 67 55 54 41 40 39 26 14 13 0"},
      {{-122.3050, 47.4398}, {-122.3050, 47.4508}, {0, 1}, {0, 1}, "5 17 29 41 53 65 77 89 101 113 125 137",
       "5 17 29 41 53 65 77 89 101 113 125 137"},
      {{-122.3100, 47.4480}, {-122.2990, 47.4480}, {1, 0}, {1, 0}, "97 98 99 100 101 102 103 104 105 106",
       "97 98 99 100 101 102 103 104 105 106"},
      {{-122.2990, 47.4482}, {-122.3100, 47.4482}, {-1, 0}, {-1, 0}, "107 95 94 93 92 91 90 89 88 87 86 85 84 96",
       "107 95 94 93 92 91 90 89 88 87 86 85 84 96"},
      {{-122.3060, 47.4455}, {-122.3020, 47.4430}, {0, 1}, {0, -1}, "76 77 78 79 67 55 56 44", "76 77 78 79 67 55 56 44"},
      {{-122.3098, 47.4451}, {-122.3003, 47.4451}, {1, 0}, {1, 0}, "61 73 74 75 76 77 78 79 80 81 82 70",
       "61 73 74 75 76 77 78 79 80 81 69"},
      {{-122.3003, 47.4449}, {-122.3098, 47.4449}, {-1, 0}, {-1, 0}, "69 56 55 54 53 52 51 50 49 48 60",
       "69 56 55 54 53 52 51 50 49 48 60"},
  };
  for (const bool runway_active : {false, true}) {
    std::set<ATCRunwayEnd> active;
    if (runway_active) active.insert({&f.runway, false});
    for (const routing_case& c : cases) {
      TaxiCostCalcSimple cost(active);
      ATCRouting routing;
      std::vector<ATCNetwork_halfedge*> route;
      ATCNetwork_halfedge *first = nullptr, *last = nullptr;
      Point2 a, b;
      routing.FindRouting(f.net, c.from, c.from_dir, c.to, c.to_dir, &cost, route, &first, &last, a, b);
      EXPECT_EQ(f.describe(route), runway_active ? c.runway_in_use : c.runway_unused)
          << c.from.x << "," << c.from.y << (runway_active ? " runway in use" : "");
    }
  }
}

}  // namespace
