/*
 * Takes the window's size from the differences between opposite edges in wins.
 */
#include "panel_editor/zav_panel_window.h"

#include "ui/wins.h"

float pnl_window_width() { return wins.log_r - wins.log_l; }
float pnl_window_height() { return wins.log_t - wins.log_b; }
