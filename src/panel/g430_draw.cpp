/*
 * Turns characters, numbers and picture cells into textured quads on the current instrument. A
 * character or value first becomes glyph or cell numbers, its start is snapped to the window's
 * pixels, and the quads are then drawn once for each lit layer. g_str and g_number bind the
 * picture and open the batch themselves, while hs_g_str and g_dig just add vertices and rely on a
 * caller that has done so. g_but combines hit testing with drawing, so one call serves both a
 * command and the panel pass.
 */
#include "panel/g430_draw.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float key_half = 8.0f;
constexpr int max_digits = 6;
constexpr float digit_drop = 3.0f;
constexpr float digit_columns = 16.0f;

// Punctuation glyphs after the letters, in glyph order from 37.
constexpr const char* punctuation = "%()-_+=|:<.>,/`*";

// Rounds halves away from zero, the way every position and value here is.
float round_away(float v) { return std::round(v); }

}  // namespace

int g430_glyph(char c)
{
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
  // strchr also matches the terminating zero of its string, so without this test '\0' would give
  // 37 + 16 = 53 instead of the empty glyph.
  if (c == '\0') return 0;
  if (const char* p = std::strchr(punctuation, c)) return 37 + static_cast<int>(p - punctuation);
  return 0;
}

int g430_number_cells(float value, int digits, int decimals, int cells[10], bool* minus)
{
  // The digit arithmetic below needs a finite number, so NaN and infinity are shown as zero would
  // be.
  if (!std::isfinite(value)) value = 0.0f;
  const double mult = decimals <= 0 ? 1.0 : std::pow(10.0, decimals);
  // The value becomes one whole number with the decimals moved in front of the point: 118.25 with
  // 2 decimals is 11825, which 5 digits turn into 1 1 8 . 2 5.
  const double n = std::round(std::fabs(static_cast<double>(value)) * mult);
  int d[max_digits];
  double place = 1.0;
  for (int k = 0; k < max_digits; ++k, place *= 10.0) {
    const int digit = static_cast<int>(std::fmod(std::floor(n / place), 10.0));
    // A zero is blanked when no higher place holds a digit: 7 in three digits is two blanks and a
    // 7, 105 keeps its middle zero, and the value 0 gives blanks throughout.
    d[k] = digit == 0 && n < place * 10.0 ? g430_dig_blank : digit;
  }
  *minus = value < 0.0f;
  int count = 0;
  for (int k = max_digits - 1; k >= 0; --k) {
    // Places above the requested count are dropped, so 1234 in 3 digits gives 234. Six digits and
    // one point make at most 7 cells, within the array of 10.
    if (digits > k) cells[count++] = d[k];
    if (k >= 1 && k <= 3 && decimals == k) cells[count++] = g430_dig_point;
  }
  return count;
}

void g430_snap_pixels(float px, float py, float* X, float* Y)
{
  // The record's offset is added before rounding and taken off afterwards. With an offset of 10.3
  // and px of 5.5, 15.8 rounds to 16 and 5.7 is added to the window origin.
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  *X = wins.org_x + (round_away(px + rec.ins_x) - rec.ins_x);
  *Y = wins.org_y + (round_away(py + rec.ins_y) - rec.ins_y);
}

void g430_snap(float x, float y, float* X, float* Y)
{
  g430_snap_pixels(x * inst.ins_size, y * inst.ins_size, X, Y);
}

int g_but(float x, float y, int frame, int key, int own_key)
{
  if (key == own_key) return 1;
  // A call for some other command ends here, before the mouse is read or the key drawn.
  if (key != 0) return 0;
  const float x1 = x - key_half, y1 = y - key_half, x2 = x + key_half, y2 = y + key_half;
  const bool over = in_ins_box(x1, y1, x2, y2);
  if (over) mnw.cursor_kind = ins_cursor_button;
  const bool pressed_look = over && mnw.mouse_is_down != 0;
  const bool clicked = over && mnw.mouse_went_down != 0;
  plot_ins_overlay(x, y, 0.0f, static_cast<float>(pressed_look ? frame + 1 : frame), g430_key_frames, 0, 0,
                   g430_slot_keys);
  return clicked ? 1 : 0;
}

void g_layer(float row, float column)
{
  const float W = inst.slot_w[g430_slot_pages], H = inst.slot_h[g430_slot_pages];
  // The divisions below need a picture with a real size.
  if (W <= 0.0f || H <= 0.0f) return;
  ins_quad(g430_slot_pages, 1.0f, -23.0f, -27.0f, g430_page_cell_w * column / W, g430_page_cell_h * row / H, 49.0f,
           35.0f, g430_page_cell_w * (column + 1.0f) / W, g430_page_cell_h * (row + 1.0f) / H, 1);
}

void hs_g_str(float x, float y, const char* text, float row)
{
  const int n = g430_slot_screen;
  const float s = inst.ins_size, W = inst.slot_w[n];
  if (W <= 0.0f) return;
  const float v1 = ins_v(n, row * g430_font_cell_h / g430_screen_pic_h);
  const float v2 = ins_v(n, (row + 1.0f) * g430_font_cell_h / g430_screen_pic_h);
  for (const char* c = text; *c != '\0'; ++c) {
    const float g = static_cast<float>(g430_glyph(*c));
    const float u1 = ins_u(n, (g430_font_x0 + g430_font_cell_w * g) / W);
    const float u2 = ins_u(n, (g430_font_x0 + g430_font_cell_w * (g + 1.0f)) / W);
    // Clockwise, the front faces of the panel.
    glTexCoord2f(u1, v1);
    glVertex2f(x, y);
    glTexCoord2f(u1, v2);
    glVertex2f(x, y + g430_font_cell_h * s);
    glTexCoord2f(u2, v2);
    glVertex2f(x + g430_font_cell_w * s, y + g430_font_cell_h * s);
    glTexCoord2f(u2, v1);
    glVertex2f(x + g430_font_cell_w * s, y);
    x += g430_font_cell_w * s;
  }
}

void g_str(float x, float y, const char* text, float row)
{
  if (text == nullptr || *text == '\0') return;
  g430_lit_draw([&](int lit) {
    if (!ins_bind_layer(g430_slot_screen)) return;
    inst.set_color(lit, 1.0f);
    float X = 0.0f, Y = 0.0f;
    g430_snap(x, y, &X, &Y);
    glBegin(GL_QUADS);
    hs_g_str(X, Y, text, row);
    glEnd();
  });
}

void g_dig(float x, float y, float glyph, int row, int slot, float rows)
{
  const float s = inst.ins_size, W = inst.slot_w[slot], H = inst.slot_h[slot];
  const float u1 = ins_u(slot, glyph / digit_columns), u2 = ins_u(slot, (glyph + 1.0f) / digit_columns);
  const float v1 = ins_v(slot, static_cast<float>(row) / rows);
  const float v2 = ins_v(slot, (static_cast<float>(row) + 1.0f) / rows);
  const float x2 = x + W / digit_columns * s;
  const float y1 = y - digit_drop * s, y2 = y1 + H / rows * s;
  glTexCoord2f(u1, v1);
  glVertex2f(x, y1);
  glTexCoord2f(u1, v2);
  glVertex2f(x, y2);
  glTexCoord2f(u2, v2);
  glVertex2f(x2, y2);
  glTexCoord2f(u2, v1);
  glVertex2f(x2, y1);
}

void g_number(float x, float y, float value, int digits, int decimals, int row)
{
  int cells[10];
  bool minus = false;
  const int count = g430_number_cells(value, digits, decimals, cells, &minus);
  g430_lit_draw([&](int lit) {
    if (!ins_bind_layer(g430_slot_digits)) return;
    inst.set_color(lit, 1.0f);
    const float a = inst.slot_w[g430_slot_digits] / digit_columns * inst.ins_size;
    float X = 0.0f, Y = 0.0f;
    g430_snap(x, y, &X, &Y);
    glBegin(GL_QUADS);
    if (minus) g_dig(X - a, Y, g430_dig_minus, row, g430_slot_digits, g430_digit_rows);
    for (int k = 0; k < count; ++k, X += a)
      g_dig(X, Y, static_cast<float>(cells[k]), row, g430_slot_digits, g430_digit_rows);
    glEnd();
  });
}
