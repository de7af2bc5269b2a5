/*
 * Releases the textures an earlier call loaded, resets the three fields, then looks up and loads
 * each named texture again. find_texture yields a path, empty when neither folder has the file.
 * holds_tex_refs carries over between calls, so a repeated call knows it has references to give
 * back.
 */
#include "obj/obj_livery.h"

#include "files/path_fold.h"
#include "files/resource_lookup.h"
#include "sim/folder_of_path.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

constexpr int tex_bits_day = 0x26;
constexpr int tex_bits_lit = 0x25;
constexpr int tex_bits_nrm = 0x100225;

// The texture file for name: in the livery folder, else beside the object.
std::string find_texture(const std::string& livery, const std::string& own, const std::string& name,
                         bool report_own_miss)
{
  std::string found;
  if (!livery.empty()) DSF_LocateResourceSecondary(resource_kind_image, livery, name, false, found);
  // Tried only when the livery gave nothing; a livery miss passes false above, so only the
  // own-folder lookup can ask for a report.
  if (found.empty()) DSF_LocateResourceSecondary(resource_kind_image, own, name, report_own_miss, found);
  return found.empty() ? found : path_fold_parent_steps(found);
}

}  // namespace

void obj_load_livery(obj_mod_struct* obj, const std::string& folder, int32_t tex_flags, tex_load_time when,
                     tex_fail_mode fail)
{
  obj->livery_folder = folder;
  obj->livery_tex_flags = tex_flags;
  TEX_obj* placeholder = tman.get_known_obj(tman_placeholder_slot);
  // The placeholder is skipped because it was fetched as a known object, not loaded here.
  if (obj->holds_tex_refs)
    for (TEX_obj* t : {obj->tex_day, obj->tex_lit, obj->tex_nml})
      if (t && t != placeholder) t->release_suspend();
  obj->holds_tex_refs = true;
  // Day falls back to the placeholder when its load returns null, while lit and normal stay null.
  obj->tex_day = placeholder;
  obj->tex_lit = obj->tex_nml = nullptr;

  std::string own;
  get_path_with_path(own, obj->path);
  if (!obj->tex_day_name.empty()) {
    const std::string found = find_texture(folder, own, obj->tex_day_name, true);
    // Called even with an empty path, unlike lit and normal below.
    TEX_obj* day = tman.load_texture_obj(fail, tex_flags | tex_bits_day, when, found);
    if (day) obj->tex_day = day;
  }
  if (!obj->tex_lit_name.empty()) {
    const std::string found = find_texture(folder, own, obj->tex_lit_name, false);
    if (!found.empty()) obj->tex_lit = tman.load_texture_obj(fail, tex_flags | tex_bits_lit, when, found);
  }
  if (!obj->tex_nrm_name.empty()) {
    const std::string found = find_texture(folder, own, obj->tex_nrm_name, false);
    if (!found.empty()) obj->tex_nml = tman.load_texture_obj(fail, tex_flags | tex_bits_nrm, when, found);
  }
}
