#include "obj/obj_library.h"

#include "files/resource_lookup.h"

obj_mod_struct* build_obs_lib(std::string path, int pick, int32_t flags)
{
  if (!DSF_LookupLibraryResourceAnywhere(path, pick)) return nullptr;
  return build_obs(path, 0, tex_load_async, tex_fail_scene, flags);
}
