#pragma once
// What the weapon steps ask of the world: the ground under a weapon or a
// round, and which aircraft slots they visit.

// The terrain height (local y, m) under (x, y, z), through the weapon's own
// probe slot; a weapon slot outside 0 to 24 is a program error.
float wpn_ground_height(float x, float y, float z, int slot, int w);
// Slot 0 always, and every other slot that something flies.
bool wpn_visited_slot(int slot);
