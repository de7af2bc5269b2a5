#pragma once
// The frequency arithmetic every radio head shares. NAV, DME and COM
// frequencies are integers in 10 kHz (10800 is 108.00 MHz, the COM channel
// 118.025 is kept as 11802), ADF frequencies in kHz. Each part or digit
// wraps within its own range and never carries into the next, whatever
// value it starts from.

// v brought into lo..hi by whole range widths.
int radio_wrap(int v, int lo, int hi);

// The NAV rule: step +-1 moves the MHz within 108..117, +-2 the kHz part by
// 50 kHz within the MHz; the kHz part then sits on the 50 kHz raster.
int radio_nav_step(int freq, int step);
// The COM rule: +-1 the MHz within 118..136, +-2 the kHz part by 20 kHz,
// then onto the 25 kHz channel raster.
int radio_com_step(int freq, int step);

// One decimal digit of an ADF frequency stepped by delta within 0..9 and
// the frequency rebuilt from `digits` digits (3 or 4), so anything above
// them is dropped. digit counts from the most significant of those: with 3
// digits 1 is the hundreds, with 4 it is the thousands. Any other digit
// number changes no digit but still rebuilds.
int radio_adf_digit(int freq, int digit, int delta, int digits);

// The ADF digit selector (1 hundreds, 2 tens, 3 ones) moved by step.
int radio_adf_select(int selector, int step);

// Active and standby exchanged; with a side flag that is toggled (0 to 1,
// anything else to 0).
void radio_flip(int* active, int* standby, int* side_flag);

// One octal digit of a squawk code held as a decimal number: digit 1 the
// thousands to 4 the ones, stepped within 0..7 with no carry; digits above
// the thousands are dropped. Any other digit changes nothing but the drop.
// Stores and returns the new code.
int XPNinc(int* code, int step, int digit);
