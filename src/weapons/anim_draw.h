#pragma once
// The objects the birds and deer are drawn with, loaded on the first draw
// and kept for the whole process.
struct obj_mod_struct;

enum anim_object : int { anim_bird_far, anim_bird_glide, anim_bird_flap, anim_deer_buck, anim_deer_doe, anim_objects };

// Null until loaded; a slot already filled is not loaded again.
extern obj_mod_struct* anim_obj[anim_objects];
extern const char* const anim_object_path[anim_objects];
