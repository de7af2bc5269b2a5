#pragma once
// Runways and old-style taxiway rectangles as corners in a local frame.
// Corners 0 and 1 are the rear end (end 1), 2 and 3 the front end (end 2);
// even corners on the left looking from the rear to the front.
#include "apt/apt_layout.h"
#include "utl/geoid.h"

// Runway rwy of airport apt at elevation metres; with_blastpads extends the
// ends over the blast pads.
void build_rwy_layout(int apt, int rwy, int with_blastpads, float corners[4][3], float elevation,
                      const UTL_geoid* frame);

// The middle of end 0 (end 1) or any other end (end 2) at the airport's
// elevation; a null pointer leaves its coordinate alone.
void get_rwy_end(int apt, int rwy, int end, float* x, float* y, float* z, const UTL_geoid* frame);

// The rectangle layout.old_taxi[index] at elevation metres.
void build_taxi_layout(int apt, int index, const vec_apt_more& layout, float corners[4][3], float elevation,
                       const UTL_geoid* frame);
