/*
 * Draws numbers and short strings as quads cut from image layer 3 of the current instrument.
 * NUM_plot_number and NUM_plot_string take the same steps: two-pass split, visibility, pixel snap,
 * texture bind, colour, then one quad batch that NUM_plot_dig_INLOOP fills cell by cell. The early
 * returns come before glBegin, so each batch opened is also closed.
 */
#include "panel/num_plot.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "panel/ins_prims_common.h"

namespace {

constexpr int digit_layer = 3;

// round(|value| x 10^decimals), halves away from zero.
double scaled_magnitude(float value, int decimals)
{
  // -3.456 with 2 decimals gives 346; the caller draws the sign itself.
  const double mult = decimals <= 0 ? 1.0 : std::pow(10.0, decimals);
  return std::round(std::fabs(static_cast<double>(value)) * mult);
}

}  // namespace

int NUM_glyph_column(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case '.': return num_glyph_point;
    case '_': return 11;
    case '-': return num_glyph_minus;
    case ':': return 13;
    case ' ': return num_glyph_blank;
    case '|': return num_glyph_bar;
    default: return -1;
  }
}

void NUM_plot_dig_INLOOP(float x, float y, float glyph, int row, int n, float rows)
{
  const int last_row = static_cast<int>(rows - 1.0f);
  // A row outside the image is held to its edge row, so an image with a single row serves all
  // digit positions.
  row = std::max(row, 0);
  row = std::min(row, last_row);
  const float s = inst.ins_size;
  const float w = s * inst.slot_w[n] / num_glyph_columns;
  const float h = s * inst.slot_h[n] / rows;
  const float ul = ins_u(n, glyph / num_glyph_columns);
  const float ur = ins_u(n, glyph / num_glyph_columns + 1.0f / num_glyph_columns);
  const float vb = ins_v(n, static_cast<float>(row) / rows);
  const float vt = ins_v(n, static_cast<float>(row) / rows + 1.0f / rows);
  glTexCoord2f(ul, vb);
  glVertex2f(x, y - h / 2.0f);
  glTexCoord2f(ul, vt);
  glVertex2f(x, y + h / 2.0f);
  glTexCoord2f(ur, vt);
  glVertex2f(x + w, y + h / 2.0f);
  glTexCoord2f(ur, vb);
  glVertex2f(x + w, y - h / 2.0f);
}

void NUM_plot_number(float x, float y, float value, int digits, int decimals, int row0, float rows, int lit,
                     float point_w)
{
  if (ins_needs_two_pass()) {
    // The lambda calls this function again with lit 0, so ins_needs_two_pass must be false during
    // a pass or the recursion would not end.
    ins_draw_two_pass([&] { NUM_plot_number(x, y, value, digits, decimals, row0, rows, 0, 0.0f); });
    return;
  }
  if (!ins_layer_visible(lit)) return;
  const float w = inst.ins_size * inst.slot_w[digit_layer] / num_glyph_columns;
  const float dp = point_w != 0.0f ? point_w : w;
  float X = 0.0f, Y = 0.0f;
  ins_snapped(x, y, &X, &Y);
  if (!ins_bind_layer(digit_layer)) return;
  inst.set_color(lit, 1.0f);
  glBegin(GL_QUADS);

  const double N = scaled_magnitude(value, decimals);
  int glyph[num_max_digits];
  double p = 1.0;
  for (int k = 0; k < num_max_digits; ++k, p *= 10.0) {
    const int d = static_cast<int>(std::fmod(std::floor(N / p), 10.0));
    // A zero is blank only when no higher digit exists: N = 305 keeps the 0 in the tens and blanks
    // the thousands. N = 0 blanks all positions.
    glyph[k] = (d == 0 && N < p * 10.0) ? num_glyph_blank : d;
  }
  // The minus sits one cell left of X, so the digits keep their place; the sign is taken from
  // value before rounding.
  if (value < 0.0f) NUM_plot_dig_INLOOP(X - w, Y, num_glyph_minus, row0, digit_layer, rows);

  // Most significant position first; the point takes the row of the digit
  // to its right.
  float pen = X;
  // For 12.5 with digits 3 and decimals 1, N is 125 and the loop draws 1, 2, the point, then 5.
  for (int k = num_max_digits - 1; k >= 0; --k) {
    if (digits > k) {
      NUM_plot_dig_INLOOP(pen, Y, static_cast<float>(glyph[k]), row0 + k, digit_layer, rows);
      if (k > 0) pen += w;
    }
    // The point does not depend on digits, and with decimals above 3 none is drawn.
    if (k >= 1 && k <= 3 && decimals == k) {
      NUM_plot_dig_INLOOP(pen, Y, num_glyph_point, row0 + k - 1, digit_layer, rows);
      pen += dp;
    }
  }
  glEnd();
}

void NUM_plot_string(float x, float y, const char* text, float rows, int lit)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { NUM_plot_string(x, y, text, rows, 0); });
    return;
  }
  if (!ins_layer_visible(lit) || text == nullptr) return;
  const float w = inst.ins_size * inst.slot_w[digit_layer] / num_glyph_columns;
  float X = 0.0f, Y = 0.0f;
  ins_snapped(x, y, &X, &Y);
  if (!ins_bind_layer(digit_layer)) return;
  inst.set_color(lit, 1.0f);
  glBegin(GL_QUADS);
  for (const char* c = text; *c != '\0'; ++c) {
    const int column = NUM_glyph_column(*c);
    if (column >= 0) NUM_plot_dig_INLOOP(X, Y, static_cast<float>(column), 0, digit_layer, rows);
    X += w;
  }
  glEnd();
}
