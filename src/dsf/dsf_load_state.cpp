/*
 * Prepares, switches and undoes the state of one tile read. The same callbacks run more than once:
 * pass 0 counts, pass 1 builds, and DSF_NextPass sits between them, turning the counts into vertex
 * groups, per-definition layer lists and road storage. DSF_CleanLoadState needs the tile set and
 * must run before the read adds layers, because it records the layers already there in
 * layers_before. That record later tells DSF_NextPass and DSF_CleanLoadStateFromError which layers
 * they may destroy. Patches belong to the state until a quadtree takes them, so the error clean
 * and the destructor both free what is left.
 */
#include "dsf/dsf_load_state.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ogl/ogl_xdl.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_quadtree.h"
#include "utl/stats.h"

UTL_stat dsf_log_ter_load("dsf/log_ter_load", stat_control, 0.0f);
UTL_stat dsf_normal_rescale("dsf/normal_rescale", stat_control, 1.0f);
UTL_stat dsf_use_dem("dsf/use_dem", stat_control, 1.0f);
UTL_stat dsf_base_terrain_in_vram("dsf/base_terrain_in_vram", stat_control, 0.0f);

namespace {

// The rendering pass of shadow maps: terrain drawn there may live in video
// memory.
constexpr int shadow_pass = 3;

// Also run between the passes: DSF_AddObject thins by running number, so the build pass has to
// count from zero again.
void zero_counters(DSF_LoadState* s)
{
  s->objects_seen = s->objects_kept = s->agpoints_seen = s->agpoints_kept = 0;
  s->polygons_seen = s->polygons_kept = 0;
}

// The sample pointers refer to bytes inside the file image, so they are dropped here, not freed.
void zero_rasters(DSF_LoadState* s)
{
  s->bathymetry_data = s->sea_level_data = s->elevation_data = nullptr;
  s->bathymetry_w = s->sea_level_w = s->elevation_w = 0;
  s->bathymetry_h = s->sea_level_h = s->elevation_h = 0;
  s->bathymetry_index = s->sea_level_index = s->elevation_index = 0;
  s->raster_def_count = s->raster_data_count = 0;
}

void clear_exclusions(DSF_LoadState* s)
{
  for (std::vector<float>* v : {&s->exclude_obj, &s->exclude_fac, &s->exclude_for, &s->exclude_bch, &s->exclude_net,
                                &s->exclude_lin, &s->exclude_pol, &s->exclude_str})
    v->clear();
}

}  // namespace

// Zero at the frame's origin and negative away from it: with a radius of 6371000 m, x = 50000 and
// z = 0 give about -196 m. The clamp to 0 keeps the root defined for points outside the sphere's
// outline, which get -radius.
float DSF_sphere_drop(double radius, double x, double z)
{
  return static_cast<float>(std::sqrt(std::fmax(0.0, radius * radius - x * x - z * z)) - radius);
}

void DSF_tile_box(const REN_degree* tile, double box[6])
{
  const double S = tile->lat, W = tile->lon;
  float xmin = 0, xmax = 0, zmin = 0, zmax = 0;
  bool first = true;
  for (double lat : {S, S + 1.0})
    for (double lon : {W, W + 0.5, W + 1.0}) {
      float x, y, z;
      tile->frame.lle_to_xyz(lon, lat, 0.0, x, y, z);
      if (first || x < xmin) xmin = x;
      if (first || x > xmax) xmax = x;
      if (first || z < zmin) zmin = z;
      if (first || z > zmax) zmax = z;
      first = false;
    }
  box[0] = xmin - 100.0;
  box[2] = zmin - 100.0;
  box[3] = xmax + 100.0;
  box[5] = zmax + 100.0;
  box[1] = DSF_sphere_drop(tile->frame.radius, static_cast<float>(box[0]), static_cast<float>(box[2]));
  box[4] = DSF_sphere_drop(tile->frame.radius, static_cast<float>(box[3]), static_cast<float>(box[5]));
}

DSF_LoadState::DSF_LoadState()
{
  pass = 0;
  west = south = east = north = 0.0;
  std::fill(std::begin(bounds), std::end(bounds), 0.0);
  airport_adjust = true;
  internal_revision = false;
  overlay = 0;
  std::fill(std::begin(require_object), std::end(require_object), -1);
  std::fill(std::begin(require_agpoint), std::end(require_agpoint), -1);
  std::fill(std::begin(require_facade), std::end(require_facade), -1);
  built_tris = prim_vert_count = patch_index = 0;
  cur_scene_patch = nullptr;
  cur_is_water = false;
  cur_ytest = nullptr;
  cur_prim_type = 4;
  cur_terrain = 0;
  cur_layer = nullptr;
  cur_slot = 0;
  cur_coord_depth = 0;
  zero_counters(this);
  cur_facade = nullptr;
  cur_beach = nullptr;
  cur_forest = nullptr;
  cur_bezier = nullptr;
  cur_ag_poly = nullptr;
  beach_cell[0] = beach_cell[1] = facade_cell[0] = facade_cell[1] = poly_cell[0] = poly_cell[1] = 0;
  poly_active = poly_depth = poly_kind = poly_asset = poly_param = 0;
  road_max_node = 0;
  std::fill(&road_counts[0][0], &road_counts[0][0] + dsf_road_grid_side * dsf_road_grid_side, 0);
  seg_keep = has_roads = seg_start_node = seg_subtype = 0;
  seg_start_point[0] = seg_start_point[1] = seg_start_point[2] = 0.0f;
  seg_cell[0] = seg_cell[1] = 0;
  seg_draped = false;
  std::fill(std::begin(patch_sphere), std::end(patch_sphere), 0.0f);
  lod_mesh = 0;
  zero_rasters(this);
}

// Finds no patches after DSF_FileIntoTile or the error clean, since both leave scene_patches
// empty.
DSF_LoadState::~DSF_LoadState()
{
  // Patches built by a read that never reached its quadtree insertion
  // (the error clean runs first on failure) would otherwise be lost.
  if (cur_patch_open && cur_scene_patch != nullptr) xdl_finish(cur_scene_patch->patch->list, nullptr);
  cur_patch_open = false;
  for (scene_DSF_PatchInfo& p : scene_patches)
    if (p.patch != nullptr) kill_bucket_item<scene_patch_struct>{}(p.patch);
}

void DSF_CleanLoadState(DSF_LoadState* s)
{
  s->lod_mesh = 0;
  s->overlay = 0;
  s->pass = 0;
  s->built_tris = 0;
  s->airport_adjust = true;
  s->internal_revision = false;

  DSF_tile_box(s->tile, s->bounds);
  // Patches only widen the heights; start from an empty range.
  s->bounds[1] = 0.0;
  s->bounds[4] = 0.0;

  clear_exclusions(s);
  zero_counters(s);
  s->road_max_node = 0;
  s->has_roads = 0;
  std::fill(&s->road_counts[0][0], &s->road_counts[0][0] + dsf_road_grid_side * dsf_road_grid_side, 0);
  std::fill(std::begin(s->require_object), std::end(s->require_object), -1);
  std::fill(std::begin(s->require_agpoint), std::end(s->require_agpoint), -1);
  std::fill(std::begin(s->require_facade), std::end(s->require_facade), -1);
  zero_rasters(s);

  s->tile->lowest_water = 9900000256.0f;

  // Taken before the read makes layers of its own: a layer in this set survives both the pass
  // change and a failed read.
  s->layers_before.clear();
  for (REN_layer* l = s->tile->layers; l != nullptr; l = l->next) s->layers_before.insert(l);
}

void DSF_CleanLoadStateFromError(DSF_LoadState* s)
{
  s->pass = 0;
  s->built_tris = 0;
  s->objects_seen = s->objects_kept = 0;
  s->polygons_seen = s->polygons_kept = 0;
  zero_rasters(s);
  clear_exclusions(s);

  // The patches built so far are in no tree yet: free them here. A layer
  // made by this read whose group got no finished list would keep its
  // group forever, so such groups go explicitly.
  if (s->cur_patch_open && s->cur_scene_patch != nullptr) xdl_finish(s->cur_scene_patch->patch->list, nullptr);
  s->cur_patch_open = false;
  std::vector<xdl_group*> empty_groups;
  // This test must come before the patches are killed: a group with finished lists goes away with
  // them, so its pointer must not be followed afterwards.
  for (REN_layer* l = s->tile->layers; l != nullptr; l = l->next)
    if (!s->layers_before.count(l) && l->vertex_group != nullptr && l->vertex_group->finished_lists == 0)
      empty_groups.push_back(l->vertex_group);
  for (scene_DSF_PatchInfo& p : s->scene_patches)
    if (p.patch != nullptr) kill_bucket_item<scene_patch_struct>{}(p.patch);
  s->scene_patches.clear();
  s->cur_scene_patch = nullptr;
  s->ytest_patches.clear();
  s->cur_ytest = nullptr;
  s->water_planes.clear();
  for (xdl_group* g : empty_groups) xdl_destroy_group(g);

  // Only this read's layers go: what earlier packages put into the tile
  // stays.
  for (REN_layer* l = s->tile->layers; l != nullptr;) {
    // Fetched first, because l must not be used after kill_layer.
    REN_layer* next = l->next;
    if (!s->layers_before.count(l)) s->tile->kill_layer(l);
    l = next;
  }
}

// The first call ends the counting pass and sets up the build. A later call only moves pass to 2,
// where the building callbacks, which test for 1, place nothing more. The pass number handed in is
// ignored.
bool DSF_NextPass(int, void* ref)
{
  auto* s = static_cast<DSF_LoadState*>(ref);
  if (s->pass != 0) {
    s->pass = 2;
    return true;
  }
  zero_counters(s);
  s->patch_index = 0;
  // Up to this many entries, appending moves no element, so an element's address, which is what
  // cur_scene_patch holds, stays valid.
  s->scene_patches.reserve(s->patch_tris.size());

  std::map<REN_layer*, long long> verts;
  const std::size_t slots = std::min(s->terrain_layers.size(), s->slot_verts.size());
  for (std::size_t k = 0; k < slots; ++k) {
    REN_layer* l = s->terrain_layers[k];
    // Slots can share a layer, so vertices are summed per layer: slots of 300 and 120 vertices on
    // one layer give 420. A layer without a graphics state gets no entry and counts as empty
    // below.
    if (s->slot_verts[k] > 0 && l != nullptr && l->graphics_state != nullptr) verts[l] += s->slot_verts[k];
  }

  std::vector<REN_layer*> destroyed;
  for (REN_layer* l = s->tile->layers; l != nullptr;) {
    REN_layer* next = l->next;
    const auto it = verts.find(l);
    if (it == verts.end() || it->second == 0) {
      if (!s->layers_before.count(l)) {
        destroyed.push_back(l);
        s->tile->kill_layer(l);
      }
    } else if (l->vertex_group == nullptr) {
      // A layer an earlier file filled keeps its group and its lists.
      const bool vram = l->graphics_state->wants_pass(shadow_pass) && dsf_base_terrain_in_vram.value != 0.0f;
      l->vertex_group = xdl_allocate_group(vram ? xdl_storage_vram : xdl_storage_agp);
    }
    l = next;
  }
  // Compares addresses only, since a layer in destroyed is already gone. A null slot stays null.
  auto alive = [&](REN_layer* l) {
    return std::find(destroyed.begin(), destroyed.end(), l) == destroyed.end() ? l : nullptr;
  };
  // Six slots make three entries in each list. Killed layers are entered as null rather than
  // skipped, so that the index remains the terrain definition's number.
  for (std::size_t i = 0; 2 * i + 1 < s->terrain_layers.size(); ++i) {
    s->base_layers.push_back(alive(s->terrain_layers[2 * i]));
    s->overlay_layers.push_back(alive(s->terrain_layers[2 * i + 1]));
  }
  if (s->has_roads && !s->tile->road_grids.empty() && s->tile->road_grids.back() != nullptr)
    s->tile->road_grids.back()->Preallocate(s->road_max_node, s->road_counts);
  std::fill(&s->road_counts[0][0], &s->road_counts[0][0] + dsf_road_grid_side * dsf_road_grid_side, 0);
  s->pass = 1;
  return true;
}
