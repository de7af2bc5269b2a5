/*
 * Draws chart rows as plain lines: strip_row lays down the guides and strip_trace_values joins
 * ring samples over them, both placed by strip_row_y.
 */
#include "windows/strip_chart.h"

#include <GL/gl.h>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"

namespace {

constexpr int guide_col = 61;
constexpr float chart_right = 240.0f, chart_left = 40.0f, swing = 40.0f;

}  // namespace

// Rows 0, 1 and 2 sit at 228, 140 and 52; the step of 88 leaves 8 between the swings of 40.
float strip_row_y(int k) { return 228.0f - 88.0f * static_cast<float>(k); }

void strip_row(int k, const std::string& label, int label_col)
{
  const float y = strip_row_y(k);
  OGL_string(label_col, 10.0f, y - 3.0f, label, 0.0f, charset_prop, just_left);
  OGL_line(guide_col, 0.5f, chart_left, y + swing, chart_right, y + swing);
  OGL_line(guide_col, 0.5f, chart_left, y - swing, chart_right, y - swing);
  OGL_line(guide_col, 1.0f, chart_left, y, chart_right, y);
}

void strip_trace_values(int k, const float* values, int stride, int c_now, int col, float width, bool skip_outside)
{
  const float y = strip_row_y(k);
  glLineWidth(width);
  bool have = false;
  float px = 0.0f, py = 0.0f;
  for (int i = 1; i < strip_samples - 1; ++i) {
    // The % operator keeps the sign, so with c_now 0 and i 1 the first remainder is -1; adding the
    // ring length gives 199.
    const int at = ((c_now - i) % strip_samples + strip_samples) % strip_samples;
    const float v = values[static_cast<std::size_t>(at) * static_cast<std::size_t>(stride)];
    if (skip_outside && (v < -1.0f || v > 1.0f)) continue;
    const float x = chart_right - static_cast<float>(i), vy = y - swing * v;
    if (have) OGL_line(col, 1.0f, px, py, x, vy);
    px = x;
    py = vy;
    have = true;
  }
  glLineWidth(1.0f);
}
