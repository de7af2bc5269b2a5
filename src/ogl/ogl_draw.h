#pragma once
// Immediate-mode 2-D drawing in indexed colours, in interface points
// relative to the drawing origin, origin at the lower left, y upward.
// Each call sets the fixed-function state it needs itself, so these mix
// freely with text. Outlines and lines are offset by half a point so that
// one-point lines fall on pixel centres. An alpha above 0.99 draws opaque.
#include "ogl/gl_state.h"

// Filled rectangle from (x, y), w wide and h high.
void OGL_fillrect(int col, float alpha, float x, float y, float w, float h);
// Outline through pixel columns x and x + w, rows y and y + h.
void OGL_framerect(int col, float alpha, float x, float y, float w, float h);
// A plate in colour index 12 between two corners, with that opacity.
void OGL_grayrect(float x1, float y1, float x2, float y2, float alpha);
void OGL_line(int col, float alpha, float x1, float y1, float x2, float y2);
void OGL_filltri(int col, float alpha, float x1, float y1, float x2, float y2, float x3, float y3);
// One line per pixel row from cy - r to cy + r; nothing when r < 0.
void OGL_fillcircle(int col, float alpha, float cx, float cy, float r);
// 72 segments, every 5 degrees, clockwise from the top.
void OGL_framecircle(int col, float alpha, float cx, float cy, float r);
// Opaque ring sector between radii r1 and r2, in 1-degree steps from
// from_deg to to_deg; degrees run clockwise from the top. Nothing when
// from_deg > to_deg.
void OGL_arc(int col, float cx, float cy, float r1, float r2, float from_deg, float to_deg);

// A textured quad through four corners (x, y, s, t each), with units
// texture units and that alpha mode. tex >= 1 binds that texture slot on
// unit 0 with bind_mode; tex 0 binds nothing.
void OGL_2dquad(int tex, int col, float alpha, float x1, float y1, float s1, float t1, float x2, float y2, float s2,
                float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4, int units,
                ogl_al_mode mode, int bind_mode);
// An upright textured rectangle: (s, t) at (x, y), (s + ds, t + dt) at
// (x + w, y + h), with one texture unit.
void OGL_2dquad_d(int tex, int col, float alpha, float x, float y, float s, float t, float w, float h, float ds,
                  float dt, ogl_al_mode mode);
