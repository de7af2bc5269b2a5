#pragma once
// The approach profile strip below the map: a side view of the approach
// the user's aircraft is flying, with a height grid above the touchdown aim
// point, the glide path and its deviation wedges, the marker beacons, the
// recorded flight path with its gear and flap changes, and the aircraft.
#include <string>

#include "views/pmap_layout.h"

struct vec_apt_struct;

// The touchdown aim point of the approach shown: local metres, elevation,
// the glide slope angle in degrees, and the strip's caption.
struct pmap_aim_point {
  float x = 0.0f, z = 0.0f, elev = 0.0f;
  float gs_deg = 3.0f;
  bool precision = false;  // from the navigation receivers' approach
  std::string caption;
};

// The height grid's step in feet for a horizontal scale of s points per
// metre, so that lines come some 20 points or more apart.
int profile_grid_step_ft(float s);
// The runway end of apt best aligned with the true heading psi: a later
// end wins only when better by more than 1 %. False when the airport has
// no runway.
bool profile_pick_runway_end(const vec_apt_struct& apt, float psi, int& rwy, int& end);
// The approach of the received localizer and glide slope, else the
// current airport's runway end best aligned with the user's heading.
pmap_aim_point profile_aim_point();

// Draws the strip of the window layout l in a window W points wide; ends
// with scissor clipping off.
void map_profile_strip(const pmap_layout& l, float W);
