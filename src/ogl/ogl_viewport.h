#pragma once
// The window's viewport and projections, the interface scale that maps
// points to pixels, and the end of each frame.

// Computes the interface scale and the window in points (wins), and sets
// the whole-window 2-D projection. Nonzero apply puts the computed scale
// in force; 0 draws at scale 1.0. What sets the scale differs per program.
void OGL_pix_specs(int apply);

// The simulator's rule: the scale fits 1024 points across (a third of the
// window with triple-head) and 512 up, and grows no larger than the panel
// in use needs.
void OGL_pix_specs_sim(int apply);
// The editors' rule: always scale 1.0.
void OGL_pix_specs_editor();

// The simulator's computed scale for a window of width by height pixels.
float OGL_sim_ui_scale(int width, int height, int triple_head, int panel_dx, int panel_dy);

// The window in points at an interface scale, and the centring offset of
// the 2-D screens (cur_win: the window identifier, -1 at start-up); a
// panel wider than 1024 points (panel_dx) widens the centred area while no
// window is open.
struct ogl_pix_layout {
  float scale, width, height, x_center_off;
};
ogl_pix_layout OGL_pix_layout_for(float applied, int panel_dx, int draw_dx, int draw_dy, int cur_win);
// What OGL_pix_specs_sim (apply) would put in force, leaving wins alone.
ogl_pix_layout OGL_sim_pix_layout(int apply);

// Stores both scales and the window in points in wins; a panel wider than
// 1024 points (panel_dx) widens the centred area while no window is open. Then sets
// the whole-window 2-D projection unless the window identifier is negative.
void OGL_set_pix_layout(float computed, float applied, int panel_dx);

// Projection kind 2 orthographic, 3 perspective, any other keeps the
// camera's. Edges are for a distance of 1 with kind 3; viewport values
// are points with kind 3, pixels otherwise. The aspect flag scales bottom
// and top by the viewport's height over width; the whole-window flag with
// kind 2 replaces everything by the window in points, near -1, far 1.
void OGL_viewport(int kind, float left, float vp_left, float bottom, float vp_bottom, float right,
                  float vp_right, float near, float top, float vp_top, float far, float divisor, int aspect,
                  int whole_window);

// Sets only the viewport: kind 2 the whole window, 3 a rectangle in
// points, any other a rectangle in pixels.
void OGL_screensize(int kind, float left, float bottom, float right, float top);

// The colour current after the swap: white, red night lighting or green
// night vision.
void OGL_swap_colour(float rgb[3]);

// Presents the current console's back buffer.
void OGL_sbuff();
