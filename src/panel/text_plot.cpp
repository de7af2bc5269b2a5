/*
 * Turns characters into textured quads cut from the instrument's font image, and numbers into
 * strings that take the same path. TEXT_plot_number builds a digit string and hands it to
 * TEXT_plot_string, which finds each glyph through TEXT_glyph_column. Both drawing calls first
 * divert to a two-pass draw when the instrument needs one, then stop if the layer for lit is not
 * visible.
 */
#include "panel/text_plot.h"

#include <GL/gl.h>

#include <cmath>

#include "panel/ins_enum.h"
#include "panel/ins_prims_common.h"

namespace {

// The orbiter's primary display keeps its font on layer 2.
int font_layer() { return inst.ins_type == inst_EFIS_orbiter_prim ? 2 : 3; }

// The order is the image's column order: blank, ten digits and 26 letters fill columns 0 to 36,
// and these 16 signs fill 37 to 52, so '.' at index 10 lands on column 47.
constexpr const char* signs = "%()-_+=|:<.>,/`*";
constexpr int first_sign_column = 37;

}  // namespace

int TEXT_glyph_column(char c)
{
  if (c == ' ') return 0;
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
  for (int i = 0; signs[i] != '\0'; ++i)
    if (signs[i] == c) return first_sign_column + i;
  return -1;
}

void TEXT_plot_string(float x, float y, const std::string& text, float row, float rows, int lit)
{
  // The lambda calls back with lit 0 and relies on ins_needs_two_pass() being false inside the
  // pass, or the recursion would not end.
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { TEXT_plot_string(x, y, text, row, rows, 0); });
    return;
  }
  if (!ins_layer_visible(lit)) return;
  const int f = font_layer();
  float X = 0.0f, Y = 0.0f;
  ins_snapped(x, y, &X, &Y);
  const float cw = std::round(inst.ins_size * inst.slot_w[f] / text_font_columns);
  const float ch = std::round(inst.ins_size * inst.slot_h[f] / rows);
  const float vb = ins_v(f, row / rows), vt = ins_v(f, (row + 1.0f) / rows);
  if (!ins_bind_layer(f)) return;
  inst.set_color(lit, 1.0f);
  glBegin(GL_QUADS);
  for (const char c : text) {
    // A character without a column keeps its cell empty.
    const int column = TEXT_glyph_column(c);
    if (column >= 0) {
      const float ul = ins_u(f, static_cast<float>(column) / text_font_columns);
      const float ur = ins_u(f, static_cast<float>(column + 1) / text_font_columns);
      glTexCoord2f(ul, vb);
      glVertex2f(X, Y);
      glTexCoord2f(ul, vt);
      glVertex2f(X, Y + ch);
      glTexCoord2f(ur, vt);
      glVertex2f(X + cw, Y + ch);
      glTexCoord2f(ur, vb);
      glVertex2f(X + cw, Y);
    }
    X += cw;
  }
  glEnd();
}

void TEXT_plot_number(float x, float y, float value, int digits, int decimals, float row, float rows, int lit)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { TEXT_plot_number(x, y, value, digits, decimals, row, rows, 0); });
    return;
  }
  if (!ins_layer_visible(lit)) return;
  const double mult = decimals <= 0 ? 1.0 : std::pow(10.0, decimals);
  // Rounding comes before the sign test, so -0.04 with one decimal gives N = 0 and no minus sign.
  const double N = std::round(std::fabs(static_cast<double>(value)) * mult);
  std::string text;
  if (value < 0.0f && N >= 1.0) text += '-';
  double p = 100000.0;
  // digits counts the decimals too: 12.34 with 4 digits and 1 decimal gives N = 123 and "012.3".
  // Higher digits are dropped, so 1234 in 3 digits shows "234".
  for (int k = 5; k >= 0; --k, p /= 10.0) {
    if (digits > k) text += static_cast<char>('0' + static_cast<int>(std::fmod(std::floor(N / p), 10.0)));
    if (k >= 1 && k <= 3 && decimals == k) text += '.';
  }
  if (!text.empty() && text[0] == '-') x -= inst.slot_w[font_layer()] / text_font_columns;
  TEXT_plot_string(x, y, text, row, rows, lit);
}
