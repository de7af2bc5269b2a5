/*
 * Resolves a virtual path through the library lookup, then loads either the one file picked or the
 * whole list.
 */
#include "obj/obj_library.h"

#include "files/resource_lookup.h"
#include "obj/obj_library_load.h"

obj_mod_struct* build_obs_lib(std::string path, int pick, int32_t flags)
{
  // path is the function's own copy, so the lookup can replace it.
  if (!DSF_LookupLibraryResourceAnywhere(path, pick)) return nullptr;
  return build_obs(path, 0, tex_load_async, tex_fail_scene, flags);
}

int build_obs_lib_multi(const std::string& path, std::vector<obj_mod_struct*>& objs, int32_t flags)
{
  std::vector<std::string> files;
  DSF_LookupLibraryResourceAnywhereMultiple(path, files);
  return obj_load_library_files(files, objs, flags);
}
