#pragma once
// The editor window's size as the panel editor lays itself out in it.

// The top band of the window left to the menu bar.
inline constexpr float pnl_menu_band = 18.0f;

float pnl_window_width();
float pnl_window_height();
