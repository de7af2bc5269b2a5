#pragma once
// A small read-only gauge of where a control lies within its travel.
#include <string>

// mode 0: a 100 x 100 box, a and b the position across and down, c and d
// the centre; mode 1: a 100 x 20 bar, a the position, c the centre; mode
// 2: a 20 x 100 bar, b the position, c and d the end marks, e the centre
// (shown only within -1..1). Values are in the control's -1..1 scale and
// clamped; (x, y) is the centre of the gauge.
void BTN_calscale(int mode, float x, float y, float a, float b, float c, float d, float e, const std::string& label);
