#pragma once
// Small services of the panel draw: which engine, propeller, battery or
// bus the next copy of a gauge or handle shows, the vertical lever control
// and the label-and-number readout line. All work on the current
// instrument (inst) of the user's aircraft; main thread only.
#include <string>

// Moves the caller's counter (-1 before the first) to the next part that
// suits the current handle instrument and returns its index; 0 when none
// suits or the aircraft has none of that part.
int get_next_han(int* counter);

// The same for the current engine, propeller, battery, generator or bus
// gauge.
int get_next_eng(int* counter);

// A knob (frame `frame` of the `frame_count` frames of layer 0) that
// travels from y_lo to y_hi as *value goes from val_lo to val_hi, with a
// stretched rod behind it when the image has more than one frame. A press
// inside the grab box, or grabbed != 0, drags *value with the pointer's
// height; detent_range != 0 snaps it to the nearest key-frame output of
// the record within that distance. The throttle levers only draw.
void plot_eng_slider(float x, float val_lo, float val_hi, float y_lo, float y_hi, float half_width, int grabbed,
                     float* value, int frame, float frame_count, int detent_range);

// label at (x, y) and value to its right, its left edge 6 units further
// right for each digit fewer than 4.
void plot_CC_ecam(float x, float y, const std::string& label, float value, int digits, int decimals);
