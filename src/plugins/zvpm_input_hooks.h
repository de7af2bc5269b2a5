#pragma once
// The plug-ins' say over the mouse, the wheel, the pointer and the keys.
// Each manager entry point is null until a manager binds it; the hooks
// then answer as if no plug-in cared.
#include "plugins/zvpm_types.h"

extern zvpm_mouse_click_hook_f zvpmMouseClickHook;
extern zvpm_scroll_wheel_hook_f zvpmScrollWheelHook;
extern zvpm_cursor_hook_f zvpmCursorHook;
extern zvpm_key_press_hook_f zvpmKeyPressHook;

// Phase 1 press, 0 release; 0 when a plug-in took the click, else nonzero.
int ZVPMouseClickHook(int x, int y, int phase);
// Axis 0, step +1 or -1; 0 when a plug-in took the step, else nonzero.
int ZVPScrollWheelHook(int x, int y, int axis, int step);
// The pointer a plug-in asks for: 1 hidden, 2 the default arrow, 3 one it
// sets itself, 0 no request. 0 also while a window is open on a single
// console.
int ZVPCursorHook(int x, int y);
// 0 when a plug-in consumed the key, else nonzero. The virtual key
// travels as a signed 8-bit value.
int ZVPKeyPressHook(char ch, int flags, char vkey);
