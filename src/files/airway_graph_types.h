#pragma once
// The records of the airway graph: a node per named point, an edge per
// airway segment; each node's incident edges form a closed ring.
#include <cstdint>

struct awy_edge_struct;

struct awy_node_struct {
  awy_edge_struct* first_edge = nullptr;  // one edge of the node's ring
  float lat = 0.0f;                       // degrees
  float lon = 0.0f;                       // degrees
};

struct awy_edge_struct {
  awy_node_struct* node_a = nullptr;
  awy_node_struct* node_b = nullptr;
  std::int32_t base = 0;
  std::int32_t top = 0;
  awy_edge_struct* next_at_a = nullptr;  // next edge around node_a
  awy_edge_struct* next_at_b = nullptr;  // next edge around node_b
};
