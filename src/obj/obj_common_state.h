#pragma once
// The terrain-shader set-up that placed objects draw with: one object
// shader record filled from an object's textures, blend and specular.
// Main thread.
struct obj_mod_struct;

// Sets up drawing of obj; lit is the night level of its lit texture
// (0 turns it off).
void set_obj_common_state(const obj_mod_struct* obj, float lit);
// Ends a run of object drawing; clean nonzero also returns GL to neutral.
void reset_obj_common_state(int clean);
