#include "ogl/ogl_colors.h"

#include <GL/gl.h>

#include <algorithm>

#include "world/colr.h"

void OGL_night_filter(float rgb[3])
{
  if (colr.red_tint > 0.0f) {
    const float level = std::clamp(rgb[0] + rgb[1] + rgb[2], 0.01f, 1.0f);
    // Red toward the brightness, the others toward 0, never past the
    // target: from half strength on the colour is pure red.
    const float target[3] = {level, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
      const float c = rgb[i];
      const float v = c + (target[i] - c) * 2.0f * colr.red_tint;
      rgb[i] = std::clamp(v, std::min(c, target[i]), std::max(c, target[i]));
    }
  } else {
    colr.apply_night_vision(rgb);
  }
}

void OGL_index_rgb(int col, float rgb[3])
{
  if (col < 0 || col >= colr_count) {
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
  } else {
    for (int i = 0; i < 3; ++i)
      rgb[i] = colr.slots[col][i] * (col <= colr_last_tinted ? colr.cockpit_light_level[i] : 1.0f);
  }
  OGL_night_filter(rgb);
}

void OGL_set_rgb(const float rgb[3], float alpha)
{
  // Compared in double, so a single-precision 0.99 (0.99000001) is opaque.
  // Opaque is an explicit alpha of 1: Mesa's immediate mode can keep the
  // alpha of an earlier glColor4f through a glColor3f.
  glColor4f(rgb[0], rgb[1], rgb[2], static_cast<double>(alpha) > 0.99 ? 1.0f : alpha);
}

void OGL_setcolor(int col, float alpha)
{
  float rgb[3];
  OGL_index_rgb(col, rgb);
  OGL_set_rgb(rgb, alpha);
}

namespace {

constexpr int spectrum_stops = 7;
constexpr float col_r[spectrum_stops] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.8f};
constexpr float col_g[spectrum_stops] = {0.0f, 0.0f, 0.32f, 1.0f, 1.0f, 0.0f, 0.0f};
constexpr float col_b[spectrum_stops] = {0.0f, 0.0f, 0.08f, 0.0f, 0.0f, 1.0f, 0.8f};

}  // namespace

void OGL_spectrum_color(float v, float rgb[3])
{
  constexpr int last_interval = spectrum_stops - 2;
  v = std::clamp(v, 0.0f, 1.0f);
  const int i = std::min(static_cast<int>(v * (spectrum_stops - 1)), last_interval);
  const float f = (v - static_cast<float>(i) / (spectrum_stops - 1)) * (spectrum_stops - 1);
  rgb[0] = col_r[i] * (1.0f - f) + col_r[i + 1] * f;
  rgb[1] = col_g[i] * (1.0f - f) + col_g[i + 1] * f;
  rgb[2] = col_b[i] * (1.0f - f) + col_b[i + 1] * f;
  OGL_night_filter(rgb);
}

void OGL_spectrum_rgb(float v)
{
  float rgb[3];
  OGL_spectrum_color(v, rgb);
  OGL_set_rgb(rgb, 1.0f);
}
