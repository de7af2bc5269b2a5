/*
 * Carries a cell's scenery from the viewer's approach to its removal. The group decides by
 * distance which cells to build; a job then goes round its layers, with setup_layer preparing,
 * build doing the heavy work on a worker, and do_runloop_work filing the result and starting the
 * next layer. The queued flag spans that whole loop and keeps inflate and deflate off a job in
 * progress, while inflated is set after the last layer. Records filed in the layer trees stay
 * listed in the job, which unlinks and frees them in deflate.
 */
#include "scenery/ren_inflatable.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <utility>

#include "obj/obj_cluster.h"
#include "ogl/ogl_xdl.h"
#include "scenery/ren_extrude.h"
#include "scenery/ren_extrude_lights.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_degree.h"
#include "utl/threadpool.h"
#include "world/yter.h"

UTL_stat inflate_cells_built("scenery/cells_inflated", stat_total, 0.0f);
UTL_stat inflate_cells_removed("scenery/cells_deflated", stat_total, 0.0f);
UTL_stat inflate_objects_live("scenery/built_objects", stat_total, 0.0f);
UTL_stat inflate_clusters_live("scenery/built_clusters", stat_total, 0.0f);
UTL_stat inflate_patches_live("scenery/built_patches", stat_total, 0.0f);

namespace {

// The pool's workers are numbered from 1; the probe has one slot for each
// worker the pool can have and one for the main thread helping (0).
constexpr int max_probe_worker = yter_checkers - 1 - yter_checker_worker;

// Unlinks r from wherever it hangs below node, when the sphere-guided
// search could not find it (a record whose sphere changed since it was
// filed). Spheres on the way are recomputed; emptied nodes below the root
// are recycled.
template <class Tree>
bool remove_by_search(Tree& tree, typename Tree::Node* node, typename Tree::record* r)
{
  // Walks the links rather than the records, so the first record of the list and a later one are
  // taken out by the same assignment.
  for (auto** link = &node->items; *link != nullptr; link = &(*link)->next)
    if (*link == r) {
      *link = r->next;
      tree.recull_node(node);
      return true;
    }
  // c refers to the parent's own child slot, so setting it to null below detaches the emptied node
  // from the tree.
  for (auto*& c : node->children) {
    if (c == nullptr || !remove_by_search(tree, c, r)) continue;
    bool empty = c->items == nullptr;
    for (auto* g : c->children) empty = empty && g == nullptr;
    if (empty) {
      // Free nodes are chained through children[0]. That slot can be overwritten because the node
      // was just found to have no children.
      c->children[0] = tree.free_nodes;
      tree.free_nodes = c;
      c = nullptr;
    }
    tree.recull_node(node);
    return true;
  }
  return false;
}

// Takes a record out of its tree; true when it was linked there. A record
// is only ever freed once it is no longer linked.
template <class Tree>
bool unlink(Tree& tree, typename Tree::record* r)
{
  if (tree.root == nullptr) return false;
  cull_sphere s;
  // The sphere is worked out from the record as it is now. If it has changed since filing, the
  // guided removal can miss the record and the full search takes over.
  decltype(tree.traits)::get_cull(r, s);
  bool found = tree.remove_node(tree.root, r, s);
  if (!found) found = remove_by_search(tree, tree.root, r);
  auto* root = tree.root;
  bool empty = root->items == nullptr;
  for (auto* c : root->children) empty = empty && c == nullptr;
  // remove_by_search recycles nodes below the root, so a root left without items or children is
  // recycled here and the tree becomes null again.
  if (empty) {
    root->children[0] = tree.free_nodes;
    tree.free_nodes = root;
    tree.root = nullptr;
  }
  return found;
}

// Tiles tear their cells down on several workers at once.
void add(UTL_stat& s, std::size_t n)
{
  std::atomic_ref<float>(s.value).fetch_add(static_cast<float>(n), std::memory_order_relaxed);
}
void sub(UTL_stat& s, std::size_t n)
{
  std::atomic_ref<float>(s.value).fetch_sub(static_cast<float>(n), std::memory_order_relaxed);
}

}  // namespace

// Maps worker 0 to the first worker slot and holds higher numbers at the last one. If
// yter_checkers were 20 and yter_checker_worker 4, worker 15 would get slot 19, and so would
// worker 30.
int inflate_probe_slot(int worker) { return yter_checker_worker + std::clamp(worker, 0, max_probe_worker); }

REN_inflatable::~REN_inflatable()
{
  // Deleting a job mid-build is a caller's slip (tiles withdraw their jobs
  // first); the job leaves the pool's queue rather than run deleted.
  if (queued) {
    if (g_threadpool != nullptr) {
      const std::set<UTL_pool_task*> me{this};
      g_threadpool->remove_tasks(&me);
    }
    xer_write("A scenery build job was removed while still building.\n");
  }
}

void REN_inflatable::generate_layers(std::vector<REN_layer*>&, std::vector<int>&) {}

void REN_inflatable::inflate(REN_inflatablegroup* g)
{
  if (queued || inflated || g == nullptr || g->layers.empty()) return;
  queued = 1;
  layer_index = 0;
  step_count = 0;
  step = 0;
  extruder.reset();
  group = g;
  setup_layer();
  submit();
}

void REN_inflatable::submit()
{
  if (g_threadpool != nullptr) {
    // A worker may start on the job at once, so it must be fully set up before this call and left
    // alone after it.
    g_threadpool->queue_task(this, 0);
    return;
  }
  // Without a pool, do_runloop_work calls submit again for the next layer, so the layers nest one
  // call deep each until the last is done.
  build(0);
  do_runloop_work();
}

void REN_inflatable::setup_layer()
{
  const int L = layer_index;
  layer_now = group->layers[static_cast<std::size_t>(L)];
  layer_count_now = static_cast<int>(group->layers.size());
  step_count = count_inflate_steps(layer_now, L);
  step = 0;
  REN_degree* t = group->degree;
  const int grid = patch_grid_cells();
  const float xmin = t->extent[0], xmax = t->extent[1], zmin = t->extent[4], zmax = t->extent[5];
  const int first = inflated_once ? 0 : 1;
  // An unflagged layer gets the plain extruder; a flagged one, or the last in the group, gets the
  // one that also takes lights. In a group with a single layer, that layer is the last.
  if (group->layer_flags[static_cast<std::size_t>(L)] == 0 && L != layer_count_now - 1)
    extruder = std::make_unique<REN_extrude>(grid, grid, xmin, zmin, xmax, zmax, layer_now, first, xdl_storage_agp,
                                             group->non_indexed, t);
  else
    extruder = std::make_unique<REN_extrude_lights>(grid, grid, xmin, zmin, xmax, zmax, layer_now, first,
                                                    group->non_indexed, t);
}

void REN_inflatable::build(int worker)
{
  const int slot = inflate_probe_slot(worker);
  REN_degree* t = group->degree;
  REN_extruder* ex = extruder.get();
  for (; step != step_count; ++step)
    do_inflate_step(t, step, 1, layer_now, layer_index, layer_count_now, ex, ex, &t->frame, slot);
  // The buffers are made once, after the steps have put their geometry into the extruder.
  ex->ogl_extrusion(slot);
  // The buffers made on this context must be complete before the main
  // context draws them.
  if (worker != 0) glFlush();
}

int REN_inflatable::do_it(int worker)
{
  build(worker);
  // Must stay the last use of the job here: once it is queued, the main thread may file the layer
  // and reset the extruder.
  UTL_runloop_queue(this);
  return 0;
}

void REN_inflatable::do_runloop_work()
{
  // Filing may take several frames, so the counters grow by what this round added to the lists,
  // not by their full length.
  const std::size_t o = objects.size(), p = patches.size(), c = clusters.size();
  extruder->sink_objects(&objects, &patches, &clusters);
  add(inflate_objects_live, objects.size() - o);
  add(inflate_patches_live, patches.size() - p);
  add(inflate_clusters_live, clusters.size() - c);
  if (extruder->sink_pending()) {
    // The rest is filed in a later frame.
    UTL_runloop_queue(this);
    return;
  }
  extruder.reset();
  // A null first layer stands for a preparing pass whose results decide the layers. They have to
  // be appended before the index is compared with the list's length below, or the job would end
  // after the first pass.
  if (layer_index == 0 && group->layers[0] == nullptr) generate_layers(group->layers, group->layer_flags);
  step = 0;
  step_count = 0;
  ++layer_index;
  if (layer_index >= static_cast<int>(group->layers.size())) {
    inflated = 1;
    inflated_once = 1;
    layer_index = 0;
    queued = 0;
    add(inflate_cells_built, 1);
    if (!objects.empty() || !clusters.empty())
      xer_write("Built " + group->name + " cell " + std::to_string(col) + "," + std::to_string(row) + ": " +
                std::to_string(objects.size()) + " objects, " + std::to_string(clusters.size()) + " clusters, " +
                std::to_string(patches.size()) + " patches.\n");
    return;
  }
  setup_layer();
  submit();
}

void REN_inflatable::deflate()
{
  // A job still building is left alone. It finishes, and a later queue_for_location removes it if
  // the cell is still unwanted.
  if (queued || !inflated) return;
  if (!objects.empty() || !clusters.empty())
    xer_write("Removed " + group->name + " cell " + std::to_string(col) + "," + std::to_string(row) + ": " +
              std::to_string(objects.size()) + " objects, " + std::to_string(clusters.size()) + " clusters.\n");
  // The counters are lowered while the lists are still full, since their sizes are the amounts to
  // take off.
  sub(inflate_objects_live, objects.size());
  sub(inflate_patches_live, patches.size());
  sub(inflate_clusters_live, clusters.size());
  for (const extrude_result_t& e : patches) {
    auto* r = static_cast<scene_patch_struct*>(e.record);
    // The record leaves its tree before its display list and memory go, so the tree holds no
    // pointer to a freed record.
    unlink(e.layer->patches, r);
    if (r->list != nullptr) xdl_destroy(r->list);
    delete r;
  }
  patches.clear();
  for (const extrude_result_t& e : clusters) {
    auto* r = static_cast<scene_cluster_struct*>(e.record);
    unlink(e.layer->clusters, r);
    destroy_obj_cluster(r->cluster);
    delete r;
  }
  clusters.clear();
  for (const extrude_result_t& e : objects) {
    auto* r = static_cast<scene_objct_struct*>(e.record);
    unlink(e.layer->objects, r);
    delete r;
  }
  objects.clear();
  inflated = 0;
  add(inflate_cells_removed, 1);
}

bool REN_inflatable::needs_yank()
{
  if (!queued) return false;
  // Discards the unfinished layer and clears the flag, but leaves the task in the pool; yank_group
  // takes it out there.
  extruder.reset();
  queued = 0;
  return true;
}

REN_inflatablegroup::REN_inflatablegroup(std::string name_, int size_, float radius_, int keep_for_map_,
                                         REN_degree* tile, int non_indexed_)
    : size(std::max(size_, 0)),
      degree(tile),
      name(std::move(name_)),
      keep_for_map(keep_for_map_),
      non_indexed(non_indexed_),
      radius(radius_)
{
  cells.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
}

REN_inflatablegroup::~REN_inflatablegroup() = default;

void REN_inflatablegroup::add_layer(REN_layer* layer, int flag)
{
  // The two lists run in parallel and setup_layer reads both at the same index, so they must grow
  // together.
  layers.push_back(layer);
  layer_flags.push_back(flag);
}

int REN_inflatablegroup::add_inflatable(int col, int row, REN_inflatable* job)
{
  // Ownership is taken before the range check, so a job refused for its cell is deleted on return.
  // A job already in the cell is deleted when the new one replaces it.
  std::unique_ptr<REN_inflatable> owned(job);
  if (col < 0 || row < 0 || col >= size || row >= size) return -1;
  const int slot = col + size * row;
  cells[static_cast<std::size_t>(slot)] = std::move(owned);
  return slot;
}

void REN_inflatablegroup::inflate_subgroup(int col, int row)
{
  // job does not check its arguments, so col and row must lie inside the grid.
  REN_inflatable* j = job(col, row);
  if (j != nullptr && !j->inflated) j->inflate(this);
}

void REN_inflatablegroup::deflate_subgroup(int col, int row)
{
  REN_inflatable* j = job(col, row);
  if (j != nullptr && j->inflated) j->deflate();
}

void REN_inflatablegroup::queue_for_location(float x, float z, int map_view, REN_degree* t)
{
  if (size <= 0 || t == nullptr) return;
  const float xmin = t->extent[0], xmax = t->extent[1], zmin = t->extent[4], zmax = t->extent[5];
  const float n = static_cast<float>(size);
  const bool drop_all = map_view != 0 && keep_for_map == 0;
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      REN_inflatable* j = job(col, row);
      if (j == nullptr) continue;
      // Centre of the column: with x from -50000 to 50000 and four cells a side, column 1 lies at
      // -50000 + 1.5 * 25000 = -12500. The clamp holds rounding inside the tile.
      const float cx = std::clamp(xmin + (static_cast<float>(col) + 0.5f) * (xmax - xmin) / n, std::min(xmin, xmax),
                                  std::max(xmin, xmax));
      const float cz = std::clamp(zmin + (static_cast<float>(row) + 0.5f) * (zmax - zmin) / n, std::min(zmin, zmax),
                                  std::max(zmin, zmax));
      const float d = std::sqrt((cx - x) * (cx - x) + (cz - z) * (cz - z));
      // A border cell waits for its neighbour so the two tiles' edges build together.
      const bool blocked = (row == 0 && t->neighbors[tile_dir_n] == nullptr) ||
                           (row == size - 1 && t->neighbors[tile_dir_s] == nullptr) ||
                           (col == 0 && t->neighbors[tile_dir_w] == nullptr) ||
                           (col == size - 1 && t->neighbors[tile_dir_e] == nullptr);
      // Blocked cells count as unwanted, so a built border cell is also removed once the
      // neighbouring tile is gone.
      const bool wanted = !drop_all && !blocked && radius > d;
      if (wanted && !j->inflated) j->inflate(this);
      if (!wanted && j->inflated) j->deflate();
    }
}

void REN_inflatablegroup::yank_group()
{
  // The jobs are gathered first and leave the pool in a single call.
  std::set<UTL_pool_task*> yanked;
  for (auto& j : cells)
    if (j && j->needs_yank()) yanked.insert(j.get());
  if (!yanked.empty() && g_threadpool != nullptr) g_threadpool->remove_tasks(&yanked);
}

int REN_inflatablegroup::inflated_count() const
{
  int n = 0;
  for (const auto& j : cells) n += j && j->inflated ? 1 : 0;
  return n;
}
