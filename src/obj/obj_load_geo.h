#pragma once
// Objects made at run time from a triangle list rather than read from a
// file: the aircraft's panel-textured cockpit geometry.
#include <string>
#include <vector>

struct obj_mod_struct;

// The object registered under name, (re)built from tris (24 floats per
// triangle: x, y, z, normal x, y, z, s, t of each vertex; a partial
// triangle at the end is ignored), every triangle drawn with the whole
// cockpit panel texture and clickable as the whole panel. Adds one
// reference for the caller, also when it rebuilds an existing record.
obj_mod_struct* build_obs_from_geo(const std::vector<float>& tris, const std::string& name);
