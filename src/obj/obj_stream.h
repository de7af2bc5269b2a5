#pragma once
// The pass's object instance stream: instances and their lights collected
// during the scenery bands and drawn together once the bands are done.
// Object geometry drawing is not built yet: the stream collects nothing and
// draws nothing.
struct obj_mod_struct;
struct obj_lod_struct;
class xcam_class;

void obj_stream_begin();
void obj_stream_end();
void obj_stream_draw();
// Adds the object's lights and, with a level, its geometry. full_lights
// adds every light kind.
void obj_stream_instance(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                         float pitch, float roll, float lit, xcam_class* cam, float lod_bias_recip,
                         bool full_lights);
