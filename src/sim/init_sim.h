#pragma once
// The simulator's start-up sequence, run once before the first frame.
#include <string>

// The platform start, the weather regions, world rendering, the test
// options "--load_acf" and "--load_apt", network, ATC, the user's aircraft,
// the logbook, and placing the aircraft at the start airport.
void init_sim(int argc, char** argv);

// "--load_acf" replaces slot 0's aircraft path and "--load_apt" the start
// airport, when given.
void init_sim_apply_start_options();

// The index of the first airport whose identifier equals the first four
// characters of id (a shorter id padded with NULs); -1 when none does.
int init_sim_find_apt(const std::string& id);

// Places the user's aircraft at the start airport when the airport table
// holds it; otherwise leaves the aircraft where loading put it.
void init_sim_place_at_start_apt();
