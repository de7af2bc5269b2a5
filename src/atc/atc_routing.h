#pragma once
// The cheapest way over a route network between two aircraft poses, as the
// half-edges to follow; each end joins the network at a node or part-way
// along a half-edge. Main thread; the network must not change meanwhile.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "dsf/geometry_2d.h"

class ATCNetwork;
class ATCNetworkIndex;
class ATCNetwork_CostBase;
struct ATCNetwork_node;
struct ATCNetwork_halfedge;

class ATCRouting {
 public:
  ATCRouting();
  ATCRouting(const ATCRouting&) = delete;
  ATCRouting& operator=(const ATCRouting&) = delete;
  ~ATCRouting();

  // Dijkstra from start to dest with the cost object; prev_pt (local plane)
  // stands for the point before start. The route gets the half-edges in
  // driving order (empty when start is dest); total the cost of the route.
  // False, with an empty route and total -1, when dest cannot be reached.
  bool FindRoutingFromNodes(const Point2& prev_pt, const ATCNetwork_node* start, const ATCNetwork_node* dest,
                            ATCNetwork_CostBase* cost, std::vector<ATCNetwork_halfedge*>& route, float& total);

  // The node nearest to a geographic point; with prefer_start, of equally
  // near nodes one where routes may start. Null for a network without nodes.
  const ATCNetwork_node* FindNearestNode(const ATCNetwork& net, const Point2& lonlat, bool prefer_start) const;
  // The half-edge nearest to a geographic point, the better aligned with
  // dir (local plane) among those within 20 metres of each other. Null for
  // a network without half-edges.
  ATCNetwork_halfedge* FindNearestHalfEdge(const ATCNetwork& net, const Point2& lonlat, const Vector2& dir) const;

  // Joins ends that have no node part-way along their half-edges and picks
  // the cheapest of the ways through those half-edges' ends.
  bool FindRoutingFromNearEdge(const Point2& start_pt, const Point2& end_pt, ATCNetwork_halfedge* start_edge,
                               ATCNetwork_halfedge* end_edge, const ATCNetwork_node* start_node,
                               const ATCNetwork_node* end_node, ATCNetwork_CostBase* cost,
                               std::vector<ATCNetwork_halfedge*>& route, float& total,
                               ATCNetwork_halfedge** first_edge, ATCNetwork_halfedge** last_edge, Point2& start_out,
                               Point2& end_out);

  // The route between two geographic poses (directions in the local
  // plane). first_edge and last_edge are set only when the trip joins or
  // leaves the network part-way along a half-edge, with start_out and
  // end_out the geographic points where it does. An empty route: no taxi
  // is needed, or none was found (also on an empty network). Always true.
  bool FindRouting(const ATCNetwork& net, const Point2& start, const Vector2& start_dir, const Point2& end,
                   const Vector2& end_dir, ATCNetwork_CostBase* cost, std::vector<ATCNetwork_halfedge*>& route,
                   ATCNetwork_halfedge** first_edge, ATCNetwork_halfedge** last_edge, Point2& start_out,
                   Point2& end_out);

  float GetNodesLowestFoundCost(const ATCNetwork_node* node) const;

 private:
  struct node_state {
    float cost = -1.0f;
    ATCNetwork_halfedge* pred = nullptr;
    std::size_t pred_out = 0;  // pred's entry in the view's outgoing list
    bool settled = false;
    bool reached = false;  // a target of the search, taken off its queue
  };
  static const ATCNetwork_node* NearestNode(const ATCNetworkIndex& view, const Point2& lonlat, bool prefer_start);
  static ATCNetwork_halfedge* NearestHalfEdge(const ATCNetworkIndex& view, const Point2& lonlat, const Vector2& dir);
  // The view a search from start walks: the network's while FindRouting
  // runs, else one of the nodes reachable from start.
  const ATCNetworkIndex& ViewFrom(const ATCNetwork_node* start);
  // Dijkstra from start until every target is reached or nothing is left.
  void Search(const Point2& prev_pt, const ATCNetwork_node* start,
              std::initializer_list<const ATCNetwork_node*> targets, ATCNetwork_CostBase* cost);
  // The last search's way to dest and its cost; false when it was not reached.
  bool RouteTo(const ATCNetwork_node* start, const ATCNetwork_node* dest, std::vector<ATCNetwork_halfedge*>& route,
               float& total) const;
  const ATCNetworkIndex* net_view_ = nullptr;
  std::unique_ptr<ATCNetworkIndex> own_view_;
  const ATCNetworkIndex* view_ = nullptr;  // the last search's, by node number
  std::vector<node_state> nodes_;
  ATCNetwork_CostBase* cost_ = nullptr;
};

// Squared plane distance (metres) from p to the straight segment a-b.
double ATCRoutingSegDist2(const Point2& p, const Point2& a, const Point2& b);
