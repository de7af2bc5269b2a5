#pragma once
// The monitor's screen modes, through the X display connection of the
// shell's window object. There is one monitor, the display's default
// screen, so the monitor number is ignored. Modes are listed but the
// screen mode is never switched. Without a display connection nothing is
// listed or recorded and the sizes are left as they were.

using UTL_monitor_mode_cb = void (*)(int width, int height, int depth, int rate);

int UTL_count_monitors();

// Reports every size and rate of the default screen, depth 32.
void UTL_get_all_monitor_modes(int monitor, UTL_monitor_mode_cb callback);

// Records the desktop mode on first use; does not switch. Returns 1.
int UTL_set_monitor_res(int monitor, int width, int height, int depth, int rate);

// Sets the recorded desktop mode again, if one was recorded.
void UTL_restore_monitor_res(int monitor);

// Left and top 0, the default screen's size and depth; the rate is left
// unchanged. Any pointer may be null.
void UTL_get_monitor_res(int monitor, int* left, int* top, int* width, int* height, int* depth,
                         int* rate);

// The desktop mode found at the first UTL_set_monitor_res of the run;
// 0 until then.
extern int original_width;
extern int original_height;
extern int original_hz;
extern int original_bpp;
