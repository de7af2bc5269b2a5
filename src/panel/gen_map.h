#pragma once
// The moving map of a generic map instrument: the navaids, fixes and
// traffic within range around the user's aircraft, drawn as symbols inside
// the instrument's rectangle by its layer bits and orientation.

// The map layer bits ("APT", "LOC", "VOR", "NDB", "FIX", "ROUTE_LINES",
// "ROUTE_FIXES", "TCAS", "WXR") and the orientations.
enum gen_map_layer : int { map_loc = 2, map_vor = 4, map_ndb = 8, map_fix = 16, map_tcas = 128 };
enum gen_map_orientation : int { map_north_up, map_heading_up, map_course_up, map_plan_view };

// A point dx east, dy north of the aircraft (nautical miles) on a map of
// the orientation, turned for the up direction up_deg: east-right,
// up-up offsets in the same unit.
void gen_map_turn(float dx, float dy, int orientation, float up_deg, float* x, float* y);

// range: the distance from the centre to the rectangle's nearer edge, nm.
void update_gen_map(float range);
