// The cloud grids: where a level's window sits, what a scroll keeps and
// queues, which cells paint the radar maps, and the buckets built from an
// overcast region on a pool without workers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "shell/fixed_tables.h"
#include "shell/thread_wrapper.h"
#include "utl/geoid.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_region.h"
#include "weather/wxr_resolution.h"

namespace {

// A grid of one level of detail.
struct grid : wxr_resolution_class {
  explicit grid(int level) { res_level = level; }
};

// A pool whose tasks run only when the test helps, and the run loop.
struct idle_pool {
  idle_pool() : pool(0)
  {
    UTL_runloop_init();
    g_threadpool = &pool;
  }
  ~idle_pool()
  {
    g_threadpool = nullptr;
    UTL_runloop_shutdown();
  }
  void run_all()
  {
    while (pool.help_a_bit()) {
    }
    UTL_runloop_drain();
  }
  UTL_threadpool pool;
};

int count_tasks(const wxr_resolution_class& g)
{
  int n = 0;
  for (auto& plane : g.cells)
    for (auto& row : plane)
      for (auto& c : row) n += c.task != nullptr;
  return n;
}

}  // namespace

TEST(CloudGrid, WindowOriginRoundsToTheNearestCornerAndStopsClimbing)
{
  struct {
    int level;
    float lon, lat, ele;
    int x, y, z;
  } cases[] = {
      {0, 0.015f, 0.01f, 5000.0f, -1, 1, -1},          // exactly half a cell rounds up
      {0, 0.0f, 0.0f, 20000.0f, -2, 6, -2},            // above 15240 m the window stays
      {0, 0.0f, 0.0f, -50.0f, -2, -2, -2},             // below ground counts as 1 m
      {5, -122.3f, 47.45f, 100.0f, -129, -2, 72},      // the coarsest level at Seattle
  };
  for (const auto& c : cases) {
    grid g(c.level);
    int x, y, z;
    g.find_res_bound_at(c.lon, c.lat, c.ele, &x, &y, &z);
    EXPECT_EQ(x, c.x) << c.level << " " << c.lon;
    EXPECT_EQ(y, c.y) << c.level << " " << c.ele;
    EXPECT_EQ(z, c.z) << c.level << " " << c.lat;
  }
}

TEST(CloudGrid, MapsOnlyOnTheBottomLayerOfCoarseLevelsWhenExposed)
{
  for (int level : {2, 3, 5}) {
    grid g(level);
    int x, y, z;
    g.find_res_bound_at(10.0f, 10.0f, 100.0f, &x, &y, &z);
    g.last_x = x;
    g.last_y = y;
    g.last_z = z;
    wxr_bucket_3d_descrip d;
    // A step east: the new eastern slab was outside the old window.
    g.queue_bucket(x + 3, y, z + 1, 1, 0, 0, 0, d);
    EXPECT_EQ(d.make_maps, level >= 3) << level;
    g.queue_bucket(x + 1, y, z + 1, 1, 0, 0, 0, d);
    EXPECT_EQ(d.make_maps, 0) << level;
    g.queue_bucket(x + 3, y + 1, z + 1, 1, 0, 0, 0, d);
    EXPECT_EQ(d.make_maps, 0) << level;
    g.queue_bucket(x + 1, y, z + 1, 0, 0, 0, 1, d);  // a rebuild maps every bottom cell
    EXPECT_EQ(d.make_maps, level >= 3) << level;
    EXPECT_NEAR(d.east_lon - d.west_lon, g.cell_lon_deg, 1e-5f);
    EXPECT_NEAR(d.top_alt - d.base_alt, g.cell_alt_m, 1e-3f);
  }
  grid polar(5);
  polar.cell_lat_deg = 0.64f;
  wxr_bucket_3d_descrip d;
  polar.queue_bucket(0, 0, 150, 0, 0, 0, 0, d);  // 96 degrees north
  EXPECT_FLOAT_EQ(d.south_lat, 88.0f);
  EXPECT_FLOAT_EQ(d.north_lat, 89.0f);
}

TEST(CloudGrid, ScrollKeepsWhatStaysAndKillsWhatLeaves)
{
  idle_pool pool;
  grid g(0);
  g.find_res_bound_at(0.0f, 0.0f, 1.0f, &g.last_x, &g.last_y, &g.last_z);
  g.scroll_to(g.last_x, g.last_y, g.last_z);
  EXPECT_EQ(count_tasks(g), 64);
  auto* kept = g.cells[1][0][0].task;
  auto* dropped = g.cells[0][0][0].task;
  g.last_x += 1;
  g.scroll_to(g.last_x, g.last_y, g.last_z);
  EXPECT_EQ(g.cells[0][0][0].task, kept);
  EXPECT_EQ(dropped->killed.load(), 1);
  EXPECT_EQ(count_tasks(g), 64);
  // The killed tasks are deleted by the pool; the rest deliver their buckets.
  pool.run_all();
  int ready = 0;
  for (auto& plane : g.cells)
    for (auto& row : plane)
      for (auto& c : row) ready += c.bucket != nullptr && c.task == nullptr;
  EXPECT_EQ(ready, 64);
  g.reset_all(g.last_x, g.last_y, g.last_z);
  EXPECT_EQ(count_tasks(g), 64);
  pool.run_all();
  g.reset_all(0, 0, 0);
  g.drop_all();  // the pool then deletes the killed tasks without building
  pool.run_all();
}

TEST(CloudGrid, AnOvercastLayerFillsItsCellWithPuffsRepeatably)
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
      e.cloud_type[1] = e.cloud_type[2] = 0.0f;
    }
  const float s = 1.0f;  // noise tables as the frame step sets them for 0.5
  for (int k = 0; k < wxr_octaves; ++k) {
    r.octave_lon_freq[k] = r.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f * s;
    r.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f * s;
    r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
  grid g(0);
  int x, y, z;
  g.find_res_bound_at(11.0f, 10.5f, 1.0f, &x, &y, &z);
  g.last_x = x;
  g.last_y = y;
  g.last_z = z;
  wxr_bucket_3d_descrip d;
  g.queue_bucket(x + 2, 0, z + 2, 0, 0, 0, 1, d);  // 0 .. 2000 m
  wxr_bucket_3d_class a(d, 1, r), b(d, 2, r);
  ASSERT_GT(a.puff_count, 50);
  EXPECT_EQ(a.puff_count, b.puff_count);
  EXPECT_EQ(a.puff_centres, b.puff_centres);
  EXPECT_GT(a.radius, 0.0f);
  // Every puff lies in the cell below its top.
  for (int i = 0; i < a.puff_count; ++i) EXPECT_LT(a.puff_centres[3 * i + 1], a.y_max);

  // Above every layer: nothing.
  g.queue_bucket(x + 2, 2, z + 2, 0, 0, 0, 1, d);
  wxr_bucket_3d_class high(d, 1, r);
  EXPECT_EQ(high.puff_count, 0);
}

TEST(CloudGrid, RadarTexels)
{
  struct {
    float type_rat;
    std::uint8_t rgba[4];
  } clouds[] = {{0.0f, {255, 255, 255, 0}}, {0.5f, {191, 191, 191, 255}}, {1.0f, {128, 128, 128, 255}}};
  for (const auto& c : clouds) {
    std::uint8_t t[4];
    wxr_cloud_texel(c.type_rat, t);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k], c.rgba[k]) << c.type_rat;
  }
  struct {
    float precip_rat;
    int index;
    std::uint8_t rgba[4];
  } wet[] = {{0.4f, 0, {0, 0, 0, 0}}, {0.5f, 1, {0, 230, 0, 255}}, {1.0f, 4, {255, 0, 0, 255}}};
  for (const auto& w : wet) {
    EXPECT_EQ(wxr_precip_index(w.precip_rat), w.index) << w.precip_rat;
    std::uint8_t t[4];
    wxr_precip_texel(w.precip_rat, t);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k], w.rgba[k]) << w.precip_rat;
  }
}
