/*
 * Builds a sphere around points by seeding it from two extreme points and growing it for each
 * point still outside. Growing keeps the far side of the old sphere in place, so the result
 * depends on the order of the points. Squared radii are stored, and roots are taken only when the
 * sphere must move.
 */
#include "dsf/bounding_sphere.h"

#include <algorithm>
#include <cmath>

#include "dsf/quad_strip.h"

bool lesser_y_then_x_then_z::operator()(const Point3& a, const Point3& b) const
{
  if (a.y != b.y) return a.y < b.y;
  if (a.x != b.x) return a.x < b.x;
  return a.z < b.z;
}

void FastBoundingSphere(const std::vector<Point3>& pts, Sphere3& sphere)
{
  if (pts.empty()) return;
  std::vector<Point3> sorted = pts;
  std::sort(sorted.begin(), sorted.end(), lesser_y_then_x_then_z{});
  sphere.c = strip_lerp(sorted.front(), sorted.back(), 0.5);
  sphere.radius_squared = squared_length(sorted.front() - sphere.c);
  // The first and last points define the seed, so only those between are tested.
  for (std::size_t i = 1; i + 1 < sorted.size(); ++i)
    if (squared_length(sorted[i] - sphere.c) > sphere.radius_squared) ExtendBoundingSphereToPt1(sorted[i], sphere);
}

void ExtendBoundingSphereToPt1(const Point3& p, Sphere3& sphere)
{
  const Vector3 dir = normalize(p - sphere.c);
  // With centre 0, radius 1 and p at 3 on a line, far is -1, the new centre 1 and the squared
  // radius 4.
  const Point3 far = sphere.c - dir * std::sqrt(sphere.radius_squared);
  sphere.c = strip_lerp(p, far, 0.5);
  sphere.radius_squared = squared_length(p - sphere.c);
}

void ExtendBoundingSphereToPt(const Point3& p, Sphere3& sphere)
{
  if (squared_length(p - sphere.c) > sphere.radius_squared) ExtendBoundingSphereToPt1(p, sphere);
}

void ExtendBoundingSphereToSphere(const Sphere3& other, Sphere3& sphere)
{
  if (other.radius_squared == 0.0) return;
  if (sphere.radius_squared == 0.0) {
    sphere = other;
    return;
  }
  const double r_o = std::sqrt(other.radius_squared), r_s = std::sqrt(sphere.radius_squared);
  const Vector3 d = other.c - sphere.c;
  // True when neither sphere holds the other. Radii 5 and 2 with centres 3 apart give 9 < 9, so
  // the larger one stays as it is.
  if ((r_s - r_o) * (r_s - r_o) < squared_length(d)) {
    const Vector3 dir = normalize(d);
    const Point3 a = sphere.c - dir * r_s, b = other.c + dir * r_o;
    sphere.c = strip_lerp(a, b, 0.5);
    sphere.radius_squared = squared_length(a - sphere.c);
  } else if (r_o > r_s) {
    sphere = other;
  }
}
