#include "tiles/drape_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ogl/ogl_draw_3d.h"

namespace {

// (z, then x) order of the canonical edge direction.
bool lesser(const Point2& a, const Point2& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// Linear height between two ends on one axis, evaluated in floats in a
// fixed order and kept between the end heights.
float along_axis(float from, float to, float y_from, float y_to, float at)
{
  if (from == to) return (y_from + y_to) / 2.0f;
  const float h = y_from + ((y_to - y_from) / (to - from)) * (at - from);
  return std::clamp(h, std::min(y_from, y_to), std::max(y_from, y_to));
}

}  // namespace

void tri_unit_normal(const float* a, const float* b, const float* c, float n[3])
{
  // (C - A) x (B - A) is (B - A) x (A - C) with the same products and
  // differences, so the quad normal gives it bit for bit.
  OGL_quad_normal(c, a, b, n);
}

float y_from_tri_vec(const float* a, const float* b, const float* c, float x, float z)
{
  float n[3];
  tri_unit_normal(a, b, c, n);
  if (n[1] == 0.0f) return a[1];
  return a[1] + (n[0] * (a[0] - x) + n[2] * (a[2] - z)) / n[1];
}

bool stable_intersect(const Point2& p, const Point2& q, const Point2& a, const Point2& b, float ya, float yb,
                      Point2& out, float& out_y)
{
  Point2 l1 = p, g1 = q;
  if (lesser(g1, l1)) std::swap(l1, g1);
  Point2 l2 = a, g2 = b;
  float yl = ya, yg = yb;
  if (lesser(g2, l2)) {
    std::swap(l2, g2);
    std::swap(yl, yg);
  }
  // The edge pair is ordered too, so swapping shape and mesh roles leaves
  // the arithmetic unchanged.
  Point2 l = l1, g = g1, l_ = l2, g_ = g2;
  if (lesser(g1, g2)) {
    std::swap(l, l_);
    std::swap(g, g_);
  }
  const long double lx = l.x, lz = l.y, gx = g.x, gz = g.y;
  const long double mx = l_.x, mz = l_.y, hx = g_.x, hz = g_.y;
  const long double det = (mx - hx) * (gz - lz) - (lx - gx) * (hz - mz);
  if (det == 0.0L) return false;
  const long double den = (lx - gx) * (mz - hz) - (lz - gz) * (mx - hx);
  const long double e1 = lx * gz - lz * gx, e2 = mx * hz - mz * hx;
  out = {static_cast<double>((e1 * (mx - hx) - (lx - gx) * e2) / den),
         static_cast<double>((e1 * (mz - hz) - (lz - gz) * e2) / den)};

  const bool x_axis = std::fabs(g2.x - l2.x) > std::fabs(g2.y - l2.y);
  const float lo = static_cast<float>(x_axis ? l2.x : l2.y), hi = static_cast<float>(x_axis ? g2.x : g2.y);
  const float at = static_cast<float>(x_axis ? out.x : out.y);
  out_y = along_axis(hi, lo, yg, yl, at);
  return true;
}

float interp_along(const Segment2& s, float y1, float y2, const Point2& p)
{
  const bool x_axis = std::fabs(s.p2.x - s.p1.x) > std::fabs(s.p2.y - s.p1.y);
  const float a = static_cast<float>(x_axis ? s.p1.x : s.p1.y), b = static_cast<float>(x_axis ? s.p2.x : s.p2.y);
  return along_axis(a, b, y1, y2, static_cast<float>(x_axis ? p.x : p.y));
}
