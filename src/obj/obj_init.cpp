#include "obj/obj_init.h"

#include "obj/obj_datarefs.h"
#include "obj/obj_light_table.h"

void OBJ_init()
{
  // Software lights look their data references up as the file is read.
  OBJ_register_datarefs();
  obj_reset_current_airplane();
  OBJ_lights_init_from_disk("Resources/bitmaps/world/lites/lights.txt");
}

void OBJ_done() {}
