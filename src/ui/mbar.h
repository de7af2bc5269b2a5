#pragma once
// The menu bar at the top of the window.
class mbar_class {
 public:
  // Moves the bar and its menus by a change of window height in pixels so
  // they stay at the top.
  void mbar_shift_menu_bar(float dy);

  float top_shift = 0.0f;  // pixels the bar has moved since start
  int popup_id = 0;        // the open pop-up list, 0 none
};

extern mbar_class mbar;
