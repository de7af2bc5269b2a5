/*
 * Resets the current airplane first, then reads the light table from lights.txt.
 */
#include "obj/obj_init.h"

#include "obj/obj_datarefs.h"
#include "obj/obj_light_table.h"

void OBJ_init()
{
  obj_reset_current_airplane();
  OBJ_lights_init_from_disk("Resources/bitmaps/world/lites/lights.txt");
}

void OBJ_done() {}
