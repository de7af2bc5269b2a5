#pragma once
// The plug-ins' say over the mouse, the wheel, the pointer and the keys.
// Without a manager hook each answers as if no plug-in cared.
#include "plugins/zvpm_bridge.h"

// True while a simulator window is up on a single console: plug-ins then
// get neither input nor the world and cockpit drawing phases.
bool ZVP_window_gate_closed();

// Phase 1 press, 0 release; 0 when a plug-in took the click, else nonzero.
// A plug-in that took a press keeps the release even over the menu bar.
int ZVPMouseClickHook(int x, int y, int phase);
// Axis 0, clicks +1 or -1; 0 when a plug-in took the step, else nonzero.
int ZVPScrollWheelHook(int x, int y, int axis, int clicks);
// The pointer a plug-in asks for, 0 for the simulator's own.
int ZVPCursorHook(int x, int y);
// 0 when a plug-in consumed the key, else nonzero. Both 8-bit values are
// widened with their sign.
int ZVPKeyPressHook(char ch, int flags, char vkey);
