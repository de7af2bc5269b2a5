#pragma once
// Drawing one placed object: culling by its sphere, the level of detail by
// distance, the common shader state, and the interpreter of a level's
// command list (materials, textures, buffers, animation, lit levels,
// smoke and lights). Coordinates are the local frame in metres, angles
// degrees: translate, then heading about -y, pitch about x, roll about -z.
// Main thread only.
#include <cstdint>

#include "utl/stats.h"

struct obj_mod_struct;
struct obj_lod_struct;
class xcam_class;

// Per-frame counters.
extern UTL_stat obj_num_objs;         // "object/num_objs"
extern UTL_stat obj_num_cmds;         // "object/num_cmds"
extern UTL_stat obj_num_batches;      // "object/num_batces"
extern UTL_stat obj_num_tris;         // "object/num_tris"
extern UTL_stat obj_num_lines;        // "object/num_lines"
extern UTL_stat obj_num_objs_change;  // "object/num_objs_change"

inline constexpr int obj_light_kinds = 8;
inline constexpr int obj_max_anim_depth = 100;

// Culls, chooses the level (lod null: by distance), sets the common state
// with lit and draws. 1 when drawn; 0 when culled or when only the static
// lights (or nothing) were in range.
int plot_obj(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading, float pitch,
             float roll, float lit, float light_param, xcam_class* cam);
// Draws the given level with the common state the caller set; fade_scale
// stretches the level's fade distance. No culling.
void plot_obj_inloop(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                     float pitch, float roll, float light_param, xcam_class* cam, float fade_scale);
// The interpreter both share: the level and, for additive objects, the
// levels after it; with static_lights also the object's static lights.
void plot_obj_common(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                     float pitch, float roll, float light_param, int32_t static_lights, xcam_class* cam);
// Only the lights whose kind is enabled in kinds; 1 when drawn, 0 when
// culled or out of range.
int plot_obj_lites(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                   float pitch, float roll, const int32_t kinds[obj_light_kinds], float light_param,
                   xcam_class* cam);

// Texture coordinate 7 for the shader's distance fade from the last level
// of the list at lod, its far distance times scale.
void obj_set_fade(const obj_lod_struct* lod, float scale);
// The fade start as a fraction of the fade end.
float obj_fade_start_ratio();
