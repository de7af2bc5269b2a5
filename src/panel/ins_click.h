#pragma once
// Mouse tests of boxes on the current instrument, in instrument units;
// both outline their box when click spots are shown.

// The pointer kinds a hovered control asks for: the button, and the hand
// of the levers ("BUTTON" and "HANDLE" of the generic instruments).
inline constexpr int ins_cursor_button = 18;
inline constexpr int ins_cursor_hand = 19;

// The lever handles (throttle through flap handle) and the suction-lo
// light show the hand, every other control the button.
bool ins_shows_hand(int type);

// The mouse lies in the box from (x1, y1) to (x2, y2), edges included, and
// not on an open menu or the menu bar strip.
bool in_ins_box(float x1, float y1, float x2, float y2);

// A button of half-size r around (x, y): sets the button or hand cursor on
// hover; 1 when hovered and a button went down this frame (held == 0) or is
// held (held != 0).
int but_bool(float x, float y, float r, int held);
