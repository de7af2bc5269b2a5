#pragma once
// The ATC taxi network: a half-edge graph in degrees (x longitude, y
// latitude). The network owns its nodes and half-edges.
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dsf/geometry_2d.h"

struct vec_rwy_struct;
struct ATCNetwork_halfedge;
struct UTL_geoid;
class REN_debug;
class ATCNetworkIndex;

// Half-edge flags and active-zone kinds.
inline constexpr std::int32_t atc_edge_one_way_closed = 0x80;
inline constexpr std::int32_t atc_edge_runway = 0x100;
inline constexpr std::int32_t atc_edge_hot_zone = 0x200;
inline constexpr std::int32_t atc_zone_departure = 0x400;
inline constexpr std::int32_t atc_zone_arrival = 0x800;
inline constexpr std::int32_t atc_zone_ils = 0x1000;

struct ATCNetwork_node {
  double x = 0.0, y = 0.0;  // longitude, latitude
  std::string name;
  bool usage_init = false;  // a place aircraft start from
  bool usage_dest = false;  // a place aircraft taxi to
  std::list<ATCNetwork_halfedge*> outgoing;
  std::list<ATCNetwork_halfedge*> incoming;
};

// What the route searches' costs read of every half-edge they pass (its
// links, kind, runway and the count of routes on it) comes first, so that
// a search touches one or two cache lines of each.
struct ATCNetwork_halfedge {
  ATCNetwork_node* start = nullptr;
  ATCNetwork_node* end = nullptr;
  ATCNetwork_halfedge* twin = nullptr;
  vec_rwy_struct* runway = nullptr;
  std::int32_t flags = 0;
  // How many route segments follow this half-edge; routes change it through
  // read-only access.
  mutable int ref_count = 0;
  float width = 0.0f;
  bool end_flag = false;  // false: the runway's end 1
  std::string name;
  std::deque<Point2> shape;  // from start to end, the nodes excluded
  // (runway, end flag) -> zone kind bits.
  std::map<std::pair<vec_rwy_struct*, bool>, std::int32_t> active_zones;

  int get_ref_count() const { return ref_count; }
  int inc_ref_count() const { return ++ref_count; }
  void dec_ref_count() const { --ref_count; }

  // The whole polyline: the source node, the shape points, the target node.
  int count_total_pts() const { return static_cast<int>(shape.size()) + 2; }
  Point2 get_nth_pt(int n) const;

  bool is_active_for_dep(const std::pair<vec_rwy_struct*, bool>& end) const { return zone_has(end, atc_zone_departure); }
  bool is_active_for_arr(const std::pair<vec_rwy_struct*, bool>& end) const { return zone_has(end, atc_zone_arrival); }
  bool is_active_for_rwy(const std::pair<vec_rwy_struct*, bool>& end) const
  {
    return zone_has(end, atc_zone_departure | atc_zone_arrival);
  }

 private:
  bool zone_has(const std::pair<vec_rwy_struct*, bool>& end, std::int32_t bits) const
  {
    const auto it = active_zones.find(end);
    return it != active_zones.end() && (it->second & bits) != 0;
  }
};

// True when one of node's outgoing half-edges is a runway edge, on runway
// when one is given.
bool is_runway_node(const ATCNetwork_node* node, const vec_rwy_struct* runway);

// The runways of node's outgoing runway half-edges, by address, each once.
void rwy_for_node(const ATCNetwork_node* node, std::vector<vec_rwy_struct*>& runways);

class ATCNetwork {
 public:
  ATCNetwork();
  ATCNetwork(const ATCNetwork&) = delete;
  ATCNetwork& operator=(const ATCNetwork&) = delete;
  ~ATCNetwork();

  ATCNetwork_node* AddNode(double lat, double lon, const std::string& name, bool usage_init, bool usage_dest);
  // Null when either node is not in the network.
  ATCNetwork_halfedge* AddEdge(ATCNetwork_node* start, ATCNetwork_node* end, float width, const std::string& name);
  // The reverse of edge, sharing its attributes, linked as its twin.
  ATCNetwork_halfedge* MakeTwoWay(ATCNetwork_halfedge* edge);
  void AddCurvePointToEdgeEnd(ATCNetwork_halfedge* edge, const Point2& p);
  void AddCurvePointToEdgeBegin(ATCNetwork_halfedge* edge, const Point2& p);

  // Removes edge and its twin from the network and their nodes; with
  // remove_orphans also end nodes left without any edge.
  void RemoveEdge(ATCNetwork_halfedge* edge, bool remove_orphans);

  // The first half-edge of a's outgoing list that ends at b, or null.
  ATCNetwork_halfedge* FindEdgeBetweenNodes(const ATCNetwork_node* a, const ATCNetwork_node* b) const;
  // One line on standard output per half-edge that a route refers to.
  void PrintUsedEdges() const;
  // Adds the network to the debug marks in frame's local coordinates,
  // lift metres over the ground: nodes white with their edge counts, each
  // half-edge beside its twin coloured by kind, shape points blue, and the
  // name and width at each half-edge's middle.
  void debug_plot(REN_debug& debug, const UTL_geoid& frame, float lift) const;

  // Clean-up of a network built from raw lines (pavement skeletons, painted
  // lines). Distances are in degrees used as plane coordinates.

  // Douglas-Peucker over each edge's shape, both halves alike; the number
  // of shape points removed.
  int SimplifyShaping(double tolerance);
  // The node only passes one edge through (one way or two way); with check,
  // also the edges on both sides carry the same name, flags, runway and zones.
  bool CanMergeEdges(ATCNetwork_node* node, bool check) const;
  // Dissolves such a node into one edge; the survivor, or null.
  ATCNetwork_halfedge* MergeEdges(ATCNetwork_node* node);
  // Dissolves every pass-through node; how many.
  int SimplifyNodes();
  // Keeps one of each set of parallel edges (runway first, then the wider,
  // then the shorter) and dissolves the pass-through nodes left; how many
  // duplicates went.
  int RemoveUnneeded();
  // A new node at shape point index of edge, the edge (and its twin) cut there.
  ATCNetwork_node* SplitEdgeAt(ATCNetwork_halfedge* edge, int index);
  // remove's edges move to keep, which moves to where; straight loops left
  // by the move are removed.
  ATCNetwork_node* MergeNodes(ATCNetwork_node* keep, ATCNetwork_node* remove, const Point2& where);
  // Merges node pairs nearer than distance, closest first, unless they sit
  // on different runways; how many merges.
  int MergeAllNearbyNodes(double distance);
  // Drops taxi edges lying along the runway within sqrt(snap_dist2) and
  // joins nearby taxi nodes to its runway edges, merging into a runway node
  // within sqrt(merge_dist2) or splitting the runway; -1 when the runway has
  // fewer than two nodes.
  int SnapNodesToRunways(const vec_rwy_struct& runway, double snap_dist2, double merge_dist2);

  const std::set<ATCNetwork_halfedge*>& GetEdges() const { return edges_; }
  const std::set<ATCNetwork_node*>& GetNodes() const { return nodes_; }

  // The searches' contiguous view of the network, built on first use after
  // each change. Main thread only.
  const ATCNetworkIndex& GetIndex() const;

 private:
  // Every change of nodes, half-edges or their links calls this first.
  void DropIndex();

  std::set<ATCNetwork_node*> nodes_;
  std::set<ATCNetwork_halfedge*> edges_;
  mutable std::unique_ptr<ATCNetworkIndex> index_;
};
