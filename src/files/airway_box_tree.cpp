/*
 * Defines the three airway trees and gives their traits the boxes and centres, worked out from the
 * node coordinates on each call.
 */
#include "files/airway_box_tree.h"

#include <algorithm>

awy_edge_tree idx_loa;
awy_edge_tree idx_hia;
awy_node_tree idx_awy_nodes;

Bbox2 awy_node_idx_traits::item_bounds(const awy_node_struct* n)
{
  const Point2 p = item_centre(n);
  return {p, p};
}

Point2 awy_node_idx_traits::item_centre(const awy_node_struct* n)
{
  return {n->lon, n->lat};
}

Bbox2 awy_edge_idx_traits::item_bounds(const awy_edge_struct* e)
{
  const double ax = e->node_a->lon, ay = e->node_a->lat;
  const double bx = e->node_b->lon, by = e->node_b->lat;
  return {{std::min(ax, bx), std::min(ay, by)}, {std::max(ax, bx), std::max(ay, by)}};
}

Point2 awy_edge_idx_traits::item_centre(const awy_edge_struct* e)
{
  // Widening to double before the sum keeps the bits that a float addition could round away.
  return {(static_cast<double>(e->node_a->lon) + e->node_b->lon) * 0.5,
          (static_cast<double>(e->node_a->lat) + e->node_b->lat) * 0.5};
}
