#pragma once
// The records of the airway graph: a node per named point, an edge per
// airway segment; each node's incident edges form a closed ring.
//
// Names are views into texts owned by the graph that made the records
// (awy_graph_store), so nodes of one name and edges of one airway-names text
// share one stored copy; the records and their texts live for the whole run.
#include <cstdint>
#include <string_view>

struct awy_edge_struct;

struct awy_node_struct {
  awy_edge_struct* first_edge = nullptr;  // one edge of the node's ring
  float lat = 0.0f;                       // degrees
  float lon = 0.0f;                       // degrees
  std::string_view name{};                // the fix or navaid name of the point
};

struct awy_edge_struct {
  awy_node_struct* node_a = nullptr;
  awy_node_struct* node_b = nullptr;
  std::string_view names{};  // airway names joined by "-", e.g. "V4-J70"
  std::int32_t base = 0;
  std::int32_t top = 0;
  awy_edge_struct* next_at_a = nullptr;  // next edge around node_a
  awy_edge_struct* next_at_b = nullptr;  // next edge around node_b

  // True when `names` holds the airway name as a whole "-"-separated entry
  // or as the tail of one (L9 is found in UL9-J1, J1 is not in J10).
  bool has_name(std::string_view airway) const;
};
