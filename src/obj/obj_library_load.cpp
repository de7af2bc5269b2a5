/*
 * Loads each listed file through build_obs and keeps only non-null results, so a failed file
 * leaves no gap.
 */
#include "obj/obj_library_load.h"

#include "obj/obj_registry.h"

int obj_load_library_files(const std::vector<std::string>& files, std::vector<obj_mod_struct*>& objs, int32_t flags)
{
  objs.clear();
  for (const std::string& f : files)
    if (obj_mod_struct* obj = build_obs(f, 0, tex_load_async, tex_fail_scene, flags)) objs.push_back(obj);
  return static_cast<int>(objs.size());
}
