// The layer walk over one tile holding 100,000 placed objects spread over
// a 60 km square, in a quadtree of up to 16 objects a bucket, seen from
// 300 m above its centre looking level: microseconds per pass, and the
// records tested against those drawn (object drawing itself is not built,
// so the time is the walk's own). A second case turns the camera to look
// straight down from 1.5 km, where few nodes survive.
#include <benchmark/benchmark.h>

#include <deque>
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
constexpr int bucket_size = 16;

struct quiet_state : REN_graphstate {
  int get_type() const override { return 1; }
  int wants_pass(int) const override { return 1; }
  int can_be_lit() const override { return 0; }
  void setup_world(int, int, int) override {}
  void setup_map_alt(int, int) override {}
  void setup_map_untex() override {}
  void setup_reset() override {}
};

using objct_tree = REN_quadtree<scene_objct_traits>;

struct placed_region {
  REN_region region;
  REN_degree tile;
  REN_layer layer;
  quiet_state state;
  obj_mod_struct house;
  obj_lod_struct lods[2] = {{&lods[1], 500.0f * 500.0f}, {nullptr, object_reach * object_reach}};
  std::vector<scene_objct_struct> objects;
  std::deque<objct_tree::node> nodes;

  placed_region()
  {
    house.sphere[3] = object_radius;
    house.lods = &lods[0];
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-half_size, half_size);
    objects.resize(object_count);
    std::vector<scene_objct_struct*> all;
    for (scene_objct_struct& o : objects) {
      o = {nullptr, &house, at(rng), 0.0f, at(rng), 0, 0, 0, 0};
      all.push_back(&o);
    }
    layer.layer_number = 1960;
    layer.state = &state;
    layer.objects.root = split(all, 0.0f, 0.0f, half_size);
    tile.layers = &layer;
    tile.drawable = 1;
    region.degrees.push_back(&tile);
  }

  // Quarters the square around (cx, cz) until a bucket is small enough.
  objct_tree::node* split(const std::vector<scene_objct_struct*>& in, float cx, float cz, float half)
  {
    objct_tree::node& n = nodes.emplace_back(
        objct_tree::node{{}, {cx, 0.0f, cz}, half * 1.4143f + object_radius, object_reach, nullptr});
    if (static_cast<int>(in.size()) <= bucket_size) {
      for (scene_objct_struct* o : in) o->next = n.head, n.head = o;
      return &n;
    }
    std::vector<scene_objct_struct*> quarter[4];
    for (scene_objct_struct* o : in) quarter[(o->x >= cx ? 1 : 0) + (o->z >= cz ? 2 : 0)].push_back(o);
    const float h = half * 0.5f;
    for (int k = 0; k < 4; ++k)
      if (!quarter[k].empty()) n.kids[k] = split(quarter[k], cx + (k & 1 ? h : -h), cz + (k & 2 ? h : -h), h);
    return &n;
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
