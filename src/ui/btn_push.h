#pragma once
// Push buttons and radio buttons of the modal boxes. Positions are points
// relative to the open window's box; clicks are the frame's mouse press.
#include <string>

// A push button centred on x with its label at y; width 0 takes the
// label's width. Nonzero in the frame in which it is clicked.
int BTN_action(float x, float y, float width, int highlighted, int style, const std::string& label,
               const std::string& key_hint);

// A radio button at (x, y) shown as chosen while *setting equals value; a
// click stores value into *setting. The label's text after its bar is
// drawn to the right. Nonzero in the frame in which it is clicked.
int BTN_is_int(float x, float y, int* setting, int value, const std::string& label);
