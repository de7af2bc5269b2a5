#pragma once
// A hand-made scenery tile for the layer walk: layers with a recording
// graphics state, quadtree nodes with chosen cull spheres and LOD
// distances, and records placed in them. The tile is the only one of its
// own region; a camera at the origin looks down -z.
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "ogl/ogl_camera.h"
#include "render/ren_graphstate.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "world/scene_layers.h"

// Records the set-up calls the walk makes.
struct recording_state : REN_graphstate {
  int type = 1;
  std::vector<int> passes_wanted = {0, 1, 2, 3, 5};
  std::vector<std::string> calls;

  int get_type() const override { return type; }
  bool matches(const REN_graphstate& other) const override { return &other == this; }
  bool matches_base_(const TEX_obj*) const override { return false; }
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override { return std::make_unique<recording_state>(*this); }
  bool wants_pass(rendering_pass pass) const override
  {
    for (int p : passes_wanted)
      if (p == pass) return true;
    return false;
  }
  bool can_be_lit() const override { return true; }
  void dump() const override {}
  REN_draw_func get_draw_func() const override { return nullptr; }
  void setup_world(rendering_pass, int, int) override { calls.push_back("world"); }
  void setup_map_alt(int, int) override { calls.push_back("map_alt"); }
  void setup_map_untex() override { calls.push_back("map_untex"); }
  void setup_reset() override { calls.push_back("reset"); }
};

// What a layer's draw function was given: the patch's id, its fade and the
// LOD bias at that moment.
struct drawn {
  int id;
  float fade;
  float bias;
};
inline std::vector<drawn> g_drawn;

inline void record_draw(xdl* list, float fade)
{
  g_drawn.push_back({static_cast<int>(reinterpret_cast<std::intptr_t>(list)), fade, g_lod_bias_final.value});
}

inline std::set<int> drawn_ids()
{
  std::set<int> ids;
  for (const drawn& d : g_drawn) ids.insert(d.id);
  return ids;
}

class scene_tile {
 public:
  scene_tile()
  {
    region.degrees.push_back(&tile);
    cam.SetupPerspective(90.0f, 1.0f, 1.0f, 100000.0f);
    cam.Identity();
    cam.modelview_stale = false;
  }

  // The fixture owns the hand-made layers, states, nodes and records: the
  // tile and its layers let go of them before they are destroyed.
  ~scene_tile()
  {
    for (REN_layer& l : layers_) {
      l.graphics_state = nullptr;
      l.patches.root = nullptr;
      l.clusters.root = nullptr;
      l.objects.root = nullptr;
      l.cars.root = nullptr;
    }
    tile.layers = nullptr;
    tile.water_planes.root = nullptr;
  }
  scene_tile(const scene_tile&) = delete;
  scene_tile& operator=(const scene_tile&) = delete;

  // Appends a layer (callers add them by ascending number); key 0 takes
  // the pass's fixed level-of-detail bias.
  REN_layer& layer(int number, unsigned key = 1)
  {
    recording_state& st = states.emplace_back();
    REN_layer& l = layers_.emplace_back(&tile.pool);
    l.layer_num = number;
    l.graphics_state = &st;
    l.key = key;
    REN_layer** tail = &tile.layers;
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = &l;
    return l;
  }
  static recording_state& state_of(REN_layer& l) { return static_cast<recording_state&>(*l.graphics_state); }

  // A node with a cull sphere and a LOD distance (negative: none).
  template <class Tree>
  typename Tree::Node* node(Tree& tree, float x, float y, float z, float r, float lod = -1.0f)
  {
    using node_t = typename Tree::Node;
    node_t* n = &std::get<std::deque<node_t>>(nodes_).emplace_back(node_t{{}, {x, y, z, r, lod}, nullptr});
    if (tree.root == nullptr) tree.root = n;
    return n;
  }

  template <class Node>
  scene_patch_struct& patch(Node* n, float x, float y, float z, float r, float lod_near, float lod_far, int id)
  {
    scene_patch_struct& p = patches_.emplace_back(scene_patch_struct{
        n->items, {x, y, z}, r, lod_near, lod_far, reinterpret_cast<xdl*>(static_cast<std::intptr_t>(id))});
    n->items = &p;
    return p;
  }

  // An object of bounding radius r at its origin, with levels of detail
  // ending at the given distances (nearest first).
  obj_mod_struct& object(float r, std::vector<float> lod_far)
  {
    obj_mod_struct& o = objects_.emplace_back();
    o.sphere[3] = r;
    obj_lod_struct** tail = &o.lods;
    for (float f : lod_far) {
      *tail = &lods_.emplace_back(obj_lod_struct{nullptr, f * f});
      tail = &(*tail)->next;
    }
    return o;
  }

  template <class Node>
  scene_objct_struct& place(Node* n, obj_mod_struct& o, float x, float y, float z)
  {
    scene_objct_struct& p = placed_.emplace_back(scene_objct_struct{n->items, &o, x, y, z, 0, 0, 0, 0});
    n->items = &p;
    return p;
  }

  REN_degree tile;
  REN_region region;
  xcam_class cam;
  std::deque<recording_state> states;

 private:
  template <class T>
  using nodes = std::deque<typename REN_quadtree<T>::Node>;

  std::deque<REN_layer> layers_;
  std::tuple<nodes<scene_patch_traits>, nodes<scene_cluster_traits>, nodes<scene_objct_traits>,
             nodes<scene_drive_traits>, nodes<water_plane_traits>>
      nodes_;
  std::deque<scene_patch_struct> patches_;
  std::deque<obj_mod_struct> objects_;
  std::deque<obj_lod_struct> lods_;
  std::deque<scene_objct_struct> placed_;
};
