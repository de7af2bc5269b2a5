#include "obj/obj_livery.h"

void obj_load_livery(obj_mod_struct* obj, const std::string& folder, int32_t tex_flags, tex_load_time, tex_fail_mode)
{
  obj->livery_folder = folder;
  obj->livery_tex_flags = tex_flags;
}
