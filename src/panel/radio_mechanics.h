#pragma once
// The controls the radio, transponder and audio heads share, on the
// current instrument (inst), in instrument units from its centre. A press
// counts once, on the frame the mouse went down.

// Mouse-help pointer kinds of the heads.
inline constexpr int radio_cursor_inner_down = 4, radio_cursor_inner_up = 5;
inline constexpr int radio_cursor_mode_down = 7, radio_cursor_mode_up = 8;
inline constexpr int radio_cursor_ring_down = 10, radio_cursor_ring_up = 11;

struct radio_box {
  float x1, y1, x2, y2;
};

// A knob of box b around (cx, cy): while the pointer is in the box the
// cursor shows the way it turns (up right of the diagonal through the
// centre from upper left to lower right, down left of it, neither on it)
// and a press gives +n or -n. *in tells whether the pointer was in the box.
int radio_knob(float cx, float cy, radio_box b, int n, int cursor_down, int cursor_up, bool* in = nullptr);

// The dual knob: the ring steps +-1, the inner knob +-2 and decides where
// the pointer is in both.
int radio_dual_knob(float cx, float cy, radio_box ring, radio_box inner);

// A push button: the button cursor while hovered; true on a press.
bool radio_button(radio_box b);
// The pointer is in the box with the mouse button held (the pressed look).
bool radio_held(radio_box b);
// The box of half-size r around (x, y).
radio_box radio_square(float x, float y, float r);

// A NAV, COM or DME frequency (10 kHz units) as MHz with two decimals, and
// an ADF frequency of 3 or 4 digits, glowing, from the digit image.
void radio_plot_mhz(float x, float y, int freq);
void radio_plot_khz(float x, float y, int freq, int digits);
