/*
 * Turns the object and autogen points of a tile into placements in the tile's cells. The counting
 * pass only advances the seen counters; the build pass also thins by density, drops points in
 * exclusion zones and files the rest. Thinning depends on a point's running number within its
 * kind, so the counters must restart between the passes, which DSF_NextPass does.
 */
#include "dsf/dsf_objects.h"

#include "dsf/dsf_load_state.h"
#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_tile_cells.h"
#include "files/scenery_errors.h"
#include "render/reno.h"
#include "tiles/ren_degree.h"

namespace {

constexpr int object_grid = 4;
constexpr int agpoint_grid = 32;
// The thinning compares trunc(36 r) + 1 with the density squared, so level
// 6 keeps every point and level 3 a quarter of them.
constexpr float thinning_scale = 36.0f;

// Clamped to 0..6 because the level also indexes the seven-entry requirement arrays.
int density_level() { return reno.draw_objs_06 < 0 ? 0 : reno.draw_objs_06 > 6 ? 6 : reno.draw_objs_06; }

// Definitions numbered from threshold upwards are required and skip the thinning. At level 3 the
// limit is 9: a random value of 0.2 gives 7 + 1 = 8 and stays, 0.3 gives 10 + 1 = 11 and goes. At
// level 0 the limit is 0, so only required definitions remain.
bool survives_thinning(unsigned int def, int threshold, int seen)
{
  const int level = density_level();
  if (threshold != -1 && def >= static_cast<unsigned int>(threshold)) return true;
  const float pick = static_cast<float>(static_cast<int>(DSF_random_at(seen) * thinning_scale)) + 1.0f;
  return pick <= static_cast<float>(level * level);
}

}  // namespace

void DSF_AddObject(unsigned int def, double* planes, int plane_count, void* ref)
{
  DSF_LoadState& s = *static_cast<DSF_LoadState*>(ref);
  if (def >= s.object_kinds.size() || def >= s.object_first.size() || def >= s.object_end.size()) {
    DSF_NonFatalError(s.file_path, "Object definition %u is out of range (%d definitions).", def,
                      static_cast<int>(s.object_kinds.size()));
    return;
  }
  if (plane_count < 3) {
    DSF_NonFatalError(s.file_path, "Object points need longitude, latitude and heading, not %d coordinates.",
                      plane_count);
    return;
  }
  const int kind = s.object_kinds[def];
  if (kind == dsf_kind_object) ++s.objects_seen;
  if (kind == dsf_kind_agpoint) ++s.agpoints_seen;
  if (s.pass != 1 || (kind != dsf_kind_object && kind != dsf_kind_agpoint)) return;

  const bool is_object = kind == dsf_kind_object;
  const int level = density_level();
  if (!survives_thinning(def, is_object ? s.require_object[level] : s.require_agpoint[level],
                         is_object ? s.objects_seen : s.agpoints_seen))
    return;
  REN_degree& t = *s.tile;
  const double lon = planes[0], lat = planes[1];
  // These are the tile's zones, not s.exclude_obj: this file's own zones join them only in
  // DSF_HandOverToTile, so they do not remove its own objects.
  if (DSF_excluded(t.exclusion_zones[exclude_objects], lon, lat)) return;

  const auto first = static_cast<std::uint16_t>(s.object_first[def]);
  const auto end = static_cast<std::uint16_t>(s.object_end[def]);
  const float heading = static_cast<float>(planes[2]);
  const std::uint32_t lat_frac = DSF_fraction_over(lat, s.south, s.north);
  const std::uint32_t lon_frac = DSF_fraction_over(lon, s.west, s.east);
  if (is_object) {
    ++s.objects_kept;
    // An empty asset range leaves nothing to place, though the point has been counted as kept.
    if (first == end) return;
    const float elevation = plane_count > 3 ? static_cast<float>(planes[3]) : object_on_ground;
    const dsf_cell c = DSF_cell_of(lon, lat, t.lon, t.lat, object_grid);
    // Cells are stored column by column: column 2, row 1 of the 4 x 4 grid is cell 9.
    t.object_cells[object_grid * c.col + c.row].push_back(
        object_placement{first, end, heading, elevation, lat_frac, lon_frac});
  } else {
    ++s.agpoints_kept;
    const dsf_cell c = DSF_cell_of(lon, lat, t.lon, t.lat, agpoint_grid);
    t.ag_point_cells[agpoint_grid * c.col + c.row].push_back(
        ag_point_placement{first, end, heading, lat_frac, lon_frac});
  }
}
