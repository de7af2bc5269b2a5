#include "obj/obj_lights.h"

void OBJ_lights_begin_spill() {}
void OBJ_lights_begin_billboards() {}
void OBJ_lights_draw_spill() {}
void OBJ_lights_kill_spill() {}
void OBJ_lights_draw_billboards(int, float) {}
void OBJ_lights_kill_billboards() {}
