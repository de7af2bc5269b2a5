#pragma once
// A contiguous, numbered view of a route network for the shortest-path
// search: walking std::list adjacency and std::set members costs a cache
// miss per step. Nodes and half-edges keep the network's order (the
// nearest searches give ties to the first); each node's outgoing
// half-edges lie together in their list order (the search breaks cost
// ties by the order nodes are reached).
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "dsf/geometry_2d.h"

class ATCNetwork;
struct ATCNetwork_node;
struct ATCNetwork_halfedge;

class ATCNetworkIndex {
 public:
  struct out_edge {
    ATCNetwork_halfedge* edge;
    const ATCNetwork_halfedge* twin;
    int end;  // the number of the half-edge's end node
  };

  // Every node and half-edge of net.
  explicit ATCNetworkIndex(const ATCNetwork& net);
  // The nodes reachable from start over outgoing half-edges (no half-edge
  // list), for a search given nodes without their network.
  explicit ATCNetworkIndex(const ATCNetwork_node* start);

  std::size_t node_count() const { return nodes_.size(); }
  const ATCNetwork_node* node(int id) const { return nodes_[static_cast<std::size_t>(id)]; }
  // -1 for a node not in the view.
  int id_of(const ATCNetwork_node* n) const;
  // Node id's outgoing half-edges are entries out_first(id) to
  // out_first(id + 1) - 1.
  std::size_t out_first(int id) const { return out_first_[static_cast<std::size_t>(id)]; }
  const out_edge& out(std::size_t k) const { return outgoing_[k]; }

  // The half-edges in the network's order, with their end nodes' numbers.
  const std::vector<ATCNetwork_halfedge*>& edges() const { return edges_; }
  int edge_start(std::size_t i) const { return edge_ends_[2 * i]; }
  int edge_end(std::size_t i) const { return edge_ends_[2 * i + 1]; }

  // Measures in the local plane, taken again only when the local frame
  // has moved since they were last asked for: the nodes' positions by
  // number; the outgoing entries' lengths (ATCNetworkEdgeLengthMtr) and
  // unit directions from start to end node as the taxi cost takes them
  // (ATCTaxiUnit); the half-edges' unit directions (ATCGeomUnit).
  const std::vector<Point2>& plane_positions() const;
  const std::vector<float>& out_lengths() const;
  const std::vector<Vector2>& out_units() const;
  const std::vector<Vector2>& edge_units() const;

 private:
  void number(const ATCNetwork_node* n);
  void link();
  void measure() const;

  std::vector<const ATCNetwork_node*> nodes_;
  std::unordered_map<const ATCNetwork_node*, int> ids_;
  std::vector<std::size_t> out_first_;
  std::vector<out_edge> outgoing_;
  std::vector<ATCNetwork_halfedge*> edges_;
  std::vector<int> edge_ends_;
  mutable std::vector<Point2> positions_;
  mutable std::vector<float> lengths_;
  mutable std::vector<Vector2> out_units_;
  mutable std::vector<Vector2> units_;
  mutable double frame_[4] = {0, 0, 0, 0};
  mutable bool positions_valid_ = false;
};
