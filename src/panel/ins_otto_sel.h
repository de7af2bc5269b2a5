#pragma once
// The autopilot selector knobs' settings, kept free of drawing so they can
// be checked alone.

// The bank-angle ring's setting after a press by dir (+1 or -1), 0 to 6.
int otto_bank_step(int bank, int dir);

// A heading target after a turn: below 0 adds a turn, above 360 takes one
// off, 360 itself stays.
float otto_heading_wrap(float deg);
