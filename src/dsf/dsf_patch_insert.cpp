/*
 * Moves the result of a successful read out of the load state and into the tile. DSF_FileIntoTile
 * sets the box of the trees and ground grids first, because the patches and triangles it then
 * inserts are sorted by that box, and finishes with the road chains. DSF_HandOverToTile passes on
 * the exclusion zones and trims the placement lists.
 */
#include "dsf/dsf_patch_insert.h"

#include <cmath>

#include "dsf/dsf_load_state.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_water_planes.h"

void DSF_FileIntoTile(DSF_LoadState* s)
{
  REN_degree* tile = s->tile;
  double* b = s->bounds;
  const float x0 = static_cast<float>(b[0]), z0 = static_cast<float>(b[2]);
  const float x1 = static_cast<float>(b[3]), z1 = static_cast<float>(b[5]);
  const double R = tile->frame.radius;
  const float ya = DSF_sphere_drop(R, x0, z0), yb = DSF_sphere_drop(R, x1, z1);
  // extent keeps minimum and maximum side by side for each axis, while bounds keeps three minimums
  // and then three maximums.
  tile->extent[0] = x0, tile->extent[1] = x1, tile->extent[4] = z0, tile->extent[5] = z1;
  tile->extent[2] = ya, tile->extent[3] = yb;
  b[1] = ya, b[4] = yb;

  const key_box box{x0, z0, x1, z1};
  // Includes layers an earlier file filled. Their box does not change, because x and z come from
  // DSF_tile_box and depend on the tile alone.
  for (REN_layer* l = tile->layers; l != nullptr; l = l->next)
    l->patches.bounds = l->clusters.bounds = l->objects.bounds = l->cars.bounds = box;
  DSF_reset_ground_grids(tile, x0, ya, z0, x1, yb, z1);
  tile->water_planes.bounds = box;
  tile->height_objects.bounds = box;

  for (scene_DSF_PatchInfo& p : s->scene_patches) {
    p.layer->patches.insert(p.patch, dsf_quadtree_depth, nullptr);
    p.patch = nullptr;  // the tree owns it now
  }
  s->scene_patches.clear();
  s->cur_scene_patch = nullptr;

  for (const auto& y : s->ytest_patches)
    tile->ytest_terrain.add_tris_indexed(y->points.data(), static_cast<int>(y->points.size() / 3), y->indices.data(),
                                         static_cast<int>(y->indices.size()), y->surface_kind, dsf_terrain_priority);

  const std::vector<float>& w = s->water_planes;
  // Nine floats make one triangle, and an incomplete tail is left out: 20 floats give two
  // triangles.
  for (std::size_t i = 0; i + 9 <= w.size(); i += 9) REN_add_water_plane(tile->water_planes, &w[i], tile->frame);

  if (s->has_roads && !tile->road_grids.empty() && tile->road_grids.back() != nullptr)
    tile->road_grids.back()->ProcessChainsPreallocated(x0, x1, z0, z1);
}

void DSF_reset_ground_grids(REN_degree* tile, float x0, float y0, float z0, float x1, float y1, float z1)
{
  // A grid an earlier file of this tile (an overlay) filled keeps its box
  // and its triangles, and this file adds to it.
  for (REN_ytest_buckets* g : {&tile->ytest_objects, &tile->ytest_hard, &tile->ytest_terrain})
    if (g->tri_count == 0) g->reset(dsf_ytest_levels, x0, y0, z0, x1, y1, z1);
}

void DSF_HandOverToTile(DSF_LoadState* s)
{
  REN_degree* tile = s->tile;
  // Each exclusion kind needs an entry here, because the loop below dereferences all of them.
  const std::vector<float>* lists[exclusion_kind_count] = {};
  lists[exclude_objects] = &s->exclude_obj;
  lists[exclude_facades] = &s->exclude_fac;
  lists[exclude_forests] = &s->exclude_for;
  lists[exclude_beaches] = &s->exclude_bch;
  lists[exclude_roads] = &s->exclude_net;
  lists[exclude_strings] = &s->exclude_str;
  lists[exclude_lines] = &s->exclude_lin;
  lists[exclude_polygons] = &s->exclude_pol;
  // Appended, not replaced, so zones of earlier files stay in force for the files read next.
  for (int k = 0; k < exclusion_kind_count; ++k)
    tile->exclusion_zones[k].insert(tile->exclusion_zones[k].end(), lists[k]->begin(), lists[k]->end());
  for (auto& c : tile->beach_cells) c.shrink_to_fit();
  for (auto& c : tile->object_cells) c.shrink_to_fit();
  tile->forest_placements.shrink_to_fit();
}
