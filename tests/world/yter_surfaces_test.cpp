/*
 * Pins down how surface codes are made, looked up by name or plugin type, and turned into bumps,
 * wheel answers, friction and wetness. Tests that append records build their own table, so the
 * shared yter keeps its codes. The terrain tests go through yter in a fixed order: a probe_tile
 * lays ground with a surface word, ret_ter_y_full probes it for one checker slot, and the wheel
 * and friction queries then read that slot. Tests that change the globals veh or geoid save them
 * first and put them back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "probe_tile.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"

TEST(yter_surfaces, bumpy_ground_reuses_an_equal_record_and_appends_a_new_one_once)
{
  yter_surface_table t;
  EXPECT_EQ(t.make_surface_code(0.3f, 0.03f, 2.0f, 0.004f, 0.0f, 1, 1), yter_dirt);
  // Only the last argument differs from the call that matched dirt, which is enough to need a new
  // record. A fresh table holds codes 0 to 12, so the new one is 13, and the repeated call must
  // leave the size at 14.
  EXPECT_EQ(t.make_surface_code(0.3f, 0.03f, 2.0f, 0.004f, 0.0f, 1, 0), 13);
  EXPECT_EQ(t.make_surface_code(0.3f, 0.03f, 2.0f, 0.004f, 0.0f, 1, 0), 13);
  EXPECT_EQ(t.size(), 14);
  const surface_info_t& s = t.record(13);
  EXPECT_EQ(s.roll_fric_mult, 4.0f);
  EXPECT_EQ(s.brake_fric_mult, 0.5f);
  EXPECT_EQ(s.slide_fric_mult, 2.0f);
  EXPECT_EQ(s.is_wet, 0);
}

TEST(yter_surfaces, a_nan_record_never_matches_so_each_call_appends)
{
  yter_surface_table t;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int a = t.make_surface_code(nan, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0);
  // NaN compares unequal even to itself, so a search by equality can't find the record just added
  // and the code moves on by one.
  EXPECT_EQ(t.make_surface_code(nan, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0), a + 1);
}

TEST(yter_surfaces, names_match_exactly_or_give_the_default)
{
  struct row {
    const char* name;
    // Case and trailing spaces count: "Asphalt" and "asphalt " both give back their fallback.
    int fallback, code;
  } rows[] = {
      {"asphalt", 12, yter_asphalt}, {"Asphalt", 12, 12}, {"", 7, 7},          {"asphalt ", 1, 1},
      {"__object", 0, yter_object},  {"water", 3, yter_water}, {"blastpad", 0, yter_blastpad}, {"mud", 0, 0},
  };
  for (const row& r : rows)
    EXPECT_EQ(yter.make_surface_code_from_name(r.name, r.fallback), r.code) << '"' << r.name << '"';
}

TEST(yter_surfaces, plugin_surface_types_map_to_codes)
{
  struct row {
    int type, code;
  } rows[] = {{160, 3}, {165, 3}, {169, 3}, {161, 2}, {170, 2}, {162, 4}, {167, 4}, {163, 5},
              {168, 5}, {164, 6}, {171, 1}, {172, 1}, {173, 11}, {0, 11}, {-1, 11}};
  for (const row& r : rows) EXPECT_EQ(yter_surface_table::surface_code_for_plugin_type(r.type), r.code) << r.type;
}

TEST(yter_surfaces, bumps_follow_the_two_waves)
{
  // At the origin both sines are 0 and both cosines 1, so the result is the sum of the two wave
  // amplitudes.
  EXPECT_NEAR(yter.surfaces().bumps(yter_none, 0.0, 0.0), 0.045f, 1e-6f);
  EXPECT_EQ(yter.surfaces().bumps(yter_water, 123.0, 456.0), 0.0f);
  const float x = 10.0f, z = 20.0f;
  // The long wave gives 0.02 x (sin 1 + cos 2), about 0.0085, and the short one 0.002 x (sin 10 +
  // cos 20), about -0.0003, so roughly 0.0082 in all.
  const float want = 0.02f * (std::sin(x * 0.1f) + std::cos(z * 0.1f)) + 0.002f * (std::sin(x) + std::cos(z));
  EXPECT_NEAR(yter.surfaces().bumps(yter_asphalt, x, z), want, 1e-6f);
  // An unknown code reads as "__none" rather than past the table.
  EXPECT_NEAR(yter.surfaces().bumps(1 << 14, 0.0, 0.0), 0.045f, 1e-6f);
}

TEST(yter_surfaces, wheel_queries_read_the_surface_under_the_checker)
{
  struct row {
    // The four answers are independent: grass counts as runway yet is noisy, and lakebed is none
    // of the four.
    int surface, on_rwy, wet, noisy, puffy;
  } rows[] = {
      {yter_grass, 1, 0, 1, 0},  {yter_snow, 0, 0, 0, 1},     {yter_water, 0, 1, 0, 0},
      {yter_asphalt, 1, 0, 0, 0}, {yter_concrete, 1, 0, 0, 0}, {yter_gravel, 1, 0, 1, 0},
      {yter_lakebed, 0, 0, 0, 0}, {yter_none, 0, 0, 1, 1},
  };
  const int c = yter_checker_acf;
  for (const row& r : rows) {
    probe_tile tile;
    tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(r.surface));
    // The probe must come before the queries, which take only the slot and no position.
    yter.ret_ter_y_full(10.0, 5.0, 10.0, c);
    EXPECT_EQ(yter.get_surface_for_find(c), r.surface);
    EXPECT_EQ(yter.wheels_are_on_rwy(c), r.on_rwy) << r.surface;
    EXPECT_EQ(yter.wheels_are_wet(c), r.wet) << r.surface;
    EXPECT_EQ(yter.wheels_are_noisy(c), r.noisy) << r.surface;
    EXPECT_EQ(yter.wheels_are_puffy(c), r.puffy) << r.surface;
  }
}

TEST(yter_surfaces, friction_scales_the_aircraft_coefficients_by_the_surface)
{
  std::vector<veh_class> saved = veh;
  veh.resize(2);
  veh[1].acf_roll_co = 0.02f;
  veh[1].acf_brake_co = 0.5f;
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_grass));
  yter.ret_ter_y_full(0.0, 5.0, 0.0, yter_checker_acf + 1);
  float slide = 0, roll = 0, brake = 0;
  yter.ret_fric_cos(1, yter_checker_acf + 1, &slide, &roll, &brake);
  EXPECT_FLOAT_EQ(slide, 0.2f);
  // Grass doubles the rolling coefficient, 0.02 to 0.04, and halves the braking one, 0.5 to 0.25.
  EXPECT_FLOAT_EQ(roll, 0.04f);
  EXPECT_FLOAT_EQ(brake, 0.25f);
  // A slot with no aircraft has no rolling or braking friction to scale.
  yter.ret_fric_cos(7, yter_checker_acf + 1, &slide, &roll, &brake);
  // Both variables still held the grass results, so zero here shows that the call overwrites them.
  EXPECT_EQ(roll, 0.0f);
  EXPECT_EQ(brake, 0.0f);
  // EXPECT checks don't leave the test on failure, so this restore is still reached.
  veh = saved;
}

TEST(yter_surfaces, wet_check_counts_the_loaded_edge_and_bare_ground_as_water)
{
  UTL_geoid saved = geoid;
  geoid.x_min = geoid.z_min = -50000.0f;
  geoid.x_max = geoid.z_max = 50000.0f;
  const int c = yter_checker_general;
  EXPECT_EQ(yter.terrain_is_wet(0.0, 0.0, c), 1);  // no terrain here
  {
    probe_tile tile(60000.0f);
    tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_grass));
    EXPECT_EQ(yter.terrain_is_wet(0.0, 0.0, c), 0);
    EXPECT_EQ(yter.terrain_is_wet(50000.0 - 2400.0, 0.0, c), 1);
    // Exactly 2500 inside the edge is still dry while 2400 is wet, so the wet strip ends between
    // the two and leaves out 2500 itself.
    EXPECT_EQ(yter.terrain_is_wet(0.0, -50000.0 + 2500.0, c), 0);
  }
  {
    probe_tile tile(60000.0f);
    tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_water));
    EXPECT_EQ(yter.terrain_is_wet(0.0, 0.0, c), 1);
  }
  geoid = saved;
}

// Pool workers append bumpy surfaces while others read the table: equal
// records get one code, and a code once handed out always reads the same.
TEST(yter_surfaces, appends_from_many_threads_agree_on_codes)
{
  yter_surface_table t;
  constexpr int threads = 8, kinds = 40;
  std::vector<std::vector<int>> got(threads, std::vector<int>(kinds));
  std::vector<std::thread> pool;
  for (int w = 0; w < threads; ++w)
    pool.emplace_back([&, w] {
      for (int i = 0; i < kinds; ++i) {
        // 7 and 40 share no factor, so each worker meets every kind once, starting at its own
        // number. Orders overlap: worker 0 reaches kind 7 second, just where worker 7 starts,
        // which makes workers compete to append equal records.
        const int k = (i * 7 + w) % kinds;
        const int code = t.make_surface_code(0.5f + k, 0.01f, 1.0f, 0.001f, 0.0f, 1, 1);
        // Each worker writes only its own preallocated row, so the results need no lock.
        got[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = code;
        // Read back while other workers may be appending, so growth of the table must not disturb
        // records already in it. 0.5 + k is exact in a float, which permits the equality test.
        EXPECT_EQ(t.record(code).bump_freq1, 0.5f + k);
        EXPECT_EQ(t.record(yter_dirt).bump_amp1, 0.03f);
      }
    });
  for (std::thread& th : pool) th.join();
  std::set<int> distinct;
  for (int k = 0; k < kinds; ++k) {
    for (int w = 1; w < threads; ++w) EXPECT_EQ(got[w][k], got[0][k]);
    distinct.insert(got[0][k]);
  }
  EXPECT_EQ(static_cast<int>(distinct.size()), kinds);
  // The set shows that different kinds were not merged; the size also catches a duplicate appended
  // when two workers both miss the same record.
  EXPECT_EQ(t.size(), yter_named_surfaces + kinds);
}
