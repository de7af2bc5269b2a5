#pragma once
// The airport selection window (window 1) and, while the map window (15)
// is up, its compact airport panel: filter the airport table, pick an
// airport and start on a runway, on final or at a ramp.
#include <string>

void airp_wind();

// The button text of a runway end: "PAD " for a helipad, else "RWY ", then
// the designator, a last "x" turned into a blank.
void rway_to_cs(const std::string& designator, std::string* text);
