/*
 * Resolves the file's object records to loaded objects and files a placement for each in the tile
 * cell that holds it. Records in an exclusion zone are dropped first, and those for which nothing
 * loads place nothing. Each placement has its own entry in tile.object_defs, even when several use
 * the same object.
 */
#include "dsf/env_objects.h"

#include "dsf/dsf_properties.h"
#include "dsf/dsf_tile_cells.h"
#include "files/paths.h"
#include "obj/obj_library_region.h"
#include "obj/obj_registry.h"
#include "tiles/ren_degree.h"

namespace {

constexpr std::int32_t type_building = 2;
constexpr std::int32_t type_custom = 8;
constexpr int region_flags = 16;
constexpr int cells_per_side = 4;

// The object one record stands for, with one reference for the tile's
// list; null when nothing loads.
obj_mod_struct* object_for(REN_degree& tile, const std::string& package, const env_object_rec& r, int n)
{
  if (r.type == type_custom) {
    std::string path = package + "custom objects/" + r.name + ".obj";
    set_path_to_right_dirchars(path);
    obj_mod_struct* obj = build_obs(path, 0, tex_load_async, tex_fail_scene, region_flags);
    tile.accum_cus_obj(obj);
    return obj;
  }
  const char* lib = env_legacy_object_path(r.type, r.value);
  if (lib == nullptr) return nullptr;
  std::vector<obj_mod_struct*> variants;
  build_obs_lib_region(tile.lon, tile.lat, lib, variants, region_flags);
  if (variants.empty()) return nullptr;
  const float pick = static_cast<float>(variants.size()) * DSF_random_at(n);
  // The modulo keeps the index in range should the fraction reach 1: with three variants, 3
  // becomes 0.
  obj_mod_struct* obj = variants[static_cast<std::size_t>(pick) % variants.size()];
  tile.accum_cus_obj(obj);
  // The loop below releases one reference on every variant, the picked one included, so this extra
  // one is what remains for the tile.
  obj_retain(obj);
  for (obj_mod_struct* v : variants) obj_release_suspend(v);
  return obj;
}

}  // namespace

const char* env_legacy_object_path(std::int32_t type, float value)
{
  switch (type) {
    case type_building:
      // Each limit belongs to the next band: 199 gives big_building1, 200 gives big_building2.
      if (value < 150.0f) return "lib/legacy/small_building.obj";
      if (value < 200.0f) return "lib/legacy/big_building1.obj";
      if (value < 250.0f) return "lib/legacy/big_building2.obj";
      if (value < 300.0f) return "lib/legacy/big_building3.obj";
      return "lib/legacy/big_building4.obj";
    case 3: return "lib/legacy/radio_tower.obj";
    case 5:
    case 6: return "lib/legacy/smoke_stack.obj";
    default: return nullptr;
  }
}

void env_place_objects(REN_degree& tile, const std::string& package, const std::vector<env_object_rec>& objects)
{
  int n = 0;
  for (const env_object_rec& r : objects) {
    if (DSF_in_exclusion(tile.exclusion_zones[exclude_objects], r.lon, r.lat)) continue;
    obj_mod_struct* obj = object_for(tile, package, r, n);
    // Advances before the null test, so a record that loads nothing still uses up its random index
    // and later picks do not shift.
    ++n;
    if (obj == nullptr) continue;
    object_placement p{};
    // A range of one entry, whose index is the list's size before the push below; exactly one push
    // must follow.
    p.def_first = static_cast<std::uint16_t>(tile.object_defs.size());
    p.def_end = static_cast<std::uint16_t>(tile.object_defs.size() + 1);
    p.heading = r.value;
    p.fixed_y = object_on_ground;
    p.lat_frac = DSF_fraction_over(r.lat, tile.lat, tile.lat + 1.0);
    p.lon_frac = DSF_fraction_over(r.lon, tile.lon, tile.lon + 1.0);
    const dsf_cell c = DSF_cell_of(r.lon, r.lat, tile.lon, tile.lat, cells_per_side);
    // Cells are stored column by column: column 2, row 1 is index 9.
    tile.object_cells[cells_per_side * c.col + c.row].push_back(p);
    tile.object_defs.push_back(obj);
  }
}
