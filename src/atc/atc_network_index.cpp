/*
 * Flattens the pointer graph into arrays for the route searches: nodes get consecutive numbers,
 * and their outgoing half-edges lie in one array, grouped by node. All nodes must be numbered
 * before link runs, because it stores end nodes as numbers. Positions, lengths and directions
 * depend on the global geoid, so measure works them out when an accessor first needs them and
 * again whenever that frame has changed.
 */
#include "atc/atc_network_index.h"

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_taxi_cost.h"
#include "utl/geoid.h"

ATCNetworkIndex::ATCNetworkIndex(const ATCNetwork& net)
{
  nodes_.reserve(net.GetNodes().size());
  ids_.reserve(net.GetNodes().size());
  for (const ATCNetwork_node* n : net.GetNodes()) number(n);
  link();
  edges_.assign(net.GetEdges().begin(), net.GetEdges().end());
  edge_ends_.reserve(2 * edges_.size());
  for (const ATCNetwork_halfedge* e : edges_) {
    edge_ends_.push_back(id_of(e->start));
    edge_ends_.push_back(id_of(e->end));
  }
}

// Numbers what can be reached from start, breadth first, with nodes_ serving as the queue. It
// grows during the loop, hence the index instead of an iterator. edges_ stays empty here, and so
// does the result of edge_units.
ATCNetworkIndex::ATCNetworkIndex(const ATCNetwork_node* start)
{
  if (start == nullptr) return;
  number(start);
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    for (const ATCNetwork_halfedge* h : nodes_[i]->outgoing)
      if (ids_.find(h->end) == ids_.end()) number(h->end);
  link();
}

void ATCNetworkIndex::number(const ATCNetwork_node* n)
{
  ids_.emplace(n, static_cast<int>(nodes_.size()));
  nodes_.push_back(n);
}

void ATCNetworkIndex::link()
{
  // One entry more than there are nodes, so a node's half-edges run from out_first_[id] up to
  // out_first_[id + 1]. Nodes with 2, 0 and 3 of them give 0, 2, 2, 5.
  out_first_.reserve(nodes_.size() + 1);
  for (const ATCNetwork_node* n : nodes_) {
    out_first_.push_back(outgoing_.size());
    for (ATCNetwork_halfedge* h : n->outgoing) outgoing_.push_back({h, h->twin, id_of(h->end)});
  }
  out_first_.push_back(outgoing_.size());
}

int ATCNetworkIndex::id_of(const ATCNetwork_node* n) const
{
  const auto it = ids_.find(n);
  return it == ids_.end() ? -1 : it->second;
}

void ATCNetworkIndex::measure() const
{
  const double frame[4] = {geoid.lon_rad, geoid.radius, geoid.sin_lat, geoid.cos_lat};
  bool same = positions_valid_;
  // Exact comparison is intended: the values are copies, so any difference means the frame was set
  // anew.
  for (int i = 0; i < 4; ++i) same = same && frame[i] == frame_[i];
  if (same) return;
  positions_.clear();
  positions_.reserve(nodes_.size());
  for (const ATCNetwork_node* n : nodes_) positions_.push_back(ATCGeomLonLatToXZPt(Point2{n->x, n->y}));
  lengths_.clear();
  lengths_.reserve(outgoing_.size());
  for (const out_edge& o : outgoing_) lengths_.push_back(ATCNetworkEdgeLengthMtr(o.edge));
  out_units_.assign(outgoing_.size(), Vector2{0.0, 0.0});
  // Uses the positions filled in above, so those must come first.
  for (std::size_t id = 0; id < nodes_.size(); ++id) {
    const Point2& a = positions_[id];
    for (std::size_t k = out_first_[id]; k < out_first_[id + 1]; ++k) {
      const Point2& b = positions_[static_cast<std::size_t>(outgoing_[k].end)];
      out_units_[k] = ATCTaxiUnit(b.x - a.x, b.y - a.y);
    }
  }
  units_.clear();
  units_.reserve(edges_.size());
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    const Point2& a = positions_[static_cast<std::size_t>(edge_start(i))];
    const Point2& b = positions_[static_cast<std::size_t>(edge_end(i))];
    units_.push_back(ATCGeomUnit(b - a));
  }
  for (int i = 0; i < 4; ++i) frame_[i] = frame[i];
  positions_valid_ = true;
}

const std::vector<Point2>& ATCNetworkIndex::plane_positions() const
{
  measure();
  return positions_;
}

const std::vector<float>& ATCNetworkIndex::out_lengths() const
{
  measure();
  return lengths_;
}

const std::vector<Vector2>& ATCNetworkIndex::out_units() const
{
  measure();
  return out_units_;
}

const std::vector<Vector2>& ATCNetworkIndex::edge_units() const
{
  measure();
  return units_;
}
