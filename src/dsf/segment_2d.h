#pragma once
// A plane segment between two points, in doubles.
#include "dsf/geometry_2d.h"

struct Segment2 {
  Point2 p1;
  Point2 p2;

  // Whether the two closed segments meet, with exact comparisons and no
  // tolerance; out gets the meeting point. Horizontal and vertical
  // segments copy their fixed coordinate instead of computing it, and a
  // shared end is returned as is, so crossings on grid lines stay exact.
  // Identical and parallel segments do not meet. out holds the candidate
  // point even when the answer is false.
  bool intersect(const Segment2& other, Point2& out) const;
};
