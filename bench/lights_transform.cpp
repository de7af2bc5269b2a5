// The transforms of instanced objects' lights: 100,000 billboard lights,
// and 100,000 spill lights (half omnidirectional cubes, half directional
// pyramids), placed by a rotation and translation into the shader path's
// vertex streams (system-memory batches of 1,024 and 1,023 vertices), with
// and without a phase. Reports ns per light (from items per second).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "obj/obj_light_geometry.h"
#include "obj/obj_light_spill.h"
#include "ogl/ogl_vertex_stream.h"

namespace {

constexpr int light_count = 100000;

// The fixed seed gives every run and both phases the same lights.
std::vector<OBJ_lightinfo> make_lights()
{
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-50.0f, 50.0f), unit(0.0f, 1.0f);
  std::vector<OBJ_lightinfo> v(light_count);
  for (OBJ_lightinfo& l : v) {
    l.kind = 1;
    // The comma operator runs the draws from left to right, which keeps the random sequence, and
    // so each light, the same with any compiler.
    l.params[0] = at(rng), l.params[1] = at(rng), l.params[2] = at(rng);
    l.slot(0) = unit(rng), l.slot(1) = unit(rng), l.slot(2) = unit(rng);
    l.slot(5) = -1.0f, l.slot(6) = 0.5f;
    l.slot(8) = 1.25f;
    l.slot(9) = 0.5f;
    l.slot(10) = 4096.0f;
  }
  return v;
}

void transform(benchmark::State& state)
{
  const std::vector<OBJ_lightinfo> lights = make_lights();
  OGL_vertex_stream stream(light_vertex_floats, 1024, stream_storage_sys);
  // The translation is in the last four elements, so each group of four is a column. 0.8 and 0.6
  // make a pure turn about y without scaling: a point (10, 0, 0) goes to (18, -2, -306).
  light_matrix m = {{0.8f, 0.0f, -0.6f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 10.0f, -2.0f, -300.0f, 1.0f}};
  // Arguments 0 and 1 become phases of 0 and 0.25.
  const float phase = static_cast<float>(state.range(0)) * 0.25f;
  for (auto _ : state) {
    // Each pass starts from a reset stream, so all passes do the same work.
    stream.reset();
    transform_dir_lights(lights.data(), lights.data() + lights.size(), stream, &m, 0.0f, phase);
    benchmark::DoNotOptimize(stream.count());
  }
  // Counts lights, not vertices: a pass of 2 ms over 100,000 lights is 20 ns a light.
  state.SetItemsProcessed(state.iterations() * light_count);
}
BENCHMARK(transform)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Even places get omnidirectional lights and odd ones directional, so the two kinds alternate
// through the array, 50,000 of each, instead of running in two blocks.
std::vector<OBJ_lightinfo> make_spill_lights()
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> at(-50.0f, 50.0f), unit(0.0f, 1.0f);
  std::vector<OBJ_lightinfo> v(light_count);
  for (size_t i = 0; i < v.size(); ++i) {
    OBJ_lightinfo& l = v[i];
    l.kind = 3;
    l.params[0] = at(rng), l.params[1] = at(rng), l.params[2] = at(rng);
    l.slot(0) = unit(rng), l.slot(1) = unit(rng), l.slot(2) = unit(rng), l.slot(3) = 1.0f;
    l.slot(4) = 20.0f;
    const bool omni = i % 2 == 0;
    l.slot(5) = omni ? 1.0f : 0.8f;
    // Only directional lights draw here and for slot 8, so they take eight random numbers against
    // six for the others; changing the mix changes all later lights. Their slots 6 and 8 stay
    // within half a unit of zero while slot 7 is -1, so the three are never all zero.
    l.slot(6) = omni ? 0.0f : unit(rng) - 0.5f;
    l.slot(7) = omni ? 1.25f : -1.0f;
    l.slot(8) = omni ? 0.0f : unit(rng) - 0.5f;
  }
  return v;
}

void transform_spill(benchmark::State& state)
{
  const std::vector<OBJ_lightinfo> lights = make_spill_lights();
  // 1,023 is 3 x 341, so a full batch divides evenly into triples of vertices, which 1,024 would
  // not.
  OGL_vertex_stream stream(light_vertex_floats, 1023, stream_storage_sys);
  light_matrix m = {{0.8f, 0.0f, -0.6f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 10.0f, -2.0f, -300.0f, 1.0f}};
  const float phase = static_cast<float>(state.range(0)) * 0.25f;
  for (auto _ : state) {
    stream.reset();
    transform_spill_lights(lights.data(), lights.data() + lights.size(), stream, &m, phase);
    benchmark::DoNotOptimize(stream.count());
  }
  state.SetItemsProcessed(state.iterations() * light_count);
}
BENCHMARK(transform_spill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
