#pragma once
// Building the airway graph: the store that owns one load's records and
// texts, the lookup that makes each named point a single node, and the
// linking of an edge into the rings of its two ends.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "files/airway_graph_types.h"

// Everything one airway load made. Deques keep the records where they were
// built, so the links between them and the trees' pointers stay valid.
struct awy_graph_store {
  std::deque<awy_node_struct> nodes;
  std::deque<awy_edge_struct> edges;

  // The stored copy of a text, made on first use: equal point names and
  // equal airway-names texts are kept once.
  std::string_view intern(std::string_view text);

 private:
  std::unordered_set<std::string> texts_;
};

// The graphs of every airway load. The ATC code may keep nodes and edges it
// found, so a later load adds a graph instead of replacing one.
extern std::vector<std::unique_ptr<awy_graph_store>> awy_graphs;

// Point name to node, equal names in filing order; lives only during a read.
using awy_node_map = std::multimap<std::string_view, awy_node_struct*>;

// The first node filed under the name at exactly this position, or a new
// node there (no edges yet), made in the store and filed under the name.
awy_node_struct* find_or_build_awy_node(awy_graph_store& store, awy_node_map& nodes, std::string_view name,
                                        float lat, float lon);

// Puts the edge into the ring of node_a, then into that of node_b (once when
// both ends are one node): right after the node's first_edge, or as the
// only edge of a node that had none. So a walk from first_edge meets the
// first edge, then the others from the newest to the oldest.
void link_awy_edge(awy_edge_struct& edge);
