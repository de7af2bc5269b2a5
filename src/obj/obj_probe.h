#pragma once
// Segment tests against the hard surfaces of a loaded object, for the
// terrain probe. The object reader keeps no geometry yet, so an object has
// no bounds and no hard surfaces, and no segment hits it.
#include <cstdint>

struct obj_mod_struct;

// The attribute command that puts a hard surface in force.
inline constexpr int obj_cmd_hard_attr = 34;

// Bounding sphere in the object's frame: centre x, y, z and radius.
void obj_bounding_sphere(const obj_mod_struct* obj, float sphere[4]);
// Whether some hard surface moves with an animation.
bool obj_has_animated_hard(const obj_mod_struct* obj);
// Whether the object has hard triangles that never move.
bool obj_has_static_hard(const obj_mod_struct* obj);

// Places the object at (x, y, z) turned by heading, pitch and roll
// (degrees) and tests the segment from start to end against the triangles
// drawn while command kind cmd_kind is in force, starting from hard state
// hard_state (-1: none). Nonzero on a hit, with the hit point and normal in
// the object's frame, the surface word and the object-to-placement matrix
// (column-major); velocity may be null.
int obj_probe_vector(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                     int cmd_kind, int hard_state, const float start[3], const float end[3], int animated_only,
                     float hit[3], float normal[3], float* velocity, std::int32_t* word, float matrix[16]);
