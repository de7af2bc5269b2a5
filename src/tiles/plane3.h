#pragma once
// A plane: a point p lies on it when normal . p equals distance.
struct Plane3 {
  double n[3] = {0.0, 1.0, 0.0};
  double d = 0.0;
};
