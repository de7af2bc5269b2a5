#pragma once
// The numbers the drum windows show (barometer setting, hour meter, Mach
// and the autopilot's mechanical setting windows), kept free of drawing so
// they can be checked alone.

// The value the drums of a drum-window type show and how many drums it
// has; false for a type that is no drum window.
bool drum_readout(int type, float* value, int* drums);
