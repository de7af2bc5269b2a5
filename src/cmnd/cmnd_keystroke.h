#pragma once
// Pressing commands from code the way a key does, through the registry's
// press, hold and release operations.
#include <cstdint>

// One press with no release, as a menu choice gives. An index of no
// command does nothing.
void CMND_press_once(int32_t index);

// A whole key stroke within one frame: the press, one hold step of the
// current real frame time, and the release.
void CMND_keystroke(int32_t index);
