#pragma once
// The box trees over the airway graph, rebuilt after every airway load:
// the trees are the way into the graph from outside.
#include "dsf/geometry_2d.h"
#include "files/airway_graph_types.h"
#include "files/box_tree.h"

inline constexpr int awy_leaf_capacity = 16;

// Orders by box centre: x first then y, or y first then x.
template <class Centred>
struct centre_order_traits {
  template <class Item>
  static bool item_compare_x(Item a, Item b)
  {
    const Point2 ca = Centred::item_centre(a);
    const Point2 cb = Centred::item_centre(b);
    return ca.x < cb.x || (ca.x == cb.x && ca.y < cb.y);
  }
  template <class Item>
  static bool item_compare_y(Item a, Item b)
  {
    const Point2 ca = Centred::item_centre(a);
    const Point2 cb = Centred::item_centre(b);
    return ca.y < cb.y || (ca.y == cb.y && ca.x < cb.x);
  }
};

// A node is the point (lon, lat).
struct awy_node_idx_traits : centre_order_traits<awy_node_idx_traits> {
  static Bbox2 item_bounds(const awy_node_struct* n);
  static Point2 item_centre(const awy_node_struct* n);
};

// An edge is the box spanned by its two end nodes, centred at their midpoint.
struct awy_edge_idx_traits : centre_order_traits<awy_edge_idx_traits> {
  static Bbox2 item_bounds(const awy_edge_struct* e);
  static Point2 item_centre(const awy_edge_struct* e);
};

using awy_node_tree = RTree2<awy_node_struct*, awy_leaf_capacity, awy_node_idx_traits>;
using awy_edge_tree = RTree2<awy_edge_struct*, awy_leaf_capacity, awy_edge_idx_traits>;

extern awy_edge_tree idx_loa;        // low airway edges
extern awy_edge_tree idx_hia;        // high airway edges
extern awy_node_tree idx_awy_nodes;  // every airway node
