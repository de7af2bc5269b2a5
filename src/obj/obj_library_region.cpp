#include "obj/obj_library_region.h"

#include "obj/obj_library.h"

void build_obs_lib_region(int, int, const std::string& path, std::vector<obj_mod_struct*>& objs, int flags)
{
  if (obj_mod_struct* obj = build_obs_lib(path, 0, flags)) objs.push_back(obj);
}
