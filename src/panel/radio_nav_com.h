#pragma once
// The BC-style radio head layout: mode knob, dual tuning knob, a button and
// two frequency windows, drawn and operated on the current instrument.
// kind 0 is NAV arithmetic with a toggle button and no windows (the DME
// heads), 1 NAV, 2 COM, 3 ADF. button holds the toggle (kind 0 and the
// dual-ADF head) or the pressed look, power the mode knob's position; top
// is shown in the upper window and bottom in the lower one, where the knob
// tunes it.
void bc_box(int kind, int* button, int* power, int* top, int* bottom);
