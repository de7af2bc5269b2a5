/*
 * Holds the table of controller definitions and the geometry helpers that work on them. Lookups by
 * airport index are range-checked, and a prism's derived values are recomputed from its points
 * after these change.
 */
#include "atc/atc_controller_defs.h"

#include <algorithm>

#include "apt/apt_tables.h"

std::vector<vec_atc_struct> vec_atc;

std::string vec_atc_struct::AirportIcao() const
{
  if (airport_index < 0 || static_cast<std::size_t>(airport_index) >= vec_apt.size()) return "-";
  return vec_apt[static_cast<std::size_t>(airport_index)].icao;
}

Bbox2 vec_atc_struct::NormalisedBox() const
{
  // An empty box has west 9.9e9 and east -9.9e9; the swap makes it run from -9.9e9 to 9.9e9.
  return Bbox2{{std::min(west, east), std::min(south, north)}, {std::max(west, east), std::max(south, north)}};
}

void ATCFinishPrism(ATCPrism& prism)
{
  const std::vector<Point2>& p = prism.points;
  prism.bounds = Bbox2();
  if (!p.empty()) {
    double x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Point2& q : p) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
    prism.bounds = Bbox2{{x0, y0}, {x1, y1}};
  }
  // Counter-clockwise on a north-up map: no corner turns right.
  const std::size_t n = p.size();
  prism.convex = n >= 3;
  for (std::size_t i = 0; i < n && prism.convex; ++i) {
    const Point2& a = p[i];
    const Point2& b = p[(i + 1) % n];
    const Point2& c = p[(i + 2) % n];
    // The cross product of two successive edges: (0,0), (1,0), (1,1) gives 1, a left turn. Zero, a
    // straight run, still counts as convex.
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0.0) prism.convex = false;
  }
}
