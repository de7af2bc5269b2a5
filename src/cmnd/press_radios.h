#pragma once
// Press actions of the radio, transponder and audio-panel commands, and the
// digit edit of ADF frequencies that they and the radio heads share.

// Steps one decimal digit of an ADF frequency (kHz) in place: digit 1 the
// hundreds, 2 the tens, 3 the ones, by delta, wrapping within 0..9 with no
// carry. The value is rebuilt from those three digits, so a thousands digit
// is dropped, also for any other digit number. Returns the new frequency.
int ADFinc(int* freq, int delta, int digit);
