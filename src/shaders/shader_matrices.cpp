/*
 * Converts the water reflection and sun-shadow matrices from world space to the eye space of the
 * pass being drawn, by composing them with the inverse of that pass's modelview. For water,
 * OGL_SetReflectionMatrix stores world-space values first and OGL_SetReflectionPlane then rewrites
 * the same globals in place. Shadow cascades need one call each, through OGL_shadow_eye_to_map. A
 * modelview without an inverse is refused and logged once per kind.
 */
#include "shaders/shader_matrices.h"

#include <GL/gl.h>

#include <algorithm>
#include <fstream>

#include "ogl/ogl_matrix_utils.h"
#include "shaders/ogl_shadow.h"
#include "shell/shell_globals.h"

float gWaterCam[16] = {};
float gWaterBackPlaneWorld[4] = {};
float gWaterX[3] = {};
float gWaterY[3] = {};
float gWaterZ[3] = {};

float gShadowMat[std_shadow_cascades][16] = {};
float gShadowRangeStart[std_shadow_cascades] = {};
float gShadowRangeEnd[std_shadow_cascades] = {};

namespace {

// x and y from -1..1 to 0..1; z and w unchanged.
constexpr float reflection_bias[16] = {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                                       0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.0f, 1.0f};

void rotate(const float mv[16], const float v[3], float out[3])
{
  // Only the upper 3 x 3 is used; the translation in mv[12] to mv[14] must not move a direction.
  for (int r = 0; r < 3; ++r) out[r] = mv[r] * v[0] + mv[4 + r] * v[1] + mv[8 + r] * v[2];
}

// One line per kind of refusal: a broken caller would repeat it every frame.
void log_once(bool& logged, const char* text)
{
  if (logged) return;
  logged = true;
  xer << text << "\n";
}

}  // namespace

void OGL_SetReflectionMatrix(const float m[16])
{
  std::copy_n(m, 16, gWaterCam);
  // The clip-space far plane z = w, carried back to world space.
  for (int i = 0; i < 4; ++i) gWaterBackPlaneWorld[i] = m[4 * i + 2] - m[4 * i + 3];
}

void OGL_SetReflectionPlane(float a, float b, float c, float /*d*/, const float mv[16])
{
  const float n[3] = {a, b, c};
  const float x_axis[3] = {1.0f, 0.0f, 0.0f};
  float z[3], x[3];
  // For n = (0, 1, 0) this gives z = (0, 0, 1), and the next product x = (1, 0, 0). The normal
  // must not lie along x, where both products vanish.
  crossVectorf(x_axis, n, z);
  crossVectorf(n, z, x);
  normalizeVectorf(x);
  normalizeVectorf(z);
  rotate(mv, x, gWaterX);
  rotate(mv, n, gWaterY);
  rotate(mv, z, gWaterZ);

  float inv[16];
  if (!invertMatrixf(inv, mv)) {
    static bool logged = false;
    log_once(logged, "The water reflection was not moved into a view whose modelview has no inverse.");
    return;
  }
  // A plane moves by the inverse matrix taken from the right: element i is column i of inv dotted
  // with the world plane, so an eye-space point gets the same distance value as its world-space
  // original.
  float plane[4];
  for (int i = 0; i < 4; ++i)
    plane[i] = inv[4 * i] * gWaterBackPlaneWorld[0] + inv[4 * i + 1] * gWaterBackPlaneWorld[1] +
               inv[4 * i + 2] * gWaterBackPlaneWorld[2] + inv[4 * i + 3] * gWaterBackPlaneWorld[3];
  std::copy_n(plane, 4, gWaterBackPlaneWorld);
  // The inverse goes on the right because it acts on the point first; the bias goes on the left
  // because it acts last, on clip coordinates.
  multMatrixf(gWaterCam, gWaterCam, inv);
  multMatrixf(gWaterCam, reflection_bias, gWaterCam);
}

bool OGL_shadow_eye_to_map(float out[16], const float proj[16], const float mv[16])
{
  float current[16], current_inv[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, current);
  if (!invertMatrixf(current_inv, current)) return false;
  // Read from right to left, a point goes from eye to world, to the light's eye space, to its clip
  // space and last through SMatrix.
  multMatrixf(out, mv, current_inv);
  multMatrixf(out, proj, out);
  multMatrixf(out, SMatrix, out);
  return true;
}

void OGL_SetShadowMatrix(int i, const float proj[16], const float mv[16], float start, float end)
{
  if (i < 0 || i >= std_shadow_cascades) {
    static bool logged = false;
    log_once(logged, "Shadow cascades beyond the fourth are not sampled by the standard shaders; ignored.");
    return;
  }
  // On failure the cascade keeps its former matrix and its former range, so the two still belong
  // together.
  if (!OGL_shadow_eye_to_map(gShadowMat[i], proj, mv)) {
    static bool logged = false;
    log_once(logged, "A shadow cascade was not set for a view whose modelview has no inverse.");
    return;
  }
  gShadowRangeStart[i] = start;
  gShadowRangeEnd[i] = end;
}
