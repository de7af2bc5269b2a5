/*
 * Computes the camera's matrices and the culling data that goes with them. SetupOrtho and
 * SetupFrustum write the projection together with the box edges or side planes, so the two stay in
 * step, while the modelview calls change the stored copy alone. The axis queries first fetch
 * OpenGL's modelview if modelview_stale is set, and so may need a current context; SphereVisible
 * and mtr_to_pix use the stored matrices as they are.
 */
#include "ogl/ogl_camera.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ogl/ogl_matrix_utils.h"

xcam_class xcam;
xcam_2d_frame xcam_2d;

UTL_stat gKillCull("perf/kill_cull", stat_control, 0.0f);
UTL_stat gKillClip("perf/kill_clip", stat_control, 0.0f);
UTL_stat gExtraNearConst("shadow/csm/pad_near_const", stat_control, 5.0f);
UTL_stat gExtraNearRatio("shadow/csm/pad_near_ratio", stat_control, 1.0f);

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
// The kill switches shrink the view to its central tenth.
constexpr float narrow_lo = 0.45f;
constexpr float narrow_hi = 0.55f;

// out must not be the same array as a or b, since it is written while they are still being read.
void cross(const float a[3], const float b[3], float out[3])
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

void normalize_if_nonzero(float v[3])
{
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero instead of turning into NaNs.
  if (len > 0.0f) {
    v[0] /= len;
    v[1] /= len;
    v[2] /= len;
  }
}

// The point at fraction f of lo..hi, kept between them against rounding.
float narrowed(float lo, float hi, float f)
{
  // For -2 to 2 the fraction 0.45 gives -0.2. Sorting the limits keeps the clamp valid when lo is
  // above hi, as in a flipped view.
  return std::clamp(lo + f * (hi - lo), std::min(lo, hi), std::max(lo, hi));
}

}  // namespace

xcam_class::xcam_class()
{
  setIdentityMatrixf(projection);
  setIdentityMatrixf(modelview);
  ortho = true;
  // Makes the first axis query read the matrix from OpenGL.
  modelview_stale = true;
}

xcam_class::xcam_class(const xcam_class* src)
{
  if (src)
    *this = *src;
}

void xcam_class::Identity() { setIdentityMatrixf(modelview); }

void xcam_class::Translate(float x, float y, float z) { applyTranslationf(modelview, x, y, z); }

void xcam_class::Rotate(float angle, float x, float y, float z)
{
  applyRotationf(modelview, angle, x, y, z);
}

void xcam_class::LookAtPtFromPt(float eye_x, float eye_y, float eye_z, float at_x, float at_y,
                                float at_z, float up_x, float up_y, float up_z)
{
  buildLookAtMatrixf(modelview, eye_x, eye_y, eye_z, at_x, at_y, at_z, up_x, up_y, up_z);
}

void xcam_class::LookAtPtFromDir(float x, float y, float z, float a, float b, float dist)
{
  const double ra = a * deg_to_rad;
  const double rb = b * deg_to_rad;
  // With both angles 0 the eye sits dist along +x; a = 90 moves it to +z, and a positive b raises
  // it.
  const float eye_x = x + static_cast<float>(dist * std::cos(rb) * std::cos(ra));
  const float eye_y = y + static_cast<float>(dist * std::sin(rb));
  const float eye_z = z + static_cast<float>(dist * std::cos(rb) * std::sin(ra));
  buildLookAtMatrixf(modelview, eye_x, eye_y, eye_z, x, y, z, 0.0f, 1.0f, 0.0f);
}

void xcam_class::SetupOrtho(float left, float right, float bottom, float top, float near_d,
                            float far_d)
{
  ortho = true;
  buildOrthoMatrixf(projection, left, right, bottom, top, near_d, far_d);
  ortho_top = top;
  ortho_left = left;
  ortho_right = right;
  ortho_bottom = bottom;
  // Eye space looks down -z, so distances are stored negated: near 1 and far 1000 become -1 and
  // -1000.
  near_z = -near_d;
  far_z = fake_far_z = -far_d;
}

// The two switches act separately: gKillClip narrows the projection, gKillCull the side planes.
// With only the second set, the picture keeps its full width and objects can be seen dropping out
// at the edges of the central tenth.
void xcam_class::SetupFrustum(float left, float right, float bottom, float top, float near_d,
                              float far_d)
{
  ortho = false;
  const float n_left = narrowed(left, right, narrow_lo);
  const float n_right = narrowed(left, right, narrow_hi);
  const float n_bottom = narrowed(bottom, top, narrow_lo);
  const float n_top = narrowed(bottom, top, narrow_hi);

  if (gKillClip.value == 0.0f)
    buildFrustumMatrixf(projection, left, right, bottom, top, near_d, far_d);
  else
    buildFrustumMatrixf(projection, n_left, n_right, n_bottom, n_top, near_d, far_d);

  const bool cull_narrow = gKillCull.value != 0.0f;
  const float l = cull_narrow ? n_left : left;
  const float r = cull_narrow ? n_right : right;
  const float b = cull_narrow ? n_bottom : bottom;
  const float t = cull_narrow ? n_top : top;
  // Rays from the eye to the corners of the near rectangle: a top left, b top right, c bottom
  // left, d bottom right.
  float a_dir[3] = {l, t, -near_d};
  float b_dir[3] = {r, t, -near_d};
  float c_dir[3] = {l, b, -near_d};
  float d_dir[3] = {r, b, -near_d};
  for (float* v : {a_dir, b_dir, c_dir, d_dir})
    normalize_if_nonzero(v);
  // The operand order makes the normals point inwards. With edges at -1 and 1 and near 1, the top
  // plane is (0, -2, -2) before scaling, which is down and ahead. Swapped operands would make
  // SphereVisible reject what is in view.
  cross(a_dir, b_dir, top_plane);
  cross(b_dir, d_dir, right_plane);
  cross(d_dir, c_dir, bottom_plane);
  cross(c_dir, a_dir, left_plane);
  // Unit length makes the dot product in SphereVisible a true distance that can be compared with
  // the radius.
  for (float* p : {top_plane, right_plane, bottom_plane, left_plane})
    normalize_if_nonzero(p);

  near_z = -near_d;
  far_z = fake_far_z = -far_d;
}

void xcam_class::SetupPerspective(float fovy, float aspect, float near_d, float far_d)
{
  // Dividing by 360 halves the angle as well: 90 degrees with near 0.5 gives tan(45 degrees) * 0.5
  // = 0.5.
  const float t = static_cast<float>(std::tan(std::numbers::pi * fovy / 360.0) * near_d);
  SetupFrustum(-t * aspect, t * aspect, -t, t, near_d, far_d);
}

// The larger of two negative z values is the nearer plane: with far at 1000, a dist of 300 gives
// -300, while 5000 stays at -1000.
void xcam_class::SetFakeFarClippingPlane(float dist) { fake_far_z = std::max(-dist, far_z); }

void xcam_class::ResetFakeFarClippingPlane() { fake_far_z = far_z; }

bool xcam_class::GetFOVHalfCosines(float* horizontal, float* vertical) const
{
  if (ortho)
    return false;
  // The x component of an inward side normal is the cosine of that side's half-angle, negative on
  // the right. A symmetric 90 degree view gives (0.707 + 0.707) / 2 = 0.707.
  if (horizontal)
    *horizontal = (left_plane[0] - right_plane[0]) * 0.5f;
  if (vertical)
    *vertical = (bottom_plane[1] - top_plane[1]) * 0.5f;
  return true;
}

void xcam_class::reread_stale_modelview()
{
  if (!modelview_stale)
    return;
  modelview_stale = false;
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
}

void xcam_class::CalcBillboardCamera(float right[3], float up[3])
{
  reread_stale_modelview();
  for (int i = 0; i < 3; ++i) {
    // The matrix is column-major, so elements 0, 4 and 8 are its first row: the eye's x axis in
    // world terms.
    right[i] = modelview[4 * i];
    up[i] = modelview[4 * i + 1];
  }
}

void xcam_class::CalcBillboardGround(float right[3], float up[3])
{
  reread_stale_modelview();
  const float view[3] = {-modelview[2], -modelview[6], -modelview[10]};
  const float world_up[3] = {0.0f, 1.0f, 0.0f};
  // Looking straight up or down makes this product zero, and then both axes come out as zero
  // vectors.
  cross(view, world_up, right);
  normalize_if_nonzero(right);
  cross(right, view, up);
  normalize_if_nonzero(up);
}

void xcam_class::CalcDepthAxis(float axis[3])
{
  reread_stale_modelview();
  for (int i = 0; i < 3; ++i)
    axis[i] = modelview[4 * i + 2];
}

void xcam_class::mtr_to_pix(const float point[3], float pixel[2], const float* viewport) const
{
  float e[4];
  for (int r = 0; r < 4; ++r)
    e[r] = modelview[r] * point[0] + modelview[4 + r] * point[1] + modelview[8 + r] * point[2] +
           modelview[12 + r];
  float c[4];
  for (int r = 0; r < 4; ++r)
    c[r] = projection[r] * e[0] + projection[4 + r] * e[1] + projection[8 + r] * e[2] +
           projection[12 + r] * e[3];
  float x = c[0];
  float y = c[1];
  // Skips the perspective divide when w is zero; an orthographic projection has w = 1 and is
  // unchanged by it.
  if (c[3] != 0.0f) {
    x /= c[3];
    y /= c[3];
  }
  float current[4];
  if (!viewport) {
    glGetFloatv(GL_VIEWPORT, current);
    viewport = current;
  }
  // Maps -1..1 to viewport pixels, then to points: x = 0 in a 1920 pixel viewport with origin 0
  // and scale 1.5 is 960 / 1.5 = 640.
  pixel[0] = ((x + 1.0f) * 0.5f * viewport[2] + viewport[0] - xcam_2d.origin_x) / xcam_2d.scale;
  pixel[1] = ((y + 1.0f) * 0.5f * viewport[3] + viewport[1] - xcam_2d.origin_y) / xcam_2d.scale;
}
