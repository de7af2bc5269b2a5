// Spawning puffs into their buckets, from one thread and many, and their
// motion over frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "utl/geoid.h"

namespace {

// Drives the one global puff object through its whole cycle: puff_spawn checks a request and puts
// a record into a bucket, puff_per_frame moves, grows and fades the records, and emptied buckets
// pass from the active list to the unused one. The tests read the records, vertices and lists
// directly. Spawning and motion also depend on the area in geoid and the clock in xtim, so the
// fixture sets both and clears the puffs before and after each test.
class puffs : public ::testing::Test {
 protected:
  puffs()
  {
    puff.puff_clear();
    geoid.x_min = geoid.z_min = -10000.0f;
    geoid.x_max = geoid.z_max = 10000.0f;
    xtim.sim_speed = 1.0f;
    xtim.frame_period = 0.05f;
  }
  ~puffs() override { puff.puff_clear(); }

  // Follows the next links and works for either list; a null head counts as 0.
  static int buckets(puff_bucket* b)
  {
    int n = 0;
    for (; b; b = b->next) ++n;
    return n;
  }
  static void spawn(int n, int kind = 24, float size = 1.0f)
  {
    for (int i = 0; i < n; ++i) puff.puff_spawn(0, 100, 0, 0, 0, 0, size, kind, 1.0f);
  }
};

constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr float infinite = std::numeric_limits<float>::infinity();

}  // namespace

TEST_F(puffs, requests_too_small_faint_or_far_make_nothing)
{
  // Refusing these requests is normal, so no alert may come up either.
  alert_catcher alerts;
  puff.puff_spawn(0, 0, 0, 0, 0, 0, 0.05f, 24, 1.0f);
  puff.puff_spawn(0, 0, 0, 0, 0, 0, 1.0f, 24, 0.003f);
  // The fourth number is the velocity along x, so this request fails for its speed and not for its
  // place.
  puff.puff_spawn(0, 0, 0, 2e5f, 0, 0, 1.0f, 24, 1.0f);
  // Outside the area the numbers are not even looked at.
  puff.puff_spawn(13000.0f, not_a_number, 0, 0, 0, 0, 1.0f, 24, 1.0f);
  // With the simulation stopped, even a request that is good in every other way makes nothing. The
  // fixture sets the speed back to 1 for the next test.
  xtim.sim_speed = 0.0f;
  puff.puff_spawn(0, 0, 0, 0, 0, 0, 1.0f, 24, 1.0f);
  EXPECT_EQ(puff.live_count.load(), 0);
  EXPECT_EQ(puff.first_active_bucket, nullptr);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(puffs, bad_numbers_are_dropped_and_logged_without_ending_the_program)
{
  alert_catcher alerts;
  struct bad {
    float y, vy, size, alpha;
    const char* line;
  };
  // A negative size or opacity is also below the silent minimum of the test above, yet it has to
  // be logged, so the sign must be checked before smallness is.
  const bad cases[] = {
      {not_a_number, 0, 1, 1, "puff_spawn error! check_nan(y)"},
      {0, infinite, 1, 1, "puff_spawn error! check_nan(vy)"},
      {0, 0, not_a_number, 1, "puff_spawn error! check_nan(size1)"},
      {0, 0, -1, 1, "puff_spawn error! size1 <0.0"},
      {0, 0, 1, -1, "puff_spawn error! alpha1<0.0"},
  };
  for (const bad& b : cases) {
    // A new log for each case, so a line from an earlier case cannot satisfy the search.
    captured_log log;
    puff.puff_spawn(0, b.y, 0, 0, b.vy, 0, b.size, 42, b.alpha);
    EXPECT_NE(log.text().find(b.line), std::string::npos) << b.line;
  }
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(puff.live_count.load(), 0);
}

TEST_F(puffs, a_full_bucket_opens_another_and_empty_ones_are_reused)
{
  // Exactly fills one bucket; the second opens only when the next puff needs room.
  spawn(puff_bucket_size);
  EXPECT_EQ(buckets(puff.first_active_bucket), 1);
  spawn(1);
  EXPECT_EQ(buckets(puff.first_active_bucket), 2);
  EXPECT_EQ(puff.live_count.load(), puff_bucket_size + 1);
  puff_bucket* newest = puff.first_active_bucket;
  // Fade every puff out; the emptied buckets go to the unused list in the
  // same frame.
  for (puff_bucket* b = puff.first_active_bucket; b; b = b->next)
    for (puff_rec& r : b->recs) r.fade = r.alpha > 0.0f ? 1000.0f : r.fade;
  // A fade of 1000 per second takes off 50 in a 0.05 s frame, far more than the opacity of 1.
  puff.puff_per_frame();
  EXPECT_EQ(puff.live_count.load(), 0);
  EXPECT_EQ(puff.first_active_bucket, nullptr);
  EXPECT_EQ(buckets(puff.first_unused_bucket), 2);
  spawn(1);
  EXPECT_EQ(buckets(puff.first_unused_bucket), 1);
  EXPECT_TRUE(puff.first_active_bucket == newest || puff.first_active_bucket->next == nullptr);
}

TEST_F(puffs, kinds_set_their_behaviour)
{
  puff.puff_spawn(0, 100, 0, 10, 20, 30, 1.0f, 42, 1.0f);
  // The reference stays good through the later spawns, which fill places 1 and 2 of the same
  // bucket.
  const puff_rec& vapour = puff.first_active_bucket->recs[0];
  EXPECT_EQ(vapour.vel[0], 10.0f);
  EXPECT_EQ(vapour.vel[2], 30.0f);
  EXPECT_EQ(vapour.grow, 0.0f);
  puff.puff_spawn(0, 100, 0, 100, 0, 0, 1.0f, 27, 1.0f);
  const puff_rec& decoy = puff.first_active_bucket->recs[1];
  // This kind keeps only a tenth to a fifth of the 100 it was given.
  EXPECT_GE(decoy.vel[0], 10.0f);
  EXPECT_LE(decoy.vel[0], 20.0f);
  puff.puff_spawn(0, 100, 0, 0, 0, 0, 1.0f, 31, 1.0f);
  EXPECT_EQ(puff.first_active_bucket->recs[2].hidden, 1);
  // Each puff has four vertices, so the third puff starts at 2 * 4 * puff_vertex_floats; float 7
  // of its first vertex is read.
  EXPECT_EQ(puff.first_active_bucket->verts[2 * 4 * puff_vertex_floats + 7], 0.0f) << "invisible at spawn";
}

TEST_F(puffs, in_still_air_a_puff_rises_and_fades)
{
  puff.puff_spawn(0, 100, 0, 0, 0, 0, 1.0f, 24, 1.0f);
  puff_bucket* b = puff.first_active_bucket;
  const float y0 = b->verts[1], s0 = b->recs[0].size, a0 = b->recs[0].alpha * s0;
  for (int f = 0; f < 20; ++f) puff.puff_per_frame();  // one second at 20 frames per second
  EXPECT_NEAR(b->verts[1] - y0, 2.5f, 0.01f);
  // Opacity times size loses only the fade of 0.2 per second.
  const float s1 = b->recs[0].size, a1 = b->recs[0].alpha * s1;
  EXPECT_GT(s1, s0);
  // The size grows from s0 to s1 during the second, so the loss must lie between 0.2 * s0 and 0.2
  // * s1.
  EXPECT_LE(a1, a0 - 0.2f * s0 + 1e-4f);
  EXPECT_GE(a1, a0 - 0.2f * s1 - 1e-4f);
}

TEST_F(puffs, a_puff_that_reaches_the_ground_stops_there)
{
  // Falling at 10 for 0.05 s covers 0.5, more than the starting height of 0.2, so one frame would
  // carry it through the ground.
  puff.puff_spawn(0, 0.2f, 0, 0, -10, 0, 1.0f, 24, 1.0f);
  puff_bucket* b = puff.first_active_bucket;
  puff.puff_per_frame();
  EXPECT_FLOAT_EQ(b->verts[1], b->recs[0].ground + b->recs[0].size * 0.5f);
  EXPECT_GE(b->recs[0].vel[1], 0.0f);
}

// A falling drop of water (kind 20) or retardant (21) puts out the fires it
// passes within 100 m of; smoke passing over them does not.
TEST_F(puffs, a_falling_drop_puts_out_the_fires_it_passes_close_to)
{
  // From the drop at height 40 these lie about 54, 126 and 54 m away. The third is above the drop,
  // so height does not exclude a fire.
  const float pts[3][3] = {{50, 20, 0}, {0, 0, 120}, {-30, 60, 40}};
  for (int kind : {20, 21, 24}) {
    // A drop left over from the previous kind would put out the fires lit for this one.
    puff.puff_clear();
    stuf = stuf_record{};
    for (int i = 0; i < 3; ++i) {
      stuf.fire_on[i] = 1;
      for (int a = 0; a < 3; ++a) stuf.fire_pts[i][a] = pts[i][a];
    }
    puff.puff_spawn(0, 40, 0, 0, 0, 0, 1.0f, kind, 1.0f);
    puff.puff_per_frame();
    const bool drop = kind != 24;
    EXPECT_EQ(stuf.fire_on[0], drop ? 0 : 1) << kind;
    EXPECT_EQ(stuf.fire_on[1], 1) << kind << ": 120 m away";
    EXPECT_EQ(stuf.fire_on[2], drop ? 0 : 1) << kind;
  }
  // The fixture does not reset the fires, so they are removed here.
  stuf = stuf_record{};
}

TEST_F(puffs, many_threads_spawn_at_once_and_the_live_puffs_are_capped)
{
  // The extra 100 per thread takes the requests past the cap even after the division rounds down.
  constexpr int threads = 8, each = puff_max_live / threads + 100;
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([] {
      for (int i = 0; i < each; ++i) puff.puff_spawn(1.0f, 100, 1.0f, 0, 0, 0, 1.0f, 24, 1.0f);
    });
  // The buckets are walked below without a lock, so every thread must have finished.
  for (std::thread& t : pool) t.join();
  EXPECT_EQ(puff.live_count.load(), puff_max_live);
  int counted = 0;
  for (puff_bucket* b = puff.first_active_bucket; b; b = b->next) {
    EXPECT_LE(b->count, puff_bucket_size);
    counted += b->count;
  }
  // The atomic count and the buckets' own counts must agree after the race.
  EXPECT_EQ(counted, puff_max_live);
}
