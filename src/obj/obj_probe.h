#pragma once
// Rays against the triangles of one placed object, posed by its animations
// as they stand now: the terrain probe asks for hard surfaces, the 3-D
// cockpit for manipulators, the views for solid walls. Main thread only
// (animation inputs are read through the plug-in manager).
#include <cstdint>

#include "obj/obj_commands.h"

struct obj_mod_struct;

// The command whose operand puts a hard surface in force.
inline constexpr int obj_cmd_hard_attr = obj_cmd_surface;

// Bounding sphere in the object's frame: centre x, y, z and radius.
void obj_bounding_sphere(const obj_mod_struct* obj, float sphere[4]);
// Whether some hard surface moves with an animation.
bool obj_has_animated_hard(const obj_mod_struct* obj);
// Whether the object has hard triangles that never move.
bool obj_has_static_hard(const obj_mod_struct* obj);

// One ray against one triangle. a, b and c are vertices as the point pool
// keeps them (x, y, z, normal, s, t); the ray starts at o and runs along d.
// Both faces count. On a hit ahead of o and nearer than best_d2 (squared
// distance, lowered to the new one): 1, with the hit point, the unit plane
// normal and s, t interpolated there. Otherwise 0 and nothing written.
int sub_find_click_3d(const float* a, const float* b, const float* c, const float o[3], const float d[3],
                      float hit[3], float normal[3], float st[2], float& best_d2);

// The object stands at (x, y, z) turned by heading, pitch and roll
// (degrees, as drawing turns it). The ray starts at start and passes
// through second, in the caller's frame. Triangles are tagged by the
// operand of the tracked command (initial_value before the first one);
// only tags of 0 or more are tested, and with animated_only set only
// triangles inside an animation group. Returns 1 on a hit with value = the
// nearest triangle's tag, the hit point, normal and s, t in the frame of
// the part hit, and the part-to-caller transform (column-major); 0 with
// value -1 otherwise, the point outputs untouched. Any output may be null.
int obj_probe_vector(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                     int32_t tracked_cmd, int32_t initial_value, const float start[3], const float second[3],
                     int32_t animated_only, float hit[3], float normal[3], float st[2], int32_t& value,
                     float transform[16]);
