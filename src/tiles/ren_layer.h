#pragma once
// One draw layer of a tile: everything that shares one graphics state and
// one layer number, in four culling quadtrees (patches, instance clusters,
// placed objects, cars). The layer owns its graphics state and every
// record in its trees; tree nodes come from the owning tile's pool.
#include <memory>

#include "render/ren_graphstate.h"
#include "tiles/ren_quadtree.h"
#include "utl/stats.h"

struct xdl_group;
class UTL_lazy_mempool;

// 1 while the sky wants the scenery's night-lit textures, else 0.
int lit_for_scenery();

// Tunable "cars/lod_min": the smallest visible distance of a car, metres.
extern UTL_stat cars_lod_min;

struct REN_layer {
  explicit REN_layer(UTL_lazy_mempool* pool);
  ~REN_layer();
  REN_layer(const REN_layer&) = delete;
  REN_layer& operator=(const REN_layer&) = delete;

  // Deletes the current state and adopts state (may be null); state must
  // not be the one already held.
  void set_graphics_state(std::unique_ptr<REN_graphstate> state);
  // Adds the four trees to a statistics record.
  void dump_stats(REN_quadtree_stats<4>& stats) const;

  REN_layer* next = nullptr;
  int lit_now = 0;  // written by the drawing per pass
  int layer_num = 5;
  REN_graphstate* graphics_state = nullptr;  // owned
  REN_draw_func draw_func;
  int (*show_func)(rendering_pass pass) = nullptr;  // null: shown in every pass
  int (*lit_func)() = lit_for_scenery;
  // 1 for ordinary layers, 0 for forests and autogen, which the drawing
  // gives a level-of-detail bias of its own.
  unsigned key = 0;
  xdl_group* vertex_group = nullptr;
  REN_quadtree<scene_patch_traits> patches;
  REN_quadtree<scene_cluster_traits> clusters;
  REN_quadtree<scene_objct_traits> objects;
  REN_quadtree<scene_drive_traits> cars;
  int mesh_format[4] = {};  // the tile reader's vertex layout words
};
