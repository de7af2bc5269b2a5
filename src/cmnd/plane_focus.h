#pragma once
// The aircraft slot that command actions work on: 0, the user's aircraft,
// unless a caller points the actions at another slot for a while.
#include <cstdint>

extern int32_t fp;

// Sets the focus to slot and returns it.
int32_t set_plane_focus(int32_t slot);
int32_t get_plane_focus();
