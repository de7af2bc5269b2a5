/*
 * Turns a tile's stored placements into extrusion calls for one cell. The forest, ag, draped and
 * paint steps pick out the placements whose definition draws into the layer being built, after
 * checking definition indices against the tile's lists; the object and object string steps ignore
 * the layer. Airports differ: a first pass under a null layer works out the airports,
 * generate_layers then adds the layers they need, and later passes extrude from the stored
 * results. Positions are 32-bit fractions of a degree, projected through the tile's frame.
 */
#include "scenery/ren_inflatable_jobs.h"

#include <algorithm>
#include <iterator>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "render/reno.h"
#include "scenery/ag_place.h"
#include "scenery/ag_place_string.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/apt_line_paint.h"
#include "scenery/apt_obj_string.h"
#include "scenery/apt_extrude.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_lights.h"
#include "scenery/ren_forest_extrude.h"
#include "tiles/ren_degree.h"

namespace {

constexpr int objects_cells_side = 4;
constexpr int airport_cells_side = 4;
// Four cells of this width span the one degree of a tile, so it must change together with
// airport_cells_side.
constexpr float airport_cell_deg = 0.25f;
constexpr float airport_reach_deg = 0.2f;

}  // namespace

double tile_fraction_deg(std::uint32_t fraction, int lo)
{
  // Fraction 0 is the tile's west or south edge and the largest 32-bit value lies one degree on.
  // With lo = -3, fraction 0x40000000 gives about -2.75. The clamp takes off what rounding may add
  // at the far end.
  const double v = lo + fraction * (1.0 / 4294967295.0);
  return std::clamp(v, static_cast<double>(lo), static_cast<double>(lo) + 1.0);
}

void REN_inflatable_objects::do_inflate_step(REN_degree* tile, int, int, REN_layer*, int, int, REN_extrude_patch*,
                                             REN_extrude_object* sink, UTL_geoid* frame, int probe_slot)
{
  if (col < 0 || row < 0 || col >= objects_cells_side || row >= objects_cells_side || sink == nullptr) return;
  // These lists run column by column, unlike a group's job slots, which are col + size * row.
  // Column 1, row 2 is list 6 here but slot 9 there.
  const std::vector<object_placement>& list = tile->object_cells[objects_cells_side * col + row];
  const std::size_t defs = tile->object_defs.size();
  int j = 0;
  for (const object_placement& p : list) {
    // The seed is the placement's position in the list and counts skipped ones too, so a placement
    // that is passed over does not change the seeds of those after it.
    const int seed = j++;
    // A placement naming objects the tile does not hold places nothing.
    if (p.def_end <= p.def_first || p.def_end > defs) continue;
    obj_mod_struct* const* candidates = tile->object_defs.data() + p.def_first;
    const int count = p.def_end - p.def_first;
    const double lat = tile_fraction_deg(p.lat_frac, tile->lat);
    const double lon = tile_fraction_deg(p.lon_frac, tile->lon);
    // A placement with a height of its own is projected here at that height. One marked
    // object_on_ground is handed over as longitude and latitude instead.
    if (p.fixed_y != object_on_ground) {
      float x, y, z;
      frame->lle_to_xyz(lon, lat, p.fixed_y, x, y, z);
      sink->extrude_obj(x, y, z, p.heading, false, 0.0f, candidates, count, nullptr, nullptr, probe_slot, seed);
    } else {
      sink->extrude_obj_lonlat(lon, lat, p.heading, 0.0f, candidates, count, nullptr, nullptr, probe_slot, seed);
    }
  }
}

void REN_inflatable_forests::do_inflate_step(REN_degree* tile, int, int, REN_layer* layer, int, int,
                                             REN_extrude_patch* patch_sink, REN_extrude_object* object_sink,
                                             UTL_geoid* frame, int probe_slot)
{
  if (tile == nullptr || size <= 0 || col < 0 || row < 0 || col >= size || row >= size) return;
  // Columns run east from the west edge (x min), rows south from the north
  // edge (z min).
  const float x0 = tile->extent[0], x1 = tile->extent[1], z0 = tile->extent[4], z1 = tile->extent[5];
  const float cw = (x1 - x0) / static_cast<float>(size), ch = (z1 - z0) / static_cast<float>(size);
  const float xmin = x0 + cw * static_cast<float>(col), zmin = z0 + ch * static_cast<float>(row);
  // The last column and row take the tile's exact edge, so rounding in the cell width leaves no
  // strip along the border uncovered.
  const float xmax = col == size - 1 ? x1 : xmin + cw, zmax = row == size - 1 ? z1 : zmin + ch;
  for (const forest_placement& f : tile->forest_placements) {
    if (f.def_index >= tile->forest_defs.size() || f.def_index >= tile->forest_layers.size()) continue;
    // The job runs once for each layer, so a forest is passed over until the layer of its own
    // definition comes up.
    if (tile->forest_layers[f.def_index] != layer) continue;
    if (f.rings.empty() || f.rings[0].size() < 2) continue;
    // The low byte is the density and the seven bits above it the fill mode: 0x0180 gives 128 /
    // 255, about 0.5, and fill 1. extrude_forest places nothing for a fill above 2 or a density of
    // 0.
    const float density = static_cast<float>(f.param & 0xFF) / 255.0f;
    const int fill = (f.param / 256) & 0x7F;
    extrude_forest(tile->forest_defs[f.def_index], f.rings, f.exclusions, tree_kind, density, fill, xmin, zmin, xmax,
                   zmax, patch_sink, object_sink, tile, frame, probe_slot);
  }
}

void REN_inflatable_ag::do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index,
                                        int layer_count, REN_extrude_patch* patch_sink,
                                        REN_extrude_object* object_sink, UTL_geoid* frame, int probe_slot)
{
  // An ag cell also grows the tile's forests, under the same grid and layer.
  REN_inflatable_forests::do_inflate_step(tile, step, constant, layer, layer_index, layer_count, patch_sink,
                                          object_sink, frame, probe_slot);
  if (tile == nullptr || layer == nullptr || col < 0 || row < 0 || col >= size || row >= size) return;
  // Column by column again. The tile's lists are divided into ag_cell_count cells, so a group with
  // another number of cells has no matching lists and places nothing from them.
  const std::size_t k = static_cast<std::size_t>(size * col + row);
  if (size * size != ag_cell_count || k >= std::size(tile->ag_point_cells)) return;
  for (const ag_point_placement& p : tile->ag_point_cells[k]) {
    // After the slope choice the first candidate is the definition.
    if (p.def_end <= p.def_first || p.def_first >= tile->ag_point_defs.size() ||
        p.def_first >= tile->ag_point_layers.size())
      continue;
    const AG_point& def = *tile->ag_point_defs[p.def_first];
    const ag_layer_t& l = tile->ag_point_layers[p.def_first];
    // The mode serves as the index, so the order here must follow the mode values: objects, trees,
    // facades. Layers that two modes share get both parts in one pass. A null entry matches
    // nothing, since a null layer was turned away above.
    const REN_layer* by_mode[3] = {l.base_layer, l.tree_layer, l.facade_layer};
    float x, y, z;
    tile->frame.lle_to_xyz(tile_fraction_deg(p.lon_frac, tile->lon), tile_fraction_deg(p.lat_frac, tile->lat), 0.0,
                           x, y, z);
    for (int mode = ag_mode_objects; mode <= ag_mode_facades; ++mode)
      if (by_mode[mode] == layer)
        AG_extrude_point(x, y, z, p.heading, def, tile, patch_sink, object_sink, probe_slot, mode);
  }
  for (const REN_ag_poly& p : tile->ag_block_cells[k]) {
    // Eight values are the four longitude and latitude pairs of a block's corners, which the loop
    // below reads without further checks.
    if (p.def_end <= p.def_first || p.def_first >= tile->ag_block_defs.size() ||
        p.def_first >= tile->ag_block_layers.size() || p.coords.size() < 8)
      continue;
    const AG_block& def = *tile->ag_block_defs[p.def_first];
    const ag_layer_t& l = tile->ag_block_layers[p.def_first];
    const REN_layer* by_mode[3] = {l.base_layer, l.tree_layer, l.facade_layer};
    float corners[12];
    for (int i = 0; i < 4; ++i)
      tile->frame.lle_to_xyz(tile_fraction_deg(p.coords[2 * i], tile->lon), tile_fraction_deg(p.coords[2 * i + 1], tile->lat),
                             0.0, corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    for (int mode = ag_mode_objects; mode <= ag_mode_facades; ++mode)
      if (by_mode[mode] == layer)
        AG_extrude_block(corners, def, tile, patch_sink, object_sink, probe_slot, mode, p.param);
  }
  for (const REN_ag_poly& p : tile->ag_string_cells[k]) {
    if (p.def_end <= p.def_first || p.def_first >= tile->ag_string_defs.size() ||
        p.def_first >= tile->ag_string_layers.size() || p.coords.size() < 4 || p.ring_ends.empty())
      continue;
    const ag_layer_t& l = tile->ag_string_layers[p.def_first];
    const REN_layer* by_mode[3] = {l.base_layer, l.tree_layer, l.facade_layer};
    // Asked before the points are projected, so a string with nothing in this layer costs no
    // conversion.
    if (by_mode[0] != layer && by_mode[1] != layer && by_mode[2] != layer) continue;
    const std::size_t n = p.coords.size() / 2;
    // Strings are passed on as flat x and z pairs; the projected y is dropped.
    std::vector<float> pts(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      float y;
      tile->frame.lle_to_xyz(tile_fraction_deg(p.coords[2 * i], tile->lon),
                             tile_fraction_deg(p.coords[2 * i + 1], tile->lat), 0.0, pts[2 * i], y, pts[2 * i + 1]);
    }
    // Ring ends past the stored points would read beyond them.
    std::vector<int> ends;
    // Keeps the ends that rise and stay within the points. With 10 points, ends of 4, 4, 12 and 9
    // become 4 and 9. An end of 0 or less is dropped as well, so no ring is empty.
    for (const int e : p.ring_ends)
      if (e > (ends.empty() ? 0 : ends.back()) && static_cast<std::size_t>(e) <= n) ends.push_back(e);
    if (ends.empty()) continue;
    // The polygon's parameter counts the rings that carry tiles; the others only bound them.
    const int string_rings = p.param == 0 ? static_cast<int>(ends.size()) : static_cast<int>(p.param);
    for (int mode = ag_mode_objects; mode <= ag_mode_facades; ++mode)
      if (by_mode[mode] == layer)
        AG_extrude_string(pts.data(), static_cast<int>(n), ends.data(), static_cast<int>(ends.size()), string_rings,
                          *tile->ag_string_defs[p.def_first], tile, patch_sink, object_sink, probe_slot, mode);
  }
}

void REN_inflatable_draped::do_inflate_step(REN_degree* tile, int, int, REN_layer* layer, int, int,
                                            REN_extrude_patch* patch_sink, REN_extrude_object*, UTL_geoid* frame,
                                            int probe_slot)
{
  if (tile == nullptr || col < 0 || row < 0 || col >= objects_cells_side || row >= objects_cells_side) return;
  for (const REN_bezier_placement& p : tile->draped_cells[objects_cells_side * col + row]) {
    // The index is signed here, so it is tested below zero before the cast; a negative value would
    // turn into a huge one.
    if (p.def_index < 0 || static_cast<std::size_t>(p.def_index) >= tile->draped_defs.size() ||
        static_cast<std::size_t>(p.def_index) >= tile->draped_layers.size())
      continue;
    if (tile->draped_layers[static_cast<std::size_t>(p.def_index)] != layer) continue;
    REN_build_draped_poly(tile->draped_defs[static_cast<std::size_t>(p.def_index)], p, patch_sink,
                          &tile->ytest_terrain, nullptr, 0, tile, frame, probe_slot);
  }
}

void REN_inflatable_string::do_inflate_step(REN_degree* tile, int, int, REN_layer*, int, int, REN_extrude_patch*,
                                            REN_extrude_object* object_sink, UTL_geoid* frame, int probe_slot)
{
  if (tile == nullptr || col < 0 || row < 0 || col >= objects_cells_side || row >= objects_cells_side) return;
  // Strings of objects go to the object sink alone, and the step does not look at the layer.
  for (const REN_bezier_placement& p : tile->string_cells[objects_cells_side * col + row])
    if (p.def_index >= 0 && static_cast<std::size_t>(p.def_index) < tile->string_defs.size())
      REN_build_obj_string(tile->string_defs[static_cast<std::size_t>(p.def_index)], p, object_sink, tile, frame,
                           probe_slot);
}

void REN_inflatable_paint::do_inflate_step(REN_degree* tile, int, int, REN_layer* layer, int, int,
                                           REN_extrude_patch* patch_sink, REN_extrude_object*, UTL_geoid* frame,
                                           int probe_slot)
{
  if (tile == nullptr || col < 0 || row < 0 || col >= objects_cells_side || row >= objects_cells_side) return;
  for (const REN_bezier_placement& p : tile->paint_cells[objects_cells_side * col + row]) {
    if (p.def_index < 0 || static_cast<std::size_t>(p.def_index) >= tile->paint_defs.size() ||
        static_cast<std::size_t>(p.def_index) >= tile->paint_layers.size())
      continue;
    const REN_line_paint_def& def = tile->paint_defs[static_cast<std::size_t>(p.def_index)];
    const std::vector<REN_layer*>& layers = tile->paint_layers[static_cast<std::size_t>(p.def_index)];
    // A paint definition has a list of layers, and entry j belongs to entry j of s_center. The
    // loop stops at the shorter list and can build several entries into the same layer.
    for (std::size_t j = 0; j < layers.size() && j < def.s_center.size(); ++j)
      if (layers[j] == layer)
        REN_build_line_paint(def, p, patch_sink, &tile->ytest_terrain, static_cast<int>(j), nullptr, tile, frame,
                             probe_slot);
  }
}

REN_inflatable_airports::REN_inflatable_airports(REN_degree* t, int c, int r) : REN_inflatable(c, r), tile(t)
{
  if (tile == nullptr) return;
  // A tile without a scenery file gets mode 2 whatever the setting. Otherwise sloped_runways picks
  // 0 when on and 1 when off.
  flatten_mode = !tile->has_scenery_file ? 2 : (reno.sloped_runways != 0 ? 0 : 1);
  const float W = static_cast<float>(tile->lon), S = static_cast<float>(tile->lat);
  float west = std::clamp(W + airport_cell_deg * c, W, W + 1), east = std::clamp(W + airport_cell_deg * (c + 1), W, W + 1);
  // Rows count from the north: for a tile at latitude 47, row 0 spans 47.75 to 48 and row 3 spans
  // 47 to 47.25, before the reach is added.
  float south = std::clamp(S + 1 - airport_cell_deg * (r + 1), S, S + 1);
  float north = std::clamp(S + 1 - airport_cell_deg * r, S, S + 1);
  // The outer cells reach past the tile, so an airport just over the border is listed here as
  // well. For a tile at longitude 10, column 0 covers 9.8 to 10.25 and column 3 covers 10.75 to
  // 11.2.
  if (c == 0) west -= airport_reach_deg;
  if (c == airport_cells_side - 1) east += airport_reach_deg;
  if (r == 0) north += airport_reach_deg;
  if (r == airport_cells_side - 1) south -= airport_reach_deg;
  // The table is ordered by longitude, so the walk can start at the west edge and stop once past
  // the east one. Latitude is left to the test at the end of the loop.
  for (auto it = apt_long_hash.lower_bound(west); it != apt_long_hash.end() && it->first <= east; ++it) {
    const int i = it->second;
    if (i < 0 || static_cast<std::size_t>(i) >= vec_apt.size()) continue;
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
    // The position test below reads the first runway, so an airport without one has to be passed
    // over here.
    if (a.runways.empty()) continue;
    const double lon = a.runways[0].end1_lon, lat = a.runways[0].end1_lat;
    // Open on the east and north sides, so an airport on the line between two cells of this tile
    // is taken by one of them and not by both.
    if (west <= lon && lon < east && south <= lat && lat < north) airport_indices.push_back(i);
  }
  for (std::size_t k = 0; k < airport_indices.size(); ++k) {
    // Entry i of both lists belongs to airport_indices[i]. The first pass fills the entries and
    // the later passes read them, so they live as long as the job.
    layouts.push_back(std::make_unique<vec_apt_more>());
    records.push_back(std::make_unique<REN_airport_t>());
  }
}

// Defined here, where the layout and record types are complete, as unique_ptr requires for
// deleting them.
REN_inflatable_airports::~REN_inflatable_airports() = default;

int REN_inflatable_airports::count_inflate_steps(REN_layer* layer, int)
{
  // A real layer takes its airports in a single step. The null layer takes one step per airport,
  // and still one for an empty cell, which do_inflate_step then leaves at its range check.
  if (layer != nullptr) return 1;
  return airport_indices.empty() ? 1 : static_cast<int>(airport_indices.size());
}

void REN_inflatable_airports::do_inflate_step(REN_degree* t, int step, int, REN_layer* layer, int layer_index,
                                              int layer_count, REN_extrude_patch* patch_sink,
                                              REN_extrude_object* object_sink, UTL_geoid* frame, int probe_slot)
{
  if (layer == nullptr) {
    if (step < 0 || static_cast<std::size_t>(step) >= airport_indices.size()) return;
    const std::size_t i = static_cast<std::size_t>(step);
    // This pass produces no geometry. It fills the layout and record that generate_layers and the
    // passes over the real layers depend on.
    REN_build_airport(airport_indices[i], *layouts[i], *records[i], static_cast<flatten_mode_t>(flatten_mode), frame);
    return;
  }
  for (std::size_t i = 0; i < records.size(); ++i)
    REN_extrude_parts(*layouts[i], *records[i], layer, patch_sink, t ? &t->ytest_terrain : nullptr, flatten_mode, t,
                      frame, probe_slot);
  // Lights go out with the last layer, for which setup_layer has chosen the extruder that takes
  // them.
  if (layer_index != layer_count - 1 || t == nullptr) return;
  for (std::size_t i = 0; i < records.size(); ++i)
    REN_extrude_airport_lights(*layouts[i], *records[i], object_sink, &t->ytest_terrain, &t->ytest_hard,
                               &t->ytest_objects, flatten_mode, t, frame, probe_slot);
}

void REN_inflatable_airports::generate_layers(std::vector<REN_layer*>& layers, std::vector<int>& flags)
{
  // Runs on the main thread between the null layer and the first real one, when the records have
  // been built. Both lists belong to the group and are shared by its cells, so they must grow in
  // step.
  for (const std::unique_ptr<REN_airport_t>& r : records) REN_build_airport_layers(tile, *r, layers, flags);
}
