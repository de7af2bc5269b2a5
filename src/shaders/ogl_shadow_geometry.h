#pragma once
// The space geometry values the shadow projection works with: a point and a
// direction in space, in doubles.

struct Point3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Vector3 {
  double dx = 0.0, dy = 0.0, dz = 0.0;
};
