/*
 * Derives one map colour from the shared colour table and passes it to GL.
 */
#include "render/ren_graphstate.h"

#include <GL/gl.h>

#include <algorithm>

#include "world/colr.h"

void REN_map_color(float rgb[3])
{
  const float t = colr.red_tint;
  if (t > 0.0f) {
    // A tint of 0.25 gives (1, 0.5, 0.5); from 0.5 up it is pure red.
    const float c = std::clamp(1.0f - 2.0f * t, 0.0f, 1.0f);
    rgb[0] = 1.0f;
    rgb[1] = rgb[2] = c;
  } else if (colr.night_vision_on) {
    rgb[0] = rgb[2] = 0.0f;
    rgb[1] = 1.0f;
  } else {
    rgb[0] = rgb[1] = rgb[2] = 1.0f;
  }
}

void REN_set_map_color()
{
  float rgb[3];
  REN_map_color(rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);
}
