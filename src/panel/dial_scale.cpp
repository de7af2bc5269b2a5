/*
 * Chooses the tick and label steps of a round dial and draws its rings, ticks and numbers. The
 * dial_scale template asks dial_plan_for for the steps and the end value, then calls
 * dial_sheet_cell and dial_label for the marks. Positions and radii come in as instrument units
 * and become window positions through the current instrument's size and the window origin, so inst
 * and wins must be set for the instrument being drawn.
 */
#include "panel/dial_scale.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "ui/wins.h"

namespace {

constexpr int sheet_layer = 3;
constexpr int sheet_columns = 16;
constexpr int digits_max = 6;
constexpr float deg_to_rad = 0.017453292f;
constexpr float ring_step_rad = 0.1f;

struct step_row {
  float at_least, minor, labelled, divisor;
};

// Must stay in descending order of threshold, because dial_steps_for takes the first row reached.
// Each threshold is four labelled steps, so a matched span holds at least four: 100 falls in the
// 80 row, with ticks every 5 and labels every 20. The divisor shortens the printed number, 20000
// being shown as 20.
constexpr step_row step_rows[] = {
    {40e6f, 2e6f, 10e6f, 1e5f}, {20e6f, 1e6f, 5e6f, 1e5f}, {8e6f, 5e5f, 2e6f, 1e5f}, {4e6f, 2e5f, 1e6f, 1e4f},
    {2e6f, 1e5f, 5e5f, 1e4f},   {8e5f, 5e4f, 2e5f, 1e4f},  {4e5f, 2e4f, 1e5f, 1e3f}, {2e5f, 1e4f, 5e4f, 1e3f},
    {8e4f, 5e3f, 2e4f, 1e3f},   {4e4f, 2e3f, 1e4f, 1e3f},  {2e4f, 1e3f, 5e3f, 1e3f}, {8e3f, 500, 2000, 1e3f},
    {4e3f, 200, 1000, 1},       {2e3f, 100, 500, 1},       {800, 50, 200, 1},        {400, 20, 100, 1},
    {200, 10, 50, 1},           {80, 5, 20, 1},            {40, 2, 10, 1},           {20, 1, 5, 1},
    {8, 0.5f, 2, 1},            {4, 0.2f, 1, 1},           {2, 0.1f, 0.5f, 1},       {0.8f, 0.05f, 0.2f, 1},
};

float cell_w(int layer) { return inst.ins_size * inst.slot_w[layer] / sheet_columns; }
float cell_h(int layer, int rows) { return inst.ins_size * inst.slot_h[layer] / static_cast<float>(rows); }

// Window position of an instrument point.
void window_xy(float x, float y, float* wx, float* wy)
{
  *wx = wins.org_x + x * inst.ins_size;
  *wy = wins.org_y + y * inst.ins_size;
}

// Emits four vertices only: the caller must have bound the layer and opened glBegin(GL_QUADS). The
// centre is in window coordinates, the angle in degrees.
void cell_quad(int layer, int column, int row, int rows, float cx, float cy, float angle)
{
  const float w = cell_w(layer), h = cell_h(layer, rows);
  const float u0 = ins_u(layer, static_cast<float>(column) / sheet_columns);
  const float u1 = ins_u(layer, static_cast<float>(column + 1) / sheet_columns);
  const float v0 = ins_v(layer, static_cast<float>(row) / static_cast<float>(rows));
  const float v1 = ins_v(layer, static_cast<float>(row + 1) / static_cast<float>(rows));
  const float rad = angle * 0.017453292f, c = std::cos(rad), s = std::sin(rad);
  // Clockwise turn: x' = x cos + y sin, y' = -x sin + y cos.
  const auto corner = [&](float dx, float dy, float u, float v) {
    glTexCoord2f(u, v);
    glVertex2f(cx + dx * c + dy * s, cy - dx * s + dy * c);
  };
  corner(-w / 2, -h / 2, u0, v0);
  corner(-w / 2, h / 2, u0, v1);
  corner(w / 2, h / 2, u1, v1);
  corner(w / 2, -h / 2, u1, v0);
}

}  // namespace

dial_steps dial_steps_for(float span)
{
  for (const step_row& r : step_rows)
    if (span >= r.at_least) return {r.minor, r.labelled, r.divisor};
  return {0.02f, 0.1f, 1};
}

// For 0 to 100 over 0 to 720 degrees the first turn ends at 360, so end is 50. With a label radius
// of 30 the span is 50 / (360 / 330) = 45.8, which selects ticks of 2 and labels of 10.
dial_plan dial_plan_for(float lo, float hi, float lo_ang, float hi_ang, float label_r, bool bar, bool end_less_minor)
{
  float end = hi, span = hi - lo;
  if (!bar) {
    float sweep_end = std::min(hi_ang, lo_ang + 360.0f);
    // An anticlockwise scale of more than one turn is cut at a full turn the other way.
    if (lo_ang - 360.0f > hi_ang) sweep_end = lo_ang - 360.0f;
    const float sweep = std::fabs(sweep_end - lo_ang);
    end = hi_ang == lo_ang ? hi : lo + (hi - lo) * (sweep_end - lo_ang) / (hi_ang - lo_ang);
    const float den = (sweep / 330.0f) * std::sqrt(std::max(label_r, 1.0f) / 30.0f);
    // Catches a zero sweep as well as NaN, before den is divided by.
    if (!(den > 0.0f)) return {{0.02f, 0.1f, 1}, end, false};
    span = (end - lo) / den;
  }
  dial_steps st = dial_steps_for(span);
  if (end_less_minor) end -= st.minor;
  // Keeps labels short: an end of 3000 with divisor 1 gets divisor 100 and prints as 30.
  if (std::fabs(end) / st.divisor >= 1000.0f) st.divisor *= 100.0f;
  return {st, end, std::isfinite(end) && std::isfinite(lo) && std::isfinite(span)};
}

void dial_ring(int col, float px, float py, float r1, float r2, float a0, float a1, int lit)
{
  if (!ins_layer_visible(lit)) return;
  const float s = inst.ins_size;
  float cx = 0, cy = 0;
  window_xy(px, py, &cx, &cy);
  const float from = std::min(a0, a1) * deg_to_rad, to = std::max(a0, a1) * deg_to_rad;
  const auto strip = [&](float inner, float outer) {
    glBegin(GL_QUAD_STRIP);
    // The angle is capped at the far end before the exit test, so the last pair of vertices lies
    // exactly on it. A 90 degree arc (1.571 rad) takes 17 pairs, the last step being a short one.
    for (float a = from;; a += ring_step_rad) {
      const float t = std::min(a, to);
      glVertex2f(cx + inner * std::sin(t), cy + inner * std::cos(t));
      glVertex2f(cx + outer * std::sin(t), cy + outer * std::cos(t));
      if (a >= to) break;
    }
    glEnd();
  };
  // Opaque, then half a pixel wider each side at half opacity, so the
  // edges do not stair-step.
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(col, 1.0f);
  strip(r1 * s, r2 * s);
  OGL_setcolor(col, 0.5f);
  strip(r1 * s - 0.5f, r2 * s + 0.5f);
  OGL_setstate(1, 1, 1, 1, 1, 1);
}

void dial_sheet_cell(int column, int row, int rows, float x, float y, float angle, int lit)
{
  if (!ins_layer_visible(lit) || !ins_bind_layer(sheet_layer)) return;
  float cx = 0, cy = 0;
  window_xy(x, y, &cx, &cy);
  inst.set_color(lit, 1.0f);
  glBegin(GL_QUADS);
  cell_quad(sheet_layer, column, row, rows, cx, cy, angle);
  glEnd();
}

void dial_label(float value, int decimals, int rows, float x, float y, int lit)
{
  sheet_number(sheet_layer, rows, rows - 1, value, decimals, 1, x, y, lit);
}

// The sign is dropped. For 12.34 with one decimal, scaled is 123.4, n is 123 and the digits 1 2 3
// are laid out with the point between 2 and 3. With min_digits 1 a value of 0.5 shows as .5; with
// 2 it shows as 0.5.
void sheet_number(int layer, int rows, int digit_row, float value, int decimals, int min_digits, float x, float y,
                  int lit)
{
  if (!ins_layer_visible(lit) || rows < 1 || !ins_bind_layer(layer)) return;
  const float scaled = std::fabs(value) * (decimals == 1 ? 10.0f : decimals == 2 ? 100.0f : 1.0f);
  if (!std::isfinite(scaled)) return;
  // The cap keeps n within the six places of digit; NaN has already been turned away, as lround
  // gives no defined result for it.
  long n = std::lround(std::min(scaled, 999999.0f));
  int count = n > 999 ? 4 : n > 99 ? 3 : n > 9 ? 2 : 1;
  if (n > 9999) count = n > 99999 ? 6 : 5;
  count = std::clamp(std::max(count, min_digits), 1, digits_max);
  int digit[digits_max] = {};
  for (int k = count - 1; k >= 0; --k, n /= 10) digit[k] = static_cast<int>(n % 10);
  float cx = 0, cy = 0;
  window_xy(x, y, &cx, &cy);
  cx = std::round(cx);
  cy = std::round(cy);
  const float w = cell_w(layer);
  const float left = cx - w * static_cast<float>(count) / 2.0f;
  inst.set_color(lit, 1.0f);
  glBegin(GL_QUADS);
  for (int k = 0; k < count; ++k)
    cell_quad(layer, digit[k], digit_row, rows, left + w * (static_cast<float>(k) + 0.5f), cy, 0);
  // The point takes no width of its own. It is centred on the boundary between two digit cells,
  // one pixel right and down, and drawn over them.
  if (decimals == 1 || decimals == 2)
    cell_quad(layer, 10, 0, rows, left + w * static_cast<float>(count - decimals) + 1.0f, cy - 1.0f, 0);
  glEnd();
}
