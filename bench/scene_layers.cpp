// The layer walk over one tile holding 100,000 placed objects spread over
// a 60 km square, filed in the layer's culling quadtree, seen from
// 300 m above its centre looking level: microseconds per pass, and the
// records tested against those drawn (object drawing itself is not built,
// so the time is the walk's own). A second case turns the camera to look
// straight down from 1.5 km, where few nodes survive.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "obj/obj_registry.h"
#include "ogl/ogl_camera.h"
#include "render/ren_graphstate.h"
#include "support/bench_window.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "world/scene_layers.h"

namespace {

constexpr int object_count = 100000;
constexpr float half_size = 30000.0f;
constexpr float object_radius = 15.0f;
constexpr float object_reach = 3000.0f;  // the last level of detail

struct quiet_state : REN_graphstate {
  int get_type() const override { return ren_graphstate_object; }
  bool matches(const REN_graphstate& other) const override { return &other == this; }
  bool matches_base_(const TEX_obj*) const override { return false; }
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override { return std::make_unique<quiet_state>(); }
  bool wants_pass(rendering_pass) const override { return true; }
  bool can_be_lit() const override { return false; }
  void dump() const override {}
  REN_draw_func get_draw_func() const override { return nullptr; }
  void setup_world(rendering_pass, int, int) override {}
  void setup_map_alt(int, int) override {}
  void setup_map_untex() override {}
  void setup_reset() override {}
};

constexpr int tree_depth = 7;

struct placed_region {
  REN_region region;
  REN_degree tile;
  obj_mod_struct house;
  obj_lod_struct lods[2] = {{&lods[1], 500.0f * 500.0f}, {nullptr, object_reach * object_reach}};

  placed_region()
  {
    house.sphere[3] = object_radius;
    house.lods = &lods[0];
    tile.extent[0] = tile.extent[4] = -half_size;
    tile.extent[1] = tile.extent[5] = half_size;
    REN_layer* layer = tile.UTIL_find_build_layer(1960, 1, std::make_unique<quiet_state>(), nullptr, false);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-half_size, half_size);
    for (int i = 0; i < object_count; ++i)
      layer->objects.insert(new scene_objct_struct{nullptr, &house, at(rng), 0.0f, at(rng), 0, 0, 0, 0}, tree_depth,
                            scene_objct_sort);
    region.degrees.push_back(&tile);
  }
};

void walk(benchmark::State& state, bool look_down)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  static placed_region r;
  xcam_class cam;
  cam.SetupPerspective(45.0f, 16.0f / 9.0f, 1.0f, 60000.0f);
  if (look_down)
    cam.LookAtPtFromPt(0, 1500, 0, 0, 0, 0, 0, 0, -1);
  else
    cam.LookAtPtFromPt(0, 300, 0, 0, 300, -1000, 0, 1, 0);
  cam.modelview_stale = false;
  set_lod_bias(1.0f);
  for (auto _ : state) {
    g_num_object_test.value = g_num_object_draw.value = 0.0f;
    plot_group_layers(0, &r.region, 1931, 1970, 0, 0, 0, &cam);
  }
  state.counters["tested"] = g_num_object_test.value;
  state.counters["drawn"] = g_num_object_draw.value;
  state.counters["records"] = object_count;
}

void BM_layer_walk_level_view(benchmark::State& state) { walk(state, false); }
void BM_layer_walk_looking_down(benchmark::State& state) { walk(state, true); }

}  // namespace

BENCHMARK(BM_layer_walk_level_view)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_layer_walk_looking_down)->Unit(benchmark::kMicrosecond);
