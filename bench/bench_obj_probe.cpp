// A mouse ray against a dense 3-D cockpit: 50,000 triangles in a curved
// panel under ten manipulators, half of them inside animation groups, the
// way a click tests every frame the mouse moves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "obj/obj_probe.h"
#include "obj/obj_registry.h"

namespace {

constexpr int quads_x = 250;
constexpr int quads_y = 100;  // 250 x 100 quads: 50,000 triangles
constexpr int groups = 10;

obj_mod_struct& cockpit()
{
  static obj_mod_struct* obj = [] {
    auto* o = new obj_mod_struct;
    // A panel 2.5 m wide and 1 m high, bent round the pilot.
    for (int j = 0; j <= quads_y; ++j)
      for (int i = 0; i <= quads_x; ++i) {
        const float x = -1.25f + 2.5f * static_cast<float>(i) / quads_x;
        const float y = static_cast<float>(j) / quads_y;
        const float v[obj_floats_per_vt] = {x, y, -1.0f + 0.2f * x * x, 0, 0, 1, static_cast<float>(i) / quads_x,
                                            y};
        o->pool.append_st(v);
      }
    for (int j = 0; j < quads_y; ++j)
      for (int i = 0; i < quads_x; ++i) {
        const uint32_t a = static_cast<uint32_t>(j * (quads_x + 1) + i), b = a + 1, c = a + quads_x + 2,
                       d = a + quads_x + 1;
        for (uint32_t k : {a, b, c, a, c, d}) o->pool.indices.push_back(k);
      }
    o->lod_store.push_back(std::make_unique<obj_lod_struct>());
    o->lods = o->lod_store.back().get();
    o->anims.emplace_back();
    o->anims.back().axis[0] = 1.0f;
    o->anims.back().key_tables[0] = {{0.0, 0.0}, {1.0, 30.0}};
    auto cmd = [o](int32_t code, int32_t a0 = 0, int32_t a1 = 0) {
      vec_act_struct c;
      c.cmd = code;
      c.set_argi(0, a0);
      c.set_argi(1, a1);
      o->lods->cmds.push_back(c);
    };
    const int32_t per_group = static_cast<int32_t>(o->pool.indices.size()) / groups;
    for (int g = 0; g < groups; ++g) {
      const bool animated = g % 2 == 1;
      if (animated) cmd(obj_cmd_anim_push), cmd(obj_cmd_anim_rotate, 0);
      cmd(obj_cmd_manip, g, 1);
      cmd(obj_cmd_tris, g * per_group, per_group);
      if (animated) cmd(obj_cmd_anim_pop);
    }
    o->sphere[0] = 0.0f, o->sphere[1] = 0.5f, o->sphere[2] = -0.8f, o->sphere[3] = 1.5f;
    return o;
  }();
  return *obj;
}

void BM_probe_cockpit_click(benchmark::State& state)
{
  obj_mod_struct& o = cockpit();
  const float eye[3] = {0.0f, 0.4f, 0.0f};
  float through[3] = {0.0f, 0.4f, -0.1f};
  float hit[3], st[2], m[16];
  int32_t value = -1;
  int n = 0;
  for (auto _ : state) {
    through[0] = -0.05f + 0.001f * static_cast<float>(n++ % 100);  // the mouse sweeping across
    benchmark::DoNotOptimize(
        obj_probe_vector(&o, 0, 0, 0, 0, 0, 0, obj_cmd_manip, -1, eye, through, 0, hit, nullptr, st, value, m));
  }
}
BENCHMARK(BM_probe_cockpit_click)->Unit(benchmark::kMicrosecond);

}  // namespace
