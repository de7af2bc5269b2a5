/*
 * Builds, edits and frees the taxi graph. A half-edge sits in the network's edge set, in its start
 * node's outgoing list and in its end node's incoming list, and AddEdge and RemoveEdge change all
 * three together. Nodes come first, then edges between them, then MakeTwoWay for a reverse half.
 * Edits drop the cached search index before touching the graph, and GetIndex builds a new one when
 * next asked.
 */
#include "atc/atc_network.h"

#include <cstdio>

#include "atc/atc_network_index.h"

// The returned reference dies at the next edit, since DropIndex destroys the object; fetch it
// again after a change.
const ATCNetworkIndex& ATCNetwork::GetIndex() const
{
  if (index_ == nullptr) index_ = std::make_unique<ATCNetworkIndex>(*this);
  return *index_;
}

void ATCNetwork::DropIndex() { index_.reset(); }

// Constructor and destructor are defined here because unique_ptr needs the complete
// ATCNetworkIndex type to delete it, and the header only declares that class.
ATCNetwork::ATCNetwork() = default;

ATCNetwork::~ATCNetwork()
{
  for (ATCNetwork_halfedge* e : edges_) delete e;
  for (ATCNetwork_node* n : nodes_) delete n;
}

ATCNetwork_node* ATCNetwork::AddNode(double lat, double lon, const std::string& name, bool usage_init,
                                     bool usage_dest)
{
  DropIndex();
  auto* n = new ATCNetwork_node;
  n->x = lon;
  n->y = lat;
  n->name = name;
  n->usage_init = usage_init;
  n->usage_dest = usage_dest;
  nodes_.insert(n);
  return n;
}

ATCNetwork_halfedge* ATCNetwork::AddEdge(ATCNetwork_node* start, ATCNetwork_node* end, float width,
                                         const std::string& name)
{
  DropIndex();
  if (start == nullptr || end == nullptr || !nodes_.count(start) || !nodes_.count(end)) return nullptr;
  auto* e = new ATCNetwork_halfedge;
  e->start = start;
  e->end = end;
  e->width = width;
  e->name = name;
  edges_.insert(e);
  start->outgoing.push_back(e);
  end->incoming.push_back(e);
  return e;
}

ATCNetwork_halfedge* ATCNetwork::MakeTwoWay(ATCNetwork_halfedge* edge)
{
  DropIndex();
  if (edge == nullptr || !edges_.count(edge)) return nullptr;
  ATCNetwork_halfedge* twin = AddEdge(edge->end, edge->start, edge->width, edge->name);
  twin->flags = edge->flags;
  twin->runway = edge->runway;
  twin->end_flag = edge->end_flag;
  twin->active_zones = edge->active_zones;
  twin->shape.assign(edge->shape.rbegin(), edge->shape.rend());
  twin->twin = edge;
  edge->twin = twin;
  return twin;
}

// Only this half gets the point: a twin made earlier keeps its old shape, while a later MakeTwoWay
// copies the point in reverse order.
void ATCNetwork::AddCurvePointToEdgeEnd(ATCNetwork_halfedge* edge, const Point2& p)
{
  DropIndex();
  if (edge != nullptr) edge->shape.push_back(p);
}

void ATCNetwork::AddCurvePointToEdgeBegin(ATCNetwork_halfedge* edge, const Point2& p)
{
  DropIndex();
  if (edge != nullptr) edge->shape.push_front(p);
}

void ATCNetwork::RemoveEdge(ATCNetwork_halfedge* edge, bool remove_orphans)
{
  DropIndex();
  if (edge == nullptr || !edges_.count(edge)) return;
  std::set<ATCNetwork_node*> ends;
  // The list copies both pointers before the loop starts, so deleting edge doesn't spoil the read
  // of its twin.
  for (ATCNetwork_halfedge* e : {edge, edge->twin}) {
    if (e == nullptr || !edges_.count(e)) continue;
    e->start->outgoing.remove(e);
    e->end->incoming.remove(e);
    ends.insert(e->start);
    ends.insert(e->end);
    edges_.erase(e);
    delete e;
  }
  if (!remove_orphans) return;
  for (ATCNetwork_node* n : ends)
    if (n->outgoing.empty() && n->incoming.empty()) {
      nodes_.erase(n);
      delete n;
    }
}

Point2 ATCNetwork_halfedge::get_nth_pt(int n) const
{
  // With two shape points, n = 0 is the start, 1 and 2 are the shape points and 3 is the end;
  // values beyond either side give that end's node.
  if (n <= 0) return {start->x, start->y};
  if (n > static_cast<int>(shape.size())) return {end->x, end->y};
  return shape[static_cast<std::size_t>(n - 1)];
}

bool is_runway_node(const ATCNetwork_node* node, const vec_rwy_struct* runway)
{
  for (const ATCNetwork_halfedge* e : node->outgoing)
    if ((e->flags & atc_edge_runway) && (runway == nullptr || e->runway == runway)) return true;
  return false;
}

ATCNetwork_halfedge* ATCNetwork::FindEdgeBetweenNodes(const ATCNetwork_node* a, const ATCNetwork_node* b) const
{
  for (ATCNetwork_halfedge* e : a->outgoing)
    if (e->end == b) return e;
  return nullptr;
}

void ATCNetwork::PrintUsedEdges() const
{
  for (const ATCNetwork_halfedge* e : edges_)
    if (e->get_ref_count() > 0)
      std::printf("%s----[%s]----%s has a refCount of %d\n", e->start->name.c_str(), e->name.c_str(),
                  e->end->name.c_str(), e->get_ref_count());
}
