// The puff store under load: 50,000 puffs spawned from eight threads at
// once, as the flight model's workers do, reported per spawn; then one
// frame over them, the update and the drawing, in milliseconds. And the
// per-frame sky update, which every frame pays before drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ogl/ogl_camera.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "sky/sky_colors.h"
#include "support/bench_window.h"
#include "tex/tman.h"
#include "utl/geoid.h"

namespace {

// Measures the puff store and the sky update with small synthetic worlds. Each puff iteration
// clears the store, spawns from several threads, joins them, then updates and, if a window opened,
// draws. Its own clock readings split these steps, since the library's time covers them together.
// The sky case initialises conditions once and times only the update.
constexpr int puff_total = 50000;
constexpr int spawn_threads = 8;

void spawn_all()
{
  std::vector<std::thread> pool;
  for (int t = 0; t < spawn_threads; ++t)
    pool.emplace_back([t] {
      // Each thread spawns 6250 puffs, with no remainder. They form a sheet, x from -100 to 99 and
      // z from 0 to 31, and each thread has its own height from 50 to 57.
      for (int i = 0; i < puff_total / spawn_threads; ++i)
        puff.puff_spawn(static_cast<float>(i % 200) - 100.0f, 50.0f + static_cast<float>(t), static_cast<float>(i / 200),
                        1.0f, 2.0f, 0.5f, 2.0f, 24, 1.0f);
    });
  // Joining puts every spawn before the update and inside the spawn time, which also includes
  // starting the threads.
  for (std::thread& t : pool) t.join();
}

void prepare_world()
{
  geoid.x_min = geoid.z_min = -10000.0f;
  geoid.x_max = geoid.z_max = 10000.0f;
  geoid.radius = 6378145.0;
  xtim.sim_speed = 1.0f;
  xtim.frame_period = 0.02f;
}

void BM_puff_spawn_then_frame(benchmark::State& state)
{
  const bool window = open_bench_window();
  prepare_world();
  if (window) {
    tman.TEX_init();
    xcam.SetupPerspective(45.0f, 1.33f, 1.0f, 20000.0f);
    // Indices 0, 5, 10 and 15 are the diagonal, giving an identity matrix; element 14 then moves
    // the scene 300 m in front of the camera.
    for (int i = 0; i < 16; ++i) xcam.modelview[i] = i % 5 == 0 ? 1.0f : 0.0f;
    xcam.modelview[14] = -300.0f;
  }
  double spawn_us = 0, update_ms = 0, draw_ms = 0;
  int rounds = 0;
  for (auto _ : state) {
    puff.puff_clear();
    auto t0 = std::chrono::steady_clock::now();
    spawn_all();
    auto t1 = std::chrono::steady_clock::now();
    puff.puff_per_frame();
    auto t2 = std::chrono::steady_clock::now();
    if (window) {
      puff.puff_per_render(&xcam);
      // Waits for the queued drawing to finish, so the draw time covers more than issuing the
      // commands.
      glFinish();
    }
    auto t3 = std::chrono::steady_clock::now();
    spawn_us += std::chrono::duration<double, std::micro>(t1 - t0).count() / puff_total;
    update_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
    draw_ms += std::chrono::duration<double, std::milli>(t3 - t2).count();
    ++rounds;
  }
  state.counters["us_per_spawn"] = spawn_us / rounds;
  state.counters["ms_update"] = update_ms / rounds;
  state.counters["ms_draw"] = draw_ms / rounds;
  state.counters["ms_frame"] = (update_ms + draw_ms) / rounds;
  state.counters["live"] = puff.live_count.load();
  if (!window) state.counters["no_display"] = 1;
}
BENCHMARK(BM_puff_spawn_then_frame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_conditions_update_per_frame(benchmark::State& state)
{
  open_bench_window();
  prepare_world();
  geoid.planet = 0;
  skyc.conditions_init();
  for (auto _ : state) skyc.conditions_update_per_frame();
}
BENCHMARK(BM_conditions_update_per_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
