/*
 * Finds the candidate files for a name, loads them as objects and appends those to the caller's
 * array. The range returned marks the part of the array this call added.
 */
#include "files/model_set.h"

#include "files/paths.h"
#include "files/resource_lookup.h"
#include "obj/obj_registry.h"
#include "tiles/resource_mgr.h"

namespace {

constexpr int resource_kind_object = 3;
// Load flag of objects whose owner collects them through a manager.
constexpr int32_t load_flags_managed = 16;

}  // namespace

asset_range load_model_set(int lon, int lat, const std::string& name, const std::string& parent,
                           std::vector<obj_mod_struct*>& objects, REN_resource_mgr* manager)
{
  asset_range range;
  // A full array gives an empty range at its end, before any lookup is made.
  if (objects.size() >= asset_range_max_objects) {
    range.start = range.end = static_cast<int16_t>(asset_range_max_objects);
    return range;
  }
  range.start = static_cast<int16_t>(objects.size());

  std::string converted = name;
  set_path_to_right_dirchars(converted);
  std::vector<std::string> candidates;
  DSF_LocateResourceSecondaryMultipleWithLibrary(lon, lat, resource_kind_object, parent, converted, true,
                                                 candidates);
  for (const std::string& candidate : candidates) {
    // Checked before each load, since the array grows in the loop; it keeps the exclusive end
    // within int16_t.
    if (objects.size() >= asset_range_max_objects) break;
    obj_mod_struct* obj =
        build_obs(candidate, 0, tex_load_async, tex_fail_scene, manager ? load_flags_managed : 0);
    // A candidate that gives no object leaves no gap, so the range can be shorter than the
    // candidate list, or empty.
    if (!obj) continue;
    if (manager) manager->accum_cus_obj(obj);
    objects.push_back(obj);
  }
  range.end = static_cast<int16_t>(objects.size());
  return range;
}
