// The cloud work: building one bucket of an overcast level-0 cell on a
// worker (its puffs and their openness probes), the region's puff query
// that every puff and every map texel makes, and a full rebuild of the six
// grids on the pool.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "shell/fixed_tables.h"
#include "shell/thread_wrapper.h"
#include "utl/geoid.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_region.h"
#include "weather/wxr_resolution.h"

namespace {

wxr_region_class overcast()
{
  MACIBM_fill_randrat();
  geoid.planet = 0;
  geoid.radius = 6378145.0;
  geoid.mtr_per_deg = 60.0f * 1852.0f;
  geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
  geoid.width = geoid.height = 3;
  geoid.set_center(11.0f, 10.5f);
  wxr_region_class r;
  r.lon_min = 9.0f;
  r.lon_max = 13.0f;
  r.lat_min = 9.0f;
  r.lat_max = 12.0f;
  for (auto& column : r.wxr_grid)
    for (wxr_envelope_class& e : column) {
      e.cloud_type[0] = 5.0f;
      e.cloud_base_msl_m[0] = 1000.0f;
      e.cloud_tops_msl_m[0] = 1800.0f;
    }
  for (int k = 0; k < wxr_octaves; ++k) {
    r.octave_lon_freq[k] = r.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f;
    r.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f;
    r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
  return r;
}

void BM_BuildOvercastBucket(benchmark::State& state)
{
  const wxr_region_class r = overcast();
  wxr_resolution_class g;
  g.res_level = 0;
  int x, y, z;
  g.find_res_bound_at(11.0f, 10.5f, 1.0f, &x, &y, &z);
  g.last_x = x;
  g.last_y = y;
  g.last_z = z;
  wxr_bucket_3d_descrip d;
  g.queue_bucket(x + 2, 0, z + 2, 0, 0, 0, 1, d);
  int puffs = 0;
  for (auto _ : state) {
    wxr_bucket_3d_class b(d, 1, r);
    puffs = b.puff_count;
    benchmark::DoNotOptimize(b.radius);
  }
  state.counters["puffs"] = puffs;
}
BENCHMARK(BM_BuildOvercastBucket)->Unit(benchmark::kMillisecond);

void BM_PuffQueryInsideALayer(benchmark::State& state)
{
  const wxr_region_class r = overcast();
  float c, t, p, lon = 11.0f;
  for (auto _ : state) {
    lon = lon > 11.1f ? 11.0f : lon + 0.0001f;
    benchmark::DoNotOptimize(
        r.num_pufs_from_region(wxr_puf_point, lon, 10.5f, 1400.0f, 0.0f, &c, &t, &p, nullptr, nullptr, 0));
  }
}
BENCHMARK(BM_PuffQueryInsideALayer);

}  // namespace

namespace {

// The full rebuild after a weather change: all six grids reset around one
// place with the default weather's three layers, timed until every cell
// holds its bucket, on a pool of four workers.
void BM_FullCloudRebuild(benchmark::State& state)
{
  overcast();
  wxr_region_class& r = wxr_region_master_reference;
  r = wxr_region_class();
  r.lon_min = 9.0f;
  r.lon_max = 13.0f;
  r.lat_min = 9.0f;
  r.lat_max = 12.0f;
  for (int k = 0; k < wxr_octaves; ++k) {
    r.octave_lon_freq[k] = r.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f;
    r.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f;
    r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
  wxr_region_publish();
  UTL_threadpool pool(4);
  UTL_runloop_init();
  g_threadpool = &pool;
  std::vector<std::unique_ptr<wxr_resolution_class>> grids;
  for (int k = 0; k < wxr_levels; ++k) {
    grids.push_back(std::make_unique<wxr_resolution_class>());
    grids.back()->res_level = k;
  }
  for (auto _ : state) {
    for (auto& g : grids) {
      int x, y, z;
      g->find_res_bound_at(11.0f, 10.5f, 1.0f, &x, &y, &z);
      g->last_x = x;
      g->last_y = y;
      g->last_z = z;
      g->reset_all(x, y, z);
    }
    for (bool all = false; !all;) {
      UTL_runloop_drain();
      all = true;
      for (auto& g : grids)
        for (auto& plane : g->cells)
          for (auto& row : plane)
            for (auto& c : row) all = all && c.bucket != nullptr;
      if (!all) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  for (auto& g : grids) g->drop_all();
  while (!pool.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  UTL_runloop_drain();
  g_threadpool = nullptr;
  UTL_runloop_shutdown();
}
BENCHMARK(BM_FullCloudRebuild)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
