#pragma once
// Where starting a window differs between the programs; defined by each.

// The program's own actions while window id replaces window last; not run
// for the alert box, which can come up over anything.
void APP_win_changing(int last, int id);
// Whether window id, width win_w, stands at the left edge of a screen of
// width screen_w (pixels) instead of in its middle.
bool APP_win_at_left_edge(int id, float screen_w, float win_w);
