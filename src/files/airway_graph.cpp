/*
 * Makes one node per name and exact position and threads edges into closed rings around their end
 * nodes.
 */
#include "files/airway_graph.h"

#include "files/airway_graph_walk.h"

std::vector<std::unique_ptr<awy_graph_store>> awy_graphs;

std::string_view awy_graph_store::intern(std::string_view text)
{
  // Elements of an unordered_set never move, so the views stay valid.
  return *texts_.emplace(text).first;
}

awy_node_struct* find_or_build_awy_node(awy_graph_store& store, awy_node_map& nodes, std::string_view name,
                                        float lat, float lon)
{
  const auto [first, last] = nodes.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (it->second->lat == lat && it->second->lon == lon) return it->second;

  awy_node_struct& node = store.nodes.emplace_back();
  node.lat = lat;
  node.lon = lon;
  // The map's key is a view, so it must point at the stored text rather than at the caller's.
  node.name = first != last ? first->second->name : store.intern(name);
  nodes.emplace(node.name, &node);  // after its equals: filing order is kept
  return &node;
}

namespace {

void link_at(awy_node_struct& node, awy_edge_struct& edge)
{
  if (node.first_edge == nullptr) {
    node.first_edge = &edge;
    set_next_awy_edge(edge, node, &edge);
    return;
  }
  // The new edge takes the old successor before first_edge is redirected: A to B becomes A to C to
  // B.
  set_next_awy_edge(edge, node, next_awy_edge(*node.first_edge, node));
  set_next_awy_edge(*node.first_edge, node, &edge);
}

}  // namespace

void link_awy_edge(awy_edge_struct& edge)
{
  link_at(*edge.node_a, edge);
  // Linking a loop edge twice could make it its own successor and cut off the rest of the ring.
  if (edge.node_b != edge.node_a) link_at(*edge.node_b, edge);
}
