// Airports of the table turned into rendered-airport records: runway
// marking tiles, fill and wear, taxiway pieces, pavement polygons with
// their holes and lines, and the overlap layers among them.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/install_folder_fixture.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_linear_features.h"
#include "support/captured_log.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "world/yter_sphere.h"

namespace {

UTL_geoid frame_at(float lon, float lat)
{
  UTL_geoid f;
  f.radius = yter_sphere_radius();
  f.width = f.height = 1;
  f.set_center(lon, lat);
  return f;
}

constexpr double mtr_per_deg = 111120.0;

// A runway along the meridian at 47.5 N, 0 E, centred on the frame.
vec_rwy_struct runway(float length, float width, rwy_surface_type surface, rwy_markings_type m1,
                      rwy_markings_type m2, const char* id1, const char* id2, int helipad = 0)
{
  vec_rwy_struct r;
  r.encode(surface, shoulder_none, 0.25f, edge_none, 0, 0, 0, 0, helipad, gls_none, gls_none, 0, 0, app_none,
           app_none, m1, m2, 0, 0, reil_none, reil_none);
  r.width_mtr = width;
  r.end1_lat = 47.5 - length / 2 / mtr_per_deg;
  r.end2_lat = 47.5 + length / 2 / mtr_per_deg;
  std::strncpy(r.end1_id, id1, rwy_id_size - 1);
  std::strncpy(r.end2_id, id2, rwy_id_size - 1);
  r.build_cache();
  return r;
}

class apt_airport_test : public ::testing::Test {
 protected:
  apt_airport_test() { vec_apt.clear(), REN_airport_load_curved_defs(); }
  ~apt_airport_test() override { vec_apt.clear(); }

  const REN_airport_t& build(std::vector<vec_rwy_struct> runways)
  {
    vec_apt.emplace_back();
    std::strcpy(vec_apt.back().icao, "TEST");
    vec_apt.back().elevation_mtr = 100.0f;
    vec_apt.back().runways = std::move(runways);
    REN_build_airport(0, layout, record, flatten_follow, &frame);
    return record;
  }

  static std::vector<int> tiles(const REN_runway_t& r)
  {
    std::vector<int> v;
    for (const REN_runway_tile_t& t : r.tiles) v.push_back(t.tile);
    return v;
  }

  UTL_geoid frame = frame_at(0.0f, 47.5f);
  vec_apt_more layout;
  REN_airport_t record;
};

TEST_F(apt_airport_test, an_airport_without_pieces_gives_an_empty_record)
{
  const REN_airport_t& a = build({});
  EXPECT_EQ(a.big_airport, 0);
  EXPECT_EQ(a.apt_index, 0);
  EXPECT_EQ(a.elevation, 100.0f);
  EXPECT_TRUE(a.runways.empty() && a.pavements.empty() && a.curved_pavements.empty() && a.lines.empty());
  REN_build_airport(5, layout, record, flatten_default, &frame);
  EXPECT_TRUE(record.runways.empty());
}

TEST_F(apt_airport_test, a_precision_runway_reads_its_designators_from_both_ends)
{
  const REN_airport_t& a = build({runway(3000, 45, surf_asphalt, mark_precision, mark_precision, "16L", "34R")});
  ASSERT_EQ(a.runways.size(), 1u);
  const REN_runway_t& r = a.runways[0];
  EXPECT_EQ(a.big_airport, 1);
  EXPECT_NEAR(r.width, 45.0f, 0.1f);
  EXPECT_NEAR(r.length, 3000.0f, 10.0f);
  EXPECT_NEAR(r.heading, 0.0f, 0.5f);
  EXPECT_EQ(r.ground_surface, 3);
  const std::vector<int> t = tiles(r);
  // Wide precision threshold, letter L, 16, the half piece, then the run.
  const std::vector<int> first = {15, 17, 2 * 16 + 23, 97, 105, 113, 113, 99};
  ASSERT_GT(t.size(), 2 * first.size());
  EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 8), first);
  EXPECT_EQ(std::vector<int>(t.end() - 20, t.end() - 12), (std::vector<int>{101, 113, 113, 101, 113, 113, 103, 113}));
  EXPECT_EQ(std::vector<int>(t.end() - 8, t.end()), (std::vector<int>{99, 113, 113, 105, 97, 91, 21, 15}));
  EXPECT_EQ(r.tiles.back().s_edge_a, 1.0f);
  EXPECT_EQ(r.tiles.back().t_start, 1.0f);
  // The tiles span the runway exactly, in order.
  EXPECT_EQ(r.tiles.front().start_frac, 0.0f);
  EXPECT_EQ(r.tiles.back().end_frac, 1.0f);
  for (std::size_t i = 1; i < r.tiles.size(); ++i) EXPECT_EQ(r.tiles[i].start_frac, r.tiles[i - 1].end_frac);
  float total = 0.0f;
  for (const REN_runway_tile_t& x : r.tiles) total += x.length;
  EXPECT_NEAR(total, 3000.0f / 45.0f, 0.6f);
  // Wear grows from both ends of the worn run toward its middle.
  EXPECT_EQ(r.tiles[0].worn, 0);
  EXPECT_EQ(r.tiles[1].wear_start, 0.0f);
  EXPECT_GT(r.tiles[r.tiles.size() / 2].wear_start, 0.7f);
}

TEST_F(apt_airport_test, designators_and_displaced_thresholds)
{
  vec_rwy_struct r1 = runway(2000, 30, surf_concrete, mark_non_precision, mark_none, "7", "");
  r1.end1_displaced_mtr = 31.0f;
  vec_rwy_struct r2 = runway(2000, 30, surf_concrete, mark_non_precision, mark_none, "07", "");
  r2.end1_displaced_mtr = 90.0f;
  const REN_airport_t& a = build({r1, r2});
  ASSERT_EQ(a.runways.size(), 2u);
  // Reverse order: the record's first runway is the table's last.
  const std::vector<int> t2 = tiles(a.runways[0]), t1 = tiles(a.runways[1]);
  EXPECT_EQ(std::vector<int>(t1.begin(), t1.begin() + 5), (std::vector<int>{6, 10, 14, 24, 2 * 34 + 24}));
  EXPECT_EQ(std::vector<int>(t2.begin(), t2.begin() + 6), (std::vector<int>{6, 8, 10, 14, 24, 2 * 7 + 24}));
  // The unmarked end adds nothing; worn fill reaches it.
  EXPECT_EQ(t1.back(), 114);
  EXPECT_EQ(a.runways[1].tiles.back().worn, 1);
  // Both lie on each other: the later one goes a layer up.
  EXPECT_EQ(a.runways[0].layer, 0);
  EXPECT_EQ(a.runways[1].layer, 1);
}

TEST_F(apt_airport_test, unmarked_unpaved_helipad_and_water_runways)
{
  vec_rwy_struct water = runway(1000, 50, surf_water, mark_none, mark_none, "18", "36");
  const REN_airport_t& a = build({runway(900, 30, surf_asphalt, mark_none, mark_none, "18", "36"),
                                  runway(600, 30, surf_grass, mark_visual, mark_visual, "18", "36"),
                                  runway(30, 30, surf_asphalt, mark_none, mark_none, "H1", "", 1),
                                  runway(30, 30, surf_gravel, mark_none, mark_none, "H2", "", 1), water});
  ASSERT_EQ(a.runways.size(), 5u);
  EXPECT_TRUE(a.runways[0].tiles.empty());
  EXPECT_EQ(a.runways[0].layer, 0);
  EXPECT_TRUE(a.runways[1].tiles.empty()) << "a gravel helipad";
  EXPECT_EQ(tiles(a.runways[2]), std::vector<int>{119});
  const std::vector<int> grass = tiles(a.runways[3]);
  ASSERT_EQ(grass.size(), 20u);
  EXPECT_EQ(grass.front(), 120);
  EXPECT_EQ(grass[1], 117);
  EXPECT_EQ(grass.back(), 120);
  EXPECT_EQ(a.runways[3].ground_surface, 4);
  EXPECT_EQ(tiles(a.runways[4]), std::vector<int>(30, 111));
  EXPECT_EQ(a.runways[4].tiles[3].worn, 0);
  EXPECT_EQ(a.big_airport, 0);
}

TEST(apt_linear_features, runs_of_a_line_bit)
{
  // A closed ring of six nodes: the code on nodes 2 to 4 paints up to node 5.
  vec_new_taxi_struct ring;
  const std::int32_t line = std::int32_t{1} << first_line_bit;
  for (int i = 0; i < 6; ++i) {
    ring.pts.push_back(47.0 + 0.001 * i);
    ring.pts.push_back(-122.0);
    ring.node_flags.push_back((i >= 2 && i <= 4 ? line : 0) | (i == 5 ? node_ends | node_closes : 0));
  }
  std::vector<REN_bezier_placement> out;
  process_linear_feature(first_line_bit, 0, &ring, &out, 0, 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].param, 0.0f);
  ASSERT_EQ(out[0].rings.size(), 1u);
  EXPECT_EQ(out[0].rings[0].size(), 8u);
  EXPECT_EQ(out[0].rings[0][1], 47.002);
  EXPECT_EQ(out[0].rings[0][7], 47.005);

  // Coded everywhere: one whole ring, param 1, no point repeated.
  for (std::int32_t& f : ring.node_flags) f |= line;
  out.clear();
  process_linear_feature(first_line_bit, 0, &ring, &out, 0, 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].param, 1.0f);
  EXPECT_EQ(out[0].rings[0].size(), 12u);
  // As lights the ring gets its first point again and the spacing.
  out.clear();
  process_linear_feature(first_line_bit, 1, &ring, &out, 0, 0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].param, 20.0f);
  EXPECT_EQ(out[0].rings[0].size(), 14u);

  // Interrupted in the middle: from the first node to the gap, then round
  // to the closing node and the first point.
  ring.node_flags[2] &= ~line;
  ring.pts[4] = 47.0025;  // node 2 no longer sits on node 3
  out.clear();
  process_linear_feature(first_line_bit, 0, &ring, &out, 0, 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].rings[0].size(), 6u);
  EXPECT_EQ(out[1].rings[0].size(), 8u);
  EXPECT_EQ(out[1].rings[0][7], 47.0);

  vec_new_taxi_struct empty;
  out.clear();
  process_linear_feature(first_line_bit, 0, &empty, &out, 0, 1);
  EXPECT_TRUE(out.empty());
}

class apt_airport_file_test : public install_folder_test {
 protected:
  apt_airport_file_test()
  {
    vec_apt.clear(), REN_airport_load_curved_defs();
    xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  }
  ~apt_airport_file_test() override { vec_apt.clear(); }
};

TEST_F(apt_airport_file_test, pavement_with_a_hole_and_lines_from_the_layout)
{
  put("apt.dat",
      "I\n1000\n1 433 1 0 TEST Test\n"
      "100 45 1 0 0 0 0 0 16 47.46 -122.30 0 0 0 0 0 0 34 47.43 -122.30 0 0 0 0 0 0\n"
      "110 1 0.25 90 Apron\n"
      "111 47.440 -122.320 1\n"
      "112 47.441 -122.320 47.441 -122.318 1\n"
      "111 47.441 -122.310\n"
      "113 47.440 -122.310\n"
      "111 47.4403 -122.317\n"
      "111 47.4407 -122.317\n"
      "113 47.4407 -122.313\n"
      "120 Centre line\n"
      "111 47.4405 -122.319 1 102\n"
      "115 47.4405 -122.311\n"
      "99\n");
  std::set<std::int32_t> keys;
  const captured_log log;
  ASSERT_EQ(IO_apt("apt.dat", keys), 1);
  UTL_geoid frame = frame_at(-122.3f, 47.44f);
  vec_apt_more layout;
  REN_airport_t a;
  REN_build_airport(0, layout, a, flatten_follow, &frame);
  ASSERT_EQ(layout.new_taxi.size(), 2u) << log.text();
  ASSERT_EQ(a.curved_pavements.size(), 1u);
  const REN_curved_pavement_t& p = a.curved_pavements[0];
  EXPECT_EQ(p.def_index, surf_asphalt);
  EXPECT_EQ(p.param, 90.0f);
  EXPECT_NE(p.curved, 0);
  ASSERT_EQ(p.rings.size(), 2u);
  EXPECT_EQ(p.rings[0].size(), 16u);  // four nodes with handles
  EXPECT_EQ(p.rings[1].size(), 12u);
  EXPECT_FLOAT_EQ(p.bounds[0], -122.32f);
  EXPECT_FLOAT_EQ(p.bounds[3], 47.441f);
  // Chains are taken last first: the centre line, then the apron edge's
  // painted stretch (its first two nodes).
  ASSERT_EQ(a.lines.size(), 2u);
  EXPECT_EQ(a.lines[0].def_index, 0);
  EXPECT_EQ(a.lines[0].rings[0].size(), 4u);
  EXPECT_EQ(a.lines[1].rings[0].size(), 12u);
  ASSERT_EQ(a.lights.size(), 1u);
  EXPECT_EQ(a.lights[0].def_index, 1);
  EXPECT_EQ(a.lights[0].param, 20.0f);
}

}  // namespace
