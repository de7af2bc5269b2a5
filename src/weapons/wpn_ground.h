#pragma once
// What the weapon steps ask of the world: the ground under a weapon or a
// round, and which aircraft slots they visit.

// The terrain height (local y, m) under (x, y, z), through the weapon's own
// probe slot; a weapon slot outside 0 to 24 is a program error.
float wpn_ground_height(float x, float y, float z, int slot, int w);
// Whether (x, z) lies more than 2500 m inside the loaded scenery area:
// nearer the edge the terrain may not be there to meet.
bool wpn_inside_scenery(float x, float z);
// The aim error (m) of a weapon of aircraft slot, weapon w, at (x, z)
// homing on the user's aircraft: a smooth wander over the ground whose
// size falls with the skill level, from 100 m (very easy) to 0 (very hard).
void wpn_aim_error(int slot, int w, float x, float z, float out[3]);
// Slot 0 always, and every other slot that something flies.
bool wpn_visited_slot(int slot);
