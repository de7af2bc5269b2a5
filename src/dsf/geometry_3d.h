#pragma once
// Space geometry values in doubles, shared by the scenery code and the
// shadow projection, with the few operators their users need.
#include <cmath>
#include <vector>

#include "tiles/plane3.h"

struct Point3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Vector3 {
  double dx = 0.0, dy = 0.0, dz = 0.0;
};

struct Segment3 {
  Point3 p1;
  Point3 p2;
};

// The line through p with direction v (any length).
struct Line3 {
  Point3 p;
  Vector3 v;
};

// Centre and squared radius; a squared radius of 0 is an empty sphere
// when spheres are merged.
struct Sphere3 {
  Point3 c;
  double radius_squared = 0.0;
};

using Polygon3 = std::vector<Point3>;

inline bool operator==(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline Vector3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator+(const Point3& p, const Vector3& v) { return {p.x + v.dx, p.y + v.dy, p.z + v.dz}; }
inline Point3 operator-(const Point3& p, const Vector3& v) { return {p.x - v.dx, p.y - v.dy, p.z - v.dz}; }
inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.dx + b.dx, a.dy + b.dy, a.dz + b.dz}; }
inline Vector3 operator*(const Vector3& v, double s) { return {v.dx * s, v.dy * s, v.dz * s}; }
inline double dot(const Vector3& a, const Vector3& b) { return a.dx * b.dx + a.dy * b.dy + a.dz * b.dz; }
inline Vector3 cross(const Vector3& a, const Vector3& b)
{
  return {a.dy * b.dz - a.dz * b.dy, a.dz * b.dx - a.dx * b.dz, a.dx * b.dy - a.dy * b.dx};
}
inline double squared_length(const Vector3& v) { return dot(v, v); }
// Divided by its length; a zero vector stays zero.
inline Vector3 normalize(const Vector3& v)
{
  const double len = std::sqrt(squared_length(v));
  return len == 0.0 ? v : Vector3{v.dx / len, v.dy / len, v.dz / len};
}
// The point as a vector from the origin, for plane distances.
inline Vector3 as_vector(const Point3& p) { return {p.x, p.y, p.z}; }
