// Shortest-path routing over a taxi-sized network with both ends part-way
// along half-edges, and bulk load and box queries of an airway edge tree.
#include <benchmark/benchmark.h>

#include <deque>
#include <random>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"
#include "atc/atc_taxi_cost.h"
#include "atc/atc_utils.h"
#include "files/airway_box_tree.h"
#include "utl/geoid.h"

namespace {

constexpr int grid = 71;  // 71 x 71 = 5041 nodes
// About 44 metres from south to north, and about 30 from west to east at this latitude.
constexpr double step_deg = 0.0004;

void set_frame()
{
  geoid.radius = 6378145.0;
  geoid.width = geoid.height = 1;
  geoid.set_center(-122.3f, 47.45f);
}

// Nodes are stored row by row, so row r, column c is at r * grid + c: row 1, column 2 is number
// 73. Each node is joined only to its eastern and northern neighbours, which covers every pair
// once and makes 2 x 71 x 70 = 9940 edges before they are made two-way.
void build_grid(ATCNetwork& net)
{
  std::vector<ATCNetwork_node*> nodes;
  for (int r = 0; r < grid; ++r)
    for (int c = 0; c < grid; ++c)
      nodes.push_back(net.AddNode(47.44 + r * step_deg, -122.31 + c * step_deg, "", true, true));
  for (int r = 0; r < grid; ++r)
    for (int c = 0; c < grid; ++c) {
      ATCNetwork_node* n = nodes[static_cast<std::size_t>(r * grid + c)];
      if (c + 1 < grid) net.MakeTwoWay(net.AddEdge(n, nodes[static_cast<std::size_t>(r * grid + c + 1)], 20, "A"));
      if (r + 1 < grid) net.MakeTwoWay(net.AddEdge(n, nodes[static_cast<std::size_t>((r + 1) * grid + c)], 20, "B"));
    }
}

void BM_routing_5000_nodes_partial_ends(benchmark::State& state)
{
  set_frame();
  ATCNetwork net;
  build_grid(net);
  // Corner to corner, each end 15 metres beside the middle of an edge.
  const Point2 from{-122.31 + 0.5 * step_deg, 47.44 + 0.00013};
  // The column 69.5 is half-way along the last edge of the top row, and the latitude lies just
  // south of it, inside the grid.
  const Point2 to{-122.31 + (grid - 1.5) * step_deg, 47.44 + (grid - 1) * step_deg - 0.00013};
  // Kept outside the loop so its storage can be used again and the last route's length can be
  // reported afterwards.
  std::vector<ATCNetwork_halfedge*> route;
  for (auto _ : state) {
    // A cost object and a search per routing, as the controller cab makes them.
    TaxiCostCalcSimple cost;
    ATCRouting routing;
    ATCNetwork_halfedge *first = nullptr, *last = nullptr;
    Point2 a, b;
    routing.FindRouting(net, from, {1, 0}, to, {1, 0}, &cost, route, &first, &last, a, b);
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["route_edges"] = static_cast<double>(route.size());
}
BENCHMARK(BM_routing_5000_nodes_partial_ends)->Unit(benchmark::kMillisecond);

// Random airway edges with the nodes they join. The edges point into nodes and the items into
// edges, so a copy of the set would still point into the set it was copied from.
struct edge_set {
  // A deque, because adding at its back leaves earlier nodes where they are; a vector would move
  // them and break the pointers held by the edges.
  std::deque<awy_node_struct> nodes;
  std::vector<awy_edge_struct> edges;
  std::vector<awy_edge_struct*> items;
  explicit edge_set(int n)
  {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> lon(-130.0f, -60.0f), lat(25.0f, 50.0f), d(-0.5f, 0.5f);
    // Sized once before any address is taken, since growing it later would invalidate the pointers
    // in items.
    edges.resize(static_cast<std::size_t>(n));
    for (auto& e : edges) {
      nodes.push_back({nullptr, lat(rng), lon(rng), {}});
      awy_node_struct* a = &nodes.back();
      // The second end lies within half a degree of the first in each direction, which keeps the
      // edges short against the 70 by 25 degree area.
      nodes.push_back({nullptr, a->lat + d(rng), a->lon + d(rng), {}});
      e.node_a = a;
      e.node_b = &nodes.back();
      items.push_back(&e);
    }
  }
};

void BM_airway_tree_bulk_load_100k(benchmark::State& state)
{
  edge_set set(100000);
  for (auto _ : state) {
    awy_edge_tree tree;
    // Each build gets a fresh list in the same order, whatever the build does to the one it is
    // handed. The copying is timed along with it.
    std::vector<awy_edge_struct*> items = set.items;
    tree.build(items);
    benchmark::DoNotOptimize(tree.root());
  }
}
BENCHMARK(BM_airway_tree_bulk_load_100k)->Unit(benchmark::kMillisecond);

void BM_airway_tree_box_queries(benchmark::State& state)
{
  edge_set set(100000);
  awy_edge_tree tree;
  std::vector<awy_edge_struct*> items = set.items;
  tree.build(items);
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> lon(-130.0, -60.0), lat(25.0, 50.0);
  std::vector<Bbox2> boxes;
  // The boxes are made ahead of the timing, as many as the iterations fixed below, so each is
  // asked for once and the random numbers cost the loop nothing.
  for (int i = 0; i < 1000000; ++i) {
    const double x = lon(rng), y = lat(rng);
    // A box is 0.2 degrees on a side, centred on the random point.
    boxes.push_back({{x - 0.1, y - 0.1}, {x + 0.1, y + 0.1}});
  }
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    // Walks through all matches of one box; counting them gives the loop a result that must be
    // kept.
    for (auto q = tree.query(boxes[i++ % boxes.size()]); !q.done(); ++q) ++hits;
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_airway_tree_box_queries)->Iterations(1000000);

// A jet choosing its destination among 35,000 airports, a third of them
// with a tower and a paved runway long enough.
class bench_jet : public ATCAircraft {
 public:
  bool GetOnGround() const override { return true; }
  float GetAirspeedKIAS() const override { return 0.0f; }
  float GetAltitudeAGL() const override { return 0.0f; }
  Point2 GetGeoPos2D() const override { return {-100.0, 40.0}; }
  Point3 GetGeoPos3D() const override { return {-100.0, 40.0, 0.0}; }
  Vector2 GetHdgVec2D() const override { return {0.0, 1.0}; }
  Vector2 GetVelVec2D() const override { return {0.0, 0.0}; }
  std::int32_t GetOperationsType() const override { return atc_ops_jets; }
};

void BM_choose_airport_35k(benchmark::State& state)
{
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> lon(-170.0, 170.0), lat(-60.0, 70.0);
  // The table gets its full size at once, replacing whatever an earlier benchmark left in it.
  vec_apt.assign(35000, vec_apt_struct());
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    vec_apt_struct& apt = vec_apt[i];
    apt.apt_type = 1;
    vec_rwy_struct r;
    r.ctr_lon = lon(rng);
    r.ctr_lat = lat(rng);
    r.length_mtr = 2500.0f;
    // The same test on i picks the surface here and the frequencies below, so the 11667 airports
    // with asphalt are the ones with codes 53 and 54.
    r.common_flags = i % 3 == 0 ? surf_asphalt : surf_grass;
    apt.runways.push_back(r);
    apt.beacon_type = beacon_airport;
    if (i % 3 == 0) apt.freq_codes = {53, 54};
  }
  bench_jet jet;
  for (auto _ : state) {
    vec_apt_struct* out = nullptr;
    // The search point is the jet's own position.
    benchmark::DoNotOptimize(ATCUtilsChooseAirport(jet, {-100.0, 40.0}, &out));
  }
  // The table is global, so it is emptied for whatever runs next.
  vec_apt.clear();
}
BENCHMARK(BM_choose_airport_35k)->Unit(benchmark::kMicrosecond);

}  // namespace
