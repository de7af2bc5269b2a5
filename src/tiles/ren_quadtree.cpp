/*
 * Supplies what the culling trees need to know about each record type: its bounding sphere with
 * visible distance, the list order that groups records by model, and how a record is freed. The
 * tree calls get_cull on insertion and again when it reculls a node, so the sphere must follow
 * from the record's current state.
 */
#include "tiles/ren_quadtree.h"

#include <cstdint>

#include "obj/obj_registry.h"
#include "obj/obj_scene_draw.h"
#include "ogl/ogl_xdl.h"
#include "tiles/ren_layer.h"
#include "world/scene_layers.h"

// A squared distance as a visible distance; negative values (no limit)
// pass through.
static float dist_of_sqr(float q) { return q >= 0.0f ? std::sqrt(q) : q; }

// The far distance of a model's last level of detail; 0 without levels.
static float last_lod_far(const obj_mod_struct* obj)
{
  const obj_lod_struct* lod = obj->lods;
  if (lod == nullptr) return 0.0f;
  while (lod->next != nullptr) lod = lod->next;
  return dist_of_sqr(lod->far_sqr);
}

// Clears the lowest pointer bit, which object alignment leaves free. A car's obj must pass through
// here before it is dereferenced.
static const obj_mod_struct* unflagged(const obj_mod_struct* obj)
{
  return reinterpret_cast<const obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(obj) & ~std::uintptr_t{1});
}

void scene_patch_traits::get_cull(const scene_patch_struct* r, cull_sphere& s)
{
  s = cull_sphere{r->centre[0], r->centre[1], r->centre[2], r->radius, dist_of_sqr(r->lod_far_sqr)};
}

void scene_cluster_traits::get_cull(const scene_cluster_struct* r, cull_sphere& s)
{
  s = cull_sphere{r->centre[0], r->centre[1], r->centre[2], r->radius, dist_of_sqr(get_cluster_lod_sqr(r->cluster))};
}

void scene_objct_traits::get_cull(const scene_objct_struct* r, cull_sphere& s)
{
  float c[3];
  // Turning the model moves the sphere's centre but not its size, so the radius is used unchanged
  // below.
  placed_sphere_centre(r->obj->sphere, r->x, r->y, r->z, r->heading, r->pitch, r->roll, c);
  s = cull_sphere{c[0], c[1], c[2], r->obj->sphere[3], last_lod_far(r->obj)};
}

void scene_drive_traits::get_cull(const scene_drive_struct* r, cull_sphere& s)
{
  const float far = last_lod_far(unflagged(r->obj));
  // Read at each call, so a changed tunable reaches a stored sphere only when its node is
  // reculled.
  const float min = cars_lod_min.value;
  s = cull_sphere{r->centre[0], r->centre[1], r->centre[2], r->radius, far > min ? far : min};
}

void water_plane_traits::get_cull(const water_plane_struct* r, cull_sphere& s)
{
  s = cull_sphere{r->cx, r->cy, r->cz, r->radius, water_plane_max_dist};
}

bool scene_objct_sort(const scene_objct_struct* a, const scene_objct_struct* b)
{
  // Equal models compare false, which makes the tree list a new record after those of the same
  // model.
  return reinterpret_cast<std::uintptr_t>(a->obj) < reinterpret_cast<std::uintptr_t>(b->obj);
}

bool scene_drive_sort(const scene_drive_struct* a, const scene_drive_struct* b)
{
  return reinterpret_cast<std::uintptr_t>(unflagged(a->obj)) < reinterpret_cast<std::uintptr_t>(unflagged(b->obj));
}

void kill_bucket_item<scene_patch_struct>::operator()(scene_patch_struct* r) const
{
  // The tree has already read the record's next link, so the record may be deleted here.
  if (r->list != nullptr) xdl_destroy(r->list);
  delete r;
}

void kill_bucket_item<scene_cluster_struct>::operator()(scene_cluster_struct* r) const
{
  destroy_obj_cluster(r->cluster);
  delete r;
}
