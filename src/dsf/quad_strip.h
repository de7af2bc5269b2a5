#pragma once
// Bands of quadrilaterals along a chain of points: a strip lists rungs as
// point pairs, the right-hand point of each rung first (with y up and the
// chain heading east, right is +z), so the even points form one rail and
// the odd points the other.
#include <vector>

#include "dsf/geometry_3d.h"

// The strip of a chain with per-point up vectors and widths, mitred at the
// turns; left untouched for fewer than 2 points.
void ChainToQuadStrip(const std::vector<Point3>& pts, const std::vector<Vector3>& ups,
                      const std::vector<double>& widths, std::vector<Point3>& strip);

// The same strip travelled the other way.
void ReverseQuadStrip(std::vector<Point3>& strip);

// How far one rail sticks out beyond the other at the front: below 0 when
// the odd rail is the longer.
double LongerSideOfQuad(const std::vector<Point3>& strip);

// Cuts dist off the front (back) of the strip into removed; with square,
// the rail that sticks out loses the extra too so the cut is square. The
// strip is unchanged when a rail is shorter than its cut.
void RemoveFromQuadStripFront(std::vector<Point3>& strip, double dist, std::vector<Point3>& removed, bool square);
void RemoveFromQuadStripBack(std::vector<Point3>& strip, double dist, std::vector<Point3>& removed, bool square);

// Between a and b at t, copying coordinates that are equal at both ends so
// points on axis-aligned edges stay exactly on them.
Point3 strip_lerp(const Point3& a, const Point3& b, double t);
