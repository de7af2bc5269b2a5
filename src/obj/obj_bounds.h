#pragma once
// The bounds of a loaded object: the point pool's box and sphere of its
// vertices at rest, and the object's cull sphere, which holds everything
// any level can draw wherever its animations can move it, lights included.
// Spheres are centre x, y, z and radius in object metres; a radius below 0
// is the empty sphere.
#include <cstdint>
#include <vector>

struct obj_animation_struct;
struct obj_mod_struct;

// Fills the object's cull sphere from every level's commands. The fast
// form fits one pass per command; the slow one tries reshuffled orders for
// a tighter sphere. Never smaller than radius 1.
void OBJ_calc_bounds_simple(obj_mod_struct* obj, bool fast);

// Grows sphere by the positions of count vertices: those at index-list
// positions start on (or, without indices, the vertices start on), each
// stride floats after the last, carried through the stacked animations.
// Positions outside the index list or the vertex array are passed over.
void accum_pts(const obj_mod_struct* obj, const float* pts, int start, int count, int stride,
               const uint32_t* indices, float sphere[4], const std::vector<int32_t>& codes,
               const std::vector<const obj_animation_struct*>& anims, bool fast);

// Carries local (changed in place) through the stacked animations,
// innermost first, over the whole range each can reach, then merges it
// into sphere.
void accum_sphere(const obj_mod_struct* obj, float local[4], float sphere[4], const std::vector<int32_t>& codes,
                  const std::vector<const obj_animation_struct*>& anims, bool fast);
