#pragma once
// What every widget asks of the pointer in this frame, in the open
// window's coordinates (layout units from its lower-left corner, y up).
// The one behaviour helper of the toolkit: a widget computes its box and
// asks here whether it is hovered, clicked or held.

// The pointer, window-relative.
float BTN_mouse_x();
float BTN_mouse_y();
// Nonzero in the frame in which the button went down (0 once a widget took
// the click), while it is held, and once it has been held over 0.25 s.
int BTN_mouse_clicked();
int BTN_mouse_down();
int BTN_mouse_held_long();
// Keeps the click of this frame from the widgets drawn after the caller.
void BTN_consume_click();
// Nonzero while the menu bar has a menu open: push buttons and check boxes
// then neither take clicks nor show help.
int BTN_menu_open();
// 1 in a frame in which 0.2 s have passed since the last such tick; held
// buttons repeat on it.
int BTN_tick_0_2();

// The pointer against a box (edges included).
struct btn_hit {
  bool over = false;     // the pointer lies in the box
  bool clicked = false;  // ... and the button went down in this frame
  bool held = false;     // ... and the button is held
};
btn_hit BTN_hit_box(float left, float bottom, float right, float top);
