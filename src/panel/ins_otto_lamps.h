#pragma once
// The autopilot lamps' and engage buttons' states, kept free of drawing so
// they can be checked alone.

// The glideslope is armed: approach set, no back course, the localizer
// armed or captured, no glideslope yet, and the HSI source of the side
// tuned to a glideslope (a localizer with one, or a GPS path with one).
bool otto_glideslope_armed(int side);

// The lamp value of an autopilot annunciator type (-1 for no such type),
// before the lamp test.
int otto_ann_value(int type);

// The frame (0 off, 1 armed, 2 engaged) of an engage button type and its
// command; -1 and null for no such type.
int otto_eng_frame(int type, const char** command);
