#pragma once
// Douglas-Peucker simplification of a polyline of Point2.
#include <cmath>
#include <iterator>
#include <vector>

#include "dsf/geometry_2d.h"

// Distance of p from the line through a and b; a and b must differ.
inline double douglas_peuker_line_distance(const Point2& p, const Point2& a, const Point2& b)
{
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// Simplifies the polyline from *first to *last, both inclusive, writing the
// kept points in order to the end of out: the first point is written, the last is not,
// so that consecutive parts chain without repeating their shared point.
// A single point (first == last) writes nothing.
template <std::random_access_iterator It>
void douglas_peuker(It first, It last, std::vector<Point2>& out, double tolerance)
{
  if (last - first < 2) {
    if (first != last) out.push_back(*first);
    return;
  }
  const Point2& a = *first;
  const Point2& b = *last;
  It split;
  if (a.x == b.x && a.y == b.y) {
    // A closed ring has no chord to measure from.
    split = first + (last - first) / 2;
  } else {
    split = first + 1;
    double farthest = douglas_peuker_line_distance(*split, a, b);
    for (It i = first + 2; i != last; ++i) {
      const double d = douglas_peuker_line_distance(*i, a, b);
      if (d > farthest) {
        farthest = d;
        split = i;
      }
    }
    if (farthest < tolerance) {
      out.push_back(a);
      return;
    }
  }
  douglas_peuker(first, split, out, tolerance);
  douglas_peuker(split, last, out, tolerance);
}
