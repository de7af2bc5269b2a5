#pragma once
// Runway end designators of the airport table.
#include <string>

#include "apt/apt_tables.h"

// The end of airport apt whose stored designator is exactly id (letter case
// counts): runways in table order, end 1 before end 2. 1 when found (out
// set), else 0 with out untouched.
int IO_apt_make_runway_spec2(int apt, const std::string& id, rwy_end_ref& out);

// The designators of runway rwy's end 1 and of its opposite end, both from
// end1_id; spaced separates the characters by blanks, for speech.
void get_rway_strings(int apt, int rwy, std::string& own, std::string& opposite, int spaced);
