/*
 * Steps through a node's edge ring by the link that belongs to that node, and matches airway names
 * inside the joined text.
 */
#include "files/airway_graph_walk.h"

awy_edge_struct* next_awy_edge(const awy_edge_struct& edge, const awy_node_struct& node)
{
  return edge.node_a == &node ? edge.next_at_a : edge.next_at_b;
}

void set_next_awy_edge(awy_edge_struct& edge, const awy_node_struct& node, awy_edge_struct* next)
{
  if (edge.node_a == &node) edge.next_at_a = next;
  if (edge.node_b == &node) edge.next_at_b = next;
}

bool awy_edge_struct::has_name(std::string_view airway) const
{
  // An empty name would be found everywhere and never move the search on.
  if (airway.empty()) return false;
  for (std::size_t at = names.find(airway); at != std::string_view::npos; at = names.find(airway, at + airway.size())) {
    const std::size_t after = at + airway.size();
    // In J10-J1 the first hit for J1 is followed by 0 and rejected; the second ends the text and
    // counts.
    if (after == names.size() || names[after] == '-') return true;
  }
  return false;
}

bool has_incident_airway_by_name(awy_node_struct* node, std::string_view airway)
{
  if (node->first_edge == nullptr) return false;
  const awy_node_circulator start(node);
  awy_node_circulator walk = start;
  // The test comes after the step because walk equals start at the outset.
  do {
    if ((*walk)->has_name(airway)) return true;
  } while (++walk != start);
  return false;
}
