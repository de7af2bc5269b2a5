#pragma once
// One vertex of the polygon being clipped while a triangle is draped.
#include "dsf/geometry_2d.h"

struct cutlist_node {
  cutlist_node* next;
  Point2 pt;  // x, z
  float y;
  int side;  // -1 strictly inside the current clip edge, 0 on it, 1 outside
};

// Nodes a draping clip keeps on the stack; one triangle clipped by three
// edges uses at most 9.
inline constexpr int cutlist_capacity = 100;
