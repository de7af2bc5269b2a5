#pragma once
// The digital clocks' modes and numbers, kept free of drawing so they can
// be checked alone.

// Clock display modes of the aircraft's one clock setting.
inline constexpr int clock_mode_gmt = 0, clock_mode_local = 1, clock_mode_date = 2, clock_mode_timer = 3;

// The mode after a press of the mode button of a clock of this type: the
// small clocks skip GMT, the business-jet chronometer cycles all four.
int clock_next_mode(int type, int mode);

// The two numbers a clock shows in mode: hours and minutes, month (from 1)
// and day, or the timer's minutes and seconds.
void clock_values(int mode, int& a, int& b);

// The timer button: stops a running timer, else resets a stopped one that
// has run, else starts it.
void clock_timer_press();
