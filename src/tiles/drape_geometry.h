#pragma once
// Small numeric routines shared by the draping of shapes onto a mesh, in
// the ground plane of the local frame (Point2::y holds z). No tolerance
// anywhere: where two neighbouring mesh triangles compute the same crossing
// they must agree bit for bit, so the pieces they produce meet exactly.
#include "dsf/segment_2d.h"

// The unit normal (C - A) x (B - A) of a mesh triangle in floats, or
// (0, 1, 0) for a degenerate one. A, B, C are x, y, z each.
void tri_unit_normal(const float* a, const float* b, const float* c, float n[3]);

// The height at (x, z) of the plane through A, B, C; A's height for a
// vertical or degenerate triangle.
float y_from_tri_vec(const float* a, const float* b, const float* c, float x, float z);

// The crossing of the lines through a shape edge P-Q and a mesh edge A-B
// (heights ya, yb), with the height there along the mesh edge. Both edges
// are put in one canonical order first, so the result does not depend on
// the order of the ends or of the edges. False (nothing written) when the
// lines are parallel.
bool stable_intersect(const Point2& p, const Point2& q, const Point2& a, const Point2& b, float ya, float yb,
                      Point2& out, float& out_y);

// The height at p along s, whose ends have heights y1 and y2, clamped to
// the range of the two.
float interp_along(const Segment2& s, float y1, float y2, const Point2& p);
