#pragma once
// An object's triangles as plain float arrays for the scenery builders:
// a level's triangles as they are stored, or placed at a position turned
// by heading, pitch and roll (degrees), and the draped and static hard
// triangles, placed. Every three vertices form one triangle. They only
// read the object, which must keep its geometry in system memory (loaded
// geometry-only, or flagged need_geo_in_sysmem); any thread.
#include <cstdint>
#include <vector>

#include "utl/stats.h"

struct obj_lod_struct;
struct obj_mod_struct;

// "instance/tiny_obj_cutoff": a simple object with a level of no more
// triangle indices than this counts as small.
extern UTL_stat obj_tiny_obj_cutoff;

// The level's triangles, 8 floats per vertex (x, y, z, normal, s, t) in
// object coordinates; animated parts at rest, hidden parts included.
void obj_get_triangles_raw(const obj_mod_struct* obj, const obj_lod_struct* lod, std::vector<float>& out);
// The same, placed: positions moved and turned, normals turned only.
void obj_get_lod_triangles_dumb(const obj_mod_struct* obj, const obj_lod_struct* lod, float x, float y, float z,
                                float heading, float pitch, float roll, std::vector<float>& out);
// The draped triangles, placed, 8 floats per vertex: x, y, z, three floats
// left as they were (0 in a new array), s, t. Without draped triangles out
// is left alone.
void obj_get_draped_triangles(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch,
                              float roll, std::vector<float>& out);
// The static hard triangles, placed, 3 floats per vertex, and one surface
// code per triangle. Without hard triangles both are left alone.
void obj_get_static_hard_triangles(const obj_mod_struct* obj, float x, float y, float z, float heading,
                                   float pitch, float roll, std::vector<float>& points,
                                   std::vector<int32_t>& codes);
