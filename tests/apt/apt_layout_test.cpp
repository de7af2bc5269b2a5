// An airport's layout, designators and ATC flows, read again from its own
// rows of the airport file.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_designators.h"
#include "apt/apt_geometry.h"
#include "apt/apt_flows.h"
#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "apt/apt_taxi_routes.h"
#include "files/install_folder_fixture.h"
#include "files/scenery_packages.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "utl/xmap.h"

namespace {

// Writes small airport files, loads them with IO_apt into the global table vec_apt, then has the
// detail readers go back to the file for one airport's layout, flows or taxi routes. The table
// must therefore be loaded before any detail is read, and the file must still be there. Geometry
// tests build on the same fixture and turn table entries into corners in a local frame. The last
// test runs all the readers over the installed airport data. These two runways, 16L/34R and 09/27,
// are given to both airports in the generated file.
const std::string runways =
    "100 45 1 0 0 0 0 0 16L 47.46 -122.30 0 0 0 0 0 0 34R 47.43 -122.30 0 0 0 0 0 0\n"
    "100 30 1 0 0 0 0 0 09 47.44 -122.32 0 0 0 0 0 0 27 47.44 -122.29 0 0 0 0 0 0\n";

// vec_apt is global, so it is emptied both before and after each test; the airport under test is
// then at index 0.
class apt_layout_test : public install_folder_test {
 protected:
  // Start-up maps stretches of files at page boundaries, as here.
  apt_layout_test() { vec_apt.clear(), xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE))); }
  ~apt_layout_test() override { vec_apt.clear(); }

  // The airport TEST with rows, followed by another airport whose rows no
  // reader of TEST may see.
  void load(const std::string& rows, const std::string& version = "1000")
  {
    // NEXT carries a taxiway and a flow of its own, so a reader that runs past TEST's rows would
    // return too many of either.
    put("apt.dat", "I\n" + version + "\n1 433 1 0 TEST Test\n" + runways + rows +
                       "1 10 1 0 NEXT Next\n" + runways +
                       "110 1 0.25 0 Other\n111 47.4 -122.3\n113 47.5 -122.3\n1000 Other flow\n99\n");
    ASSERT_EQ(IO_apt("apt.dat", keys), 1);
  }

  std::set<std::int32_t> keys;
};

TEST_F(apt_layout_test, table_rows_alone_give_an_empty_layout)
{
  load("14 47.44 -122.31 100 0 Tower\n15 47.44 -122.31 90 Gate\n18 47.44 -122.31 1 B\n50 12800 ATIS\n");
  vec_apt_more more;
  // Filled beforehand to show that the reader empties what the caller passes in.
  more.socks.resize(3);
  EXPECT_EQ(IO_apt_more(0, more), 1);
  EXPECT_TRUE(more.old_taxi.empty() && more.new_taxi.empty() && more.socks.empty() && more.signs.empty() &&
              more.papis.empty());
}

TEST_F(apt_layout_test, chains_nodes_and_line_bits)
{
  // The numbers after a node's coordinates are line and light codes. Row 112 has a second
  // coordinate pair for its curve, 113 closes the ring and 115 ends an open line.
  load("110 2 0.25 45.5 Apron\n"
       "111 47.44 -122.31 1 102 0 51\n"
       "112 47.45 -122.31 47.451 -122.312 51\n"
       "113 47.45 -122.30\n"
       "120 Line\n"
       "111 47.44 -122.31 99\n"
       "115 47.45 -122.31 1 2\n"
       "130 Boundary\n"
       "111 47.40 -122.35\n");
  const captured_log log;
  vec_apt_more more;
  IO_apt_more(0, more);
  ASSERT_EQ(more.new_taxi.size(), 3u);
  const vec_new_taxi_struct& apron = more.new_taxi[0];
  EXPECT_EQ(apron.surface, surf_concrete);
  EXPECT_FLOAT_EQ(apron.tex_heading, 45.5f);
  // Two values for each plain node and four for the curved one: 2 + 4 + 2 = 8.
  EXPECT_EQ(apron.pts.size(), 8u);
  ASSERT_EQ(apron.node_flags.size(), 3u);
  // Code 1 sets bit 9 and code 102 sets bit 4. The 0 ends the list, so the 51 after it is not
  // read; on the next node 51 does set bit 18.
  EXPECT_EQ(apron.node_flags[0], (1 << 9) | (1 << 4));
  EXPECT_EQ(apron.node_flags[1], node_bezier | (1 << 18));
  EXPECT_EQ(apron.node_flags[2], node_ends | node_closes);
  const vec_new_taxi_struct& line = more.new_taxi[1];
  EXPECT_EQ(line.surface, surf_transparent);
  EXPECT_EQ(line.node_flags[0], 1 << 9);  // unknown code 99 stands for line code 1
  // The codes 1 and 2 on the ending row leave no bits, as no segment follows that node.
  EXPECT_EQ(line.node_flags[1], node_ends);
  EXPECT_EQ(more.new_taxi[2].is_boundary, 1);
  EXPECT_EQ(more.new_taxi[2].node_flags[0], node_ends);  // closed by the end check
  const std::string text = log.text();
  EXPECT_NE(text.find("Invalid linear feature code"), std::string::npos);
  EXPECT_NE(text.find("unterminated taxiway, boundary, or line element in airport Test (TEST)"), std::string::npos);
}

TEST_F(apt_layout_test, old_pieces_signs_socks_and_lighting_objects)
{
  for (const char* version : {"715", "810"}) {
    // Without this the second version's airport would not be the one at index 0.
    vec_apt.clear();
    keys.clear();
    // Version 810 rows carry one more column than those of 715; both must give the same layout.
    const std::string extra = std::string(version) == "810" ? " 0250.0000" : "";
    load("10 47.44 -122.31 xxx 90 500 0000.0000 0000.0000 75 000060 1 0 0 0.5 0" + extra + "\n" +
             "10 47.44 -122.31 xxx 90 500 0000.0000 0000.0000 75 111111 2 0 0 0.5 0" + extra + "\n" +
             "10 47.44 -122.31 16 90 500 0000.0000 0000.0000 75 000000 1 0 0 0.5 0" + extra + "\n" +
             "19 47.45 -122.31 1 Sock\n20 47.45 -122.31 180 0 2 {@Y}A\n21 47.45 -122.31 2 340 3.0 16L PAPI\n",
         version);
    vec_apt_more more;
    IO_apt_more(0, more);
    // Three rows of type 10, but the one named 16 is a runway piece and stays out of the taxiways.
    ASSERT_EQ(more.old_taxi.size(), 2u) << version;
    // 75 feet x 0.3048 = 22.86 m.
    EXPECT_NEAR(more.old_taxi[0].width_mtr, 22.86f, 1e-4);
    // The lighting digits decide: 000060 has blue lights, 111111 has none.
    EXPECT_EQ(more.old_taxi[0].has_blue_lights(), 1);
    EXPECT_EQ(more.old_taxi[1].has_blue_lights(), 0);
    EXPECT_EQ(more.old_taxi[1].get_surface(), surf_concrete);
    EXPECT_NEAR(more.old_taxi[1].get_roughness(), 0.5f, 1e-3);
    ASSERT_EQ(more.socks.size(), 1u);
    EXPECT_EQ(more.socks[0].lit, 1);
    ASSERT_EQ(more.signs.size(), 1u);
    EXPECT_EQ(more.signs[0].text, "{@Y}A");
    EXPECT_EQ(more.signs[0].size, 2);
    ASSERT_EQ(more.papis.size(), 1u);
    EXPECT_EQ(more.papis[0].type, gls_papi_left);
    EXPECT_FLOAT_EQ(more.papis[0].angle, 3.0f);
  }
}

TEST_F(apt_layout_test, a_layout_of_an_airport_outside_the_table_is_empty)
{
  vec_apt_more more;
  // The table is empty here, so 3 is out of range. The call still returns 1, unlike
  // IO_apt_more_atc, which returns false for such an index.
  EXPECT_EQ(IO_apt_more(3, more), 1);
  EXPECT_TRUE(more.new_taxi.empty());
}

TEST_F(apt_layout_test, designators_plain_and_spaced)
{
  load("");
  // The opposite end is 18 away, wrapping at 36, with L and R swapped: 16L gives 34R, and 27 gives
  // 45 - 36 = 09. Spaced forms keep a place for the suffix, blank when there is none. A suffix
  // such as x survives only in the spaced form, and H1 has no plain form at all.
  const struct {
    const char* id;
    const char* own;
    const char* opposite;
    const char* own_spaced;
    const char* opposite_spaced;
  } cases[] = {{"16L", "16L", "34R", "1 6 L", "3 4 R"}, {"09", "09", "27", "0 9 ", "2 7 "},
               {"36", "36", "18", "3 6 ", "1 8 "},      {"27", "27", "09", "2 7 ", "0 9 "},
               {"16x", "16", "34", "1 6 x", "3 4 x"},   {"H1", "", "", "H 1 N", "H 1 S"}};
  for (const auto& c : cases) {
    // Only end 1 is renamed, while end 2 keeps its loaded 34R; the expected opposites must
    // therefore come from end 1's name.
    std::snprintf(vec_apt[0].runways[0].end1_id, rwy_id_size, "%s", c.id);
    std::string own, opposite;
    get_rway_strings(0, 0, own, opposite, 0);
    EXPECT_EQ(own, c.own) << c.id;
    EXPECT_EQ(opposite, c.opposite) << c.id;
    get_rway_strings(0, 0, own, opposite, 1);
    EXPECT_EQ(own, c.own_spaced) << c.id;
    EXPECT_EQ(opposite, c.opposite_spaced) << c.id;
  }
}

TEST_F(apt_layout_test, runway_ends_by_designator)
{
  load("");
  rwy_end_ref end;
  // 27 is the second name on the second runway's row, hence runway 1 with the end flag set.
  ASSERT_EQ(IO_apt_make_runway_spec2(0, "27", end), 1);
  EXPECT_EQ(end.rwy, &vec_apt[0].runways[1]);
  EXPECT_TRUE(end.end);
  // Matching is case-sensitive, and a failed search leaves the earlier result in place.
  EXPECT_EQ(IO_apt_make_runway_spec2(0, "16l", end), 0);
  EXPECT_EQ(end.rwy, &vec_apt[0].runways[1]);
}

TEST_F(apt_layout_test, flows_with_their_rules)
{
  load("1000 South flow\n"
       "1001 KSEA 90 270 99\n1002 KSEA 1000\n1002 KSEA 500\n1003 KSEA 3\n1004 0 2400\n"
       "1100 16L 11920 departures|arrivals jets|turboprops 100200 250270 Main\n"
       "1100 27 11930 all all 0 0 Cross\n"
       "1100 05 11930 all all 0 0 Nowhere\n"
       "1101 34R left\n"
       "1000 North flow\n"
       "1100 34R 11920 all helos|gliders 0 0\n"
       "1101 34R right\n1101 99X right\n");
  // The two entries already present must be replaced, not added to.
  std::vector<vec_apt_more_atc> flows(2);
  ASSERT_TRUE(IO_apt_more_atc(0, flows));
  ASSERT_EQ(flows.size(), 2u);
  const vec_apt_more_atc& south = flows[0];
  EXPECT_EQ(south.name, "South flow");
  // Of the two ceiling rows, 1000 and then 500, the 500 stands.
  EXPECT_EQ(south.ceiling_feet, 500);
  EXPECT_EQ(south.visibility_sm, 3);
  ASSERT_EQ(south.wind_rules.size(), 1u);
  EXPECT_EQ(south.wind_rules[0].max_speed_kts, 99);
  // Three rules were given; the one for 05 is dropped because the airport has no such runway.
  ASSERT_EQ(south.runway_rules.size(), 2u);
  const vec_runway_use_rule& main = south.runway_rules[0];
  EXPECT_EQ(main.runway, &vec_apt[0].runways[0]);
  EXPECT_FALSE(main.end);
  EXPECT_EQ(main.frequency, 11920);
  // Two operations and two aircraft types set four bits, 0b0011011. "all all" below sets all
  // seven, 0x7f.
  EXPECT_EQ(main.flags, 0x1b);
  // Each six-digit field packs two headings: 100200 splits into 100 and 200.
  EXPECT_EQ(main.range_a_lo, 100);
  EXPECT_EQ(main.range_a_hi, 200);
  EXPECT_EQ(main.range_b_lo, 250);
  EXPECT_EQ(main.range_b_hi, 270);
  EXPECT_EQ(south.runway_rules[1].flags, 0x7f);
  EXPECT_TRUE(south.runway_rules[1].end);
  EXPECT_EQ(south.pattern_runway, &vec_apt[0].runways[0]);
  EXPECT_TRUE(south.pattern_end);
  EXPECT_FALSE(south.pattern_right);
  ASSERT_EQ(flows[1].runway_rules.size(), 1u);
  // The list helos|gliders yields -1 instead of a bit set, yet the rule itself is kept.
  EXPECT_EQ(flows[1].runway_rules[0].flags, -1);
  EXPECT_TRUE(flows[1].pattern_right);

  // This call empties flows, so south and main, which refer into it, must not be used afterwards.
  EXPECT_FALSE(IO_apt_more_atc(5, flows));
  EXPECT_TRUE(flows.empty());
}

// The layout reader checks runway pieces again, for a file changed since
// the table was read: fatal in the install's data, a scenery error that
// leaves the piece out in a package under "Custom Scenery".
TEST_F(apt_layout_test, a_runway_piece_under_a_foot_ends_the_program_only_in_the_installs_data)
{
  const std::string piece = "10 47.44 -122.31 16 90 500 0000.0000 0000.0000 75 000000 1 0 0 0.5 0\n";
  const std::string taxiway = "10 47.44 -122.31 xxx 90 500 0000.0000 0000.0000 75 000000 1 0 0 0.5 0\n";
  // Same length as piece, with width 00 for 75, so the rows after it keep their byte positions in
  // the file.
  const std::string narrow = "10 47.44 -122.31 16 90 500 0000.0000 0000.0000 00 000000 1 0 0 0.5 0\n";
  for (const bool custom : {true, false}) {
    SCOPED_TRACE(custom ? "custom" : "install");
    vec_apt.clear();
    keys.clear();
    const std::string path = custom ? "Custom Scenery/Field/Earth nav data/apt.dat" : "Resources/default apt.dat";
    // These three lists run in parallel, one entry per scenery package.
    scenery_packages = {"Custom Scenery/Field/"};
    package_is_custom = {1};
    package_problems = {0};
    put(path, "I\n810\n1 433 1 0 TEST Test\n" + piece + taxiway + "99\n");
    ASSERT_EQ(IO_apt(path, keys), 1);
    // The table was built from the good file; only the layout reader meets the narrow piece, when
    // it goes back to the file.
    put(path, "I\n810\n1 433 1 0 TEST Test\n" + narrow + taxiway + "99\n");
    const alert_catcher alerts;
    const captured_log log;
    vec_apt_more more;
    if (custom) {
      EXPECT_EQ(IO_apt_more(0, more), 1);
      // The taxiway after the rejected piece is still read.
      EXPECT_EQ(more.old_taxi.size(), 1u);
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
      EXPECT_NE(log.text().find(path + ":4:The apt data file has a runway width  of less than 1 foot!"),
                std::string::npos)
          << log.text();
    } else {
      EXPECT_THROW(IO_apt_more(0, more), alert_catcher::fatal);
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].lines[0], "The apt data file has a runway width  of less than 1 foot!");
    }
  }
  // Globals again: later tests must not see the custom package.
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();
}

}  // namespace

namespace {

// Adds a local frame with its origin at 47.44, -122.30, which lies on the first runway's line. In
// it x grows eastward and z southward, in metres.
class apt_geometry_test : public apt_layout_test {
 protected:
  apt_geometry_test()
  {
    frame.radius = 6378145.0;
    frame.lat_rad = 47.44 * 3.14159265358979323846 / 180.0;
    frame.lon_rad = -122.30 * 3.14159265358979323846 / 180.0;
    frame.sin_lat = std::sin(frame.lat_rad);
    frame.cos_lat = std::cos(frame.lat_rad);
  }
  UTL_geoid frame;
};

TEST_F(apt_geometry_test, runway_corners_lie_left_and_right_and_reach_over_the_pads)
{
  load("");
  vec_rwy_struct& r = vec_apt[0].runways[0];  // 34R to 16L: southward along -122.30
  r.end1_blastpad_mtr = 100.0f;
  float c[4][3];
  build_rwy_layout(0, 0, 0, c, 0.0f, &frame);
  // Travelling south, the left side is east.
  EXPECT_NEAR(c[0][0], 22.5f, 0.1f);
  // Half of the 45 m width on each side of the centre line.
  EXPECT_NEAR(c[1][0], -22.5f, 0.1f);
  EXPECT_LT(c[0][2], c[2][2]);
  float p[4][3];
  // The third argument of 1 takes in the blast pads. Only end 1 has one, so the corners at end 2
  // stay where they were.
  build_rwy_layout(0, 0, 1, p, 0.0f, &frame);
  EXPECT_NEAR(p[0][2] - c[0][2], -100.0f, 0.1f);  // end 1 is the north end: its pad lies further north
  EXPECT_NEAR(p[2][2], c[2][2], 0.01f);

  vec_apt[0].elevation_mtr = 0.0f;
  float x = 123.0f, y = 456.0f, z = 0.0f;
  // Null stands for a coordinate the caller does not want.
  get_rwy_end(0, 0, 0, nullptr, nullptr, &z, &frame);
  EXPECT_EQ(x, 123.0f);
  EXPECT_EQ(y, 456.0f);
  // The end point is midway between the end's left and right corners.
  EXPECT_NEAR(z, (c[0][2] + c[1][2]) / 2.0f, 0.01f);
}

TEST_F(apt_geometry_test, an_eastward_taxiway_rectangle)
{
  vec_apt_more more;
  vec_old_taxi_struct t;
  t.lat = 47.44;
  t.lon = -122.30;
  t.heading = 90.0f;
  t.length_mtr = 200.0f;
  t.width_mtr = 20.0f;
  more.old_taxi.push_back(t);
  float c[4][3];
  build_taxi_layout(0, 0, more, c, 0.0f, &frame);
  // Corner 2 is the left one at the far end: 200 / 2 = 100 m east and 20 / 2 = 10 m north, which
  // is negative z.
  EXPECT_NEAR(c[2][0], 100.0f, 0.01f);
  EXPECT_NEAR(c[2][2], -10.0f, 0.01f);
}

}  // namespace

namespace {

// The install's default airports load without a word of complaint, and
// Seattle carries every kind of row the readers know.
TEST(apt_install_rows, default_airports_read_cleanly_with_seattles_full_layout)
{
  // No fixture here, so the mapping granularity has to be set before the first read.
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  const std::filesystem::path file = std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() /
                                     "install/Resources/default scenery/default apt dat/Earth nav data/apt.dat";
  // Keeps the global table so that it can be put back at the end.
  std::vector<vec_apt_struct> saved = vec_apt;
  vec_apt.clear();
  std::set<std::int32_t> keys;
  {
    const captured_log log;
    const alert_catcher alerts;
    ASSERT_EQ(IO_apt(file.string(), keys), 1);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(log.text(), "");
  }
  std::set<std::string> ids;
  int sea = -1;
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    ids.insert(vec_apt[i].icao);
    if (std::string(vec_apt[i].icao) == "KSEA") sea = static_cast<int>(i);
  }
  for (const char* id : {"KSEA", "KBFI", "KRNT", "KPAE", "KTIW", "KOLM"}) EXPECT_TRUE(ids.count(id)) << id;
  // Must stop the test here: -1 would turn into a huge index below.
  ASSERT_GE(sea, 0);
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(sea)];
  EXPECT_GE(a.freqs.size(), 6u);
  EXPECT_EQ(a.beacon_type, beacon_airport);
  // 0.03 degrees of latitude is about 3.3 km, so the extent has to span the field and not a single
  // point.
  EXPECT_GT(a.lat_max - a.lat_min, 0.03f);

  // Stays open over the layout, flow and route readers; the check near the end covers all three.
  const captured_log log;
  vec_apt_more more;
  IO_apt_more(sea, more);
  EXPECT_GE(more.new_taxi.size(), 5u);
  EXPECT_GE(more.signs.size(), 3u);
  EXPECT_EQ(more.socks.size(), 2u);
  EXPECT_GE(more.papis.size(), 4u);
  bool bezier = false, hole = false;
  for (const vec_new_taxi_struct& c : more.new_taxi) {
    int rings = 0;
    // Each node_ends bit finishes one ring, so a surfaced chain with more than one has a hole in
    // it.
    for (std::int32_t w : c.node_flags) bezier = bezier || (w & node_bezier), rings += (w & node_ends) ? 1 : 0;
    hole = hole || (c.surface != surf_transparent && rings > 1);
  }
  EXPECT_TRUE(bezier);
  EXPECT_TRUE(hole);
  std::vector<vec_apt_more_atc> flows;
  ASSERT_TRUE(IO_apt_more_atc(sea, flows));
  EXPECT_EQ(flows.size(), 2u);
  for (const vec_apt_more_atc& f : flows) {
    EXPECT_EQ(f.runway_rules.size(), 2u) << f.name;
    EXPECT_NE(f.pattern_runway, nullptr) << f.name;
  }
  ATCNetwork net;
  // The route reader must print nothing to standard output, which the log capture is not relied on
  // to catch.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(IO_apt_more_taxi_route(sea, net));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(net.GetEdges().size(), 20u) << "taxiways B and C split at their hold-short points";
  EXPECT_EQ(log.text(), "");
  vec_apt = saved;
}

}  // namespace
