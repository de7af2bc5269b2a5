/*
 * Turns the landing light's world position, heading and pitch into eye space with the camera's
 * modelview and keeps the results in globals. get_lite_vector hands out whatever the last
 * set_lite_params call stored, so a render must set before it reads.
 */
#include "render/ren_light_params.h"

#include <cmath>

#include "ogl/ogl_camera.h"

float lite_pos_wrl[3] = {};
float lite_pos_eye[3] = {};
float lite_vec_eye[3] = {};
float lite_full_width_deg = 0.0f;
float lite_dist_m = 0.0f;

void set_lite_params(const float position[3], float heading, float pitch, float width, float range,
                     const xcam_class* camera)
{
  constexpr float deg_to_rad = 0.017453294f;
  lite_full_width_deg = width;
  lite_dist_m = range;
  for (int i = 0; i < 3; ++i) lite_pos_wrl[i] = position[i];
  const float h = heading * deg_to_rad, q = pitch * deg_to_rad;
  // Unit vector: heading 0 and pitch 0 give (0, 0, -1), heading 90 gives (1, 0, 0), and positive
  // pitch raises y.
  const float d[3] = {std::sin(h) * std::cos(q), std::sin(q), -std::cos(h) * std::cos(q)};
  const float* m = camera->modelview;
  for (int r = 0; r < 3; ++r) {
    // The matrix is column-major with its translation in m[12 + r]. The direction below leaves
    // that term out, since it may only be rotated.
    lite_pos_eye[r] = m[r] * position[0] + m[4 + r] * position[1] + m[8 + r] * position[2] + m[12 + r];
    lite_vec_eye[r] = m[r] * d[0] + m[4 + r] * d[1] + m[8 + r] * d[2];
  }
}

void get_lite_vector(float position[3], float direction[3], float* width, float* range)
{
  for (int i = 0; i < 3; ++i) position[i] = lite_pos_eye[i], direction[i] = lite_vec_eye[i];
  *width = lite_full_width_deg;
  *range = lite_dist_m;
}
