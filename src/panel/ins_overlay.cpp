/*
 * Draws pieces of an instrument's image layers as textured quads, either a frame of a strip, a
 * free rectangle or a cut-out given in pixels. Each routine first asks whether the instrument is
 * back-lit; if so it calls itself through the two-pass helper with lit 0, and the pass set there
 * keeps the inner call from splitting again. Otherwise it works out texture coordinates, binds the
 * layer, sets the colour and emits the quad. All of them read the current instrument from inst,
 * which must be set up beforehand.
 */
#include "panel/ins_overlay.h"

#include <GL/gl.h>

#include <cmath>

#include "panel/ins_prims_common.h"
#include "ui/wins.h"

void plot_ins_overlay(float x, float y, float angle, float frame, float frames, int lit, int rotate, int n)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { plot_ins_overlay(x, y, angle, frame, frames, 0, rotate, n); });
    return;
  }
  if (!ins_layer_visible(lit)) return;
  float next = 0.0f;
  // Out-of-range frames are held at the ends: frame 5 of 4 becomes 3 with next at 4, the last
  // quarter of the layer. A fractional frame is kept, so 1.5 of 4 samples from 0.375 to 0.625.
  if (frame < 0.0f) {
    frame = 0.0f;
    next = 1.0f;
  } else if (frame > frames - 1.0f) {
    frame = frames - 1.0f;
    next = frames;
  } else {
    next = frame + 1.0f;
  }
  const float ul = ins_u(n, frame / frames), ur = ins_u(n, next / frames);
  const float vb = ins_v(n, 0.0f), vt = ins_v(n, 1.0f);
  const float s = inst.ins_size;
  const float w = s * inst.slot_w[n] / frames, h = s * inst.slot_h[n];

  // Returning before the matrix push keeps the matrix stack balanced when the layer has no image.
  if (!ins_bind_layer(n)) return;
  inst.set_color(lit, 1.0f);
  glPushMatrix();
  float W = w, H = h, hw = w / 2.0f, hh = h / 2.0f;
  if (rotate == 0) {
    float cx = 0.0f, cy = 0.0f;
    ins_snapped(x, y, &cx, &cy);
    glTranslatef(cx, cy, 0.0f);
    // Size and half size are rounded separately so that both edges fall on whole pixels: a width
    // of 7 has a half of 4 and spans -4 to 3.
    W = std::round(w);
    H = std::round(h);
    hw = std::round(w / 2.0f);
    hh = std::round(h / 2.0f);
  } else {
    glTranslatef(wins.org_x + s * x, wins.org_y + s * y, 0.0f);
    // OpenGL turns counter-clockwise for positive angles, hence the minus sign.
    glRotatef(-angle, 0.0f, 0.0f, 1.0f);
  }
  ins_offset_quad(W, H, hw, hh, ul, vb, ur, vt);
  glPopMatrix();
}

void ins_quad(int n, float alpha, float x1, float y1, float s1, float t1, float x2, float y2, float s2, float t2,
              int lit)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { ins_quad(n, alpha, x1, y1, s1, t1, x2, y2, s2, t2, 0); });
    return;
  }
  const float s = inst.ins_size;
  const float X1 = wins.org_x + s * x1, Y1 = wins.org_y + s * y1;
  const float X2 = wins.org_x + s * x2, Y2 = wins.org_y + s * y2;
  // Fractions outside 0 to 1 are held at the layer's edge, while the rectangle on screen keeps its
  // full size.
  const float u1 = ins_u(n, s1), v1 = ins_v(n, t1), u2 = ins_u(n, s2), v2 = ins_v(n, t2);
  if (!ins_bind_layer(n)) return;
  inst.set_color(lit, alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(u1, v1);
  glVertex2f(X1, Y1);
  glTexCoord2f(u1, v2);
  glVertex2f(X1, Y2);
  glTexCoord2f(u2, v2);
  glVertex2f(X2, Y2);
  glTexCoord2f(u2, v1);
  glVertex2f(X2, Y1);
  glEnd();
}

void plot_ins_overlay_stpix(float x, float y, float left, float right, float bottom, float top, int lit, int n)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { plot_ins_overlay_stpix(x, y, left, right, bottom, top, 0, n); });
    return;
  }
  if (!ins_layer_visible(lit)) return;
  // A layer without a size would divide by zero below.
  const float sw = inst.slot_w[n] != 0.0f ? inst.slot_w[n] : 1.0f, sh = inst.slot_h[n] != 0.0f ? inst.slot_h[n] : 1.0f;
  const float ul = ins_u(n, left / sw), ur = ins_u(n, right / sw);
  const float vb = ins_v(n, bottom / sh), vt = ins_v(n, top / sh);
  const float s = inst.ins_size;
  const float W = std::round((right - left) * s), H = std::round((top - bottom) * s);
  if (!ins_bind_layer(n)) return;
  inst.set_color(lit, 1.0f);
  float cx = 0.0f, cy = 0.0f;
  ins_snapped(x, y, &cx, &cy);
  glPushMatrix();
  glTranslatef(cx, cy, 0.0f);
  ins_offset_quad(W, H, std::round(W / 2.0f), std::round(H / 2.0f), ul, vb, ur, vt);
  glPopMatrix();
}
