#pragma once
// Window or full screen, and the drawable's size.

// 1 at start-up, before console 0 is made: opens the display and chooses
// window or full screen. 0 at shut-down: back to a window and the
// desktop's mode.
void MACIBM_setres(int apply);

// The start-up choice for a monitor of mw by mh: -1 to change nothing, or
// the mode for MACIBM_go_full_screen. A desktop below 1024 by 768 forces
// full screen and raises the pick of wins to at least that size.
int MACIBM_start_screen_mode(int mw, int mh, int bpp, int hz);

// 0 a window, 1 full screen, 2 full screen again even when already set.
void MACIBM_go_full_screen(int mode);

// Takes a new drawable size in pixels; 0 in either is ignored.
void MACIBM_live_resize(int width, int height);

// Lets the views follow a resize; what there is to adapt differs per
// program.
void APP_live_resize_views();
