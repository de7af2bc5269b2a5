#pragma once
// Loading the whole navigation database of the current planet.
#include "apt/apt_tables.h"

// Reads fixes, airways, navaids and the airports of every scenery package,
// rebuilds the airport lookups, picks the start airport as the current one
// and empties the flight plans. Main thread; blocks while it runs.
void read_planet_nav();

// Airport order of the table: names that begin with "[" after the others
// (when both are non-empty), otherwise by name ignoring ASCII case.
bool sort_by_name(const vec_apt_struct& a, const vec_apt_struct& b);
