/*
 * Draws flat shapes and textured quads in immediate mode, shifted by the drawing origin. Rectangle
 * fills, frames and lines first check for an open batch and, if there is one, hand it their
 * resolved colour and shifted corners instead of drawing; filled circles follow suit because they
 * are made of OGL_line calls. The other shapes go to OpenGL directly in either case. Both routes
 * use the same index lookup, so the night filters apply either way.
 */
#include "ogl/ogl_draw.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw_batch.h"
#include "ogl/ogl_draw_origin.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"

namespace {

constexpr int gray_plate_col = 12;
constexpr float deg_to_rad = 0.017453294f;
constexpr int framecircle_step_deg = 5;

// Fog off, no texture, lighting off, blending, no depth test or writes;
// then the colour.
void plain_2d(int col, float alpha)
{
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(col, alpha);
}

// The drawing origin, plus half a point for lines and outlines.
struct offset {
  float x = 0.0f;
  float y = 0.0f;
  explicit offset(float extra)
  {
    OGL_draw_origin(x, y);
    x += extra;
    y += extra;
  }
};

// A line at x 3 is drawn at 3.5, the middle of the column that a fill from 3 to 4 covers.
constexpr float on_pixel_centres = 0.5f;

}  // namespace

void OGL_fillrect(int col, float alpha, float x, float y, float w, float h)
{
  const offset o(0.0f);
  if (OGL_batch_open()) {
    float rgb[3];
    OGL_index_rgb(col, rgb);
    OGL_batch_fill(rgb, alpha, x + o.x, y + o.y, x + w + o.x, y + h + o.y);
    return;
  }
  plain_2d(col, alpha);
  glBegin(GL_QUADS);
  glVertex2f(x + o.x, y + o.y);
  glVertex2f(x + o.x, y + h + o.y);
  glVertex2f(x + w + o.x, y + h + o.y);
  glVertex2f(x + w + o.x, y + o.y);
  glEnd();
}

// The outline spans one column and one row more than a fill of the same size: x 10 and w 5 give
// lines at 10.5 and 15.5, six columns, where OGL_fillrect covers five.
void OGL_framerect(int col, float alpha, float x, float y, float w, float h)
{
  const offset o(on_pixel_centres);
  if (OGL_batch_open()) {
    float rgb[3];
    OGL_index_rgb(col, rgb);
    OGL_batch_frame(rgb, alpha, x + o.x, y + o.y, x + w + o.x, y + h + o.y);
    return;
  }
  plain_2d(col, alpha);
  glBegin(GL_LINE_LOOP);
  glVertex2f(x + o.x, y + o.y);
  glVertex2f(x + o.x, y + h + o.y);
  glVertex2f(x + w + o.x, y + h + o.y);
  glVertex2f(x + w + o.x, y + o.y);
  glEnd();
}

void OGL_grayrect(float x1, float y1, float x2, float y2, float alpha)
{
  const offset o(0.0f);
  plain_2d(gray_plate_col, alpha);
  glBegin(GL_QUADS);
  glVertex2f(x1 + o.x, y1 + o.y);
  glVertex2f(x1 + o.x, y2 + o.y);
  glVertex2f(x2 + o.x, y2 + o.y);
  glVertex2f(x2 + o.x, y1 + o.y);
  glEnd();
}

void OGL_line(int col, float alpha, float x1, float y1, float x2, float y2)
{
  const offset o(on_pixel_centres);
  if (OGL_batch_open()) {
    float rgb[3];
    OGL_index_rgb(col, rgb);
    OGL_batch_line(rgb, alpha, x1 + o.x, y1 + o.y, x2 + o.x, y2 + o.y);
    return;
  }
  plain_2d(col, alpha);
  glBegin(GL_LINES);
  glVertex2f(x1 + o.x, y1 + o.y);
  glVertex2f(x2 + o.x, y2 + o.y);
  glEnd();
}

// The corners take the line offset although this is a fill, so (3, 4) lands at (3.5, 4.5).
void OGL_filltri(int col, float alpha, float x1, float y1, float x2, float y2, float x3, float y3)
{
  const offset o(on_pixel_centres);
  plain_2d(col, alpha);
  glBegin(GL_TRIANGLES);
  glVertex2f(x1 + o.x, y1 + o.y);
  glVertex2f(x2 + o.x, y2 + o.y);
  glVertex2f(x3 + o.x, y3 + o.y);
  glEnd();
}

void OGL_fillcircle(int col, float alpha, float cx, float cy, float r)
{
  if (r < 0.0f) return;
  for (float dy = -r; dy <= r; dy += 1.0f) {
    // Half the chord at this row: r 5 and dy -3 give 4, so with cx 10 the line runs from 6 to 14.
    const float half = std::sqrt(r * r - dy * dy);
    OGL_line(col, alpha, cx - half, cy + dy, cx + half, cy + dy);
  }
}

void OGL_framecircle(int col, float alpha, float cx, float cy, float r)
{
  const offset o(on_pixel_centres);
  plain_2d(col, alpha);
  glBegin(GL_LINE_STRIP);
  // The step must divide 360 for the strip to close on its first point, and the tables are read at
  // index 360 too.
  for (int a = 0; a <= 360; a += framecircle_step_deg)
    glVertex2f(cx + r * lookup_sin[a] + o.x, cy + r * lookup_cos[a] + o.y);
  glEnd();
}

void OGL_arc(int col, float cx, float cy, float r1, float r2, float from_deg, float to_deg)
{
  const offset o(0.0f);
  plain_2d(col, 1.0f);
  glBegin(GL_QUAD_STRIP);
  // Angles advance in whole degrees from from_deg, so a sector from 0 to 10.5 ends at 10.
  for (float a = from_deg; a <= to_deg; a += 1.0f) {
    const float th = a * deg_to_rad;
    const float s = std::sin(th);
    const float c = std::cos(th);
    glVertex2f(cx + r1 * s + o.x, cy + r1 * c + o.y);
    glVertex2f(cx + r2 * s + o.x, cy + r2 * c + o.y);
  }
  glEnd();
}

void OGL_2dquad(int tex, int col, float alpha, float x1, float y1, float s1, float t1, float x2, float y2, float s2,
                float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4, int units,
                ogl_al_mode mode, int bind_mode)
{
  const offset o(0.0f);
  OGL_setstate(1, units, 1, mode, 1, 1);
  // With tex below 1 and units above 0, the texture already bound stays in use.
  if (tex >= 1) tman.bind_ref(tex, 0, bind_mode);
  OGL_setcolor(col, alpha);
  glBegin(GL_QUADS);
  // glVertex2f takes the texture coordinate current at that moment, so each pair keeps this order.
  // The four corners must run round the outline, or the quad crosses itself.
  glTexCoord2f(s1, t1);
  glVertex2f(x1 + o.x, y1 + o.y);
  glTexCoord2f(s2, t2);
  glVertex2f(x2 + o.x, y2 + o.y);
  glTexCoord2f(s3, t3);
  glVertex2f(x3 + o.x, y3 + o.y);
  glTexCoord2f(s4, t4);
  glVertex2f(x4 + o.x, y4 + o.y);
  glEnd();
}

void OGL_2dquad_d(int tex, int col, float alpha, float x, float y, float s, float t, float w, float h, float ds,
                  float dt, ogl_al_mode mode)
{
  const offset o(0.0f);
  OGL_setstate(1, 1, 1, mode, 1, 1);
  if (tex >= 1) tman.bind_ref(tex, 0, 0);
  OGL_setcolor(col, alpha);
  glBegin(GL_QUADS);
  // A negative ds or dt mirrors the image: s 1 with ds -1 puts 1 on the left edge and 0 on the
  // right.
  glTexCoord2f(s, t);
  glVertex2f(x + o.x, y + o.y);
  glTexCoord2f(s, t + dt);
  glVertex2f(x + o.x, y + h + o.y);
  glTexCoord2f(s + ds, t + dt);
  glVertex2f(x + w + o.x, y + h + o.y);
  glTexCoord2f(s + ds, t);
  glVertex2f(x + w + o.x, y + o.y);
  glEnd();
}
