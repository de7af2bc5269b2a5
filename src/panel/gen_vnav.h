#pragma once
// The vertical-profile layer of the generic instruments: the rest of plan
// 0 seen from the side, along-route distance to the right and altitude up,
// with the aircraft at the left edge and the selected altitude dashed.
#include <string>

// The altitude label of a profile waypoint: whole feet below 18000 ft,
// "FL" and hundreds of feet from there.
std::string gen_vnav_altitude_text(float alt_ft);

// The altitude span the profile shows: from min(0, aircraft) to
// max(1, aircraft), widened to the dial and the remaining entries.
void gen_vnav_span(float aircraft_ft, float dial_ft, float* low, float* high);

void update_gen_vnav(float value);
