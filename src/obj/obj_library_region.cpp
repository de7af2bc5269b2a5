/*
 * Looks the path up for one cell only, then shares the loading loop used for lookups across all
 * regions.
 */
#include "obj/obj_library_region.h"

#include "files/resource_lookup.h"
#include "obj/obj_library_load.h"

int build_obs_lib_region(int lon, int lat, const std::string& path, std::vector<obj_mod_struct*>& objs,
                         int32_t flags)
{
  std::vector<std::string> files;
  DSF_LookupLibraryResourceMultiple(lon, lat, path, files);
  return obj_load_library_files(files, objs, flags);
}
