#pragma once
// Plane geometry values in doubles, shared by the scenery readers, the
// airway trees and ATC.

struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

// An axis-aligned box: p1 its low corner (least x and y), p2 its high corner.
struct Bbox2 {
  Point2 p1;
  Point2 p2;
};
