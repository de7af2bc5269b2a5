/*
 * Draws the flight-test tab and handles its two selection lists in the same pass. The test list
 * comes first, then the channels of the selected test, and the plot only if a valid channel is
 * selected. The plot scans the ring for its time and value range, builds a plot_frame from it and
 * draws the grids and the data through that one mapping, so they line up. Descriptions come from
 * grab_test, whose shared texts must be used before its next call.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "sim/flight_test.h"
#include "sim/flight_test_plot.h"
#include "sim/xtim.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"

namespace {

constexpr int panel_style = 16;
constexpr int plot_style = 18;
constexpr int col_scale = 61;
constexpr int col_data = 70;
constexpr float grid_alpha = 0.4f;

constexpr float list_top = 690.0f, list_bottom = 520.0f, list_x = 20.0f;
constexpr float row_pitch = 20.0f, column_pitch = 260.0f;
constexpr float channel_top = 490.0f;

constexpr float plot_left = 50.0f, plot_bottom = 30.0f, plot_top = 330.0f;
constexpr float plot_height = plot_top - plot_bottom;
// Bounds the grid loops: a wild value (or an endless one) must not keep the
// frame drawing lines.
constexpr int max_grid_lines = 1000;

// Maps time and value to window points; scale has to be set before y_of is used.
struct plot_frame {
  float right;  // the window's right edge
  float t_min, t_max;
  test_value_scale scale;

  float x_of(float t) const
  {
    const float x_hi = right - plot_left;
    // One instant has no width to divide by, so it goes to the middle.
    if (t_max == t_min) return (plot_left + x_hi) * 0.5f;
    return std::clamp(plot_left + (right - 2.0f * plot_left) * (t - t_min) / (t_max - t_min), plot_left, x_hi);
  }
  float y_of(float v) const
  {
    if (scale.top == scale.bottom) return (plot_bottom + plot_top) * 0.5f;
    return std::clamp(plot_bottom + plot_height * (v - scale.bottom) / (scale.top - scale.bottom), plot_bottom,
                      plot_top);
  }
};

void draw_number(float x, float y, float v, int digits, int decimals)
{
  OGL_number(col_scale, x, y, v, digits, decimals, charset_prop, sf_plain, just_left);
}

void draw_value_grid(const plot_frame& p)
{
  const test_value_scale& s = p.scale;
  for (int i = 0; i < max_grid_lines; ++i) {
    const float v = s.bottom + s.step * static_cast<float>(i);
    // The 1% margin keeps the top line despite rounding: with a top of 140 and steps of 20, 140
    // passes the limit of 141.4 and 160 does not. The negated test also stops on NaN.
    if (!(v < 1.01f * s.top)) break;
    const float y = p.y_of(v);
    OGL_line(col_scale, grid_alpha, plot_left, y, p.right - plot_left, y);
    draw_number(15.0f, y - 3.0f, v, 4, s.decimals);
    draw_number(p.right - 45.0f, y - 3.0f, v, 4, s.decimals);
  }
}

void draw_time_grid(const plot_frame& p)
{
  const float duration = p.t_max - p.t_min;
  // Without samples t_max is still 0 and t_min the current running time, so there is nothing to
  // divide by.
  if (!(duration > 0.0f)) return;
  const float interval = TEST_time_grid(duration);
  for (int i = 0; i < max_grid_lines; ++i) {
    const float tau = interval * static_cast<float>(i);
    if (!(tau < duration)) break;
    const float x = std::clamp(plot_left + (p.right - 2.0f * plot_left) * tau / duration, plot_left,
                               p.right - plot_left);
    OGL_line(col_scale, grid_alpha, x, plot_bottom, x, plot_top);
    // Two-digit labels start further left to stay centred under their line.
    if (tau < 10.0f)
      draw_number(x - 3.0f, 20.0f, tau, 1, 0);
    else
      draw_number(x - 6.0f, 20.0f, tau, 2, 0);
  }
}

}  // namespace

void test_class::test_wind()
{
  const float right = wins.box_dx;
  BTN_subwin(0.0f, panel_style, 10.0f, 360.0f, -1.0f, 150.0f, "", nullptr, nullptr);
  BTN_subwin(0.0f, panel_style, 10.0f, 520.0f, -1.0f, 185.0f, "", nullptr, nullptr);

  float x = list_x, y = list_top;
  for (int i = 0; i < test_count; ++i) {
    // Record 0 only describes the test, which is what makes TEST_label() the title for this row.
    grab_test(i, 0);
    // The ring's columns mean something else for another test, so the old samples have to go.
    if (BTN_is_int(x, y, &selected_test, i, TEST_label())) test_reset();
    y -= row_pitch;
    // Rows run from 690 down to 530, nine to a column, so the 34 tests fill four columns.
    if (y < list_bottom) {
      y = list_top;
      x += column_pitch;
    }
  }

  // The loop left the last test's channel names behind; this call brings back those of the
  // selected one, or returns 0 when none is selected.
  const int n = grab_test(selected_test, 0);
  for (int k = 0; k < n; ++k)
    BTN_is_int(list_x, channel_top - row_pitch * static_cast<float>(k), &selected_channel, k,
               "|-" + TEST_channel_name(k));
  if (selected_channel < 0 || selected_channel >= n) return;
  const int ch = selected_channel;

  // t_min starts at the present and t_max at 0, so recorded samples pull them to their own range.
  plot_frame p{right, xtim.total_running_time, 0.0f, {}};
  // Magnitudes are never below 0, so v_min stays 0 and the span is at least 1, even for a flat or
  // empty channel.
  float v_min = 0.0f, v_max = 1.0f;
  for (int i = 0; i < test_ring_size; ++i) {
    const float v = sample_value[i][ch];
    if (!test_value_present(v)) continue;
    p.t_min = std::min(p.t_min, sample_time[i]);
    p.t_max = std::max(p.t_max, sample_time[i]);
    v_min = std::min(v_min, std::fabs(v));
    v_max = std::max(v_max, std::fabs(v));
  }
  p.scale = TEST_value_scale(v_min, v_max);

  BTN_subwin(0.0f, plot_style, 10.0f, 10.0f, right - 20.0f, 345.0f, "", nullptr, nullptr);
  OGL_string(col_scale, plot_left, 340.0f, TEST_channel_name(ch), 0.0f, charset_prop, just_left);
  draw_value_grid(p);
  draw_time_grid(p);

  // Clips the thick data lines to the plot area; the scissors and the line width are both restored
  // below, as they would affect later drawing.
  OGL_scissors(plot_left, plot_bottom, right - 2.0f * plot_left, plot_height);
  glLineWidth(2.0f);
  for (int i = 1; i <= test_ring_size; ++i) {
    const int a = i - 1, b = i % test_ring_size;
    const float va = sample_value[a][ch], vb = sample_value[b][ch];
    // The modulo joins slot 999 to slot 0. Where the newest sample meets the oldest, time runs
    // backwards and no line is drawn.
    if (!test_value_present(va) || !test_value_present(vb) || !(sample_time[b] > sample_time[a])) continue;
    OGL_line(col_data, 1.0f, p.x_of(sample_time[a]), p.y_of(va), p.x_of(sample_time[b]), p.y_of(vb));
  }
  glLineWidth(1.0f);
  OGL_scissors_end();
}
