#pragma once
// Polygon helpers in doubles for the scenery code: insetting with per-side
// weights, how far a polygon can be inset, thinning nearly straight
// vertices, Bezier sampling, half-space clipping, convex containment, line
// crossings around a junction and rectangle-to-rectangle maps. Stateless;
// callable from any thread on the caller's data.
//
// Side k of a polygon of n points runs from point k to point (k + 1) mod n;
// per-side weights have one entry per point. The inside of a
// counter-clockwise ring lies on the left of its sides.
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/geometry_3d.h"
#include "dsf/segment_2d.h"

// An axis-aligned linear map from one rectangle to another.
struct CoordTranslator {
  Point2 src_min, src_max, dst_min, dst_max;

  Point2 Forward(Point2 p) const;
  Point2 Reverse(Point2 p) const;
};

// Whether b lies strictly inside the counter-clockwise sweep from a to c
// (a full turn when a and c point the same way). Single-precision angles.
bool Is_CCW_Between(const Vector2& a, const Vector2& b, const Vector2& c);

// The largest inset distance before the first side shrinks to nothing
// (0 when no side shrinks). weights may be null for all 1.
double CalcMaxInset(const Polygon2& poly, const double* weights, bool is_ring);

// Tells the caller that two output points stand in for one input point,
// the first at the given output index.
using inset_callback_t = void (*)(int index, void* ref);

// Moves every side left by dist x its weight. A spike (the ring doubles
// back at a point) is capped with two points and reported to callback.
void InsetPolygon(const Polygon2& in, const double* weights, double dist, bool is_ring, Polygon2& out,
                  inset_callback_t callback, void* ref);

// seg moved by dist to its left, seen with up as up.
void MoveSegLeft(const Segment3& seg, double dist, Segment3& out, const Vector3& up);

// The space form: sides move sideways in planes that contain up.
void InsetPolygon(const Polygon3& in, const double* weights, double dist, bool is_ring, const Vector3& up,
                  Polygon3& out);

// Removes ring vertices in place: shorter than drop_len to a neighbour, or
// (both neighbours further than keep_len) off the line through the
// neighbours by less than max_dev_sq (squared) and turning by an angle
// whose cosine exceeds min_cos. Repeats until a pass removes nothing.
void ReducePolygon(Polygon2& poly, double max_dev_sq, double min_cos, double keep_len, double drop_len);

// Samples the cubic curve from p1 (control c1) to p2 (control c2) in
// steps, leaving out inner samples closer than clear_start to p1 or
// clear_end to p2. A straight curve gives its two ends only.
void BezierCurve(const Point3& p1, const Point3& p2, bool has_c1, bool has_c2, const Point3& c1, const Point3& c2,
                 int steps, double clear_start, double clear_end, std::vector<Point3>& out);

// The part of the ring on the side n . q <= d of the plane.
void ClipToHalfPlane3(const Polygon3& in, const Plane3& plane, Polygon3& out);

// Whether p lies in the convex polygon (sides included), tested in the
// polygon's own plane.
bool PointInPolygon3(const Polygon3& poly, const Point3& p);

// Where the two lines cross once both are brought into the plane through
// junction spanned by their directions; false (out untouched) for parallel
// lines.
bool IntersectLinesAroundJunction(const Line3& a, const Line3& b, const Point3& junction, Point3& out);
