/*
 * Moves the near plane of a perspective projection or finds its far corners. The OGL_ functions
 * fetch the matrices from OpenGL and pass them to the plain functions, which work through an
 * inverse and write nothing if there is none.
 */
#include "ogl/ogl_current_projection.h"

#include <GL/gl.h>

#include "ogl/ogl_matrix_utils.h"

// The projection entries are read as those of an ordinary perspective matrix, so one already
// changed here is not a valid input.
bool oblique_near_plane(const float modelview[16], float projection[16], const float plane[4])
{
  float inv[16];
  if (!invertMatrixf(inv, modelview))
    return false;
  float c[4];
  for (int i = 0; i < 4; ++i)
    c[i] = inv[4 * i] * plane[0] + inv[4 * i + 1] * plane[1] + inv[4 * i + 2] * plane[2] +
           inv[4 * i + 3] * plane[3];
  if (c[3] >= 0.0f)
    return false;
  float* p = projection;
  const float sx = c[0] < 0.0f ? -1.0f : 1.0f;
  const float sy = c[1] < 0.0f ? -1.0f : 1.0f;
  const float d = ((sx + p[8]) / p[0]) * c[0] + ((sy + p[9]) / p[5]) * c[1] - c[2] +
                  ((1.0f + p[10]) / p[14]) * c[3];
  // This scale gives depth 1 at the far corner picked by sx and sy. With an identity modelview,
  // plane (0, 0, -1, -5) and far distance 100, d is 0.95; the eye has plane value -5, while a
  // point at z -10 has +5 and is kept.
  const float f = 2.0f / d;
  p[2] = f * c[0];
  p[6] = f * c[1];
  p[10] = f * c[2] + 1.0f;
  p[14] = f * c[3];
  return true;
}

void OGL_modify_projection_matrix(const float* plane)
{
  float modelview[16];
  float projection[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  if (!oblique_near_plane(modelview, projection, plane))
    return;
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection);
  // Modelview becomes the current matrix mode, whatever it was before.
  glMatrixMode(GL_MODELVIEW);
}

// Carries clip points with z and w of 1 back through the inverse; the divide by v[3] then makes
// them eye positions.
bool far_plane_corners(const float projection[16], float* bottom_left, float* bottom_right,
                       float* top_left, float* top_right)
{
  float inv[16];
  if (!invertMatrixf(inv, projection))
    return false;
  struct corner {
    float x, y;
    float* out;
  };
  const corner corners[4] = {
      {-1.0f, -1.0f, bottom_left}, {1.0f, -1.0f, bottom_right}, {-1.0f, 1.0f, top_left}, {1.0f, 1.0f, top_right}};
  for (const corner& k : corners) {
    float v[4];
    for (int r = 0; r < 4; ++r)
      v[r] = inv[r] * k.x + inv[4 + r] * k.y + inv[8 + r] + inv[12 + r];
    for (int r = 0; r < 3; ++r)
      k.out[r] = v[r] / v[3];
  }
  return true;
}

void OGL_get_frustum_corners(float* bottom_left, float* bottom_right, float* top_left,
                             float* top_right)
{
  float projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  far_plane_corners(projection, bottom_left, bottom_right, top_left, top_right);
}
