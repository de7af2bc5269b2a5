#pragma once
// Culling quadtrees of a tile's drawables, four children per node. Only the
// placed objects whose hard surfaces move with their animations are kept
// in one so far; the terrain probe searches it.
struct obj_mod_struct;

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
};
