#pragma once
// One frame of the program run from inside a modal box (the alert box, the
// save-changes box, the version window), so the program keeps running while
// the box waits for the user.
#include <functional>

// Runs one frame: input, the interface step and the buffer swap.
void MACIBM_modal_frame();

// Replaces what one modal frame does, for unit tests that play the user's
// part in a box; an empty function restores the program's frame.
void MACIBM_set_modal_frame(std::function<void()> frame);
