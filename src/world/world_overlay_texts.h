#pragma once
// The texts the overlay shows over the world: the warnings of serious,
// non-obvious problems down the right-hand side and the status of launch,
// tow, pause and time speed down the middle.
#include <string>
#include <vector>

// One text line, its baseline `below_top` pixels under the window's top.
struct overlay_line {
  float below_top;
  std::string text;
};

// The warnings that hold now, top to bottom (the warning preference and a
// replay are the caller's to check).
std::vector<overlay_line> OVL_warnings_now();
// The status texts that hold now, top to bottom.
std::vector<overlay_line> OVL_status_now();

// The right-hand warnings, each line's left edge at W - 126, while the
// preference asks for them and no replay runs.
void OVL_draw_warnings(float W, float H);
// The centred status texts while no replay runs, then the chat entry
// field (also in a replay), on the machine that flies the user's aircraft.
void OVL_draw_status(float cx, float H);
