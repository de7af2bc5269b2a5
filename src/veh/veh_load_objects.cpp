#include "obj/obj_registry.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "veh/veh_file_format.h"

namespace {

constexpr std::int32_t attached_obj_tex_flags = 0x20000;
constexpr std::int32_t attached_obj_flags = 3;
constexpr std::int32_t attached_obj_flags_v9 = 0x43;  // files older than version 1000

}  // namespace

// Each "_obja" entry that names a file gets its object, loaded from the
// "objects" folder beside the aircraft file; a handle holds one reference.
// An entry beyond the end of a list that the file shortened counts as empty.
void veh_class::load_attached_objects()
{
  const std::string folder = veh_file_folder(acf_path_rel) + "objects/";
  const std::int32_t flags = file_version < veh_first_version_10 ? attached_obj_flags_v9 : attached_obj_flags;
  for (std::size_t i = 0; i < obja_obj.size(); ++i) {
    const std::string name = i < obja.size() ? obja[i].v10_att_file_stl : std::string();
    if (name.empty()) {
      obja_obj[i].reset();
      continue;
    }
    const std::string path = veh_companion_path(folder, name);
    obj_mod_struct* loaded =
        path.empty() ? nullptr : build_obs(path, attached_obj_tex_flags, tex_load_now, tex_fail_plane, flags);
    obja_obj[i].reset(loaded);
    if (!obja_obj[i])
      __VEH_NonFatalError(__FILE__, __LINE__,
                          "I was unable to load the object file \"%s\" that should be attached to this airplane.  "
                          "The file could be missing or unreadable.\n",
                          (folder + name).c_str());
  }
}
