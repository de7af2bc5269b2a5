#pragma once
// The per-frame instance stream: placements that change every frame (the
// road traffic) are queued while the layers are drawn; simple objects are
// collected in one vertex stream per (object, level) and drawn together
// when the terrain grid pass ends, complex ones are drawn at once. Once
// per pass: obj_stream_begin, obj_stream_instance any number of times,
// obj_stream_end, obj_stream_draw. Main thread only.
#include "utl/stats.h"

struct obj_mod_struct;
struct obj_lod_struct;
class xcam_class;

extern UTL_stat obj_num_obj_streams;            // "object/num_obj_streams"
extern UTL_stat obj_num_obj_stream_objs;        // "object/num_obj_stream_objs"
extern UTL_stat obj_num_obj_stream_imm;         // "object/num_obj_stream_imm"
extern UTL_stat obj_num_obj_stream_imm_shader;  // "object/num_obj_stream_imm_shader"
extern UTL_stat obj_num_stream_batches;         // "object/num_stream_batches"
extern UTL_stat obj_num_stream_tris;            // "object/num_stream_tris"

void obj_stream_begin();
// Ends the immediate drawing of the pass's complex objects.
void obj_stream_end();
// Draws and empties every queued stream.
void obj_stream_draw();
// Queues the object's static lights (spill kinds only with spill) and,
// with a level, its geometry. light_param goes to the light drawing;
// bias stretches the fade distance.
void obj_stream_instance(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                         float pitch, float roll, float light_param, xcam_class* cam, float bias, bool spill);

// Whether a's stream is drawn before b's: by layer group, then textures and
// blending, so objects sharing a state draw one after another.
bool compare_ispec(const obj_mod_struct* a_obj, const obj_lod_struct* a_lod, const obj_mod_struct* b_obj,
                   const obj_lod_struct* b_lod);
// The two objects draw with the same common state.
bool obj_same_common_state(const obj_mod_struct* a, const obj_mod_struct* b);
