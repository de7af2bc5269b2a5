#pragma once
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_viewport.h"

// The picture behind the 2-D screens: the start-up picture while the window
// id is -1, afterwards the 2-D panel picture of the cockpit slot in use.
// It is held as sixteen 512 x 512 tile textures (slots 1027 to 1042) that
// form a 2048 x 2048 canvas; tile (row r, column c) is slot 1027 + 4r + c,
// row 0 at the bottom.

inline constexpr int back_tile_first_slot = 1027;
inline constexpr int back_tile_px = 512;
inline constexpr int back_tiles_across = 4;
inline constexpr int back_canvas_px = back_tile_px * back_tiles_across;

// Width and height of the rectangle the picture is drawn into, and the
// colour index that tints it (0, or 61 for a panel with a light-weight
// picture).
extern int back_dx;
extern int back_dy;
extern int back_colr;

// Fills the whole screen with the plain background colour, index 43.
void OGL_plot_back_col();

// The lighting a panel picture is built with, as the light-weight decoder
// takes it: per output channel (red, green, blue, alpha) the weights of
// the light-weight picture's four bytes and the constant term, in fixed
// point (256 = 1.0); and the daylight colour that weighs an overlay.
struct back_tex_lighting {
  int mix_r[4] = {0, 0, 0, 256};
  int mix_g[4] = {0, 0, 0, 256};
  int mix_b[4] = {0, 0, 0, 256};
  int mix_a[4] = {-256, -256, -256, 0};
  int ambience[4] = {256, 256, 256, 256};
  float daylight[3] = {1.0f, 1.0f, 1.0f};
};
// The lighting of the last GOL_set_back_tex_lighting. Main thread.
extern back_tex_lighting back_tex_lite;
// The lighting the current tiles were built with.
extern back_tex_lighting back_tex_built_lite;

// Computes back_tex_lite from the daylight, the panel brightness controls
// and the aircraft's flood and spot light colours; leaves it alone while a
// window is up on the only console or when there is no aircraft. Main
// thread.
void GOL_set_back_tex_lighting();

// Rebuilds the tiles and back_dx, back_dy, back_colr from the source the
// current window id selects, lit by back_tex_lite: a panel's overlay
// picture is blended in by the daylight, its light-weight picture lights
// it. Main thread, or a worker with a loader context. A missing start-up
// picture is an exit alert.
void OGL_make_back_tex();
// The same lit by a copy of the colours: a worker never reads
// back_tex_lite, which the main thread may be recomputing.
void OGL_make_back_tex(const back_tex_lighting& lite);

// Draws the picture; nonzero depth_only draws only the depth of its opaque
// texels, at the near end of the depth range, with colour writes off.
// Main thread.
void OGL_plot_back_tex(int depth_only);

// Where the picture goes, in 2-D screen coordinates.
struct back_tex_rect {
  float left, right, bottom, top;
  bool fill_first;  // the plain background colour goes down first
};
// win_id: the current window id; screen_w, screen_h: the screen in points;
// x0: the panel's centring offset; pan_x, pan_y: the 2-D panel's scroll.
back_tex_rect OGL_back_tex_rect(int win_id, float screen_w, float screen_h, float x0, float pan_x, float pan_y,
                                int dx, int dy);

// The window pixels in which the world drawn before the picture can still
// show once the picture is drawn as the 2-D screens would draw it now, in
// the layout l (OGL_back_tex_see_through_box of the uploaded tiles). Main
// thread.
ogl_scissor_box OGL_back_tex_see_through(const ogl_pix_layout& l);
