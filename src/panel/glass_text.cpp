/*
 * Draws glass-display text as textured quads and lines as textured strips. Text runs between a
 * begin and an end call that share one open glBegin batch, and bound_tex remembers which two
 * textures that batch uses. A text with another pair closes the batch, binds and opens it again.
 */
#include "panel/glass_text.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_prims_common.h"
#include "tex/tman.h"

namespace {

// The order is that of the font strip: '%' is cell 37 and '*', the sixteenth sign, is cell 52, the
// last of the 53.
constexpr const char* signs = "%()-_+=|:<.>,/`*";
constexpr int first_sign_cell = 37;

// The texture pair of the running batch (colour sheet, font), -1 for none.
int bound_tex[2] = {-1, -1};
bool batch_open = false;

// Turns a bad slot or an empty texture entry into -1, the mark for none.
int slot_ref(int n) { return n >= 0 && n < inst_layers && inst.tex_draw[n] != 0 ? inst.tex_draw[n] : -1; }

void open_batch()
{
  glBegin(GL_QUADS);
  batch_open = true;
}

void close_batch()
{
  if (batch_open) glEnd();
  batch_open = false;
}

}  // namespace

// Cell 0 is the blank, digits take 1 to 10 and capitals 11 to 36, so '7' is 8 and 'C' is 13.
int HS_glyph_cell(char c)
{
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  for (int i = 0; signs[i] != '\0'; ++i)
    if (signs[i] == c) return first_sign_cell + i;
  return 0;
}

void HS_plot_text_begin()
{
  OGL_setstate(1, 2, 1, 1, 1, 1);
  open_batch();
  // Forgets the last pair, as other drawing may have bound its own textures since.
  bound_tex[0] = bound_tex[1] = -1;
}

void HS_plot_text_end() { close_batch(); }

float HS_plot_text(const char* text, float x, float y, int col_x, int col_y, int font_slot)
{
  if (font_slot < 0 || font_slot >= inst_layers) return 0.0f;
  const int pair[2] = {slot_ref(0), slot_ref(font_slot)};
  if (pair[0] != bound_tex[0] || pair[1] != bound_tex[1]) {
    bound_tex[0] = pair[0];
    bound_tex[1] = pair[1];
    // OpenGL allows no texture binding between glBegin and glEnd, so the batch closes around it.
    if (pair[0] >= 0 || pair[1] >= 0) close_batch();
    for (int unit = 0; unit < 2; ++unit)
      if (pair[unit] >= 0) tman.bind_ref(pair[unit], unit, 0);
    if (pair[0] >= 0 || pair[1] >= 0) open_batch();
  }
  const float w = inst.slot_w[font_slot] / glass_font_cells, h = inst.slot_h[font_slot];
  int count = 0;
  for (const char* p = text; *p != '\0'; ++p) ++count;
  // Without either image nothing is drawn, but the width is still returned so the caller's layout
  // holds.
  if (pair[0] < 0 && pair[1] < 0) return static_cast<float>(count) * w;
  // Samples the middle of a swatch, clear of its neighbours: column 2 gives 0.625.
  const float su = ins_u(0, (0.25f * static_cast<float>(col_x) + 0.125f));
  const float sv = ins_v(0, (0.25f * static_cast<float>(col_y) + 0.125f));
  const float vb = ins_v(font_slot, 0.0f), vt = ins_v(font_slot, 1.0f);
  for (const char* p = text; *p != '\0'; ++p) {
    const int n = HS_glyph_cell(*p);
    const float ul = ins_u(font_slot, static_cast<float>(n) / glass_font_cells);
    const float ur = ins_u(font_slot, static_cast<float>(n + 1) / glass_font_cells);
    const float corner[4][4] = {{x, y, ul, vb}, {x, y + h, ul, vt}, {x + w, y + h, ur, vt}, {x + w, y, ur, vb}};
    for (const auto& c : corner) {
      glMultiTexCoord2f(GL_TEXTURE0, su, sv);
      glMultiTexCoord2f(GL_TEXTURE1, c[2], c[3]);
      glVertex2f(c[0], c[1]);
    }
    x += w;
  }
  return static_cast<float>(count) * w;
}

void OGL_nice_line(int col, float alpha, float x1, float y1, float x2, float y2, float u1, float u2, float v,
                   float half_width)
{
  if (inst.tex_draw[3] == 0) return;
  // The angle is measured from the y axis, so (c, -s) is square to the line. For a line straight
  // up, c is half_width and s is 0, putting u1 on the left.
  const float th = std::atan2(x2 - x1, y2 - y1);
  const float s = half_width * std::sin(th), c = half_width * std::cos(th);
  const float U1 = ins_u(3, u1), U2 = ins_u(3, u2), V = ins_v(3, v);
  OGL_2dquad(inst.tex_draw[3], col, alpha, x1 - c, y1 + s, U1, V, x2 - c, y2 + s, U1, V,
             x2 + c, y2 - s, U2, V, x1 + c, y1 - s, U2, V, 1, 1, 0);
}
