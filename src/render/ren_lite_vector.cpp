/*
 * Keeps one landing light in a global and copies its eye-space values into the caller's variables.
 */
#include "render/ren_lite_vector.h"

lite_vector_t g_lite_vector;

void get_lite_vector(float* pos, float* dir, float* width_deg, float* dist)
{
  for (int i = 0; i < 3; ++i) pos[i] = g_lite_vector.pos[i], dir[i] = g_lite_vector.dir[i];
  *width_deg = g_lite_vector.width_deg;
  *dist = g_lite_vector.dist;
}
