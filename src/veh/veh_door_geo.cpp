#include <algorithm>
#include <cmath>

#include "veh/veh_door.h"

namespace {

// a + (b - a) / 3 * step, kept between a and b.
float third_of_the_way(float a, float b, int step)
{
  const float v = a + ((b - a) / 3.0f) * static_cast<float>(step);
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

// Half the cross product of the x-y edges from p to q and from p to r.
float xy_triangle_area(const float* p, const float* q, const float* r)
{
  const float ax = q[0] - p[0], ay = q[1] - p[1];
  const float bx = r[0] - p[0], by = r[1] - p[1];
  return 0.5f * std::fabs(ax * by - ay * bx);
}

}  // namespace

void veh_door_class::set_door_geo(float* p1, float* p2, float* p3, float* p4)
{
  // The corners usually sit inside geo; copying them first keeps them
  // intact while the grid is written.
  float c1[3], c2[3], c3[3], c4[3];
  std::copy(p1, p1 + 3, c1);
  std::copy(p2, p2 + 3, c2);
  std::copy(p3, p3 + 3, c3);
  std::copy(p4, p4 + 3, c4);
  for (int i = 0; i < door_rows; ++i)
    for (int j = 0; j < door_rows; ++j)
      for (int k = 0; k < 3; ++k) {
        const float a = third_of_the_way(c2[k], c3[k], i);
        const float b = third_of_the_way(c1[k], c4[k], i);
        geo[i][j][k] = third_of_the_way(b, a, j);
      }
  area = 0.0f;
  for (int i = 0; i + 1 < door_rows; ++i)
    for (int j = 0; j + 1 < door_rows; ++j) {
      const float* p00 = geo[i][j];
      const float* p01 = geo[i][j + 1];
      const float* p10 = geo[i + 1][j];
      const float* p11 = geo[i + 1][j + 1];
      area += xy_triangle_area(p00, p10, p11) + xy_triangle_area(p00, p11, p01);
    }
}
