/*
 * Finds the quad by working in texture space: the plane is carried there through the matrix, its
 * depth is solved at the four corners, and the inverse takes the results back to world space. The
 * inversion comes first so that a failure returns before quad is touched.
 */
#include "shaders/ogl_shadow_quad.h"

#include <cmath>

#include "ogl/ogl_matrix_utils.h"

void OGL_shadow_get_quad(const float m[16], const Point3& point, const Vector3& normal, Point3 quad[4])
{
  float inv[16];
  if (!invertMatrixf(inv, m)) return;

  // The normal goes through M itself: the light box is a cube, so M's
  // upper 3 x 3 is a uniform scale of a rotation.
  const float n_in[4] = {static_cast<float>(normal.dx), static_cast<float>(normal.dy),
                         static_cast<float>(normal.dz), 0.0f};
  const float p_in[4] = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z),
                         1.0f};
  float n_out[4], p_out[4];
  multMatrixVecf(m, n_in, n_out);
  multMatrixVecf(m, p_in, p_out);
  double n[3] = {n_out[0], n_out[1], n_out[2]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A zero normal stays zero, so the n[2] test below skips the division for it too.
  if (len != 0.0)
    for (double& c : n) c /= len;
  const double d = n[0] * p_out[0] + n[1] * p_out[1] + n[2] * p_out[2];

  if (n[2] != 0.0) {
    static const double corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
      const double s = corners[k][0], t = corners[k][1];
      // With n = (0.6, 0, 0.8) and d = 0.7, corner (1, 0) gets depth (0.7 - 0.6) / 0.8 = 0.125.
      quad[k] = {s, t, (d - n[0] * s - n[1] * t) / n[2]};
    }
  }
  for (int k = 0; k < 4; ++k) {
    const float v[4] = {static_cast<float>(quad[k].x), static_cast<float>(quad[k].y), static_cast<float>(quad[k].z),
                        1.0f};
    float w[4];
    multMatrixVecf(inv, v, w);
    quad[k] = {w[0], w[1], w[2]};
  }
}
