/*
 * Draws the airfoil editor's window each frame and takes its mouse input. APP_update() picks the
 * rows and the drag scale from the selected tab, runs that tab's fields, and then draws the
 * coefficient curves with the values under the cursor, or on the camber tab an outline whose nodes
 * can be dragged. The fields run before the plot because they can change the tables and the grid's
 * scale. afl_row_x() turns a row into a screen position and cursor_row() does the reverse, so the
 * two have to change together.
 */
#include "afl_plot.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "afl_settings.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "prefs/stls.h"
#include "shell/frame_parts.h"
#include "shell/shell_globals.h"
#include "sim/app_update.h"
#include "ui/btn_frame.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "veh/aifl_coeffs.h"
#include "veh/aifl_file_format.h"

namespace {

constexpr float plot_w = screen_x2 - screen_x1;
constexpr float mid_y = (screen_y1 + screen_y2) / 2.0f;

// Colour slots.
constexpr int col_path = 56, col_axis = 61, col_drag = 63, col_lod = 65, col_lift = 68, col_moment = 70;

// The values are both tab positions and indices into tab_names, so the two lists must keep the
// same order.
enum afl_tab { tab_coeff20 = 0, tab_coeff180 = 1, tab_finite = 2, tab_camber = 3 };
constexpr const char* tab_names[] = {"coeff-20", "coeff-180", "finite-L/D", "camber"};

// Outline nodes a drag may move: not the leading or trailing edge.
bool node_movable(int k) { return (k >= 1 && k <= 4) || (k >= 9 && k <= 12); }

// Reverses afl_row_x(). On the narrow range rows 160 to 560 cover -20 to 20 degrees in tenths, so
// the middle of the plot gives 160 + 200 = row 360, zero degrees. The full range has three
// stretches, each with its own rows per pixel.
int cursor_row(float x)
{
  float t = 0.0f;
  if (afl_stg.full_range == 0) {
    t = std::clamp(160.0f + 400.0f * (x - screen_x1) / plot_w, 160.0f, 560.0f);
  } else if (x < screen_x_n160) {
    t = std::clamp(160.0f * (x - screen_x1) / (screen_x_n160 - screen_x1), 0.0f, 160.0f);
  } else if (x < screen_x_p160) {
    t = std::clamp(160.0f + 400.0f * (x - screen_x_n160) / (screen_x_p160 - screen_x_n160), 160.0f, 560.0f);
  } else {
    t = std::clamp(560.0f + 160.0f * (x - screen_x_p160) / (screen_x2 - screen_x_p160), 560.0f, 720.0f);
  }
  // Cut to a whole row, because curve() looks for an exact match.
  return static_cast<int>(t);
}

void text(int col, float x, float y, const std::string& s) { OGL_string(col, x, y, s, 9999.0f, charset_prop, just_left); }

std::string number(float value, int width, int decimals)
{
  std::string s;
  flt_to_str(value, s, width, decimals, static_cast<str_format_type>(0));
  return s;
}

void grid(int scale_type, float s_d)
{
  // Each scale has to equal the one plot() draws that curve with, or the numbers would not fit the
  // curve. At 0.5 a lift of 2 reaches the top edge.
  float s = 0.5f;
  int col = col_lift;
  if (scale_type == afl_scale_drag) s = s_d, col = col_drag;
  if (scale_type == afl_scale_moment) s = 1.0f, col = col_moment;
  // Forty steps from edge to edge: lift runs from -2 to 2 by 0.1, and drag at a scale of 25 from
  // -0.04 to 0.04 by 0.002. The small margin at both ends allows for rounding in the summed steps.
  for (float v = -1.0f / s - 0.00001f; v <= 1.0f / s + 0.00001f; v += (1.0f / s) * 0.05f) {
    // The summed steps miss zero by a little, hence the tolerance; plot() draws the zero line
    // itself.
    if (std::fabs(v) <= 0.0001f) continue;
    const float y = screen_y1 + 0.5f * (screen_y2 - screen_y1) * (1.0f + s * v);
    OGL_number(col, 336.0f, y - 3.0f, v, 5, 3, charset_prop, static_cast<str_format_type>(0), just_left);
    OGL_line(col, 0.4f, screen_x1, y, screen_x2, y);
  }
}

// One curve over the range's rows; gives its unscaled value at the cursor row.
template <class Value>
float curve(int col, int first, int last, int cursor, float scale, Value value)
{
  float rgb[3];
  OGL_index_rgb(col, rgb);
  OGL_set_rgb(rgb, 1.0f);
  float at_cursor = 0.0f;
  glBegin(GL_LINE_STRIP);
  for (int r = first; r <= last; ++r) {
    const float v = value(r);
    // Taken before scaling, so that the readout shows the coefficient and not its height on the
    // plot.
    if (r == cursor) at_cursor = v;
    elementpoint(r, scale * v);
  }
  glEnd();
  return at_cursor;
}

void plot(int mode, float& screen_x, int scale_type, float s_d, int first, int last, float low, float high)
{
  // With the mouse outside the plot the cursor line keeps its last place, so the readout holds
  // while a field is being edited.
  if (mnw.mouse_x >= screen_x1 && mnw.mouse_x <= screen_x2 && mnw.mouse_y >= screen_y1 && mnw.mouse_y <= screen_y2)
    screen_x = mnw.mouse_x;
  OGL_line(col_axis, 1.0f, screen_x, screen_y1, screen_x, screen_y2);
  grid(scale_type, s_d);
  OGL_line(col_axis, 1.0f, screen_x1, mid_y, screen_x2, mid_y);
  for (float a = low; a <= high; a += 1.0f) {
    const float x = screen_x1 + plot_w * (a - low) / (high - low);
    OGL_line(col_axis, a == -10.0f || a == 0.0f || a == 10.0f ? 1.0f : 0.25f, x, mid_y - 5.0f, x, mid_y + 5.0f);
  }
  const int t = cursor_row(screen_x);

  OGL_setstate(1, 0, 1, 1, 1, 1);
  // Cuts off curves that leave the plot, such as a drag above 0.04 at a scale of 25. It has to end
  // before the readout is written, or the text would be clipped too.
  OGL_scissors(screen_x1, screen_y1, plot_w, screen_y2 - screen_y1);
  const aifl_one_class& f = aifl_one;
  float cl = 0.0f, cd = 0.0f, cm = 0.0f, ld = 0.0f;
  if (mode != tab_finite) {
    cl = curve(col_lift, first, last, t, 0.5f, [&](int r) { return f.cl[r]; });
    cd = curve(col_drag, first, last, t, s_d, [&](int r) { return f.cd[r]; });
    cm = curve(col_moment, first, last, t, 1.0f, [&](int r) { return f.cm[r]; });
  } else {
    // Works out all three finite-wing values for a row and hands back one: 0 is lift, 1 drag, 2
    // lift over drag.
    const auto finite = [&](int r, int which) {
      float v[3];
      get_3d_coeffs_afl(f, afl_stg.lod_ar, afl_stg.lod_e, aifl_row_alpha(r), &v[0], &v[1], &v[2]);
      return v[which];
    };
    cl = curve(col_lift, first, last, t, 0.5f, [&](int r) { return finite(r, 0); });
    cd = curve(col_drag, first, last, t, s_d, [&](int r) { return finite(r, 1); });
    // At this scale a ratio of 50 reaches the top edge.
    ld = curve(col_lod, first, last, t, 0.02f, [&](int r) { return finite(r, 2); });
  }
  OGL_scissors_end();

  // Taken from the cursor's place and not from its row, so it moves smoothly: three quarters
  // across the narrow range is -20 + 30 = 10 degrees.
  const float angle = std::clamp(low + (high - low) * (screen_x - screen_x1) / plot_w, low, high);
  text(col_axis, 20.0f, 60.0f, "alpha:" + number(angle, 5, 2));
  text(col_lift, 120.0f, 60.0f, " cl:" + number(cl, 5, 4));
  text(col_drag, 120.0f, 50.0f, " cd:" + number(cd, 5, 4));
  if (mode != tab_finite)
    text(col_moment, 120.0f, 40.0f, " cm:" + number(cm, 5, 4));
  else
    text(col_lod, 120.0f, 30.0f, "L/D:" + number(ld, 3, 2));
}

void outline_view(int& nearest_node)
{
  aifl_one_class& f = aifl_one;
  // The lowest node height, or zero when none lies below the chord line. The two guide lines start
  // there and stand one thickness apart: for -0.4 they lie at -0.4 and 0.6 of the thickness.
  const float m = std::min(0.0f, *std::min_element(f.shape_y, f.shape_y + aifl_shape_points));
  OGL_line(col_moment, 1.0f, screen_x1, mid_y + m * f.t_rat * plot_w, screen_x2, mid_y + m * f.t_rat * plot_w);
  OGL_line(col_lift, 1.0f, screen_x1, mid_y, screen_x2, mid_y);
  OGL_line(col_moment, 1.0f, screen_x1, mid_y + (1.0f + m) * f.t_rat * plot_w, screen_x2,
           mid_y + (1.0f + m) * f.t_rat * plot_w);
  const auto node_x = [&](int k) { return std::clamp(screen_x1 + plot_w * (f.shape_x[k] + 0.25f), screen_x1, screen_x2); };
  const auto node_y = [&](int k) { return mid_y + f.shape_y[k] * f.t_rat * plot_w; };

  OGL_setstate(1, 0, 1, 0, 1, 1);
  OGL_setcolor(col_axis, 1.0f);
  glBegin(GL_LINE_STRIP);
  for (int k = 0; k < aifl_shape_points; ++k) glVertex2f(node_x(k), node_y(k));
  glEnd();
  // Releasing the button lets the node go; until then the node picked at the press stays picked,
  // even if the mouse passes closer to another.
  if (!mnw.mouse_is_down) nearest_node = -1;
  glPointSize(4.0f);
  glBegin(GL_POINTS);
  // The press has to land less than 10 units from a movable node; the nearest one wins.
  float best = 10.0f;
  for (int k = 0; k < aifl_shape_points; ++k) {
    glVertex2f(node_x(k), node_y(k));
    if (!mnw.mouse_went_down || !node_movable(k)) continue;
    const float d = std::hypot(mnw.mouse_x - node_x(k), mnw.mouse_y - node_y(k));
    if (d < best) best = d, nearest_node = k;
  }
  glEnd();
  glPointSize(1.0f);
  // With no thickness the height has no scale: the node keeps its height.
  if (mnw.mouse_is_down && nearest_node >= 0) {
    // Holds the node to the front half of the chord, which runs from -0.25 to 0.75.
    f.shape_x[nearest_node] = std::clamp((mnw.mouse_x - screen_x1) / plot_w - 0.25f, -0.25f, 0.25f);
    if (f.t_rat > 0.0f)
      f.shape_y[nearest_node] = std::clamp((mnw.mouse_y - mid_y) / (plot_w * f.t_rat), -2.0f, 2.0f);
    afl_stg.foil_changed = 1;
  }
}

}  // namespace

// Takes a value already scaled: -1 is the bottom edge, 0 the middle and 1 the top, so a lift of 1
// at a scale of 0.5 lands three quarters of the way up.
float afl_value_y(float value) { return screen_y1 + 0.5f * (screen_y2 - screen_y1) * (value + 1.0f); }

float afl_row_x(int row)
{
  const float r = static_cast<float>(row);
  if (afl_stg.full_range == 0) return screen_x1 + plot_w * (r - 160.0f) / 400.0f;
  if (row < 160) return std::clamp(screen_x1 + r * (screen_x_n160 - screen_x1) / 160.0f, screen_x1, screen_x_n160);
  if (row < 560)
    return std::clamp(screen_x_n160 + (r - 160.0f) * (screen_x_p160 - screen_x_n160) / 400.0f, screen_x_n160,
                      screen_x_p160);
  return std::clamp(screen_x_p160 + (r - 560.0f) * (screen_x2 - screen_x_p160) / 160.0f, screen_x_p160, screen_x2);
}

void elementpoint(int row, float value) { glVertex2f(afl_row_x(row), afl_value_y(value)); }

void APP_update()
{
  // These four outlive the frame: the tab, the cursor's place, the grid's scale and the node being
  // dragged carry over to the next one.
  static int mode = tab_coeff20;
  static float screen_x = (screen_x1 + screen_x2) / 2.0f;
  static int scale_type = afl_scale_lift;
  static int nearest_node = -1;

  // The range of this frame follows the tab of the last one.
  const bool full = afl_stg.full_range != 0;
  const int first = full ? 0 : 160, last = full ? 720 : 560;
  const float low = full ? -180.0f : -20.0f, high = -low;

  const float win_w = static_cast<float>(wins.draw_dx), win_h = static_cast<float>(wins.draw_dy);
  BTN_fillwin(0, 24);
  BTN_frame1(1, win_w / 2.0f, win_h - 50.0f, win_w, 0);
  for (int i = 0; i < 4; ++i) BTN_tab(i, 0, &mode, i, tab_names[i]);
  // Set after the tabs are drawn, since BTN_tab() is given mode to change.
  afl_stg.full_range = mode == tab_coeff180 ? 1 : 0;
  // The full range needs room for far more drag: 0.5 fits a coefficient of 2, while 25 spreads
  // 0.04 over the same height.
  const float s_d = mode == tab_coeff180 ? 0.5f : 25.0f;

  BTN_frame2(18, 10.0f, screen_y1 - 10.0f, screen_x1 - 64.0f, 66.0f, "", 1.0f);
  BTN_frame2(18, screen_x1 - 44.0f, screen_y1 - 10.0f, plot_w + 54.0f, screen_y2 - screen_y1 + 20.0f, "", 1.0f);
  text(col_path, 20.0f, 20.0f, stls.afl_path);

  if (mode == tab_coeff20 || mode == tab_coeff180) AFL_parameter_panel(&scale_type);
  if (mode == tab_finite) AFL_finite_wing_fields();
  if (mode == tab_camber) {
    outline_view(nearest_node);
    // The outline takes the place of the curves, which would otherwise be drawn over it.
    return;
  }
  plot(mode, screen_x, scale_type, s_d, first, last, low, high);
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{false, true};
  return parts;
}
