#pragma once
// Quick bounding spheres: one that holds a point set (not the smallest),
// grown to take in further points or spheres.
#include <vector>

#include "dsf/geometry_3d.h"

// Seeding order of the point set: y, then x, then z.
struct lesser_y_then_x_then_z {
  bool operator()(const Point3& a, const Point3& b) const;
};

// Left unchanged for an empty set.
void FastBoundingSphere(const std::vector<Point3>& pts, Sphere3& sphere);
// The sphere through p and the old sphere's point farthest from p; for p
// outside the sphere.
void ExtendBoundingSphereToPt1(const Point3& p, Sphere3& sphere);
// As above when p lies outside; no change otherwise.
void ExtendBoundingSphereToPt(const Point3& p, Sphere3& sphere);
// Grows sphere to hold other; a sphere of squared radius 0 is empty.
void ExtendBoundingSphereToSphere(const Sphere3& other, Sphere3& sphere);
