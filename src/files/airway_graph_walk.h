#pragma once
// Walking the airway graph: the ring of edges around a node and the tests
// of airway names along it.
#include <string_view>

#include "files/airway_graph_types.h"

// The edge after this one in the ring around the node (one of its ends).
awy_edge_struct* next_awy_edge(const awy_edge_struct& edge, const awy_node_struct& node);

// Sets that successor; an edge with both ends at the node keeps its two
// links equal, as it is in the ring once.
void set_next_awy_edge(awy_edge_struct& edge, const awy_node_struct& node, awy_edge_struct* next);

// Walks the ring of one node. A walk starts at a circulator made from the
// node and stops when the circulator equals its start again.
struct awy_node_circulator {
  awy_node_struct* node = nullptr;
  awy_edge_struct* edge = nullptr;

  explicit awy_node_circulator(awy_node_struct* n) : node(n), edge(n->first_edge) {}
  awy_node_circulator(awy_node_struct* n, awy_edge_struct* e) : node(n), edge(e) {}
  awy_node_circulator(const awy_node_circulator&) = default;
  awy_node_circulator& operator=(const awy_node_circulator&) = default;

  awy_edge_struct* operator*() const { return edge; }

  awy_node_circulator& operator++()
  {
    edge = next_awy_edge(*edge, *node);
    return *this;
  }
  awy_node_circulator operator++(int)
  {
    awy_node_circulator before = *this;
    ++*this;
    return before;
  }

  bool operator==(const awy_node_circulator& o) const { return node == o.node && edge == o.edge; }
  bool operator!=(const awy_node_circulator& o) const { return !(*this == o); }
};

// True when an edge of the node's ring carries the airway name; false for a
// node without edges.
bool has_incident_airway_by_name(awy_node_struct* node, std::string_view airway);
