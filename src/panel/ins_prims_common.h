#pragma once
// What every instrument drawing primitive shares: the texture coordinates
// of a layer fraction (held inside the layer's atlas slot), the visibility
// test, the placement of a first glyph on a whole panel pixel and the
// two-pass drawing of back-lit instruments. Main thread only.
#include "panel/inst_class.h"

// The texture coordinate of fraction f across (u) or g up (v) layer n,
// clamped to the layer's slot so no foreign atlas texels are sampled.
float ins_u(int n, float f);
float ins_v(int n, float g);

// Binds layer n's texture; false, binding nothing, when the layer has no
// image, so a missing layer draws nothing instead of ending the program.
bool ins_bind_layer(int n);

// A textured quad W by H whose point (hw, hh) stands at the current origin,
// with texture coordinates s0..s1 across and t0..t1 up.
void ins_offset_quad(float W, float H, float hw, float hh, float s0, float t0, float s1, float t1);

// A primitive with lit selector 0 draws only while draw_base is 1, any
// other selector only while draw_lit is 1.
bool ins_layer_visible(int lit);

// The window position of instrument point (x, y), moved so that it starts
// on a whole panel pixel.
void ins_snapped(float x, float y, float* wx, float* wy);

// True when the current instrument is back-lit on a panel or lit-texture
// pass with its lights powered: the caller then draws through
// ins_draw_two_pass instead of drawing itself.
bool ins_needs_two_pass();
void ins_two_pass_begin_unlit(int* saved_pass);
void ins_two_pass_begin_lit();
void ins_two_pass_end(int saved_pass);

// Draws the day artwork (pass 3 or 4) and then the lit artwork added on
// top (pass 5) by calling draw twice, then restores normal blending and
// the pass; draw_lit stays 1.
template <class Draw>
void ins_draw_two_pass(Draw draw)
{
  int saved = 0;
  ins_two_pass_begin_unlit(&saved);
  draw();
  ins_two_pass_begin_lit();
  draw();
  ins_two_pass_end(saved);
}
