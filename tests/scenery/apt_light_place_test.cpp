// Where airport light fixtures stand on a tile's grids: not on objects or
// off the mesh, inset on pavement, lifted at most 10 m over the ground;
// buoys on open water only; light strings set on the terrain.
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_airport.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_light_place.h"
#include "scenery/apt_lights.h"
#include "shell/shell_globals.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

// One recorded placement, in the order the sink received it. The model pointer serves only as an
// identity to compare, so nothing here may dereference it.
struct hit {
  float x, y, z;
  bool on_ground;
  obj_mod_struct* model;
};

// Takes the place of a drawing sink and keeps what it is handed. Returning m[0] lets a caller's
// result show which model finally reached the sink, and lonlat counts calls of the other form
// without storing them.
struct sink_t : REN_extrude_object {
  std::vector<hit> out;
  int lonlat = 0;
  obj_mod_struct* extrude_obj(float x, float y, float z, float, bool on_ground, float, obj_mod_struct* const* m, int,
                              float*, float*, int, int) override
  {
    out.push_back({x, y, z, on_ground, m[0]});
    return m[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    ++lonlat;
    return nullptr;
  }
};

// Splits a flat rectangle at height y into two triangles that share the diagonal from (x1, z0) to
// (x0, z1). Both have the same winding, so the two halves face the same way.
void add_square(REN_ytest_buckets& b, float x0, float z0, float x1, float z1, float y, int surface, int priority)
{
  const float t1[9] = {x0, y, z0, x1, y, z0, x0, y, z1};
  const float t2[9] = {x1, y, z0, x1, y, z1, x0, y, z1};
  b.add_tri(t1, surface, priority);
  b.add_tri(t2, surface, priority);
}

// Ground 2 m up over [-1000, 1000]; pavement (priority 100) over x 0..100,
// a low overlay (priority 50) over x -100..0, an object roof 5 m up over
// x 200..300, all for z 0..100.
struct grids {
  // Declared ahead of the buckets because they take its address: members are built in this order
  // and destroyed in reverse, so the pool outlives them.
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets terrain{&pool, nullptr}, overlay{&pool, nullptr}, objects{&pool, nullptr};
  // One byte per light slot and one more for the buoy. Only the addresses matter, and the vector
  // must not be resized while the global tables point into it.
  std::vector<char> dummies = std::vector<char>(airport_light_slots + 1);
  obj_mod_struct* saved[airport_light_slots];
  // Copied by the member initializer, which runs before the constructor body replaces ren.buoy.
  obj_mod_struct* saved_buoy = ren.buoy;
  sink_t sink;
  const REN_ytest_tri* tri = nullptr;
  // The terrain surface is a parameter so that the buoy test can pass 1 for water; the default 3
  // acts as land there.
  grids(int terrain_surface = 3)
  {
    for (REN_ytest_buckets* b : {&terrain, &overlay, &objects}) b->reset(6, -1000, -10, -1000, 1000, 10, 1000);
    add_square(terrain, -1000, -1000, 1000, 1000, 2.0f, terrain_surface, 0);
    add_square(overlay, 0, 0, 100, 100, 2.0f, 2, 100);
    add_square(overlay, -100, 0, 0, 100, 2.0f, 2, 50);
    add_square(objects, 200, 0, 300, 100, 5.0f, 0, 1);
    // The comma keeps the order: the old pointer is saved first, then overwritten.
    for (int k = 0; k < airport_light_slots; ++k) saved[k] = kLightModelsFast[k], kLightModelsFast[k] = model(k);
    ren.buoy = model(airport_light_slots);
  }
  // The tables are global and the bytes they point at die with this object, so the old pointers
  // must go back before a later test reads them.
  ~grids()
  {
    for (int k = 0; k < airport_light_slots; ++k) kLightModelsFast[k] = saved[k];
    ren.buoy = saved_buoy;
  }
  // Turns the address of byte k into a distinct model pointer, so that comparing with model(k)
  // tells which slot was placed. There is no real object behind it.
  obj_mod_struct* model(int k) { return reinterpret_cast<obj_mod_struct*>(&dummies[static_cast<std::size_t>(k)]); }
  // The offsets of 0.5 and -0.5 show up only where a fixture turns into an inset: (50, 50) becomes
  // (50.5, 49.5), while raised fixtures stay on the point given.
  int inset(float x, float y, float z, int slot = 2, int inset_slot = 8)
  {
    return splat_light_inset(x, y, z, 0.5f, -0.5f, 90.0f, slot, inset_slot, 0.0f, &sink, &terrain, &overlay,
                             &objects, tri);
  }
};

// The expected results are 0 for a raised fixture, 1 for pavement and 2 for a refusal. Pavement
// gives 1 even with inset slot -1, when nothing is placed, so the result alone does not prove that
// a light exists. The height limit is measured from the ground at 2 m: 11.99 is 9.99 m up and
// kept, 12.0 is exactly 10 m up and refused.
TEST(apt_light_place, inset_raised_or_refused)
{
  struct row {
    float x, y, z;
    int inset_slot, result;
    bool placed;
    int slot;
    float px, py, pz;
    const char* what;
  } const rows[] = {
      {50, apt_no_height, 50, 8, 1, true, 8, 50.5f, 2.0f, 49.5f, "pavement: inset at the offset, ground of the point"},
      {-50, apt_no_height, 50, 8, 0, true, 2, -50, 2.0f, 50, "low overlay: raised"},
      {500, apt_no_height, 500, 8, 0, true, 2, 500, 2.0f, 500, "grass: raised on the ground"},
      {500, 11.99f, 500, 8, 0, true, 2, 500, 11.99f, 500, "9.99 m up stands there"},
      {500, 12.0f, 500, 8, 2, false, 0, 0, 0, 0, "10 m up is refused"},
      {500, 1.0f, 500, 8, 0, true, 2, 500, 2.0f, 500, "below the ground stands on it"},
      {250, apt_no_height, 50, 8, 2, false, 0, 0, 0, 0, "object roof"},
      {5000, apt_no_height, 0, 8, 2, false, 0, 0, 0, 0, "off the mesh"},
      {50, apt_no_height, 50, -1, 1, false, 0, 0, 0, 0, "pavement, no inset kind"},
  };
  for (const row& r : rows) {
    // Fresh grids for each row, so neither recorded hits nor the cached triangle carry over.
    grids g;
    EXPECT_EQ(g.inset(r.x, r.y, r.z, 2, r.inset_slot), r.result) << r.what;
    ASSERT_EQ(g.sink.out.size(), r.placed ? 1u : 0u) << r.what;
    // A refused row has no hit to look at, and out[0] would read past the end.
    if (!r.placed) continue;
    const hit& h = g.sink.out[0];
    EXPECT_EQ(h.model, g.model(r.slot)) << r.what;
    EXPECT_FLOAT_EQ(h.x, r.px) << r.what;
    EXPECT_FLOAT_EQ(h.y, r.py) << r.what;
    EXPECT_FLOAT_EQ(h.z, r.pz) << r.what;
    EXPECT_FALSE(h.on_ground) << r.what;
  }
}

// The runway and the two pavement pieces exist only as corners in the airport; the overlay grid
// has nothing at these points. The refusals therefore come from the corner tests, not from the
// mesh.
TEST(apt_light_place, pavement_edge_lights_skip_runways_and_other_pieces)
{
  grids g;
  REN_airport_t a;
  REN_runway_t r;
  // Corners come in pairs across each end, not in ring order: 0 and 1 share x = 400, 2 and 3 share
  // x = 600.
  const float rc[4][3] = {{400, 0, 0}, {400, 0, 100}, {600, 0, 0}, {600, 0, 100}};
  REN_pavement_t own, other;
  const float oc[4][3] = {{-500, 0, -500}, {-500, 0, -400}, {-400, 0, -500}, {-400, 0, -400}};
  const float pc[4][3] = {{-450, 0, -450}, {-450, 0, -300}, {-300, 0, -450}, {-300, 0, -300}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) r.corners[k][i] = rc[k][i], own.corners[k][i] = oc[k][i], other.corners[k][i] = pc[k][i];
  a.runways.push_back(r);
  a.pavements = {own, other};
  auto at = [&](float x, float z) {
    return splat_light_check_pavement(x, z, 0, 0, 0, 0, &a.pavements[0], a, &g.sink, &g.terrain, &g.overlay,
                                      &g.objects, g.tri);
  };
  EXPECT_EQ(at(500, 50), 2) << "on a runway";
  // The pieces overlap from -450 to -400 on both axes, so (-420, -420) lies in its own piece and
  // in the other one.
  EXPECT_EQ(at(-420, -420), 2) << "inside another piece";
  EXPECT_EQ(at(-450, -420), 2) << "the other piece's boundary counts as inside";
  EXPECT_EQ(at(-480, -480), 0) << "inside its own piece only";
  // Counted before the next call, which places a light of its own. One hit here means that the
  // three refusals left nothing in the sink.
  EXPECT_EQ(g.sink.out.size(), 1u);
  EXPECT_EQ(splat_light_check_pavement(500, 50, 0, 0, 0, 0, nullptr, a, &g.sink, &g.terrain, &g.overlay, &g.objects,
                                       g.tri),
            0)
      << "without an own piece no runway test";
}

// The same open point is tried over surface 1 and over surface 3. On the water grids, any overlay
// or object at the point also rules a buoy out, even the low-priority overlay that lets a light
// stand raised.
TEST(apt_light_place, buoys_only_on_open_water)
{
  {
    grids water(1);
    splat_buoy(500, 500, &water.sink, &water.terrain, &water.overlay, &water.objects);
    splat_buoy(-50, 50, &water.sink, &water.terrain, &water.overlay, &water.objects);  // low overlay
    splat_buoy(250, 50, &water.sink, &water.terrain, &water.overlay, &water.objects);  // object
    ASSERT_EQ(water.sink.out.size(), 1u);
    EXPECT_FLOAT_EQ(water.sink.out[0].y, 2.0f);
    EXPECT_EQ(water.sink.out[0].model, ren.buoy);
  }
  grids land(3);
  splat_buoy(500, 500, &land.sink, &land.terrain, &land.overlay, &land.objects);
  EXPECT_TRUE(land.sink.out.empty());
}

TEST(apt_light_place, placement_sink_sets_string_lights_on_the_terrain)
{
  grids g;
  light_object_placement_helper h;
  // The helper holds addresses, including that of the triangle cache, so g must outlive it and
  // sees the cache change.
  h.sink = &g.sink, h.terrain = &g.terrain, h.objects = &g.objects, h.overlay = &g.overlay, h.tri = &g.tri;
  obj_mod_struct* m = g.model(0);
  float y = 0;
  // The refusal still writes the height it found: the 40 passed in is ignored and y comes back as
  // the roof's 5 m.
  EXPECT_EQ(h.extrude_obj(250, 40, 50, 0, true, 0, &m, 1, &y, nullptr, 0, 0), nullptr) << "object roof";
  EXPECT_FLOAT_EQ(y, 5.0f);
  EXPECT_EQ(h.extrude_obj(5000, 0, 0, 0, true, 0, &m, 1, nullptr, nullptr, 0, 0), nullptr) << "off the mesh";
  EXPECT_TRUE(g.sink.out.empty());
  // The point lies on the pavement square, yet the same model comes back: this path does not swap
  // in an inset. The height 40 gives way to the ground's 2 m, and on_ground goes from true to
  // false on the way to the sink.
  EXPECT_EQ(h.extrude_obj(10, 40, 10, 0, true, 0, &m, 1, nullptr, nullptr, 0, 0), m);
  ASSERT_EQ(g.sink.out.size(), 1u);
  EXPECT_FLOAT_EQ(g.sink.out[0].y, 2.0f);
  EXPECT_FALSE(g.sink.out[0].on_ground);
  EXPECT_NE(g.tri, nullptr) << "the terrain triangle is cached for the next fixture";
  h.extrude_obj_lonlat(1, 2, 0, 0, &m, 1, nullptr, nullptr, 0, 0);
  EXPECT_EQ(g.sink.lonlat, 1);
}

}  // namespace

namespace {

// Ground in strips across the approach of a runway whose end 1 is at z = 0
// (landing north): each strip z0..z1 at its own height.
struct approach {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets terrain{&pool, nullptr}, overlay{&pool, nullptr}, objects{&pool, nullptr};
  std::vector<char> dummies = std::vector<char>(airport_light_slots);
  obj_mod_struct* saved[airport_light_slots];
  REN_runway_t rwy;
  sink_t sink;
  const REN_ytest_tri* tri = nullptr;
  // Each strip is z0, z1 and height. The strips should meet without gaps, since a point between
  // them would be off the mesh.
  explicit approach(const std::vector<std::array<float, 3>>& strips)
  {
    for (REN_ytest_buckets* b : {&terrain, &overlay, &objects}) b->reset(6, -1000, -10, -1000, 1000, 10, 1000);
    for (const auto& s : strips) add_square(terrain, -1000, s[0], 1000, s[1], s[2], 3, 0);
    // End 1 is the pair at z = 0 and end 2 the pair at z = -1000, so the approach runs out toward
    // positive z.
    const float c[4][3] = {{-20, 0, 0}, {20, 0, 0}, {-20, 0, -1000}, {20, 0, -1000}};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 3; ++i) rwy.corners[k][i] = c[k][i];
    for (int k = 0; k < airport_light_slots; ++k) saved[k] = kLightModelsFast[k], kLightModelsFast[k] = model(k);
  }
  ~approach()
  {
    for (int k = 0; k < airport_light_slots; ++k) kLightModelsFast[k] = saved[k];
  }
  obj_mod_struct* model(int k) { return reinterpret_cast<obj_mod_struct*>(&dummies[static_cast<std::size_t>(k)]); }
  // The factor 0.3048 turns the table's feet into metres. Hits add up in the sink, so each test
  // runs an approach once.
  void run(int type, float displacement = 0.0f)
  {
    splat_app_lights(&rwy, displacement, 0, 0.0f, apt_app_light_table(type), 0.3048f, 0.0f, &sink, &terrain,
                     &overlay, &objects, tri, 7);
  }
  // Finds the first hit on the centre line at a table distance, within 1 cm, or null. With 30 m of
  // displacement, 200 ft is looked for at 60.96 - 30 = 30.96 m. The pointer goes stale once the
  // sink grows.
  const hit* at_ft(float ft, float displacement = 0.0f) const
  {
    for (const hit& h : sink.out)
      if (std::fabs(h.z - (ft * 0.3048f - displacement)) < 0.01f && std::fabs(h.x) < 0.01f) return &h;
    return nullptr;
  }
};

}  // namespace

// The 800 ft bar is at 243.84 m, inside the first dip, where the level profile is 5 m over the
// ground. The 1,200 ft bar is at 365.76 m, where it would be 20 m up, so six of the seven bars
// remain.
TEST(apt_light_place, approach_bars_bridge_shallow_dips_and_drop_over_deep_ones)
{
  // MALS: bars every 200 ft to 1,400 ft; a 5 m dip at 800 ft, 20 m at 1,200.
  approach a({{-1000, 230, 0}, {230, 260, -5}, {260, 350, 0}, {350, 380, -20}, {380, 1000, 0}});
  a.run(7);
  EXPECT_EQ(a.sink.out.size(), 6u);
  ASSERT_NE(a.at_ft(800), nullptr);
  EXPECT_FLOAT_EQ(a.at_ft(800)->y, 0.0f) << "held on the profile over the dip";
  EXPECT_EQ(a.at_ft(1200), nullptr) << "20 m over the ground is too high";
}

// The 400 ft bar is at 121.92 m, on the hill between 110 and 130 m. From there the profile falls 3
// m over the 1,000 ft to the last bar, so at 1,000 ft it has dropped 1.8 m and stands at 1.2 m.
TEST(apt_light_place, a_near_hill_lifts_the_near_end_of_the_profile)
{
  approach a({{-1000, 110, 0}, {110, 130, 3}, {130, 1000, 0}});
  a.run(7);  // the 400 ft bar stands on the 3 m hill
  ASSERT_NE(a.at_ft(400), nullptr);
  EXPECT_FLOAT_EQ(a.at_ft(400)->y, 3.0f);
  ASSERT_NE(a.at_ft(1000), nullptr);
  EXPECT_NEAR(a.at_ft(1000)->y, 3.0f - 3.0f * 600.0f / 1000.0f, 1e-3) << "on the line down to the far end";
  EXPECT_NEAR(a.at_ft(1400)->y, 0.0f, 1e-3);
}

TEST(apt_light_place, approach_starts_at_the_displaced_threshold)
{
  approach a({{-1000, 1000, 0}});
  a.run(13, 30.0f);  // RAIL, 200 ft to 1,000 ft
  ASSERT_EQ(a.sink.out.size(), 5u);
  EXPECT_NE(a.at_ft(200, 30.0f), nullptr);
  EXPECT_NE(a.at_ft(1000, 30.0f), nullptr);
}

TEST(apt_light_place, an_approach_bar_on_pavement_becomes_its_inset_lights)
{
  approach a({{-1000, 1000, 0}});
  // Added after the constructor but before the run. The strip from 50 to 70 m catches the 200 ft
  // bar at 60.96 m and misses the next one at 121.92 m.
  add_square(a.overlay, -100, 50, 100, 70, 0, 2, 100);  // pavement under the 200 ft bar
  a.run(7);
  int inset = 0, draped = 0;
  for (const hit& h : a.sink.out) {
    inset += h.model == a.model(56);
    draped += h.model == a.model(56) && h.on_ground;
  }
  EXPECT_EQ(inset, 5) << "FAA_5C's five flush lights";
  EXPECT_EQ(draped, 4) << "the first is tested like a fixture, the rest draped beside it";
  ASSERT_NE(a.at_ft(200), nullptr);
  EXPECT_EQ(a.at_ft(200)->model, a.model(56)) << "no raised bar on the pavement";
  // Six bars stay raised, and the seventh is replaced by five insets.
  EXPECT_EQ(a.sink.out.size(), 6u + 5u);
  // Guards the index below. The bar nearest the threshold is emitted first, so its first inset is
  // out[0].
  ASSERT_FALSE(kLightSubs[34].empty());
  EXPECT_FLOAT_EQ(a.sink.out[0].x, kLightSubs[34][0].offset) << "the first inset at its offset";
}
