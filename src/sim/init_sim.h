#pragma once
// The simulator's start-up sequence, run once before the first frame.
#include <string>

// The platform start, the weather regions, world rendering, the test
// options "--load_acf" and "--load_apt", network, ATC, the user's aircraft,
// the logbook, and placing the aircraft at the start airport (or at the
// position "--start_lat_lon_ele" gives).
void init_sim(int argc, char** argv);

// "--load_acf" replaces slot 0's aircraft path and "--load_apt" the start
// airport, when given.
void init_sim_apply_start_options();

// The index of the first airport whose identifier equals the first four
// characters of id (a shorter id padded with NULs); -1 when none does.
int init_sim_find_apt(const std::string& id);

// The start airport's index in the airport table; an airport the table
// does not hold is logged and the default airport taken instead. -1 when
// the table holds neither.
int init_sim_start_apt_index();

// The start kind of the user aircraft's load, which places it as a new
// flight: at start-up the aircraft has no position yet, so a nearest-airport
// start would measure from 0°N 0°E and load that airport's region before
// the start's own. A readable "--start_lat_lon_ele" puts the record there;
// else with a start airport the load starts on its runway (or ramp) and the
// record holds the airport; without one, the nearest airport.
int init_sim_load_kind_for(int apt_index);

// Places the user's aircraft at the start airport (an index of the airport
// table); -1 leaves the aircraft where loading put it.
void init_sim_place_at_start_apt(int apt_index);

// A start in the air: latitude and longitude (degrees), elevation (metres
// above sea level) and true heading (degrees).
struct start_position {
  double lat = 0.0, lon = 0.0, ele_mtr = 0.0;
  float psi_true = 0.0f;
};
// Reads "lat,lon,ele[,heading]" in the C locale; false for anything else,
// or for a latitude or longitude off the globe.
bool init_sim_parse_start_position(const std::string& text, start_position& out);
// "--start_lat_lon_ele" places the user's aircraft there, flying at half
// again its stall speed; a value that does not read is logged and ignored.
void init_sim_place_at_start_position();
