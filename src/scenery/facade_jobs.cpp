/*
 * Walks the polygons stored in one cell of a tile and passes on those whose definition uses the
 * requested layer. Facades lie in an 8 by 8 grid and beaches in a 4 by 4 one, with col and row
 * choosing the cell. A facade with its walls and roof on different layers is passed on once for
 * each, with flags saying which part matched. Points are converted in the given frame, and only
 * their x and z are kept.
 */
#include <vector>

#include "scenery/beach_build.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/facade_build.h"
#include "scenery/ren_inflatable_jobs.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "world/yter.h"

// The facade and beach build jobs: the tile's stored polygons of one cell
// turned into local metres and handed to their builders.

namespace {

constexpr int facade_cells_side = 8;
constexpr int beach_cells_side = 4;
constexpr int floor_code_shift = 3;
constexpr int stride_mask = 7;
constexpr int curved_bit = 4;

// Kinds 3 and 6 carry a wall choice after each coordinate pair. Kind 6 also has the curved bit
// set, kind 3 does not.
int values_per_point(int kind) { return kind == 3 || kind == 6 ? 3 : 2; }

}  // namespace

void REN_inflatable_facades::do_inflate_step(REN_degree* tile, int, int, REN_layer* layer, int, int,
                                             REN_extrude_patch* patch, REN_extrude_object* objects, UTL_geoid* frame,
                                             int probe_slot)
{
  if (tile == nullptr || frame == nullptr || patch == nullptr) return;
  if (col < 0 || row < 0 || col >= facade_cells_side || row >= facade_cells_side) return;
  std::vector<float> pts;
  std::vector<int> choices;
  for (const facade_placement& p : tile->facade_cells[facade_cells_side * col + row]) {
    if (p.def_index >= tile->facade_defs.size() || tile->facade_defs[p.def_index] == nullptr) continue;
    const REN_layer* wall_layer = p.def_index < tile->facade_wall_layers.size() ? tile->facade_wall_layers[p.def_index] : nullptr;
    const REN_layer* roof_layer = p.def_index < tile->facade_roof_layers.size() ? tile->facade_roof_layers[p.def_index] : nullptr;
    const bool walls = wall_layer == layer, roof = roof_layer == layer;
    if (!walls && !roof) continue;
    // The low three bits are the kind and the rest is the floor code: 67 is 8 * 8 + 3, so kind 3
    // with floor code 8.
    const int kind = p.stride_floors & stride_mask;
    const std::size_t per = static_cast<std::size_t>(values_per_point(kind));
    // At least one whole point is needed, because the reference below reads pts[0] and pts[1].
    if (p.coords.size() < per) continue;
    pts.clear();
    choices.clear();
    float e = 0;
    // A partial point at the end of the list is left out.
    for (std::size_t i = 0; i + per <= p.coords.size(); i += per) {
      const double lon = tile_fraction_deg(p.coords[i], tile->lon), lat = tile_fraction_deg(p.coords[i + 1], tile->lat);
      float x, y, z;
      frame->lle_to_xyz(lon, lat, e, x, y, z);
      pts.insert(pts.end(), {x, z});
      if (per == 3) choices.push_back(static_cast<int>(p.coords[i + 2]));
    }
    const bool curved = (kind & curved_bit) != 0;
    float ref[3] = {pts[0], 0, pts[1]};
    // The points were converted at elevation 0 and their y dropped, so the reference takes its
    // height from the terrain under the first point.
    ref[1] = yter.degree_ret_ter_y_hs(tile, ref[0], ref[2], probe_slot);
    // A null choice list makes the panel builder choose walls by length and heading.
    REN_build_facade(*tile->facade_defs[p.def_index], pts, ref, choices.empty() ? nullptr : choices.data(), curved,
                     p.stride_floors >> floor_code_shift, tile, patch, objects, probe_slot, walls, roof, nullptr);
  }
}

void REN_inflatable_beaches::do_inflate_step(REN_degree* tile, int, int, REN_layer* layer, int, int,
                                             REN_extrude_patch* patch, REN_extrude_object*, UTL_geoid* frame,
                                             int probe_slot)
{
  if (tile == nullptr || frame == nullptr || patch == nullptr) return;
  if (col < 0 || row < 0 || col >= beach_cells_side || row >= beach_cells_side) return;
  std::vector<float> pts;
  for (const beach_placement& b : tile->beach_cells[beach_cells_side * col + row]) {
    // One bit marks a closed beach. It has to be masked off before the rest can serve as an index.
    const std::uint32_t def = b.def_closed & ~beach_closed_bit;
    if (def >= tile->beach_defs.size() || def >= tile->beach_layers.size() || tile->beach_layers[def] != layer)
      continue;
    // BuildBeach gets the kinds as a bare pointer with no length, so there must be one for each
    // point.
    if (b.kinds.size() < b.coords.size() / 2) continue;
    // One elevation, taken at the beach's centre, serves for converting all its points.
    const float e = yter.ret_ele_with_lonlat_hs(b.centre_lon, b.centre_lat, probe_slot);
    pts.clear();
    for (std::size_t i = 0; i + 1 < b.coords.size(); i += 2) {
      float x, y, z;
      frame->lle_to_xyz(tile_fraction_deg(b.coords[i], tile->lon), tile_fraction_deg(b.coords[i + 1], tile->lat), e, x,
                        y, z);
      pts.insert(pts.end(), {x, z});
    }
    BuildBeach(tile->beach_defs[def], pts, b.kinds.data(), (b.def_closed & beach_closed_bit) != 0, patch,
               &tile->ytest_terrain);
  }
}
