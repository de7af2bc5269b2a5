#pragma once
// What the loader derives once a reader has filled an object: its bounds,
// the distance of its draped geometry, the levels left empty, the far
// distance of an object that declares no level, and whether it is complex
// or small. Called with the registry lock held, before anyone else can
// see the record.
#include <cstdint>

struct obj_mod_struct;

// The far distance squared for a first level nobody gave a distance, from
// the point pool's box: the distance at which the box's telling size
// covers 4/3 of a pixel when 2 x half_width pixels span 45 degrees. An
// object with lights is seen out to at least 16000 m, even with a box
// without extent, which otherwise gives 0.
float obj_auto_far_sq(const obj_mod_struct& obj, float half_width);
// Sets `complex` when the object keeps its geometry in system memory or a
// command does more than draw triangles with the object's texture.
void obj_mark_complex(obj_mod_struct& obj);
// A simple object with a level of no more triangle indices than
// "instance/tiny_obj_cutoff" keeps its geometry in system memory, untinted.
void obj_mark_tiny(obj_mod_struct& obj);
// Unlinks and frees every level without commands.
void obj_drop_empty_lods(obj_mod_struct& obj);

// All of the above, in load order, for an object read with load_flags;
// lod_declared tells whether the file started a level of its own.
void obj_load_post_read(obj_mod_struct& obj, int32_t load_flags, bool lod_declared);
