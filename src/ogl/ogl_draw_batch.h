#pragma once
// The queue behind a text batch (ogl_string.h): text runs, filled rectangles,
// outlines and lines, kept in the order they were asked for and drawn with
// as few draws as their overlaps allow. Two queued shapes whose boxes
// overlap are drawn in their queued order; shapes that touch no common
// pixel may be drawn in any order, so the picture is the same as with one
// draw each. Coordinates already include the drawing origin.
struct glyph_quad;
class TT_font_info;

bool OGL_batch_open();
void OGL_batch_set_open(bool open);

// A run of glyphs placed on one line in one colour.
void OGL_batch_run(TT_font_info& font, const float rgb[3], const glyph_quad* glyphs, int count);
// Colours as OGL_set_rgb takes them.
void OGL_batch_fill(const float rgb[3], float alpha, float x0, float y0, float x1, float y1);
void OGL_batch_frame(const float rgb[3], float alpha, float x0, float y0, float x1, float y1);
void OGL_batch_line(const float rgb[3], float alpha, float x1, float y1, float x2, float y2);

// Draws and empties the queue; the batch stays open or closed as it was.
void OGL_batch_draw();
