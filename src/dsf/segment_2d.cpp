/*
 * Finds where two segments meet by first computing the crossing of their lines, then checking that
 * the point lies within both. Shared ends are settled before any arithmetic, and separate branches
 * for axis-aligned segments avoid rounding the fixed coordinate.
 */
#include "dsf/segment_2d.h"

namespace {

// Expects p to be on the line through e and f already; only its extent along the segment is
// tested.
bool on_segment(const Point2& e, const Point2& f, const Point2& p)
{
  if (e.x == f.x) return (e.y <= p.y && p.y <= f.y) || (f.y <= p.y && p.y <= e.y);
  if (e.y == f.y) return (e.x <= p.x && p.x <= f.x) || (f.x <= p.x && p.x <= e.x);
  return dot(f - e, p - e) >= 0.0 && dot(e - f, p - f) >= 0.0;
}

// The crossing of the lines through a-b and c-d, or false when the lines
// are parallel.
bool line_crossing(const Point2& a, const Point2& b, const Point2& c, const Point2& d, Point2& out)
{
  // Parallel lines would make den zero below.
  if ((a.y - b.y) * (d.x - c.x) == (c.y - d.y) * (b.x - a.x)) return false;
  const double den = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
  const double ab = a.x * b.y - a.y * b.x, cd = c.x * d.y - c.y * d.x;
  out = {(ab * (c.x - d.x) - (a.x - b.x) * cd) / den, (ab * (c.y - d.y) - (a.y - b.y) * cd) / den};
  return true;
}

}  // namespace

bool Segment2::intersect(const Segment2& other, Point2& out) const
{
  const Point2 &a = p1, &b = p2, &c = other.p1, &d = other.p2;
  if ((a == c && b == d) || (b == c && a == d)) return false;
  // Tested ahead of the parallel cases, so collinear segments that touch end to end do meet.
  if (a == c || a == d) {
    out = a;
    return true;
  }
  if (b == c || b == d) {
    out = b;
    return true;
  }

  // For (0, 0)-(4, 2) against a horizontal at y = 1, p.x is 0 + 1 * 4 / 2 = 2.
  const bool other_horizontal = c.y == d.y, other_vertical = c.x == d.x;
  Point2 p;
  if (a.y != b.y && a.x != b.x) {
    if (other_horizontal)
      p = {c.y == a.y ? a.x : c.y == b.y ? b.x : a.x + (c.y - a.y) * (b.x - a.x) / (b.y - a.y), c.y};
    else if (other_vertical)
      p = {c.x, c.x == a.x ? a.y : c.x == b.x ? b.y : a.y + (c.x - a.x) * (b.y - a.y) / (b.x - a.x)};
    else if (!line_crossing(a, b, c, d, p))
      return false;
  } else if (a.x == b.x) {
    if (other_horizontal)
      p = {a.x, c.y};
    else if (other_vertical)
      return false;
    else
      p = {a.x, a.x == c.x ? c.y : a.x == d.x ? d.y : c.y + (a.x - c.x) * (d.y - c.y) / (d.x - c.x)};
  } else {
    if (other_horizontal) return false;
    if (other_vertical)
      p = {c.x, a.y};
    else
      p = {a.y == c.y ? c.x : a.y == d.y ? d.x : c.x + (a.y - c.y) * (d.x - c.x) / (d.y - c.y), a.y};
  }
  out = p;
  return on_segment(a, b, p) && on_segment(c, d, p);
}
