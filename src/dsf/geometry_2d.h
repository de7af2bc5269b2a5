#pragma once
// Plane geometry values in doubles, shared by the scenery readers, the
// airway trees and ATC. Where the plane is the ground (x-z) of the local
// frame, y holds z.
#include <vector>

struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

struct Vector2 {
  double dx = 0.0;
  double dy = 0.0;
};

// An axis-aligned box: p1 its low corner (least x and y), p2 its high corner.
struct Bbox2 {
  Point2 p1;
  Point2 p2;
};

// A ring (the closing side from the last point to the first is implied) or
// an open chain.
using Polygon2 = std::vector<Point2>;

inline bool operator==(const Point2& a, const Point2& b) { return a.x == b.x && a.y == b.y; }
inline Vector2 operator-(const Point2& a, const Point2& b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator+(const Point2& p, const Vector2& v) { return {p.x + v.dx, p.y + v.dy}; }
inline Vector2 operator*(const Vector2& v, double s) { return {v.dx * s, v.dy * s}; }
inline double dot(const Vector2& a, const Vector2& b) { return a.dx * b.dx + a.dy * b.dy; }
