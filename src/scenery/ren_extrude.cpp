// The triangle side of the normal extruder and its finishing on the worker.
#include "scenery/ren_extrude.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "obj/obj_cluster.h"
#include "obj/obj_commands.h"
#include "obj/obj_registry.h"
#include "obj/obj_tris.h"
#include "scenery/ren_extrude_utils.h"
#include "sky/sky_colors.h"
#include "tiles/ren_degree.h"

UTL_stat terrain_patch_grid("terrain/patch_grid", stat_control, 64.0f);
UTL_stat instance_instance_grid("instance/instance_grid", stat_control, 32.0f);
UTL_stat instance_kill_instance("instance/kill_instance", stat_control, 0.0f);
// Nonzero links the clusters into one run that is finalized at the end of ogl_extrusion; zero
// finalizes each as it is made.
UTL_stat instance_merge_vbos("instance/merge_vbos", stat_control, 1.0f);
// A chain is split once its sphere's radius plus the object's own passes this many object radii;
// an object of radius 10 gets a limit of 5,000,000 at the default.
UTL_stat instance_max_radius_ratio("instance/max_radius_ratio", stat_control, 500000.0f);
// At 2 a chain is split when its diameter exceeds the level's far distance, since 2r + far > 2 *
// far means 2r > far.
UTL_stat instance_max_lod_ratio("instance/max_lod_ratio", stat_control, 2.0f);

namespace {

// Grid sizes a tunable may ask for; beyond this the cell tables alone
// would take more memory than the geometry.
constexpr int max_grid_cells = 1024;

int grid_from(float v)
{
  // The negated test also sends NaN to 1, and the upper limit is tested before the cast because
  // converting a float too large for int has no defined result.
  if (!(v >= 1.0f)) return 1;
  if (v >= static_cast<float>(max_grid_cells)) return max_grid_cells;
  return static_cast<int>(v);
}

// OpenGL primitive of each patch type 0 to 7.
constexpr int patch_prims[8] = {4, 5, 6, 7, 8, 1, 3, 0};
constexpr int gl_triangles = 4;
constexpr int gl_quads = 7;

// Zero and negative distances pass unchanged, so -1 does not turn into a distance of 1.
float sq_or_keep(float d) { return d > 0.0f ? d * d : d; }

// Levels of an object whose triangle commands hold more indices than the
// small-object cutoff, or every level of an object that cannot be instanced.
bool lod_is_large(const obj_mod_struct* obj, const obj_lod_struct* lod)
{
  if (obj->flags & obj_mod_struct::complex) return true;
  long long sum = 0;
  for (const vec_act_struct& c : lod->cmds) {
    if (c.cmd != obj_cmd_tris) continue;
    sum += c.argi(1);
    if (static_cast<float>(sum) > obj_tiny_obj_cutoff.value) return true;
  }
  return false;
}

float last_lod_far_sqr(const obj_mod_struct* obj)
{
  const obj_lod_struct* lod = obj->lods;
  if (lod == nullptr) return 0.0f;
  while (lod->next != nullptr) lod = lod->next;
  return lod->far_sqr;
}

// Draped geometry of objects with the same draped layer and shader shares
// lists.
struct draped_order {
  // Objects that agree in both values are one key to the map, which keeps the first of them as
  // that key. The geometry of the others is then filed under the first.
  bool operator()(const obj_mod_struct* a, const obj_mod_struct* b) const
  {
    const int la = obj_draped_layer_number(a), lb = obj_draped_layer_number(b);
    if (la != lb) return la < lb;
    return a->draped_shader < b->draped_shader;
  }
};

// Merged small levels share lists when their objects draw alike.
struct merged_key {
  obj_mod_struct* obj;
  obj_lod_struct* lod;
};
struct merged_order {
  // The level's address is the last tie-break, so two keys are equal only for the same level; the
  // fields before it place levels that draw alike next to each other in the map.
  bool operator()(const merged_key& a, const merged_key& b) const
  {
    const obj_mod_struct *x = a.obj, *y = b.obj;
    const int la = obj_layer_number(x), lb = obj_layer_number(y);
    if (la != lb) return la < lb;
    if (x->tex_day != y->tex_day) return x->tex_day < y->tex_day;
    if (x->tex_lit != y->tex_lit) return x->tex_lit < y->tex_lit;
    if (x->tex_nml != y->tex_nml) return x->tex_nml < y->tex_nml;
    if (x->blend_mode != y->blend_mode) return x->blend_mode < y->blend_mode;
    if (x->blend_cutoff != y->blend_cutoff) return x->blend_cutoff < y->blend_cutoff;
    if (x->specular != y->specular) return x->specular < y->specular;
    return a.lod < b.lod;
  }
};

scene_patch_struct* new_object_patch(xdl_group* g)
{
  // The list takes normals and one set of texture coordinates but no colours, matching the 8-float
  // vertices fed to it. Its far distance starts at 0 and is raised by ogl_extrusion as placements
  // are added.
  return new scene_patch_struct{nullptr, {0, 0, 0}, -1.0f, 0.0f, 0.0f, xdl_allocate(g, gl_triangles, 1, 0, 1, 0, 0)};
}

void finish_list(scene_patch_struct* r) { xdl_finish(r->list, r->centre); }

void destroy_patch(scene_patch_struct* r)
{
  if (r == nullptr) return;
  if (r->list != nullptr) xdl_destroy(r->list);
  delete r;
}

}  // namespace

int patch_grid_cells() { return grid_from(terrain_patch_grid.value); }
int instance_grid_cells() { return grid_from(instance_instance_grid.value); }

int obj_layer_number(const obj_mod_struct* obj)
{
  if (obj->layer_group != 0) return obj->layer_group;
  if (obj->max_poly_os > 0) return layer_draped_objects + obj->max_poly_os;
  return layer_objects;
}

int obj_draped_layer_number(const obj_mod_struct* obj)
{
  if (obj->layer_group_draped != 0) return obj->layer_group_draped;
  // Reached only without an explicit draped layer group, which wins; a max_poly_os of 2 then gives
  // 1952.
  if (obj->max_poly_os > 0) return 1950 + obj->max_poly_os;
  return layer_draped_objects;
}

int light_airport_light_structures(rendering_pass) { return skyc.lights_on != 0.0f ? 1 : 0; }

REN_extrude::REN_extrude(int cols_, int rows_, float xmin_, float zmin_, float xmax_, float zmax_, REN_layer* layer_,
                         int collect_surfaces_, xdl_storage_option storage, int non_indexed_, REN_degree* tile_)
    : layer(layer_),
      cols(std::clamp(cols_, 1, max_grid_cells)),
      rows(std::clamp(rows_, 1, max_grid_cells)),
      collect_surfaces(collect_surfaces_),
      non_indexed(non_indexed_),
      pool(std::make_unique<UTL_lazy_mempool>(lazy_mempool_chunk_size)),
      tile(tile_),
      xmin(xmin_),
      xmax(xmax_),
      zmin(zmin_),
      zmax(zmax_),
      group(xdl_allocate_group(storage))
{
  // Holds the head of one chain of entries per cell. Nothing here clears the heads, so the code
  // relies on the pool handing out zeroed memory. The entries come from the pool too, which is why
  // the destructor deletes only the patches.
  patch_cells = static_cast<cell_entry**>(pool->allocate(static_cast<int>(sizeof(cell_entry*)) * cols * rows));
}

REN_extrude::~REN_extrude()
{
  bool had_lists = false;
  // A list joins its group's count only once finished, and the group goes
  // with its last list: every list is finished before any is destroyed.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < cols * rows; ++i)
      for (cell_entry* e = patch_cells[i]; e != nullptr; e = e->next) {
        if (e->patch == nullptr) continue;
        had_lists = true;
        if (pass == 0 && !finished) xdl_finish(e->patch->list, nullptr);
        if (pass == 1) destroy_patch(e->patch);
      }
  for (std::size_t i = sink_cursor; i < objects.size(); ++i) delete objects[i];
  for (scene_cluster_struct* c : cluster_records) {
    destroy_obj_cluster(c->cluster);
    delete c;
  }
  for (auto* m : {&draped_patches, &merged_patches})
    for (auto& [obj, chain] : *m)
      for (scene_patch_struct* r : chain) destroy_patch(r);
  // With no list to take the group along, a group still open is finalized here. After
  // ogl_extrusion has closed it the pointer is null.
  if (group != nullptr && !had_lists) xdl_finalize_group(group);
}

int REN_extrude::cell_of(float x, float z, int n, int m) const
{
  auto one = [](float v, float lo, float hi, int count) {
    // Over 0 to 100 with 4 by 4 cells, x 60 and z 30 give column 2 and row 1, so the cell is 1 * 4
    // + 2 = 6. A position at hi gives 4, which is cut to 3, and positions outside the area land in
    // the border cells.
    const long double f = static_cast<long double>(count) * ((v - lo) / (hi - lo));
    if (!(f >= 0.0L)) return 0;  // also a position that is not a number
    if (f > static_cast<long double>(count - 1)) return count - 1;
    return static_cast<int>(f);
  };
  return one(z, zmin, zmax, m) * n + one(x, xmin, xmax, n);
}

scene_patch_struct* REN_extrude::find_list(const float* where, float near_dist, float far_dist, int normals,
                                           int colours, int st1, int st2)
{
  const float near_sq = sq_or_keep(near_dist), far_sq = sq_or_keep(far_dist);
  if (cur_entry != nullptr && cur_entry->patch->lod_near_sqr == near_sq && cur_entry->patch->lod_far_sqr == far_sq)
    return cur_entry->patch;
  // While a group is open its lists stay in the cell of its first position; where is not looked at
  // again until patch_end_group clears cur_cell.
  if (cur_cell == nullptr) cur_cell = &patch_cells[cell_of(where[0], where[2], cols, rows)];
  // Lists in a cell are told apart by squared distances alone, 2000 becoming 4,000,000; the mode
  // and the vertex arrays only count when a new list is allocated.
  for (cell_entry* e = *cur_cell; e != nullptr; e = e->next)
    if (e->patch->lod_near_sqr == near_sq && e->patch->lod_far_sqr == far_sq) {
      cur_entry = e;
      return e->patch;
    }
  auto* rec = new scene_patch_struct{nullptr, {0, 0, 0}, 0.0f, near_sq, far_sq,
                                     xdl_allocate(group, cur_mode, normals, colours, st1, st2, non_indexed)};
  auto* e = static_cast<cell_entry*>(pool->allocate(sizeof(cell_entry)));
  e->patch = rec;
  e->next = *cur_cell;
  *cur_cell = e;
  cur_entry = e;
  return rec;
}

// Splits a primitive into triangles, adding base to each index and storing one code per triangle,
// so surf_indices[set] stays three times as long as surf_codes[set]. Lines and points add nothing.
void REN_extrude::add_surface_tris(int set, int prim, int base, int count, int code)
{
  std::vector<int>& idx = surf_indices[set];
  std::vector<int>& codes = surf_codes[set];
  auto tri = [&](int a, int b, int c) {
    idx.insert(idx.end(), {base + a, base + b, base + c});
    codes.push_back(code);
  };
  switch (prim) {
    case 4:
      for (int i = 0; i + 2 < count; i += 3) tri(i, i + 1, i + 2);
      break;
    case 5:
    case 8:
      // Odd triangles swap two corners to keep the winding: four vertices give (0, 1, 2) and (1,
      // 3, 2). Quad strips split the same way.
      for (int i = 2; i < count; ++i) i % 2 == 0 ? tri(i - 2, i - 1, i) : tri(i - 2, i, i - 1);
      break;
    case 6:
      for (int i = 2; i < count; ++i) tri(0, i - 1, i);
      break;
    case 7:
      for (int k = 0; k + 3 < count; k += 4) tri(k, k + 1, k + 2), tri(k, k + 2, k + 3);
      break;
    default:
      break;
  }
}

void REN_extrude::extrude_patch(int type, int count, float* xyz, float* normals, float* colours, float* st1,
                                float* st2, int surface, float near_dist, float far_dist)
{
  // This type carries no geometry: count is the primitive for lists made from here on and tells
  // extrude_patch_surface how to group its indices.
  if (type == patch_set_mode) {
    cur_mode = count;
    return;
  }
  if (type == patch_end_group) {
    cur_entry = nullptr;
    cur_cell = nullptr;
    cur_mode = -1;
    return;
  }
  // The group is null once ogl_extrusion has closed it, and later geometry is then ignored.
  if (type < 0 || type > patch_points || xyz == nullptr || count <= 0 || group == nullptr) return;
  scene_patch_struct* rec = find_list(xyz, near_dist, far_dist, normals != nullptr, colours != nullptr,
                                      st1 != nullptr, st2 != nullptr);
  const int prim = patch_prims[type];
  xdl_add_command(rec->list, prim, count, xyz, normals, colours, st1, st2);
  if (!collect_surfaces || surface == 0) return;
  // Taken before the vertices are appended: 30 floats already stored make the first new vertex
  // number 10.
  const int base = static_cast<int>(surf_xyz[0].size() / 3);
  surf_xyz[0].insert(surf_xyz[0].end(), xyz, xyz + 3 * count);
  add_surface_tris(0, prim, base, count, surface);
}

// The out pointers serve two ends: a null one for normals, colours or coordinates marks an array
// that a new list goes without, and the others are passed on to receive the reserved room.
void REN_extrude::extrude_patch_indexed(int vertex_count, int index_count, const float* where, float** xyz,
                                        float** normals, float** colours, float** st1, float** st2, int** indices,
                                        int* base, int* stride, float near_dist, float far_dist)
{
  scene_patch_struct* rec = find_list(where, near_dist, far_dist, normals != nullptr, colours != nullptr,
                                      st1 != nullptr, st2 != nullptr);
  if (non_indexed) {
    xdl_reserve_command(rec->list, vertex_count, 0, xyz, normals, colours, st1, st2, nullptr, nullptr, stride);
    if (indices) *indices = nullptr;
    if (base) *base = 0;
    return;
  }
  xdl_reserve_command(rec->list, vertex_count, index_count, xyz, normals, colours, st1, st2, indices, base, stride);
  if (indices && index_count == 0) *indices = nullptr;
}

// Has to be called between patch_set_mode and patch_end_group, because cur_mode decides how the
// indices are grouped. In a mode other than triangles or quads the vertices are stored without any
// triangle.
void REN_extrude::extrude_patch_surface(int vertex_count, int index_count, const float* xyz, const int* indices,
                                        int first, int stride, int code)
{
  if (!collect_surfaces || xyz == nullptr || indices == nullptr) return;
  const int set = (code & surface_overlay_bit) ? 1 : 0;
  const int surface = code & 0xFFFF;
  const int old = static_cast<int>(surf_xyz[set].size() / 3);
  for (int i = 0; i < vertex_count; ++i) {
    const float* v = xyz + static_cast<std::ptrdiff_t>(i) * stride;
    surf_xyz[set].insert(surf_xyz[set].end(), v, v + 3);
  }
  // Indices that point outside the vertices given would read beyond them
  // later; such triangles are dropped.
  auto ok = [&](int v) { return v - first >= 0 && v - first < vertex_count; };
  // Moves the caller's numbering to the stored one: with 100 vertices already stored and first 40,
  // the shift is 60 and index 42 becomes 102.
  const int shift = old - first;
  if (cur_mode == gl_triangles) {
    for (int i = 0; i + 2 < index_count; i += 3) {
      if (!ok(indices[i]) || !ok(indices[i + 1]) || !ok(indices[i + 2])) continue;
      surf_indices[set].insert(surf_indices[set].end(),
                               {indices[i] + shift, indices[i + 1] + shift, indices[i + 2] + shift});
      surf_codes[set].push_back(surface);
    }
  } else if (cur_mode == gl_quads) {
    for (int i = 0; i + 3 < index_count; i += 4) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2], d = indices[i + 3];
      if (!ok(a) || !ok(b) || !ok(c) || !ok(d)) continue;
      surf_indices[set].insert(surf_indices[set].end(), {a + shift, b + shift, c + shift, a + shift, c + shift,
                                                         d + shift});
      surf_codes[set].insert(surf_codes[set].end(), {surface, surface});
    }
  }
}

// Works in stages: the patch lists are finished and their group closed, draped and hard triangles
// of the placements are gathered, small levels are merged per cell, and large ones become
// clusters. In both groups the lists are finished before the group is finalized.
void REN_extrude::ogl_extrusion(int)
{
  if (layer != nullptr && group != nullptr) {
    for (int i = 0; i < cols * rows; ++i)
      for (cell_entry* e = patch_cells[i]; e != nullptr; e = e->next) finish_list(e->patch);
    xdl_finalize_group(group);
    group = nullptr;
    // Tells the destructor that these lists are finished already and must not be finished twice.
    finished = 1;
  }
  xdl_group* g = xdl_allocate_group(xdl_storage_agp);
  const std::size_t cells = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);

  // Draped and hard geometry of every placement.
  std::map<obj_mod_struct*, std::vector<scene_patch_struct*>, draped_order> draped;
  std::vector<float> tris;
  std::vector<int32_t> codes;
  auto each_placement = [&](auto&& fn) {
    for (scene_objct_struct* r : instanced) fn(r);
    for (scene_objct_struct* r : objects) fn(r);
  };
  each_placement([&](scene_objct_struct* r) {
    obj_mod_struct* obj = r->obj;
    if (!obj->draped_tris.empty()) {
      tris.clear();
      obj_get_draped_triangles(obj, r->x, r->y, r->z, r->heading, r->pitch, r->roll, tris);
      if (!tris.empty() && tile != nullptr) {
        // A new key starts with one null per cell, and a list is made only for cells that get
        // triangles.
        auto& cellv = draped.try_emplace(obj, cells, nullptr).first->second;
        scene_patch_struct*& rec = cellv[static_cast<std::size_t>(cell_of(r->x, r->z, cols, rows))];
        if (rec == nullptr) rec = new_object_patch(g);
        const float vis_sq = last_lod_far_sqr(obj);
        // A list can serve several placements, so it takes the farthest reach among them.
        if (vis_sq > rec->lod_far_sqr) rec->lod_far_sqr = vis_sq;
        drape_tris_xdl(tris.data(), static_cast<int>(tris.size() / 8), 8, 3, 6, 8, &tile->ytest_terrain, rec->list);
      }
    }
    if (collect_surfaces) {
      tris.clear();
      codes.clear();
      obj_get_static_hard_triangles(obj, r->x, r->y, r->z, r->heading, r->pitch, r->roll, tris, codes);
      const int old = static_cast<int>(surf_xyz[0].size() / 3);
      const int n = static_cast<int>(tris.size() / 3);
      surf_xyz[0].insert(surf_xyz[0].end(), tris.begin(), tris.begin() + 3 * n);
      for (int i = 0; i + 2 < n; i += 3) {
        surf_indices[0].insert(surf_indices[0].end(), {old + i, old + i + 1, old + i + 2});
        surf_codes[0].push_back(static_cast<std::size_t>(i / 3) < codes.size() ? codes[static_cast<std::size_t>(i / 3)]
                                                                                : 0);
      }
    }
  });
  for (auto& [obj, cellv] : draped)
    for (scene_patch_struct* rec : cellv)
      if (rec != nullptr) {
        finish_list(rec);
        draped_patches[obj].push_back(rec);
      }

  // Small levels of candidates merge into per-cell lists; candidates with a
  // large level go to their object's instance grid.
  const int ig = instance_grid_cells();
  std::map<merged_key, std::vector<scene_patch_struct*>, merged_order> merged;
  std::map<obj_mod_struct*, std::vector<std::vector<scene_objct_struct*>>> grids;
  for (scene_objct_struct* r : instanced) {
    obj_mod_struct* obj = r->obj;
    bool any_large = false;
    for (obj_lod_struct* lod = obj->lods; lod != nullptr; lod = lod->next) {
      // Each level is judged alone, so one object can have small levels in merged lists and large
      // ones in clusters.
      if (lod_is_large(obj, lod)) {
        any_large = true;
        continue;
      }
      auto& cellv = merged.try_emplace(merged_key{obj, lod}, cells, nullptr).first->second;
      scene_patch_struct*& rec = cellv[static_cast<std::size_t>(cell_of(r->x, r->z, cols, rows))];
      if (rec == nullptr) rec = new_object_patch(g);
      if (lod->far_sqr > rec->lod_far_sqr) rec->lod_far_sqr = lod->far_sqr;
      tris.clear();
      obj_get_lod_triangles_dumb(obj, lod, r->x, r->y, r->z, r->heading, r->pitch, r->roll, tris);
      push_tris_xdl(tris.data(), static_cast<int>(tris.size() / 8), 8, 3, 6, 8, rec->list);
    }
    if (obj->lods != nullptr && any_large) {
      // The grid is sized on the object's first placement here, and its ig by ig cells are
      // independent of the patch grid's cols and rows.
      auto& grid = grids[obj];
      if (grid.empty()) grid.resize(static_cast<std::size_t>(ig) * static_cast<std::size_t>(ig));
      grid[static_cast<std::size_t>(cell_of(r->x, r->z, ig, ig))].push_back(r);
    }
  }
  for (auto& [key, cellv] : merged)
    for (scene_patch_struct* rec : cellv)
      if (rec != nullptr) {
        finish_list(rec);
        merged_patches[key.obj].push_back(rec);
      }
  xdl_finalize_group(g);

  obj_cluster* running = nullptr;
  for (auto& [obj, grid] : grids) {
    // The reach is measured from the object's origin: the sphere's offset plus its radius. A
    // sphere of {3, 0, 4, 10} gives 5 + 10 = 15.
    const float radius =
        std::sqrt(obj->sphere[0] * obj->sphere[0] + obj->sphere[1] * obj->sphere[1] + obj->sphere[2] * obj->sphere[2]) +
        obj->sphere[3];
    for (auto& chain : grid) {
      if (chain.empty()) continue;
      for (obj_lod_struct* lod = obj->lods; lod != nullptr; lod = lod->next)
        if (lod_is_large(obj, lod))
          make_clusters(obj, lod, radius, lod->far_sqr >= 0.0f ? std::sqrt(lod->far_sqr) : lod->far_sqr, chain,
                        running);
    }
  }
  // With merging on, the clusters have only been linked so far and are finalized together here;
  // without it running stays null.
  if (running != nullptr) finalize_clusters(running);
}

// Makes one cluster of the chain, or halves it and recurses. Sorting reorders the caller's chain
// but keeps its members, so the next level can use it again.
void REN_extrude::make_clusters(obj_mod_struct* obj, obj_lod_struct* lod, float radius, float far_dist,
                                std::vector<scene_objct_struct*>& chain, obj_cluster*& running)
{
  const std::size_t n = chain.size();
  if (n > 1) {
    float lo[3] = {chain[0]->x, chain[0]->y, chain[0]->z}, hi[3] = {lo[0], lo[1], lo[2]};
    float c[3] = {lo[0], lo[1], lo[2]}, r = 0.0f;
    for (std::size_t i = 1; i < n; ++i) {
      const float p[3] = {chain[i]->x, chain[i]->y, chain[i]->z};
      for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
      const float d[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
      const float dist = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      if (dist * dist <= r * r || dist <= 0.0f) continue;
      // q is the point of the sphere farthest from p, and the new sphere spans p to q. Starting at
      // 0 on a line with r 0, a placement at 10 gives centre 5 and r 5, and one at 20 then gives
      // centre 10 and r 10.
      const float q[3] = {c[0] - r * d[0] / dist, c[1] - r * d[1] / dist, c[2] - r * d[2] / dist};
      for (int a = 0; a < 3; ++a) c[a] = (p[a] + q[a]) * 0.5f;
      r = (dist + r) * 0.5f;
    }
    // With a far distance of 1000, r 600 and a ratio of 2, 2200 passes 2000 and the chain is
    // split.
    const bool split = radius + r > radius * instance_max_radius_ratio.value ||
                       2.0f * r + far_dist > far_dist * instance_max_lod_ratio.value;
    if (split) {
      int axis = 0;
      if (hi[1] - lo[1] > hi[0] - lo[0]) axis = 1;
      if (hi[2] - lo[2] > hi[axis] - lo[axis]) axis = 2;
      std::sort(chain.begin(), chain.end(), [axis](const scene_objct_struct* a, const scene_objct_struct* b) {
        // Reaches y and z by stepping from x, so the three have to stay adjacent floats in the
        // record.
        return (&a->x)[axis] < (&b->x)[axis];
      });
      // Halving ends the recursion: each part has at least one placement and fewer than before,
      // and a single one is not split. Five become two and three.
      std::vector<scene_objct_struct*> first(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(n / 2));
      std::vector<scene_objct_struct*> second(chain.begin() + static_cast<std::ptrdiff_t>(n / 2), chain.end());
      make_clusters(obj, lod, radius, far_dist, first, running);
      make_clusters(obj, lod, radius, far_dist, second, running);
      return;
    }
  }
  obj_cluster* cl = create_obj_cluster(obj, lod, static_cast<int32_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const scene_objct_struct* p = chain[i];
    set_cluster_instance(cl, static_cast<int32_t>(i), p->x, p->y, p->z, p->heading, p->pitch, p->roll);
  }
  float s[4];
  get_cluster_cull_sphere(cl, s);
  cluster_records.push_back(new scene_cluster_struct{nullptr, {s[0], s[1], s[2]}, s[3], cl});
  if (instance_merge_vbos.value != 0.0f)
    running = link_clusters(running, cl);
  else
    finalize_clusters(cl);
}
