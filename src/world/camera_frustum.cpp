/*
 * Converts points between the world and a camera's normalised view cube by running them through a
 * chain of matrices. With inverted matrices it finds the eight world corners of a view, which can
 * be drawn as a wireframe, and it measures how far apart two points of one camera appear in
 * another.
 */
#include "world/camera_frustum.h"

#include <cmath>
#include <limits>

#include "ogl/ogl_matrix_utils.h"
#include "tiles/ren_debug.h"

namespace {

// Corners 0 to 3 are near and 4 to 7 far, in matching order, so corner i joins i + 4; the edge
// table relies on this.
constexpr float ndc_corners[8][3] = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                                     {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};
// The near quad, the far quad, then the side edges from near to far.
constexpr int box_edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

// p through the matrices in turn, then divided by w with one reciprocal.
template <int N>
void through(const float* const (&matrices)[N], const float p[3], float out[3])
{
  float v[4] = {p[0], p[1], p[2], 1.0f};
  for (const float* m : matrices) {
    float next[4];
    multMatrixVecf(m, v, next);
    for (int k = 0; k < 4; ++k) v[k] = next[k];
  }
  // One division after the whole chain is enough, since the steps before it are linear.
  const float rw = 1.0f / v[3];
  for (int k = 0; k < 3; ++k) out[k] = v[k] * rw;
}

}  // namespace

void get_wrl_frustum_from_cam(const xcam_class* cam, float corners[frustum_corner_floats])
{
  float pi[16];
  float mi[16];
  if (!invertMatrixf(pi, cam->projection) || !invertMatrixf(mi, cam->modelview)) {
    // A matrix without an inverse fills all the corners with NaN, so callers must test for it.
    for (int i = 0; i < frustum_corner_floats; ++i) corners[i] = not_a_number;
    return;
  }
  // The projection is undone before the modelview, the reverse of the order in which they were
  // applied.
  const float* const chain[2] = {pi, mi};
  for (int i = 0; i < 8; ++i) through(chain, ndc_corners[i], corners + 3 * i);
}

void debug_frustum_final(const float* corners, const float* colour)
{
  if (g_ren_debug == nullptr) return;
  const float r = colour[0], g = colour[1], b = colour[2];
  for (const auto& e : box_edges) {
    const float* p = corners + 3 * e[0];
    const float* q = corners + 3 * e[1];
    g_ren_debug->line_final(p[0], p[1], p[2], r, g, b, q[0], q[1], q[2], r, g, b);
  }
}

float measure_cam_2_cam(const xcam_class& a, const xcam_class& b, float x0, float y0, float z0, float x1,
                        float y1, float z1)
{
  float pai[16];
  float mai[16];
  if (!invertMatrixf(pai, a.projection) || !invertMatrixf(mai, a.modelview)) return not_a_number;
  const float* const chain[4] = {pai, mai, b.modelview, b.projection};
  const float p0[3] = {x0, y0, z0};
  const float p1[3] = {x1, y1, z1};
  float e0[3];
  float e1[3];
  through(chain, p0, e0);
  through(chain, p1, e1);
  const float dx = e0[0] - e1[0], dy = e0[1] - e1[1], dz = e0[2] - e1[2];
  // The cube is 2 wide, so halving makes its full width count as 1.
  return 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
}
