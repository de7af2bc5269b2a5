#pragma once
// Ground height from a tile's triangle buckets: the terrain triangle under
// a point of the tile frame, its plane's height there, its unit normal and
// its surface code. No lock and no allocation: several threads may search
// one bucket set at once.
#include "tiles/ren_ytest.h"

// 1 when a triangle contains (x, z), else 0 with no output written. tri is
// a hint on entry: when it contains the point, y and normal come from it
// and tri and code are left as they are; otherwise the search replaces tri
// and code only when it finds a triangle. Only triangles wound clockwise
// seen from above (x east, z south) contain points; edges count as inside.
int y_for_mesh(float x, float z, const REN_ytest_buckets& buckets, float& y, const REN_ytest_tri*& tri, int& code,
               float normal[3]);
