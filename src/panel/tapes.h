#pragma once
// Instruments that show a value on a moving scale: tapes sliding behind a
// window, heading cards and rolling-digit drums, drawn on the current
// instrument (inst) with the geometry of the tape and digit-window tables.

// A vertical tape (layer 0) behind its window (layer 2, frame of frames),
// value at window centre (x, y), with the bug of the radio altimeter or the
// vertical-speed dial (layer 1). Any type without a tape entry is a fatal
// programming error.
void plot_solid_tape_vert(float x, float y, float value, int frame, int frames);

// A heading card (layer 0) seen through a window as wide as the window
// image (layer 2); a negative frame draws no window image.
void plot_solid_tape_horz(float x, float y, float heading, int frame, int frames, int lit);

// A transparent glass tape of tick marks and numbers from the digit image
// (layer 3), the current value at `centre` along the tape, clipped to
// `half` either side: kind 0 a heading tape, 1 a speed tape (never below
// 0), 2 an altitude tape. Ticks every `step`, long on multiples of
// big_every, numbered on multiples of num_every, `scale` pixels per unit.
// Speed tapes add their bands or speed markers and bug, altitude tapes the
// ground marker and bug (layer 1). Lit layer only.
void plot_clear_tape(float label_pos, float tick_pos, float centre, float half, float value, int cells, float step,
                     int big_every, int num_every, float scale, int kind, int rows);

// A row of n digit drums centred on (x, y): the rightmost turns smoothly
// with the units, the others step; a negative frame draws no mask.
void plot_solid_0_10_vert(float x, float y, float value, int n, int frame, int frames, int lit);

// The drum digits of a value, units first: whole digits for the tens and
// up, the units turning continuously, and a zero right of a non-zero digit
// (or a units value just below a ten) shown as the upper zero 10.
void tape_drum_digits(float value, float digits[6]);
