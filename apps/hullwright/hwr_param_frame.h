#pragma once
// What the parameter windows share with their screens: the height of the
// open window's tab bar in this frame and the label helpers.
#include <string>

// 0 for a window without tabs, 32 with one row of tabs, 64 with two; set by
// the window frame before the screen is drawn.
extern float tab_dy;

// The label in the user's language.
std::string hwr_tr(const std::string& label);
// Rebuilds a "left|right{help" label keeping the left and the right text
// only when asked, the help always, so a row of columns reads as one line.
void label_part(const std::string& label, std::string* out, int keep_left, int keep_right);
