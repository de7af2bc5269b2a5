// The per-frame cloud work on the main thread: sorting and drawing 100
// ready buckets of 4096 puffs each in one pass, and their shadow pass into
// the cloud shadow target, in milliseconds; and the
// weather the flight model reads for 20 aircraft each frame (the envelope
// at the aircraft and its six ratios), in microseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "render/reno.h"
#include "shell/fixed_tables.h"
#include "sky/sky_colors.h"
#include "support/bench_window.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_region.h"
#include "weather/wxr_render_setup.h"
#include "weather/wxr_resolution.h"

namespace {

constexpr int bucket_count = 100, puffs_per_bucket = 4096;

// A bucket with puffs scattered through a 2 km box at (x0, 1000, z0).
std::unique_ptr<wxr_bucket_3d_class> filled_bucket(float x0, float z0, unsigned seed)
{
  wxr_bucket_3d_descrip d;
  d.top_alt = 0.0f;  // no puffs of its own: they are added here
  auto b = std::make_unique<wxr_bucket_3d_class>(d, 0, wxr_region_master_reference);
  b->x_min = x0;
  b->x_max = x0 + 2000.0f;
  b->y_min = 1000.0f;
  b->y_max = 3000.0f;
  b->z_min = z0;
  b->z_max = z0 + 2000.0f;
  const float open[6] = {1, 1, 1, 1, 1, 1};
  for (int i = 0; i < puffs_per_bucket; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float u = static_cast<float>(seed >> 8) / 16777216.0f;
    seed = seed * 1664525u + 1013904223u;
    const float v = static_cast<float>(seed >> 8) / 16777216.0f;
    b->add_a_puff(x0 + 2000.0f * u, 1000.0f + 800.0f * v, z0 + 2000.0f * (1.0f - u * v), 150.0f, 1, 0, true, open,
                  0.8f, u);
  }
  b->centre[0] = x0 + 1000.0f;
  b->centre[1] = 1400.0f;
  b->centre[2] = z0 + 1000.0f;
  b->radius = 1600.0f;
  b->finish_on_main_thread();
  return b;
}

// One window for all runs: a new context would not hold the cloud shadow
// target's framebuffer object.
bool bench_window_once()
{
  static const bool ok = open_bench_window();
  return ok;
}

std::vector<std::unique_ptr<wxr_bucket_3d_class>> make_bench_sky()
{
  tman.TEX_init();
  reno.num_tex_units = 4;
  geoid.radius = 6378145.0;
  skyc.near_fog_cld = 20000.0f;
  skyc.far_fog_cld = 80000.0f;
  std::vector<std::unique_ptr<wxr_bucket_3d_class>> buckets;
  for (int i = 0; i < bucket_count; ++i)
    buckets.push_back(filled_bucket(static_cast<float>(i % 10) * 2000.0f - 10000.0f,
                                    static_cast<float>(i / 10) * -2000.0f, static_cast<unsigned>(i)));
  return buckets;
}

// The hundred buckets in front of a camera low over the ground, made once:
// the texture manager starts once, as in the program, so the cloud shadow
// target it holds outlives the runs.
const std::vector<std::unique_ptr<wxr_bucket_3d_class>>& bench_sky()
{
  static const std::vector<std::unique_ptr<wxr_bucket_3d_class>> buckets = make_bench_sky();
  xcam.SetupPerspective(60.0f, 1.33f, 1.0f, 100000.0f);
  xcam.LookAtPtFromPt(0, 2, 2000, 0, 1500, -8000, 0, 1, 0);
  xcam.modelview_stale = false;
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(xcam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  glEnableClientState(GL_VERTEX_ARRAY);
  return buckets;
}

void BM_SortAndDrawHundredBuckets(benchmark::State& state)
{
  if (!bench_window_once()) {
    state.SkipWithError("no display");
    return;
  }
  const auto& buckets = bench_sky();
  for (auto _ : state) {
    float back[3], sun[3];
    wxr_setup_render(back, sun);
    for (auto& b : buckets) b->bucket_sort_per_frame(back);
    wxr_setup_render_plot(0, true);
    wxr_set_clipping(100.0f, 200.0f, 20000.0f, 30000.0f, 0);
    for (auto& b : buckets) b->bucket_plot_per_frame(0, 2000.0f);
    wxr_clean_render_plot();
    wxr_finish_render();
    glFinish();
  }
  state.counters["puffs"] = bucket_count * puffs_per_bucket;
}
BENCHMARK(BM_SortAndDrawHundredBuckets)->Unit(benchmark::kMillisecond);

// The set-up with its white clear of the shadow target, and the shadow
// pass of the same buckets from a sun 45 degrees up in the south-west.
void BM_CloudShadowPass(benchmark::State& state)
{
  if (!bench_window_once()) {
    state.SkipWithError("no display");
    return;
  }
  const auto& buckets = bench_sky();
  skyc.heading_deg[0] = 225.0f;
  skyc.pitch_deg[0] = 45.0f;
  // The frame sorts once for both passes; that cost is the benchmark above.
  float back[3], sun[3];
  wxr_setup_render(back, sun);
  for (auto& b : buckets) b->bucket_sort_per_frame(back);
  wxr_finish_render();
  for (auto _ : state) {
    wxr_setup_render(back, sun);
    wxr_setup_render_shad();
    wxr_set_clipping(100.0f, 200.0f, 20000.0f, 30000.0f, 0);
    for (auto& b : buckets) b->bucket_plot_per_frame(0, 2000.0f);
    wxr_clean_render_shad();
    wxr_finish_render();
    glFinish();
  }
  state.counters["puffs"] = bucket_count * puffs_per_bucket;
}
BENCHMARK(BM_CloudShadowPass)->Unit(benchmark::kMillisecond);

void BM_SortHundredBuckets(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no display");
    return;
  }
  std::vector<std::unique_ptr<wxr_bucket_3d_class>> buckets;
  for (int i = 0; i < bucket_count; ++i)
    buckets.push_back(filled_bucket(static_cast<float>(i) * 100.0f, 0.0f, static_cast<unsigned>(i)));
  const float back[3] = {0.3f, 0.2f, 0.93f};
  for (auto _ : state)
    for (auto& b : buckets) b->bucket_sort_per_frame(back);
}
BENCHMARK(BM_SortHundredBuckets)->Unit(benchmark::kMillisecond);

// The same while the camera turns a fifth of a degree a frame, as in a
// gentle turn: every frame's order differs a little from the last.
void BM_SortHundredBucketsTurning(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no display");
    return;
  }
  std::vector<std::unique_ptr<wxr_bucket_3d_class>> buckets;
  for (int i = 0; i < bucket_count; ++i)
    buckets.push_back(filled_bucket(static_cast<float>(i) * 100.0f, 0.0f, static_cast<unsigned>(i)));
  constexpr float step_rad = 0.2f * 3.14159265f / 180.0f;
  float heading = 0.0f;
  for (auto _ : state) {
    heading += step_rad;
    const float back[3] = {0.96f * std::sin(heading), 0.2f, 0.96f * std::cos(heading)};
    for (auto& b : buckets) b->bucket_sort_per_frame(back);
  }
}
BENCHMARK(BM_SortHundredBucketsTurning)->Unit(benchmark::kMillisecond);

void BM_WeatherForTwentyAircraft(benchmark::State& state)
{
  MACIBM_fill_randrat();
  wxr_region_class& r = wxr_region_master_reference;
  r.lon_min = -124.0f;
  r.lon_max = -120.0f;
  r.lat_min = 45.0f;
  r.lat_max = 48.0f;
  for (int k = 0; k < wxr_octaves; ++k) {
    r.octave_lon_freq[k] = r.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f;
    r.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f;
    r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
  wxr_envelope_class env[20];
  for (auto _ : state)
    for (int a = 0; a < 20; ++a) {
      const float lon = -122.3f + 0.01f * static_cast<float>(a), lat = 47.4f, ele = 500.0f + 300.0f * a;
      r.get_env_in_region(lon, lat, &env[a]);
      float c, pp, p, rain, snow, hail;
      env[a].get_wxr_rats(lon, lat, ele, 100.0f, &c, &pp, &p, &rain, &snow, &hail);
      benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_WeatherForTwentyAircraft)->Unit(benchmark::kMicrosecond);

}  // namespace
