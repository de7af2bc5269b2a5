// Airport lights placed from one airport's runways and lighting rows:
// threshold and end bars, approach light systems, glide-slope units,
// centre-line colours, touchdown zones, beacons and windsocks.
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "apt/apt_layout.h"
#include "files/nav_data.h"
#include "apt/apt_tables.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_lights.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// One placed fixture without its height. The seq field keeps the sink's param argument, which the
// tests read as a firing number for flashers and as an angle for the glide-slope units.
struct fixture_t {
  float x, z, heading, seq;
  obj_mod_struct* model;
};

// Records each local placement and returns the model. Placements by latitude and longitude are
// dropped with a null result, so they never enter the counts.
struct light_sink : REN_extrude_object {
  std::vector<fixture_t> out;
  obj_mod_struct* extrude_obj(float x, float, float z, float heading, bool, float param, obj_mod_struct* const* m,
                              int, float*, float*, int, int) override
  {
    out.push_back({x, z, heading, param, m[0]});
    return m[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

// Stand-in light objects, one per slot, so a placed fixture names its slot;
// the real tables come back afterwards for the other tests.
struct lit_airport {
  // One byte per slot, plus spare ones for the beacons and windsocks that live in ren instead of
  // the slot tables.
  std::vector<char> dummies = std::vector<char>(airport_light_slots + 8);
  obj_mod_struct* saved_slow[airport_light_slots];
  obj_mod_struct* saved_fast[airport_light_slots];
  // This copy and the one of vec_apt are made by member initializers, before the constructor body
  // changes the globals.
  ren_record saved_ren = ren;
  std::vector<vec_apt_struct> saved_apt = vec_apt;
  UTL_geoid frame;
  vec_rwy_struct rwy;
  REN_airport_t airport;
  vec_apt_more more;
  light_sink sink;

  lit_airport()
  {
    for (int k = 0; k < airport_light_slots; ++k) {
      saved_slow[k] = kLightModelsSlow[k], saved_fast[k] = kLightModelsFast[k];
      // Both tables get the same pointer, so a count by slot does not depend on which of the two
      // the code picks from.
      kLightModelsSlow[k] = kLightModelsFast[k] = model(k);
    }
    ren.beacon_airport = model(airport_light_slots);
    ren.beacon_airport_big = model(airport_light_slots + 1);
    ren.windsock = model(airport_light_slots + 2);
    ren.windsock_lit = model(airport_light_slots + 3);
    frame.radius = yter_sphere_radius();
    frame.width = frame.height = 1;
    frame.set_center(0.0f, 0.0f);
    // A single blank record; apt_index 0 ties the airport to it, and tests edit vec_apt[0] to
    // change the beacon or the ICAO code.
    vec_apt.assign(1, vec_apt_struct{});
    airport.apt_index = 0;
    // 150 ft by 2,000 m, end 1 south at z = +1000, end 2 north.
    REN_runway_t r;
    // Half of 150 ft: 75 ft is 22.86 m. Tests repeat this number as the runway edge.
    const float hw = 22.86f;
    const float c[4][3] = {{-hw, 0, 1000}, {hw, 0, 1000}, {-hw, 0, -1000}, {hw, 0, -1000}};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 3; ++i) r.corners[k][i] = c[k][i];
    r.width = 2 * hw, r.length = 2000.0f, r.heading = 0.0f;
    // Points at the member, not a copy, so a later end1 call still changes what the airport sees.
    // For the same reason this object must not be copied or moved.
    r.rwy = &rwy;
    airport.runways.push_back(r);
  }
  // Puts back the slot tables, ren and vec_apt, which would otherwise keep pointers into the freed
  // bytes.
  ~lit_airport()
  {
    for (int k = 0; k < airport_light_slots; ++k) kLightModelsSlow[k] = saved_slow[k], kLightModelsFast[k] = saved_fast[k];
    ren = saved_ren;
    vec_apt = saved_apt;
  }
  obj_mod_struct* model(int k) { return reinterpret_cast<obj_mod_struct*>(&dummies[static_cast<std::size_t>(k)]); }
  // Sets up end 1 only and passes none or zero for end 2, so the fixtures that belong to one end
  // come from the south end at z = +1000. The displacement is not part of encode and is written to
  // the record directly.
  void end1(lgt_app_type app, rwy_markings_type markings, float displaced = 0.0f, lgt_gls_type gls = gls_none,
            int tdzl = 0, int centreline = 0, lgt_reil_type reil = reil_none)
  {
    rwy.encode(surf_asphalt, static_cast<rwy_shoulder_type>(0), 0.25f, edge_none, centreline, 0, 0, 0, 0, gls,
               gls_none, 3.0f, 3.0f, app, app_none, markings, mark_none, tdzl, 0, reil, reil_none);
    rwy.end1_displaced_mtr = displaced;
  }
  // Clears the sink first, so a test can change the airport and run again without old fixtures in
  // the counts. The grids are passed as null, so these tests cover positions and kinds but not
  // terrain. The helpers count and of look at the latest run.
  std::vector<fixture_t> run()
  {
    sink.out.clear();
    REN_extrude_airport_lights(more, airport, &sink, nullptr, nullptr, nullptr, flatten_default, nullptr, &frame, 0);
    return sink.out;
  }
  int count(int slot)
  {
    int n = 0;
    for (const fixture_t& f : sink.out) n += f.model == model(slot);
    return n;
  }
  // Keeps the order of placement, which tests rely on when they index the result.
  std::vector<fixture_t> of(int slot)
  {
    std::vector<fixture_t> v;
    for (const fixture_t& f : sink.out)
      if (f.model == model(slot)) v.push_back(f);
    return v;
  }
};

TEST(apt_lights, threshold_and_end_bars_by_approach_markings_and_displacement)
{
  // 150 ft wide: n = 15 bar positions across plus the edges.
  struct row {
    lgt_app_type app;
    rwy_markings_type markings;
    float displaced;
    // Expected counts for light_thr_gr, light_thr_g and light_thr_rr in turn. The full bar from -4
    // to 19 has 24 positions, which is 15 + 9.
    int green_red, green, red_end;
  } const rows[] = {
      {app_none, mark_none, 0, 0, 0, 0},             // no lights at all
      {app_none, mark_visual, 0, 6, 0, 0},           // three at each edge
      {app_none, mark_precision, 0, 8, 0, 0},        // four at each edge
      {app_alsf_2, mark_precision, 0, 15 + 9, 0, 0}, // full bar, i = -4 .. n + 4
      {app_none, mark_precision, 100, 0, 8, 8},      // green outside the edges, red end bar with a gap
      {app_none, mark_none, 100, 0, 0, 0},           // no gap lights, empty red bar
  };
  for (const row& r : rows) {
    lit_airport a;
    a.end1(r.app, r.markings, r.displaced);
    a.run();
    EXPECT_EQ(a.count(light_thr_gr), r.green_red) << r.app << " " << r.markings << " " << r.displaced;
    EXPECT_EQ(a.count(light_thr_g), r.green) << r.app << " " << r.markings << " " << r.displaced;
    EXPECT_EQ(a.count(light_thr_rr), r.red_end) << r.app << " " << r.markings << " " << r.displaced;
  }
}

// With 100 m of displacement the threshold is at z = 900 and its green bar at 901, one metre out
// on the approach side. The red end bar keeps to the runway end itself, one metre beyond z = 1000.
TEST(apt_lights, threshold_bar_stands_a_metre_before_the_displaced_threshold)
{
  lit_airport a;
  a.end1(app_none, mark_precision, 100);
  a.run();
  for (const fixture_t& f : a.of(light_thr_g)) {
    EXPECT_NEAR(f.z, 1000 - 99, 1e-2);
    EXPECT_GT(std::fabs(f.x), 22.86f) << "only outside the runway edges";
  }
  for (const fixture_t& f : a.of(light_thr_rr)) EXPECT_NEAR(f.z, 1001, 1e-2);
  // A big airport takes the _hi slots instead, with the same eight lights in each bar.
  a.airport.big_airport = 1;
  a.run();
  EXPECT_EQ(a.count(light_thr_g_hi), 8);
  EXPECT_EQ(a.count(light_thr_rr_hi), 8);
}

TEST(apt_lights, alsf2_runs_out_2400_ft_with_sequenced_flashers)
{
  lit_airport a;
  a.end1(app_alsf_2, mark_precision, 30.48f);  // 100 ft displaced
  a.run();
  EXPECT_EQ(a.count(light_faa_5c_3r), 8);
  EXPECT_EQ(a.count(light_faa_5c_4_3r), 1);
  EXPECT_EQ(a.count(light_faa_5c_rabbit_8), 1);
  EXPECT_EQ(a.count(light_faa_5c_rabbit), 14);
  // The bars start at the displaced threshold: 100 ft of table is the
  // runway end itself.
  const std::vector<fixture_t> first = a.of(light_faa_5c_3r);
  ASSERT_FALSE(first.empty());
  EXPECT_NEAR(first[0].z, 1000.0f, 1e-2);
  EXPECT_NEAR(first[0].x, 0.0f, 1e-3);
  // Keyed by z, which grows away from the runway, so the last entry is the flasher farthest out.
  std::map<float, float> seq_at;
  for (const fixture_t& f : a.of(light_faa_5c_rabbit)) seq_at[f.z] = f.seq;
  EXPECT_FLOAT_EQ(seq_at.rbegin()->second, 1500.0f) << "the farthest flasher fires first";
  // 2,400 ft is 731.52 m; less the 30.48 m of displacement, the flasher stands at z = 1701.04.
  EXPECT_NEAR(seq_at.rbegin()->first, 1000 + 2400 * 0.3048f - 30.48f, 1e-2);
  // Fourteen numbers after the farthest flasher's 1500, in line with the fourteen flashers counted
  // in the other slot.
  EXPECT_FLOAT_EQ(a.of(light_faa_5c_rabbit_8)[0].seq, 1514.0f);
}

TEST(apt_lights, approach_types_share_layouts)
{
  // Counts rows up to the terminator, a row with a negative light. A type without a table gives
  // null and counts as 0.
  auto size = [](int type) {
    int n = 0;
    for (const apt_app_light_row* r = apt_app_light_table(type); r != nullptr && r->light >= 0; ++r) ++n;
    return n;
  };
  // Compares pointers: the paired types use the very same table, not equal copies.
  EXPECT_EQ(apt_app_light_table(5), apt_app_light_table(9));
  EXPECT_EQ(apt_app_light_table(6), apt_app_light_table(10));
  EXPECT_EQ(apt_app_light_table(7), apt_app_light_table(11));
  EXPECT_EQ(apt_app_light_table(0), nullptr);
  EXPECT_EQ(apt_app_light_table(14), nullptr);
  const int expect[14] = {0, 24, 24, 30, 30, 12, 7, 7, 15, 12, 7, 7, 5, 5};
  for (int t = 0; t < 14; ++t) EXPECT_EQ(size(t), expect[t]) << "type " << t;
}

// End 1 is at z = 1000, so 200 m in is z = 800. The units stand 34, 26, 18 and 10 m outside the
// left edge, outermost first, and their angles lie 0.5 and 0.2 to either side of 3.0.
TEST(apt_lights, papi_stands_200_m_in_left_of_the_runway_with_spread_angles)
{
  lit_airport a;
  a.end1(app_none, mark_precision, 0, gls_papi);
  a.run();
  const std::vector<fixture_t> u = a.of(light_papi);
  ASSERT_EQ(u.size(), 4u);
  const float x[4] = {-22.86f - 34, -22.86f - 26, -22.86f - 18, -22.86f - 10};
  const float seq[4] = {2.5f, 2.8f, 3.2f, 3.5f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(u[static_cast<std::size_t>(k)].x, x[k], 1e-2);
    EXPECT_NEAR(u[static_cast<std::size_t>(k)].z, 800.0f, 1e-2);
    EXPECT_NEAR(u[static_cast<std::size_t>(k)].seq, seq[k], 0.01f);
    EXPECT_FLOAT_EQ(u[static_cast<std::size_t>(k)].heading, 0.0f);
  }
}

TEST(apt_lights, centre_line_turns_red_and_white_toward_each_end)
{
  lit_airport a;
  a.end1(app_none, mark_precision, 0, gls_none, 1, 1, reil_uni);
  a.run();
  EXPECT_EQ(a.count(light_tdzl), 180);
  const std::vector<fixture_t> reil = a.of(light_reil_uni);
  ASSERT_EQ(reil.size(), 2u);
  EXPECT_FLOAT_EQ(reil[0].heading, -15.0f);
  EXPECT_FLOAT_EQ(reil[1].heading, 15.0f);
  const int total = a.count(light_rcls_ww) + a.count(light_rcls_rw) + a.count(light_rcls_rr);
  // Lights come every 15.24 m, or 50 ft: 2000 / 15.24 is 131.2, rounded up to 132, less one gives
  // 131.
  EXPECT_EQ(total, static_cast<int>(std::ceil(2000.0f / 15.24f)) - 1);
  // Red both ways occurs only in the last 304.8 m, or 1,000 ft, before an end; the bounds here and
  // below allow 10 cm of rounding.
  for (const fixture_t& f : a.of(light_rcls_rr)) EXPECT_TRUE(std::fabs(f.z) > 2000 / 2 - 304.9f) << f.z;
  for (const fixture_t& f : a.of(light_rcls_ww)) EXPECT_LT(std::fabs(f.z), 1000 - 304.7f) << f.z;
  for (const fixture_t& f : a.of(light_rcls_ww)) EXPECT_NEAR(f.x, 0.5f, 1e-3) << "half a metre right";
}

// A beacon near 0, 0 counts as having no position. Moving the latitude to 0.02 is enough to place
// it although the longitude stays at -0.005, so both must be small for it to be left out. Once
// placed, it comes before the windsocks.
TEST(apt_lights, beacon_and_windsocks)
{
  lit_airport a;
  a.end1(app_none, mark_none);
  vec_apt[0].beacon_type = beacon_airport;
  vec_apt[0].beacon_lat = 0.005, vec_apt[0].beacon_lon = -0.005;
  // Each entry is the lit flag, latitude and longitude; the lit one is listed first and so is
  // out[0] while there is no beacon.
  a.more.socks = {{1, 0.001, 0.0}, {0, -0.001, 0.0}};
  a.run();
  EXPECT_EQ(a.sink.out.size(), 2u) << "a beacon within 0.01 degrees of 0, 0 is not placed";
  EXPECT_EQ(a.sink.out[0].model, ren.windsock_lit);
  vec_apt[0].beacon_lat = 0.02;
  a.run();
  ASSERT_EQ(a.sink.out.size(), 3u);
  EXPECT_EQ(a.sink.out[0].model, ren.beacon_airport);
  // North is negative z, so a positive latitude gives a negative z.
  EXPECT_NEAR(a.sink.out[0].z, -0.02 * a.frame.radius * M_PI / 180.0, 5.0);
  a.airport.big_airport = 1;
  a.run();
  EXPECT_EQ(a.sink.out[0].model, ren.beacon_airport_big);
}

}  // namespace

namespace {

// The antenna lies 300 m in from end 1, and a unit that follows it moves from the default z = 800
// to 700. The name must match both the airport code and the runway: 34R or KSEX leaves the
// default.
TEST(apt_lights, papi_moves_abreast_of_its_glide_slope_antenna)
{
  lit_airport a;
  a.end1(app_alsf_2, mark_precision, 0, gls_papi);
  std::snprintf(vec_apt[0].icao, sizeof vec_apt[0].icao, "KSEA");
  std::snprintf(a.rwy.end1_id, sizeof a.rwy.end1_id, "16L");
  a.frame.south = -1, a.frame.north = 1, a.frame.west = -1, a.frame.east = 1;
  const double mpd = a.frame.radius * M_PI / 180.0;
  const std::vector<vec_nav_struct> saved = vec_nav;
  // The six blanks put the antenna at index 6, the first one looked at.
  vec_nav.assign(6, vec_nav_struct{});  // records 0 to 5 are never examined
  vec_nav_struct gs;
  gs.type = 6;
  gs.lat = static_cast<float>(-700.0 / mpd);  // 300 m in from end 1 at z = +1000
  gs.lon = static_cast<float>(-150.0 / mpd);
  gs.name = "KSEA 16L GS";
  struct row {
    const char* name;
    float z;
  } const rows[] = {{"KSEA 16L GS", 700.0f}, {"KSEA 34R GS", 800.0f}, {"KSEX 16L GS", 800.0f}};
  for (const row& r : rows) {
    gs.name = r.name;
    // Cuts off the antenna of the row before, so that only the current name is in the table.
    vec_nav.resize(6);
    vec_nav.push_back(gs);
    a.run();
    const std::vector<fixture_t> u = a.of(light_papi);
    ASSERT_EQ(u.size(), 4u) << r.name;
    EXPECT_NEAR(u[0].z, r.z, 0.5f) << r.name;
  }
  vec_nav.resize(6);
  a.run();
  EXPECT_NEAR(a.of(light_papi)[0].z, 800.0f, 0.5f) << "a table of six records has no antenna";
  vec_nav = saved;
}

}  // namespace
