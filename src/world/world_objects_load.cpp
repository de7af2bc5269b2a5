/*
 * Walks the table of airport objects and stores what the library search returns in each one's ren
 * handle.
 */
#include "world/world_objects_load.h"

#include "obj/obj_library.h"
#include "shell/shell_globals.h"
#include "world/world_objects.h"

void load_world_objects()
{
  for (const world_object_load& o : world_objects()) {
    // A reference to the member of ren, so the assignment below sets ren itself.
    obj_mod_struct*& handle = ren.*o.handle;
    handle = build_obs_lib(o.path, 0, load_slow_bounding_sphere);
    if (!handle)
      xer_write("ERROR: Could not open object! " + o.path +
                " is in no scenery package's library, or its file cannot be read. The airports are drawn "
                "without it.\n");
  }
}
