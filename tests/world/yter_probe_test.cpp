/*
 * Checks the ground probes of the global yter against small tiles built by hand, each with its
 * terrain, object and overlay triangles. A probe names a checker, a numbered slot that keeps the
 * last surface and perhaps a cached triangle, so a surface query has to follow a probe on the same
 * checker. Hi-speed and full probes accept different checkers. Where no triangle answers, the
 * expected height is the sea-level sphere, plus surface bumps in a full probe. Tests that change
 * geoid, ren or plg put them back, as later probes read the same globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "probe_tile.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "world/yter.h"
#include "world/yter_counters.h"

namespace {

// Height of the sphere relative to a plane touching it at the origin: zero there and negative
// elsewhere. For (30000, -40000), 50 km out, an earth-sized radius gives about -196 m. The clamp
// keeps the root real beyond the radius, where the result is -r.
double sphere(double x, double z)
{
  const double r = geoid.radius > 0.0 ? geoid.radius : geoid_reference_radius;
  return std::sqrt(std::max(r * r - x * x - z * z, 0.0)) - r;
}

constexpr int hs = yter_checker_general;
constexpr int full = yter_checker_acf;

}  // namespace

TEST(yter_probe, with_no_tile_the_ground_is_the_sea_level_sphere)
{
  EXPECT_EQ(yter.ret_ter_y_hs(0.0, 0.0, hs), 0.0f);
  EXPECT_NEAR(yter.ret_ter_y_hs(30000.0, -40000.0, hs), sphere(30000.0, -40000.0), 1e-3);
  EXPECT_LT(yter.ret_ter_y_hs(30000.0, -40000.0, hs), -190.0f);
  float p[3], n[3], v[3];
  // The sphere is at 0 under the origin, so the whole 0.045 is the bump height that a full probe
  // adds and a hi-speed one does not.
  EXPECT_NEAR(yter.ret_ter_y_full(0.0, 50.0, 0.0, full, p, n, v), 0.045f, 1e-5f);  // "__none" bumps
  EXPECT_EQ(yter.get_surface_for_find(full), yter_none);
  EXPECT_EQ(n[1], 1.0f);
  EXPECT_EQ(v[0] + v[1] + v[2], 0.0f);
  // Far beyond the planet's radius the sphere bottoms out rather than
  // taking the root of a negative number.
  EXPECT_TRUE(std::isfinite(yter.ret_ter_y_hs(1e8, 1e8, hs)));
}

TEST(yter_probe, hi_speed_answers_the_plane_and_then_from_the_cache)
{
  probe_tile tile;
  // The last argument is a slope along x: the height is 100 + 0.1 * x, hence 105 at x = 50, and
  // the normal is (-0.1, 1, 0) scaled to unit length.
  tile.ground(tile.tile.ytest_terrain, 100.0f, probe_tile::word(yter_grass), 0.1f);
  float n[3];
  EXPECT_NEAR(yter.ret_ter_y_hs(50.0, 20.0, hs, n), 105.0f, 1e-3f);
  EXPECT_NEAR(n[0], -0.1f / std::sqrt(1.01f), 1e-5f);
  EXPECT_NEAR(n[1], 1.0f / std::sqrt(1.01f), 1e-5f);
  EXPECT_EQ(yter.checker(hs).checker_cached, 1);
  EXPECT_EQ(yter.get_surface_for_find(hs), yter_grass);

  // Raise the tile behind the probe's back: a point in the same triangle is
  // still answered from the cached copy, one in the other triangle is not.
  for (REN_ytest_item* b = tile.tile.ytest_terrain.root->items; b; b = b->next)
    for (REN_ytest_tri* t : b->tri)
      if (t)
        for (const float* v : t->v) const_cast<float*>(v)[1] += 1.0f;
  // The tile now says 107 here; 106 shows that the answer came from the copy in the checker.
  // Anything that changes a tile's triangles has to clear the checkers before new heights are
  // seen.
  EXPECT_NEAR(yter.ret_ter_y_hs(60.0, 10.0, hs), 106.0f, 1e-3f);
  yter.clear_all_checkers();
  EXPECT_NEAR(yter.ret_ter_y_hs(60.0, 10.0, hs), 107.0f, 1e-3f);
}

TEST(yter_probe, the_grid_walk_finds_triangles_at_every_level_on_the_path)
{
  probe_tile tile(1000.0f, 4);  // 8 cells of 250 m per side
  // A small triangle deep down and a large one at the root.
  tile.add(tile.tile.ytest_terrain, {600, 7, 600, 700, 7, 600, 600, 7, 700}, probe_tile::word(yter_dirt), 3);
  // This one overlaps the snow triangle added next. At (-390, 110) both hold the point, and the
  // walk answers 3 from the root, not the higher 5 from level 2: the first triangle on the path
  // wins, not the highest.
  tile.add(tile.tile.ytest_terrain, {-900, 3, -900, 900, 3, -900, -900, 3, 900}, probe_tile::word(yter_grass), 0);
  tile.add(tile.tile.ytest_terrain, {-400, 5, 100, -300, 5, 100, -400, 5, 200}, probe_tile::word(yter_snow), 2);
  struct row {
    double x, z;
    float y;
    int surface;
  } rows[] = {
      {610.0, 610.0, 7.0f, yter_dirt}, {-390.0, 110.0, 3.0f, yter_grass},  // root first on the path
      {-500.0, -500.0, 3.0f, yter_grass}, {650.0, 680.0, 0.0f, -1},       // hypotenuse side: nothing
      {1001.0, 0.0, 0.0f, -1},
  };
  // A surface of -1 marks a row where no triangle may answer. (650, 680) is outside the small
  // triangle because 650 + 680 = 1330 passes its long side at x + z = 1300, and x = 1001 is just
  // off the tile.
  for (const row& r : rows) {
    // Without this a row could be answered by the triangle cached for the row before, and the grid
    // walk would go untested.
    yter.clear_all_checkers();
    const float y = yter.ret_ter_y_hs(r.x, r.z, hs);
    if (r.surface < 0) {
      EXPECT_NEAR(y, sphere(r.x, r.z), 1e-3) << r.x << ',' << r.z;
      EXPECT_EQ(yter.checker(hs).checker_cached, 0);
    } else {
      EXPECT_NEAR(y, r.y, 1e-4f) << r.x << ',' << r.z;
      EXPECT_EQ(yter.get_surface_for_find(hs), r.surface);
    }
  }
}

TEST(yter_probe, tile_frames_map_both_ways)
{
  probe_tile tile;
  tile.translate(5000.0f, 20.0f, -3000.0f);
  tile.ground(tile.tile.ytest_terrain, 10.0f, probe_tile::word(yter_asphalt), 0.05f);
  // Local (5100, -3000) is tile (100, 0): tile height 15, local 35.
  EXPECT_NEAR(yter.ret_ter_y_hs(5100.0, -3000.0, hs), 35.0f, 1e-3f);
  // This call takes the tile's own coordinates and returns the tile's own height, so neither the
  // shift of 5000 nor the 20 m lift shows in the result.
  EXPECT_NEAR(yter.degree_ret_ter_y_hs(&tile.tile, 100.0, 0.0, hs), 15.0f, 1e-3f);
  float n[3];
  EXPECT_NEAR(yter.degree_ret_ter_y_hs(&tile.tile, -100.0, 0.0, hs, n), 5.0f, 1e-3f);
  EXPECT_NEAR(n[0], -0.05f / std::sqrt(1.0025f), 1e-5f);
  // The cached triangle is kept in the local frame.
  EXPECT_NEAR(yter.checker(hs).checker_tri[0], 5000.0f - 10000.0f, 1e-2f);
}

TEST(yter_probe, elevation_by_longitude_and_latitude_is_above_the_sphere)
{
  // The region centre and radius are global, and sphere() reads the radius too, so the old state
  // is restored at the end.
  UTL_geoid saved = geoid;
  geoid.radius = geoid_reference_radius;
  geoid.set_center(-122.5f, 47.5f);
  probe_tile tile(60000.0f);
  tile.ground(tile.tile.ytest_terrain, 120.0f, probe_tile::word(yter_asphalt));
  EXPECT_NEAR(yter.ret_ele_with_lonlat_hs(-122.5, 47.5, hs), 120.0f, 0.01f);
  // 0.1 degree east the flat tile lies above the curving sphere.
  float x, y, z;
  geoid.lle_to_xyz(-122.4, 47.5, 0.0, x, y, z);
  // The flat tile stays at 120 while the sphere drops by about x * x / (2 * radius). At 0.1 degree
  // east x is some 7.5 km, the drop about 4.4 m, and the elevation about 124.4 m.
  EXPECT_NEAR(yter.ret_ele_with_lonlat_hs(-122.4, 47.5, hs), 120.0 + (x * double(x)) / (2 * geoid.radius), 0.05);
  geoid = saved;
}

TEST(yter_probe, a_checker_of_the_other_kind_is_fatal)
{
  // The field full says which probe is called, and each row pairs it with a checker of the other
  // kind. Together with the legal calls at the end, the rows pin the borders: the kind changes
  // between 1 and 2, 107 and 108, and 2731 and 2732.
  struct row {
    int checker;
    bool full;
  } rows[] = {{0, false}, {108, false}, {2731, false}, {2, true}, {2753, true}, {2786, true}};
  for (const row& r : rows) {
    // A fresh catcher for each row, so that exactly one alert can be expected.
    alert_catcher catcher;
    if (r.full)
      EXPECT_THROW(yter.ret_ter_y_full(0.0, 0.0, 0.0, r.checker), alert_catcher::fatal) << r.checker;
    else
      EXPECT_THROW(yter.ret_ter_y_hs(0.0, 0.0, r.checker), alert_catcher::fatal) << r.checker;
    ASSERT_EQ(catcher.alerts().size(), 1u);
    EXPECT_EQ(catcher.alerts()[0].lines[0], "We are doing a full-check on a hi-speed enum or vice-versa!");
    EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
  }
  alert_catcher none;
  yter.ret_ter_y_hs(0.0, 0.0, 107);
  yter.ret_ter_y_hs(0.0, 0.0, 2732);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, 1);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, 2731);
  EXPECT_TRUE(none.alerts().empty());
}

TEST(yter_probe, checkers_out_of_range_get_the_sphere_and_no_surface)
{
  alert_catcher catcher;
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 50.0f, probe_tile::word(yter_water));
  // Two negative numbers, the first number past the end and a huge one. The water tile at 50 m
  // lies under the probe, so an answer taken from it would miss the sphere height by 50 m.
  for (int c : {-1, -2787, yter.checker_count(), 1 << 30}) {
    EXPECT_NEAR(yter.ret_ter_y_hs(10.0, 10.0, c), sphere(10.0, 10.0), 1e-4) << c;
    float n[3] = {9, 9, 9};
    EXPECT_NEAR(yter.ret_ter_y_hs(10.0, 10.0, c, n), sphere(10.0, 10.0), 1e-4) << c;
    EXPECT_EQ(n[1], 1.0f);
    EXPECT_TRUE(std::isfinite(yter.ret_ter_y_full(10.0, 0.0, 10.0, c)));
    EXPECT_EQ(yter.ret_ele_with_lonlat_hs(1.0, 1.0, c), 0.0f);
    EXPECT_EQ(yter.degree_ret_ter_y_hs(&tile.tile, 1.0, 1.0, c), 0.0f);
    EXPECT_EQ(yter.find_in_reg(master_region, 10.0, 10.0, c), 0);
    EXPECT_EQ(yter.terrain_is_wet(10.0, 10.0, c), 1);
    // Given only a checker that holds nothing, this answers dry, while terrain_is_wet above, given
    // the point as well, answers wet.
    EXPECT_EQ(yter.wheels_are_wet(c), 0);
    EXPECT_EQ(yter.get_surface_for_find(c), yter_none);
    float s, r, b;
    yter.ret_fric_cos(0, c, &s, &r, &b);
    EXPECT_FLOAT_EQ(s, 0.4f);
  }
  EXPECT_TRUE(catcher.alerts().empty());
}

TEST(yter_probe, plugin_checkers_are_appended_full_checkers)
{
  // The expected numbers hold only while no plugin checker has yet been allocated on this yter,
  // since new ones are numbered on from the fixed ones.
  const int first = yter.allocate_new_checker();
  EXPECT_EQ(first, 2787);
  EXPECT_EQ(yter.allocate_new_checker(), 2788);
  EXPECT_EQ(yter.checker_count(), 2789);
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 40.0f, probe_tile::word(yter_water));
  EXPECT_NEAR(yter.ret_ter_y_full(0.0, 100.0, 0.0, first), 40.0f, 1e-4f);
  EXPECT_EQ(yter.wheels_are_wet(first), 1);
  alert_catcher catcher;
  EXPECT_THROW(yter.ret_ter_y_hs(0.0, 0.0, first), alert_catcher::fatal);
}

TEST(yter_probe, plugin_checkers_run_out_with_a_log_line_not_a_crash)
{
  int last = 0;
  for (int i = 0; i < yter_max_plugin_checkers; ++i) last = yter.allocate_new_checker();
  EXPECT_EQ(last, yter_checkers + yter_max_plugin_checkers - 1);
  // Once the places are used up the count stays put and the caller gets -1, an out-of-range
  // checker that probes answer with the plain sphere.
  EXPECT_EQ(yter.allocate_new_checker(), -1);
  EXPECT_EQ(yter.checker_count(), yter_checkers + yter_max_plugin_checkers);
}

TEST(yter_probe, collinear_and_edgeless_triangles_never_hold_a_point)
{
  probe_tile tile;
  tile.add(tile.tile.ytest_terrain, {0, 5, 0, 100, 9, 0, 200, 1, 0}, probe_tile::word(yter_grass));  // a line seen from above
  tile.add(tile.tile.ytest_terrain, {0, 5, 0, 0, 9, 0, 0, 1, 100}, probe_tile::word(yter_grass));    // zero-length edge
  tile.add(tile.tile.ytest_terrain, {-10, 0, -10, -10, 0, 10, 10, 0, -10}, probe_tile::word(yter_snow));  // wound the other way
  // The points fall on the first triangle's line (50), on vertices (0 and 100) and inside the
  // outline of the reversed one (-1). A hit on the first would show plainly, as its height at x =
  // 50 is 7.
  for (double x : {0.0, 50.0, 100.0, -1.0}) {
    EXPECT_NEAR(yter.ret_ter_y_hs(x, 0.0, hs), sphere(x, 0.0), 1e-4) << x;
    EXPECT_NEAR(yter.ret_ter_y_full(x, 10.0, 0.0, full), sphere(x, 0.0) + yter.surfaces().bumps(0, x, 0.0), 1e-4);
  }
}

TEST(yter_probe, full_probe_takes_the_plugin_ground_with_a_bounded_divisor)
{
  ren_record saved_ren = ren;
  plg_record saved_plg = plg;
  probe_tile tile;
  // Asphalt at height 0 under the probe: the heights near 20 and the wet wheels below can come
  // only from the plugin's ground.
  tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_asphalt));
  ren.override_groundplane = 1;
  plg.surface_texture_type = 171;  // water: no bumps
  const float center[3] = {10.0f, 20.0f, 30.0f}, vel[3] = {1.0f, 2.0f, 3.0f};
  for (int i = 0; i < 3; ++i) {
    ren.plugin_ground_center[i] = center[i];
    ren.plugin_ground_terrain_velocity[i] = vel[i];
  }
  // The plane through the centre is solved for y at the probe, x being 2 m past the centre. With
  // the normal (0.6, 0.8) that is 20 - 1.5 = 18.5. A vertical part smaller than 0.01 is widened to
  // 0.01 with its sign kept, and zero counts as positive: 0.005 and 0 both give -180, -0.005 gives
  // 220.
  struct row {
    float nx, ny, want;
  } rows[] = {
      {0.0f, 1.0f, 20.0f},
      {0.6f, 0.8f, 20.0f + 0.6f * (10.0f - 12.0f) / 0.8f},
      {1.0f, 0.005f, 20.0f + 1.0f * (10.0f - 12.0f) / 0.01f},
      {1.0f, 0.0f, 20.0f + 1.0f * (10.0f - 12.0f) / 0.01f},
      {1.0f, -0.005f, 20.0f + 1.0f * (10.0f - 12.0f) / -0.01f},
  };
  for (const row& r : rows) {
    ren.plugin_ground_slope_normal[0] = r.nx;
    ren.plugin_ground_slope_normal[1] = r.ny;
    ren.plugin_ground_slope_normal[2] = 0.0f;
    float p[3], n[3], v[3];
    EXPECT_NEAR(yter.ret_ter_y_full(12.0, 25.0, 30.0, full, p, n, v), r.want, 1e-3f) << r.ny;
    EXPECT_EQ(n[1], r.ny);  // the written normal is not bent
    EXPECT_EQ(v[2], 3.0f);
    // The point handed back is the plugin's centre, not the height solved at the probe.
    EXPECT_EQ(p[1], 20.0f);
    EXPECT_EQ(yter.wheels_are_wet(full), 1);
    // Nothing is cached, so each row sees the normal just written to ren.
    EXPECT_EQ(yter.checker(full).checker_cached, 0);
  }
  // A surface type that has no match falls back to plain ground.
  plg.surface_texture_type = 999;
  yter.ret_ter_y_full(12.0, 25.0, 30.0, full);
  EXPECT_EQ(yter.get_surface_for_find(full), yter_ground);
  ren = saved_ren;
  plg = saved_plg;
}

TEST(yter_probe, hard_triangles_rank_by_layer_and_decks_only_hold_from_above)
{
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_grass));
  auto& obj = tile.tile.ytest_objects;
  // A deck 20 m up and a plain hard roof 30 m up, at layer 0.
  tile.add(obj, {-50, 20, -50, 50, 20, -50, -50, 20, 50}, probe_tile::word(yter_object, 0, true));
  tile.add(obj, {-5, 30, -5, 5, 30, -5, -5, 30, 5}, probe_tile::word(yter_concrete, 0, false));
  // The first three points are on the deck but clear of the roof. Half a metre below the deck
  // still counts as on it, two metres below does not. The last point is under both: the deck lets
  // go, the roof does not.
  struct row {
    double x, y, z;
    float want;
    int surface;
  } rows[] = {
      {-20.0, 25.0, -20.0, 20.0f, yter_object},   // standing on the deck
      {-20.0, 19.5, -20.0, 20.0f, yter_object},   // within the margin below it
      {-20.0, 18.0, -20.0, 0.0f, yter_grass},     // under the deck: the ground
      {-2.0, 0.0, -2.0, 30.0f, yter_concrete},    // a plain hard surface holds however high
  };
  for (const row& r : rows) {
    float p[3], n[3], v[3];
    const float h = yter.ret_ter_y_full(r.x, r.y, r.z, full, p, n, v);
    EXPECT_NEAR(h, r.want + yter.surfaces().bumps(r.surface, r.x, r.z), 1e-4f) << r.y;
    EXPECT_EQ(yter.get_surface_for_find(full), r.surface) << r.y;
  }
  // A higher layer wins even below an earlier, higher triangle.
  tile.add(obj, {-5, 10, -5, 5, 10, -5, -5, 10, 5}, probe_tile::word(yter_gravel, 3, false));
  // Gravel at 10 m on layer 3 beats the roof at 30 m on layer 0; height does not come into it when
  // layers differ.
  EXPECT_NEAR(yter.ret_ter_y_full(-2.0, 0.0, -2.0, full), 10.0f + yter.surfaces().bumps(yter_gravel, -2.0, -2.0),
              1e-4f);
  // A deck's hold depends on the probe's own y, so a triangle kept from one height could be wrong
  // for the next.
  EXPECT_EQ(yter.checker(full).checker_cached, 0);
}

TEST(yter_probe, overlays_set_the_surface_by_highest_layer_first_found)
{
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_grass));
  auto& ov = tile.tile.ytest_hard;
  tile.add(ov, {-10, 99, -10, 10, 99, -10, -10, 99, 10}, probe_tile::word(yter_water, 0));
  float p[3], n[3], v[3];
  EXPECT_NEAR(yter.ret_ter_y_full(-1.0, 5.0, -1.0, full, p, n, v), yter.surfaces().bumps(yter_grass, -1.0, -1.0),
              1e-5f);  // overlay heights are not used
  EXPECT_EQ(yter.get_surface_for_find(full), yter_grass);  // layer 0 never counts
  tile.add(ov, {-10, 0, -10, 10, 0, -10, -10, 0, 10}, probe_tile::word(yter_asphalt, 5));
  // Same layer as the asphalt but found later, so it loses the tie; the dirt after it loses on
  // layer.
  tile.add(ov, {-10, 0, -10, 10, 0, -10, -10, 0, 10}, probe_tile::word(yter_concrete, 5));
  tile.add(ov, {-10, 0, -10, 10, 0, -10, -10, 0, 10}, probe_tile::word(yter_dirt, 4));
  yter.ret_ter_y_full(-1.0, 5.0, -1.0, full);
  EXPECT_EQ(yter.get_surface_for_find(full), yter_asphalt);
  // The cache keeps the terrain's own surface, not the overlay's, so a later hit can lay the
  // overlays on afresh for its own point.
  EXPECT_EQ(yter.checker(full).checker_cached_surface, yter_grass);
  // The next probe is a cache hit that still lays the overlay on top.
  yter.ret_ter_y_full(-1.5, 5.0, -1.5, full);
  EXPECT_EQ(yter.get_surface_for_find(full), yter_asphalt);
}

TEST(yter_probe, counters_count_calls_tries_and_hits)
{
  // The counters run on across tests. Flushing before the snapshot and again before reading brings
  // pending counts in, and only the differences are compared.
  yter_count_flush();
  float before[yter_counts];
  for (int i = 0; i < yter_counts; ++i) before[i] = yter_count_value(static_cast<yter_count>(i));
  const auto counted = [&](yter_count k) { return yter_count_value(k) - before[k]; };
  probe_tile tile;
  tile.ground(tile.tile.ytest_terrain, 0.0f, probe_tile::word(yter_grass));
  for (int i = 0; i < 10; ++i) yter.ret_ter_y_hs(1.0 + i, 1.0, hs);
  yter.ret_ter_y_full(1.0, 1.0, 1.0, full);
  yter_count_flush();
  EXPECT_EQ(counted(yter_count_total_hs), 10.0f);
  EXPECT_EQ(counted(yter_count_total_full), 1.0f);
  // All eleven probes try the cache. The first hi-speed one misses and the nine after it stay in
  // the same triangle; the full probe has its own checker, still empty, and misses too.
  EXPECT_EQ(counted(yter_count_cache_try), 11.0f);
  EXPECT_EQ(counted(yter_count_cache_hit), 9.0f);
}

// Pool workers probe on their own checkers while another worker appends
// surfaces: every thread gets what one thread alone would.
TEST(yter_probe, threads_on_their_own_checkers_agree_with_one_thread)
{
  probe_tile tile(10000.0f, 6);
  tile.ground(tile.tile.ytest_terrain, 10.0f, probe_tile::word(yter_grass), 0.01f);
  tile.add(tile.tile.ytest_objects, {100, 40, 100, 300, 40, 100, 100, 40, 300}, probe_tile::word(yter_concrete), 5);
  constexpr int threads = 8, steps = 400;
  // Each worker walks its own line, and some cross from terrain onto the object: worker 1 at step
  // 360 probes (217, 101), inside the concrete triangle.
  const auto point = [](int w, int i) { return std::pair<double, double>{w * 37.0 + i * 0.5, w * 11.0 + i * 0.25}; };
  std::vector<std::vector<float>> want(threads), got(threads);
  for (int w = 0; w < threads; ++w)
    for (int i = 0; i < steps; ++i) {
      const auto [x, z] = point(w, i);
      // Every worker has two checkers to itself, one of each kind. Sharing one would let a thread
      // overwrite the cached triangle another is about to use.
      want[w].push_back(yter.ret_ter_y_hs(x, z, yter_checker_worker + w));
      want[w].push_back(yter.ret_ter_y_full(x, 50.0, z, yter_checker_part + w));
    }
  yter.clear_all_checkers();  // each thread starts as the lone one did
  std::vector<std::thread> pool;
  for (int w = 0; w < threads; ++w)
    pool.emplace_back([&, w] {
      for (int i = 0; i < steps; ++i) {
        const auto [x, z] = point(w, i);
        got[w].push_back(yter.ret_ter_y_hs(x, z, yter_checker_worker + w));
        got[w].push_back(yter.ret_ter_y_full(x, 50.0, z, yter_checker_part + w));
        yter.wheels_are_wet(yter_checker_part + w);
      }
    });
  pool.emplace_back([] {
    // The first value differs on each pass, so the surface table is asked for new entries while
    // the workers read bumps and wetness from it.
    for (int i = 0; i < 300; ++i) yter.make_surface_code(0.25f + i, 0.01f, 1.0f, 0.002f, 0.0f, 1, 0);
  });
  for (std::thread& th : pool) th.join();
  // Compared exactly, not within a tolerance: the same probes in the same order have to give the
  // same floats.
  for (int w = 0; w < threads; ++w) EXPECT_EQ(got[w], want[w]) << w;
}
