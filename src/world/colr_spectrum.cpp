// The colour spectrum: colours for values on a scale, and its bar.
#include <GL/gl.h>

#include <algorithm>

#include "ogl/gl_state.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_number.h"
#include "world/colr.h"

namespace {

constexpr int rainbow_stops = 6;
// Red, orange, yellow, green, blue, violet at 0, 0.2, ... 1 of the scale.
constexpr float rainbow[rainbow_stops][3] = {{1.0f, 0.0f, 0.0f}, {1.0f, 0.32f, 0.08f}, {1.0f, 1.0f, 0.0f},
                                             {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.8f, 0.0f, 0.8f}};
constexpr float stop_step = 0.2f;
constexpr float segment_ends[rainbow_stops - 2] = {0.2f, 0.4f, 0.6f, 0.8f};

constexpr int kind_rainbow = 0;
constexpr int kind_last_ramp = 3;  // 1 red, 2 green, 3 blue

constexpr int label_col = 0;
constexpr int label_digits = 5;
constexpr float label_dx = 4.0f;
constexpr float label_dy = 4.0f;
constexpr float bar_point_size = 4.0f;

}  // namespace

void colr_class::spectrum_init(int kind)
{
  // A kind outside 0 to 3 leaves the table as it was, so a bad value cannot index a missing
  // channel below.
  if (kind < kind_rainbow || kind > kind_last_ramp) return;
  for (int i = 0; i < colr_spectrum_size; ++i) {
    // Dividing by the size and not by size - 1 keeps t below 1, so the last entry stops just short
    // of the final colour.
    const float t = static_cast<float>(i) / colr_spectrum_size;
    float* out = spectrum[i];
    if (kind == kind_rainbow) {
      // k is the stop below t. It ends at 4 at most, so k + 1 stays inside the table. For t = 0.5,
      // k = 2 and f is about 0.5, halfway from yellow to green: (0.5, 1, 0).
      int k = 0;
      while (k < rainbow_stops - 2 && t >= segment_ends[k]) ++k;
      const float f = (t - stop_step * static_cast<float>(k)) * 5.0f;
      for (int c = 0; c < 3; ++c) out[c] = (1.0f - f) * rainbow[k][c] + f * rainbow[k + 1][c];
    } else {
      out[0] = out[1] = out[2] = 0.0f;
      out[kind - 1] = t;
    }
  }
}

void colr_class::spectrum_plot_scale(float x, float y, float h, float low, float high, int decimals)
{
  spectrum_hi = high;
  OGL_number(label_col, x + label_dx, y + h - label_dy, high, label_digits, decimals, charset_mono10,
             str_format_type{}, just_left);
  spectrum_lo = low;
  OGL_number(label_col, x + label_dx, y - label_dy, low, label_digits, decimals, charset_mono10,
             str_format_type{}, just_left);
  spectrum_range = high - low;

  OGL_setstate(1, 0, 1, 1, 1, 1);
  // The bar sits in the same 2-D frame as its labels.
  float ox = 0.0f;
  float oy = 0.0f;
  OGL_draw_origin(ox, oy);
  glPointSize(bar_point_size);
  glBegin(GL_POINTS);
  for (int i = 0; static_cast<float>(i) < h; ++i) {
    // low may exceed high on an inverted scale, and std::clamp needs its bounds in order, hence
    // the min and max.
    const float v = std::clamp(low + (high - low) * static_cast<float>(i) / h, std::min(low, high),
                               std::max(low, high));
    // The signed range cancels the sign of v - low, so inverted scales also index upward. With low
    // 0, high 10 and h 100, point 50 has v = 5 and takes the middle entry.
    const int index = std::clamp(static_cast<int>((v - low) / spectrum_range * colr_spectrum_size), 0,
                                 colr_spectrum_size - 1);
    // A copy is tinted, so the stored table keeps its plain colours.
    float rgb[3] = {spectrum[index][0], spectrum[index][1], spectrum[index][2]};
    apply_night_vision(rgb);
    glColor4f(rgb[0], rgb[1], rgb[2], 1.0f);
    glVertex2f(x + ox, y + static_cast<float>(i) + oy);
  }
  glEnd();
  glPointSize(1.0f);
}
