/*
 * Fits boxes around camera frustums. GetFrustumBounds turns the view volume into eight world
 * corners, runs its twelve edges through accum_segment and grows a box from the parts inside a
 * height band. LookAtCamera aims this camera along a given direction at another camera's eye and
 * fits an orthographic projection around a slice of that camera's frustum. It also fills the ortho
 * fields, which GetFrustumBounds reads if it is later called on the fitted camera.
 */
#include <algorithm>

#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"

namespace {

// Empty-box start values of GetFrustumBounds.
constexpr float box_far = 9.9e9f;

void include(const float p[3], float mins[3], float maxs[3])
{
  for (int i = 0; i < 3; ++i) {
    mins[i] = std::min(mins[i], p[i]);
    maxs[i] = std::max(maxs[i], p[i]);
  }
}

float clamp_between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// Needs lo[1] < hi[1] for the division; accum_segment returns early for level segments. With lo at
// y 100, hi at y 300 and height 150, t is 0.25, so x running from 0 to 40 gives 10.
void crossing_at(float height, const float lo[3], const float hi[3], float out[3])
{
  const float t = (height - lo[1]) / (hi[1] - lo[1]);
  out[0] = clamp_between(lo[0] + (hi[0] - lo[0]) * t, lo[0], hi[0]);
  out[1] = height;
  out[2] = clamp_between(lo[2] + (hi[2] - lo[2]) * t, lo[2], hi[2]);
}

}  // namespace

// Testing edges is enough: a convex volume cut by two level planes has its extreme points at
// corners inside the band or where an edge crosses y_low or y_high. The box only grows, so the
// caller sets the start values.
void accum_segment(float y_low, float y_high, const float p1[3], const float p2[3], float mins[3],
                   float maxs[3])
{
  const bool p1_low = p1[1] <= p2[1];
  const float* lo = p1_low ? p1 : p2;
  const float* hi = p1_low ? p2 : p1;
  auto in_band = [&](const float* p) { return y_low <= p[1] && p[1] <= y_high; };
  float cut[3];
  if (lo[1] == hi[1]) {
    if (in_band(lo)) {
      include(lo, mins, maxs);
      include(hi, mins, maxs);
    }
    return;
  }
  if (y_low == y_high) {
    if (lo[1] <= y_low && y_low <= hi[1]) {
      crossing_at(y_low, lo, hi, cut);
      include(cut, mins, maxs);
    }
    return;
  }
  if (in_band(lo))
    include(lo, mins, maxs);
  if (in_band(hi))
    include(hi, mins, maxs);
  if (lo[1] < y_low && y_low < hi[1]) {
    crossing_at(y_low, lo, hi, cut);
    include(cut, mins, maxs);
  }
  if (lo[1] < y_high && y_high < hi[1]) {
    crossing_at(y_high, lo, hi, cut);
    include(cut, mins, maxs);
  }
}

bool xcam_class::GetFrustumBounds(float dist, float y_low, float y_high, float mins[3],
                                  float maxs[3]) const
{
  float inv_mv[16];
  if (!invertMatrixf(inv_mv, modelview))
    return false;
  float inv_proj[16];
  if (!ortho && !invertMatrixf(inv_proj, projection))
    return false;
  // Eye space looks down negative z, so the larger value is the nearer one: dist 250 with far_z
  // -1000 gives -250.
  const float depth = std::max(-dist, far_z);

  // Corner bits: 0 near/far, 1 left/right, 2 top/bottom.
  float world[8][3];
  for (int i = 0; i < 8; ++i) {
    const bool far_end = i & 1;
    const bool right_side = i & 2;
    const bool bottom_side = i & 4;
    float eye[4];
    if (ortho) {
      eye[0] = right_side ? ortho_right : ortho_left;
      eye[1] = bottom_side ? ortho_bottom : ortho_top;
      eye[2] = far_end ? depth : near_z;
    } else {
      const float ndc[4] = {right_side ? 1.0f : -1.0f, bottom_side ? -1.0f : 1.0f,
                            far_end ? 1.0f : -1.0f, 1.0f};
      multMatrixVecf(inv_proj, ndc, eye);
      for (int k = 0; k < 3; ++k)
        eye[k] /= eye[3];
      if (eye[2] < -dist) {
        // Scaling toward the eye keeps the corner on its own side edge: at z -1000 with dist 250,
        // s is 0.25 and x 400 becomes 100.
        const float s = -dist / eye[2];
        for (int k = 0; k < 3; ++k)
          eye[k] *= s;
      }
    }
    // The perspective branch leaves its old divisor here; 1 is needed for the translation in
    // inv_mv to apply unscaled.
    eye[3] = 1.0f;
    float w[4];
    multMatrixVecf(inv_mv, eye, w);
    std::copy(w, w + 3, world[i]);
  }

  for (int i = 0; i < 3; ++i) {
    mins[i] = box_far;
    maxs[i] = -box_far;
  }
  static constexpr int edges[12][2] = {{0, 2}, {4, 6}, {0, 4}, {2, 6}, {1, 3}, {5, 7},
                                       {1, 5}, {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
  for (const auto& e : edges)
    accum_segment(y_low, y_high, world[e[0]], world[e[1]], mins, maxs);
  return maxs[0] >= mins[0];
}

void xcam_class::LookAtCamera(const xcam_class& viewer, const float dir[3], float dist,
                              float near_frac, float far_frac)
{
  float inv_proj[16];
  float inv_mv[16];
  // Both inverses are taken before modelview is overwritten, so a singular matrix leaves this
  // camera as it was.
  if (!invertMatrixf(inv_proj, viewer.projection) || !invertMatrixf(inv_mv, viewer.modelview))
    return;
  const float* eye = inv_mv + 12;
  buildLookAtMatrixf(modelview, eye[0] - dist * dir[0], eye[1] - dist * dir[1],
                     eye[2] - dist * dir[2], eye[0], eye[1], eye[2], 0.0f, 1.0f, 0.0f);

  // Corners 2k and 2k+1 are the near and far ends of one side edge.
  static constexpr float ndc_corners[8][3] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, -1}, {1, -1, 1},
                                              {-1, 1, -1},  {-1, 1, 1},  {1, 1, -1},  {1, 1, 1}};
  float light[8][3];
  for (int i = 0; i < 8; ++i) {
    const float ndc[4] = {ndc_corners[i][0], ndc_corners[i][1], ndc_corners[i][2], 1.0f};
    float v_eye[4];
    float v_world[4];
    multMatrixVecf(inv_proj, ndc, v_eye);
    multMatrixVecf(inv_mv, v_eye, v_world);
    const float w[4] = {v_world[0] / v_world[3], v_world[1] / v_world[3], v_world[2] / v_world[3],
                        1.0f};
    float l[4];
    multMatrixVecf(modelview, w, l);
    std::copy(l, l + 3, light[i]);
  }

  float lo[3] = {box_far, box_far, box_far};
  float hi[3] = {-box_far, -box_far, -box_far};
  for (int k = 0; k < 4; ++k) {
    const float* n = light[2 * k];
    const float* f = light[2 * k + 1];
    float sliced[2][3];
    for (int c = 0; c < 3; ++c) {
      // The fractions run along each side edge from near to far: n -10, f -410 and near_frac 0.25
      // give -110.
      sliced[0][c] = clamp_between(n[c] + near_frac * (f[c] - n[c]), n[c], f[c]);
      sliced[1][c] = clamp_between(n[c] + far_frac * (f[c] - n[c]), n[c], f[c]);
    }
    include(sliced[0], lo, hi);
    include(sliced[1], lo, hi);
  }

  // Larger z is closer to this camera, so the padding moves only the near plane. With z from -300
  // to -100, ratio 0.25 and constant 10, pad_z is -100 + 50 + 10 = -40, and the planes lie at
  // distances 40 and 300.
  const float pad_z = hi[2] + (hi[2] - lo[2]) * gExtraNearRatio.value + gExtraNearConst.value;
  ortho = true;
  buildOrthoMatrixf(projection, lo[0], hi[0], lo[1], hi[1], -pad_z, -lo[2]);
  ortho_top = hi[1];
  ortho_left = lo[0];
  ortho_right = hi[0];
  ortho_bottom = lo[1];
  near_z = pad_z;
  far_z = fake_far_z = lo[2];
}
