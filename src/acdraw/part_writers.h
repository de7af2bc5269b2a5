#pragma once
// Flat pieces of the airframe drawn in immediate mode into the current
// model frame.

class OBJ_create;

// One textured quadrilateral inside the caller's quad list: a flat normal
// from the corners, the texture rectangle spread over the corners' extent
// (orientation 0 turns the mapping by 90 degrees).
void plot_side(const float* p0, float s1, const float* p1, float t1, const float* p2, float s2, const float* p3,
               float t2, int orientation, OBJ_create* builder);
