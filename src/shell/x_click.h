#pragma once
// The rules by which a mouse press closes the open window and a release
// chooses a menu item.

// True when (x, y), relative to a window box bw by bh, lies in its
// top-left or top-right close corner (edges included).
bool MACIBM_in_close_corner(float x, float y, float bw, float bh);

// True when a release at time now and the current mouse position ends a
// quick click that opened a menu, which then stays open.
bool MACIBM_release_keeps_menu(float now);
