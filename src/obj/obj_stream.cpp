#include "obj/obj_stream.h"

void obj_stream_begin() {}
void obj_stream_end() {}
void obj_stream_draw() {}
void obj_stream_instance(obj_mod_struct*, obj_lod_struct*, float, float, float, float, float, float, float,
                         xcam_class*, float, bool)
{
}
