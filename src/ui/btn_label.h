#pragma once
// Widget labels: "left|right{help". The left text goes left of (or on) the
// widget, the right text right of it, the help text is the mouse-over help.
#include <string>

// Splits a label at its last "|" and its last "{", after dropping one space
// on either side of each separator.
void BTN_expand_label(std::string label, std::string& left, std::string& right, std::string& help);

// Label justifications of BTN_util_draw_label.
inline constexpr int label_right = 0;   // ends at x
inline constexpr int label_centre = 1;  // centred on x
inline constexpr int label_left = 2;    // starts at x

// Draws a label text on its baseline y - 1; texts over 12 characters that
// are not centred break in two at a space, "-" or "/" near the middle. A
// leading "-" keeps the text on one line and is not drawn. Focused texts
// take the focus colour.
void BTN_util_draw_label(float x, float y, int justification, const std::string& text, int focused);
