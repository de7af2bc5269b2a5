#include "ogl/ogl_colors.h"

#include <GL/gl.h>

#include <algorithm>

#include "world/colr.h"

ogl_col_table ogl_cols;

void OGL_col_assign(int col, float r, float g, float b)
{
  if (col < 0 || col >= ogl_col_count) return;
  ogl_cols.rgb[col][0] = r;
  ogl_cols.rgb[col][1] = g;
  ogl_cols.rgb[col][2] = b;
}

void OGL_night_filter(float rgb[3])
{
  const float level = std::clamp(rgb[0] + rgb[1] + rgb[2], 0.01f, 1.0f);
  if (colr.red_tint > 0.0f) {
    // Red toward the brightness, the others toward 0, never past the
    // target: from half strength on the colour is pure red.
    const float target[3] = {level, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
      const float c = rgb[i];
      const float v = c + (target[i] - c) * 2.0f * colr.red_tint;
      rgb[i] = std::clamp(v, std::min(c, target[i]), std::max(c, target[i]));
    }
  } else if (colr.night_vision) {
    rgb[0] = 0.0f;
    rgb[1] = level;
    rgb[2] = 0.0f;
  }
}

void OGL_index_rgb(int col, float rgb[3])
{
  if (col < 0 || col >= ogl_col_count) {
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
  } else {
    for (int i = 0; i < 3; ++i)
      rgb[i] = ogl_cols.rgb[col][i] * (col <= ogl_col_last_tinted ? ogl_cols.panel_tint[i] : 1.0f);
  }
  OGL_night_filter(rgb);
}

void OGL_setcolor(int col, float alpha)
{
  float rgb[3];
  OGL_index_rgb(col, rgb);
  // Compared in double, so a single-precision 0.99 (0.99000001) is opaque.
  if (static_cast<double>(alpha) > 0.99)
    glColor3f(rgb[0], rgb[1], rgb[2]);
  else
    glColor4f(rgb[0], rgb[1], rgb[2], alpha);
}
