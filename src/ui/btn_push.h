#pragma once
// Push buttons, check boxes and radio buttons. Each draws itself in this
// frame and returns 1 in the frame in which it is clicked, writing the new
// value into the variable it is given. While a menu is open they neither
// take clicks nor show help.
#include <string>

// A push button centred on (x, y); a width of 0 or less fits the left text.
// pressed shows it pressed; flash 1 shows the pressed look at once when it
// is clicked, 2 also lights the label while pressed. The key hint is drawn
// right of the button ("-" for none).
int BTN_action(float x, float y, float width, int pressed, int flash, const std::string& label,
               const std::string& key_hint);

// A check box (round 0) or radio button toggling *value between 0 and 1.
int BTN_bool(float x, float y, int* value, const std::string& label, int round);
// A radio button checked while *value equals n; a click sets it to n.
int BTN_is_int(float x, float y, int* value, int n, const std::string& label);
// Check boxes on other variable types.
int BTN_xbyt(float x, float y, unsigned char* value, const std::string& label);
int BTN_xchr(float x, float y, char* value, const std::string& label);
int BTN_xbol(float x, float y, bool* value, const std::string& label);
