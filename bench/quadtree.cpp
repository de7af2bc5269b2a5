// The culling quadtree of one tile: 200,000 triangle patches (5 to 100 m
// spheres, visible 2 to 20 km) filed over a 111 km square, then walks
// culled by a 60-degree view 30 km deep from 1,000 viewpoints at 300 m.
// Reports ns per insert (from items per second), µs per walk, and per walk
// the nodes tested, the records visited (those in accepted nodes) and the
// records drawn (those passing their own sphere and distance tests).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "tiles/ren_quadtree.h"

namespace {

using patch_tree = REN_quadtree<scene_patch_traits>;

constexpr int record_count = 200000;
constexpr int view_count = 1000;
constexpr float half_tile = 55500.0f;
constexpr int depth = 7;

std::vector<scene_patch_struct> make_patches()
{
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> at(-half_tile, half_tile), unit(0.0f, 1.0f);
  std::vector<scene_patch_struct> v(record_count);
  for (scene_patch_struct& p : v) {
    const float r = 5.0f * std::pow(20.0f, unit(rng));  // 5 to 100 m, more small ones
    const float far = 2000.0f + 18000.0f * unit(rng);
    p = scene_patch_struct{nullptr, {at(rng), 20.0f * unit(rng), at(rng)}, r, 0.0f, far * far, nullptr};
  }
  return v;
}

// A horizontal view: eye, unit forward direction, and the side planes of a
// 60-degree field, 30 km deep, with the distance cull of the drawing.
struct view {
  float eye[3];
  float planes[4][4];  // n . p + d >= 0 inside: left, right, near, far

  view(float x, float z, float heading)
  {
    eye[0] = x, eye[1] = 300.0f, eye[2] = z;
    const float fx = std::sin(heading), fz = -std::cos(heading);
    const float half = 0.5236f;  // 30 degrees
    auto side = [&](float* p, float a) {
      // The inward normal of a vertical plane through the eye turned by a.
      const float c = std::cos(a), s = std::sin(a);
      p[0] = fx * c - fz * s, p[1] = 0, p[2] = fx * s + fz * c;
      p[3] = -(p[0] * x + p[2] * z);
    };
    side(planes[0], half - 1.5708f);
    side(planes[1], 1.5708f - half);
    planes[2][0] = fx, planes[2][1] = 0, planes[2][2] = fz, planes[2][3] = -(fx * x + fz * z) - 1.0f;
    planes[3][0] = -fx, planes[3][1] = 0, planes[3][2] = -fz, planes[3][3] = (fx * x + fz * z) + 30000.0f;
  }

  bool sees(float cx, float cy, float cz, float r, float max_dist) const
  {
    const float dx = cx - eye[0], dy = cy - eye[1], dz = cz - eye[2];
    if (max_dist >= 0.0f && std::sqrt(dx * dx + dy * dy + dz * dz) - r > max_dist) return false;
    for (const float* p : planes)
      if (p[0] * cx + p[1] * cy + p[2] * cz + p[3] < -r) return false;
    return true;
  }
};

std::vector<view> make_views()
{
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-half_tile * 0.8f, half_tile * 0.8f), turn(0.0f, 6.2832f);
  std::vector<view> v;
  for (int i = 0; i < view_count; ++i) v.emplace_back(at(rng), at(rng), turn(rng));
  return v;
}

void BM_quadtree_insert(benchmark::State& state)
{
  std::vector<scene_patch_struct> patches = make_patches();
  for (auto _ : state) {
    UTL_lazy_mempool pool(32768);
    patch_tree tree;
    tree.traits.pool = &pool;
    tree.bounds = key_box{-half_tile, -half_tile, half_tile, half_tile};
    for (scene_patch_struct& p : patches) tree.insert(&p, depth, nullptr);
    benchmark::DoNotOptimize(tree.root);
    tree.remove_all_node(tree.root, [](scene_patch_struct*) {});  // the records are the vector's
  }
  state.SetItemsProcessed(state.iterations() * record_count);
}

void BM_quadtree_culled_walk(benchmark::State& state)
{
  static std::vector<scene_patch_struct> patches = make_patches();
  static UTL_lazy_mempool pool(32768);
  static patch_tree tree = [] {
    patch_tree t;
    t.traits.pool = &pool;
    t.bounds = key_box{-half_tile, -half_tile, half_tile, half_tile};
    for (scene_patch_struct& p : patches) t.insert(&p, depth, nullptr);
    return t;
  }();
  static const std::vector<view> views = make_views();
  double tested = 0, visited = 0, drawn = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const view& v = views[next++ % views.size()];
    auto test = [&](const cull_sphere& s) {
      tested += 1;
      return v.sees(s.cx, s.cy, s.cz, s.radius, s.max_dist);
    };
    tree.iterate_cull_node(tree.root, test, [&](scene_patch_struct* p) {
      visited += 1;
      if (v.sees(p->centre[0], p->centre[1], p->centre[2], p->radius, std::sqrt(p->lod_far_sqr))) drawn += 1;
    });
  }
  const double walks = static_cast<double>(state.iterations());
  state.counters["nodes_tested"] = tested / walks;
  state.counters["visited"] = visited / walks;
  state.counters["drawn"] = drawn / walks;
}

}  // namespace

BENCHMARK(BM_quadtree_insert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quadtree_culled_walk)->Iterations(view_count)->Unit(benchmark::kMicrosecond);
