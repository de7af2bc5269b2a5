#pragma once
// Culling quadtrees of a tile's drawables, four children per node: a
// layer's patches, clusters, placed objects and cars, the tile's water
// pieces and its placed objects whose hard surfaces move with their
// animations (searched by the terrain probe).
struct obj_mod_struct;
struct obj_cluster;
struct xdl;
struct REN_ytest_tri;

// One triangle patch of a layer.
struct scene_patch_struct {
  scene_patch_struct* next;
  float centre[3];
  float radius;
  // Squared near distance, or minus it for a faded level of detail.
  float lod_near;
  // Squared far distance, or -1 for no far limit.
  float lod_far;
  xdl* list;
};

// A cluster of object instances drawn together.
struct scene_cluster_struct {
  scene_cluster_struct* next;
  float centre[3];
  float radius;
  obj_cluster* cluster;
};

// One car travelling over one road piece during a time window.
struct scene_drive_struct {
  scene_drive_struct* next;
  // The car object; its lowest address bit is the drape flag.
  obj_mod_struct* obj;
  // Start, first control, second control and end point (tile frame); the
  // two control points may be null.
  const float* pts[4];
  float lateral;  // metres, positive to the right of travel
  float t_start, t_end;  // seconds of total running time
  float centre[3];  // cull sphere enclosing the car's whole path
  float radius;
  const REN_ytest_tri* cached_tri;  // written by the drawing
};

// One flat water piece of a tile.
struct water_plane_struct {
  water_plane_struct* next;
  float centre[3];  // tile frame
  float radius;
  float height;  // metres above mean sea level
};

// One placed object, in the tile frame.
struct scene_objct_struct {
  scene_objct_struct* next;
  obj_mod_struct* obj;
  float x, y, z;
  float heading, pitch, roll;  // degrees
  float anim_phase;
};

struct scene_objct_traits {
  using record = scene_objct_struct;
};
struct scene_patch_traits {
  using record = scene_patch_struct;
};
struct scene_cluster_traits {
  using record = scene_cluster_struct;
};
struct scene_drive_traits {
  using record = scene_drive_struct;
};
struct water_plane_traits {
  using record = water_plane_struct;
};

template <class Traits>
struct REN_quadtree {
  struct node {
    node* kids[4];
    float centre[3];  // cull sphere enclosing the subtree
    float radius;
    float lod;        // negative: none
    typename Traits::record* head;
  };
  node* root = nullptr;

  // The culling walk: a node the key refuses (key.node_passes) is skipped
  // with its subtree; a passing node's bucket goes to the visitor, then
  // children 0 to 3 in order.
  template <class Key, class Visitor>
  static void iterate_cull_node(node* n, Key& key, Visitor& visit)
  {
    if (n == nullptr || !key.node_passes(*n)) return;
    visit(n->head);
    for (node* kid : n->kids) iterate_cull_node(kid, key, visit);
  }
};
