/*
 * Sets up, fills, seals and tears down one scenery tile. Placing it derives a one-degree frame and
 * the matrices to and from the region frame; layers are then found or made in a linked list sorted
 * by number, which the drawing state and the culling bounds depend on. Sealing turns the loaded
 * definitions into queued build jobs before their inputs are dropped. Destruction runs the other
 * way: jobs go first, then the references they may use, then the layers.
 */
#include "tiles/ren_degree.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "obj/obj_registry.h"
#include "obj/obj_scene_draw.h"
#include "ogl/ogl_xdl.h"
#include "scenery/ren_inflatable.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "world/yter.h"

// Triangles filed in the tiles' height buckets, objects and ground apart.
static int ytest_obj = 0;
// Shared by the hard and terrain buckets of every tile, so it is a running total and not a
// per-tile count.
static int ytest_ground = 0;

// Stored corners start far outside any tile.
static constexpr float corner_unset = 9.9e9f;

REN_degree::REN_degree()
    : ytest_objects(&pool, &ytest_obj), ytest_hard(&pool, &ytest_ground), ytest_terrain(&pool, &ytest_ground)
{
  // The pool is declared before both trees, so it is destroyed after them.
  water_planes.traits.pool = &pool;
  height_objects.traits.pool = &pool;
  for (edge_pt& c : corners) {
    std::fill(std::begin(c.pos), std::end(c.pos), corner_unset);
    std::fill(std::begin(c.nrm), std::end(c.nrm), corner_unset);
  }
}

REN_degree::~REN_degree()
{
  height_objects.clear();
  water_planes.clear();
  groups.clear();
  // One release per entry: a texture handed over twice is listed twice and released twice.
  for (TEX_obj* t : cus_textures) t->release_suspend();
  cus_textures.clear();
  for (obj_mod_struct* o : cus_objects) obj_release_suspend(o);
  cus_objects.clear();
  for (std::size_t i = 0; i < road_grids.size(); ++i) {
    // The two lists may differ in length, so a grid without a definition is still cleared.
    if (i < road_defs.size()) road_defs[i].Clear();
    if (road_grids[i] != nullptr) road_grids[i]->clear();
  }
  road_grids.clear();
  road_defs.clear();
  for (REN_facade* f : facade_refs) f->release();
  facade_refs.clear();
  kill_layers();
  // The probe's cached look-ups may point into this tile.
  yter.clear_all_checkers();
}

void REN_degree::accum_cus_tex(TEX_obj* tex)
{
  if (tex != nullptr) cus_textures.push_back(tex);
}

void REN_degree::accum_cus_obj(obj_mod_struct* obj)
{
  if (obj != nullptr) cus_objects.push_back(obj);
}

void REN_degree::accum_cus_objs(const std::vector<obj_mod_struct*>& objs)
{
  for (obj_mod_struct* o : objs) accum_cus_obj(o);
}

static void to_float(const double in[16], float out[16])
{
  for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(in[i]);
}

void REN_degree::place(const UTL_geoid& region_frame, int tile_lon, int tile_lat, int col, int row)
{
  lon = tile_lon;
  lat = tile_lat;
  grid_col = col;
  grid_row = row;
  frame = region_frame;
  frame.listeners.clear();  // the region's listeners follow the region's frame only
  frame.width = 1;
  frame.height = 1;
  frame.exec_shift(tile_lon, tile_lat, scenery_shift_explicit);
  extent[0] = frame.x_min;
  extent[1] = frame.x_max;
  extent[4] = frame.z_min;
  extent[5] = frame.z_max;
  for (auto* bounds : {&water_planes.bounds, &height_objects.bounds})
    *bounds = key_box{extent[0], extent[4], extent[1], extent[5]};
  // With a zero shift this only computes the matrices; the grid cell set above stays.
  rotate_whole_degree(region_frame, nullptr, 0.0f, 0.0f);
}

void REN_degree::rotate_whole_degree(const UTL_geoid& new_region_frame, const double*, float shift_x, float shift_z)
{
  UTL_geoid_make_matrixd(new_region_frame, frame, tile_to_region);
  UTL_geoid_make_matrixd(frame, new_region_frame, region_to_tile);
  to_float(tile_to_region, tile_to_region_f);
  to_float(region_to_tile, region_to_tile_f);
  // The result is truncated to a whole cell: column 5 with a shift of 2 becomes 3.
  grid_col = static_cast<std::int32_t>(static_cast<float>(grid_col) - shift_x);
  grid_row = static_cast<std::int32_t>(static_cast<float>(grid_row) - shift_z);
}

REN_layer* REN_degree::UTIL_find_build_layer(int n, unsigned key, std::unique_ptr<REN_graphstate> state, int* created,
                                             bool force)
{
  if (created != nullptr) *created = 0;
  REN_layer* after = nullptr;
  for (REN_layer* l = layers; l != nullptr; l = l->next) {
    if (l->layer_num > n) break;
    after = l;
    // A forced call skips the match but keeps walking, since it still needs the insertion point.
    if (force || l->layer_num != n || l->key != key) continue;
    if (state == nullptr) return l;
    if (l->graphics_state != nullptr && l->graphics_state->matches(*state)) return l;  // state goes here
  }
  // A layer draws through its state, so none is made without one.
  if (state == nullptr) return nullptr;
  if (created != nullptr) *created = 1;
  auto* l = new REN_layer(&pool);
  // With layers 5, 10, 10, 20 and n = 10 the new one goes between the second 10 and 20; with n = 3
  // nothing precedes it and it becomes the head.
  REN_layer*& link = after != nullptr ? after->next : layers;
  l->next = link;
  link = l;
  // Read before the state is moved away on the next line.
  l->draw_func = state->get_draw_func();
  l->set_graphics_state(std::move(state));
  l->key = key;
  l->layer_num = n;
  // The box takes both minima first, then both maxima, unlike extent. The tile must be placed by
  // now, or the box is all zeros.
  const key_box bounds{extent[0], extent[4], extent[1], extent[5]};
  l->patches.bounds = l->clusters.bounds = l->objects.bounds = l->cars.bounds = bounds;
  return l;
}

void REN_degree::kill_layers()
{
  while (layers != nullptr) {
    REN_layer* next = layers->next;
    delete layers;
    layers = next;
  }
}

void REN_degree::kill_layer(REN_layer* layer)
{
  // Walking the links instead of the layers lets the head be unlinked like any other.
  for (REN_layer** link = &layers; *link != nullptr; link = &(*link)->next) {
    if (*link != layer) continue;
    *link = layer->next;
    delete layer;
    return;
  }
}

void REN_degree::yank_inflatables()
{
  for (const auto& g : groups) g->yank_group();
}

// Empty edges, in the order they are reported.
static constexpr struct {
  int dir;
  const char* side;
} edge_reports[] = {{tile_dir_w, "left"}, {tile_dir_e, "right"}, {tile_dir_s, "bottom"}, {tile_dir_n, "top"}};

void REN_degree::finish()
{
  queue_roads();
  queue_objects();
  queue_facades();
  queue_forests_ag();
  queue_beaches();
  queue_strings();
  queue_paint();
  queue_draped();
  queue_airports();
  add_navaid_objects();
  for (REN_layer* l = layers; l != nullptr; l = l->next) {
    // The group pointer is dropped once finalised, so a layer keeps none after this loop.
    if (l->vertex_group != nullptr) xdl_finalize_group(l->vertex_group);
    l->vertex_group = nullptr;
  }
  for (const auto& r : edge_reports)
    if (edges[r.dir].empty())
      xer << "WARNING: scenery file for " << lat << "," << lon << " has no vertices in its " << r.side
          << " edge.  This usually indicates a bad DSF file.\n";
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  for (std::vector<float>& zone : exclusion_zones) std::vector<float>().swap(zone);
  if (!cus_objects.empty()) {
    // unique_copy drops only neighbouring duplicates, hence the sort: A, B, A becomes A, A, B and
    // yields A, B. cus_objects itself keeps all three entries, because the destructor releases one
    // reference for each.
    std::sort(cus_objects.begin(), cus_objects.end());
    std::vector<obj_mod_struct*> distinct;
    std::unique_copy(cus_objects.begin(), cus_objects.end(), std::back_inserter(distinct));
    OBJ_build_vbos(distinct.data(), static_cast<int32_t>(distinct.size()));
  }
}
