#pragma once
// The data input and output window (window 2): its tab bar and the body of
// the selected tab: the data output's "Data Set" and "Data See" and the
// flight-test recorder's "Flight-Test".

// Selected tab: 0 "Data Set", 1 "Data See", 2 "Flight-Test". Lives for
// the run, not saved.
extern int datW_tab;

inline constexpr int datW_tab_set = 0;
inline constexpr int datW_tab_see = 1;
inline constexpr int datW_tab_flight_test = 2;

// Draws the window and applies its edits; once per frame while it is up.
void data_io_wind();
