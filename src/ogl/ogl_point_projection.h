#pragma once
// Object and window coordinates, in single precision, with the meaning of
// the GLU calls of the same names. The viewport is x, y, width, height; the
// matrices are column-major. The outputs are written only on success.

// False when the point lies in the eye plane (clip w = 0).
bool gluProjectf(float obj_x, float obj_y, float obj_z, const float modelview[16],
                 const float projection[16], const int viewport[4], float* win_x, float* win_y,
                 float* win_z);
// False when projection * modelview is singular or the point is at infinity.
bool gluUnProjectf(float win_x, float win_y, float win_z, const float modelview[16],
                   const float projection[16], const int viewport[4], float* obj_x, float* obj_y,
                   float* obj_z);
