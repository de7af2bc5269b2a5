#include "obj/obj_lights.h"

#include "ogl/gl_ext.h"

void OBJ_lights_begin_spill() {}
void OBJ_lights_begin_billboards() {}
void OBJ_lights_draw_spill() {}
void OBJ_lights_kill_spill() {}
void OBJ_lights_draw_billboards(int, float) {}
void OBJ_lights_kill_billboards() {}

bool OBJ_lights_can_accelerate() { return glExt.glsl_avail != 0; }
void OBJ_lights_setup_ogl_fast_light(int, float, float, float, const xcam_class*) {}
void OBJ_lights_clean_ogl_fast_light(int) {}
void OBJ_lights_draw_billboard(xdl*, float) {}
void OBJ_lights_draw_lights(int, const OBJ_lightinfo*, float, float, xcam_class*) {}
void OBJ_lights_push_detachable(int, const OBJ_lightinfo*, const float*, float) {}
