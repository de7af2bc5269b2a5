#pragma once
// Pressing commands from code the way a key does, through the registry's
// hold time, hold step and press counts.
#include <cstdint>

// One press with no release: clears the hold time, counts the press and
// runs the press action. An index of no command does nothing.
void CMND_press_once(int32_t index);

// A whole key stroke within one frame: the press, one hold step of a frame
// lasting frame_sec, and the release.
void CMND_keystroke(int32_t index, float frame_sec);

// The hold action's step multiplier after held_sec seconds: it grows from 1
// after the first second to at most 4.
float CMND_hold_multiplier(float held_sec);
