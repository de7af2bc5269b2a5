#pragma once
// The window record: which one main window is up (at most one at a time),
// where it lies, the size of the drawable and the interface scale that maps
// points to its pixels. Windows open, switch and close only through
// start_win.
#include <string>

class wins_class {
 public:
  // 0: no window open; above 0: the open window; -1 before any was chosen,
  // a state in which the 2-D projection is left alone.
  int cur_win = 0;
  int last_win = 0;  // the window opened last
  int mouse_win = 0;  // the window under the pointer; 0 on the second console

  // The current 2-D drawing origin, points: the open window's box while a
  // window is open. Subtracted from the pointer position.
  float org_x = 0.0f;
  float org_y = 0.0f;
  // The open window's box, points.
  float box_dx = 0.0f;
  float box_dy = 0.0f;
  // Nonzero while a modal window is open; the frame pump then skips the
  // program's own update.
  int modal = 0;
  std::string title;  // the open window's title, translated

  // Opens window id in place of whatever is up (0 closes): runs the leave
  // and enter actions, sets title and size, centres the window and resets
  // the input state that must not leak into the next window. The current
  // id again re-lays-out the open window.
  void start_win(int id);

  int full_screen = 0;  // 0 a window, 1 full screen
  int win_dx = 1024;    // window size when not full screen, pixels
  int win_dy = 768;
  // The picked full-screen mode; width and height 0 are the desktop's mode.
  int pick_dx = 0;
  int pick_dy = 0;
  int pick_bpp = 0;
  int pick_hz = 0;
  int draw_dx = 0;  // the drawable, pixels
  int draw_dy = 0;
  int screen_bpp = 0;

  // Points times ui_scale are pixels. ui_scale_computed is what the window
  // size asks for; ui_scale is the one in force (it or 1.0).
  float ui_scale_computed = 1.0f;
  float ui_scale = 1.0f;
  // The window in points.
  float log_l = 0.0f;
  float log_b = 0.0f;
  float log_r = 0.0f;
  float log_t = 0.0f;
  float x_center_off = 0.0f;  // points left of a centred 1024-point (or panel-wide) area
  float y_above_768 = 0.0f;   // points the logical height exceeds 768
  float pix_center_x = 0.0f;  // half the window width, pixels
  float fixed_384 = 384.0f;
  // The world frustum's extents at unit distance, set each frame by the
  // world frame; bottom and top are uneven when the view centre is not the
  // window's.
  float frustum_left = -1.0f;
  float frustum_right = 1.0f;
  float frustum_bottom = -1.0f;
  float frustum_top = 1.0f;
};

extern wins_class wins;
