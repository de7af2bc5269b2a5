#pragma once
// One draw layer of a tile: a graphics state and the culling trees of its
// patches, instance clusters, placed objects and cars.
#include "tiles/ren_quadtree.h"

class REN_graphstate;

// Nonzero while the sky has the scenery lights on.
int lit_for_scenery();

struct REN_layer {
  REN_layer* next = nullptr;
  int lit = 0;  // written by the drawing
  int layer_number = 0;
  REN_graphstate* state = nullptr;  // never null once built
  void (*draw)(xdl* list, float fade) = nullptr;  // null: xdl_draw
  int (*pass_filter)(int pass) = nullptr;  // null: every pass
  int (*lit_test)() = lit_for_scenery;
  int biased = 1;  // 0: the fixed LOD bias (forests, autogen)
  REN_quadtree<scene_patch_traits> patches;
  REN_quadtree<scene_cluster_traits> clusters;
  REN_quadtree<scene_objct_traits> objects;
  REN_quadtree<scene_drive_traits> cars;
};
