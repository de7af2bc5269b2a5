#pragma once
// A plane segment between two points, in doubles.
#include "dsf/geometry_2d.h"

struct Segment2 {
  Point2 p1;
  Point2 p2;
};
