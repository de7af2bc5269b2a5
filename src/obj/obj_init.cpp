#include "obj/obj_init.h"

void OBJ_init() {}

void OBJ_done() {}
