#pragma once
// The menu bar at the top of the window.
class mbar_class {
 public:
  // Moves the bar and its menus by a change of window height in pixels so
  // they stay at the top.
  void mbar_shift_menu_bar(float dy);
  // Nonzero while the pointer is over the bar or a menu is open.
  int mbar_in_any_menu();
  // Draw the bar, then the open menus, on top of the frame.
  void mbar_draw_menu_bar();
  void mbar_draw_menus();
  // Removes every menu so the next build starts afresh; the menus are
  // built from the menu files when the language is set.
  void mbar_nuke_menus(int all);

  float top_shift = 0.0f;  // pixels the bar has moved since start
  int popup_id = 0;        // the open pop-up list, 0 none
};

extern mbar_class mbar;
