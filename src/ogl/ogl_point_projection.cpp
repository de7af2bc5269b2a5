/*
 * Points are taken from object space to window space and back. Projection applies the modelview
 * and projection matrices in turn, divides by w and maps -1..1 onto the viewport and onto depth
 * 0..1. Unprojection inverts the combined matrix and undoes those steps in reverse.
 */
#include "ogl/ogl_point_projection.h"

#include "ogl/ogl_matrix_utils.h"

bool gluProjectf(float obj_x, float obj_y, float obj_z, const float modelview[16],
                 const float projection[16], const int viewport[4], float* win_x, float* win_y,
                 float* win_z)
{
  const float obj[4] = {obj_x, obj_y, obj_z, 1.0f};
  float eye[4];
  float clip[4];
  multMatrixVecf(modelview, obj, eye);
  multMatrixVecf(projection, eye, clip);
  // Just w = 0 is refused, before any output is written. A point behind the eye of a perspective
  // view has negative w and still succeeds.
  if (clip[3] == 0.0f)
    return false;
  *win_x = viewport[0] + (clip[0] / clip[3] + 1.0f) * viewport[2] * 0.5f;
  *win_y = viewport[1] + (clip[1] / clip[3] + 1.0f) * viewport[3] * 0.5f;
  *win_z = (clip[2] / clip[3] + 1.0f) * 0.5f;
  return true;
}

bool gluUnProjectf(float win_x, float win_y, float win_z, const float modelview[16],
                   const float projection[16], const int viewport[4], float* obj_x, float* obj_y,
                   float* obj_z)
{
  float combined[16];
  // Builds projection * modelview, column by column, so that one inverse leads straight from clip
  // space to object space.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      combined[4 * c + r] = projection[r] * modelview[4 * c] + projection[4 + r] * modelview[4 * c + 1] +
                            projection[8 + r] * modelview[4 * c + 2] +
                            projection[12 + r] * modelview[4 * c + 3];
  if (!invertMatrixf(combined, combined))
    return false;
  // Window x 600 in a viewport at 0 of width 800 gives 2 * 600 / 800 - 1 = 0.5. Width and height
  // are divisors and must not be zero.
  const float ndc[4] = {2.0f * (win_x - viewport[0]) / viewport[2] - 1.0f,
                        2.0f * (win_y - viewport[1]) / viewport[3] - 1.0f, 2.0f * win_z - 1.0f, 1.0f};
  float obj[4];
  multMatrixVecf(combined, ndc, obj);
  if (obj[3] == 0.0f)
    return false;
  *obj_x = obj[0] / obj[3];
  *obj_y = obj[1] / obj[3];
  *obj_z = obj[2] / obj[3];
  return true;
}
