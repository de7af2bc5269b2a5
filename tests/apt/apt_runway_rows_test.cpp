// Runway, sea lane, helipad and start rows read into whole records, and the
// default airports of the install.
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/install_folder_fixture.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "utl/geoid.h"

namespace {

// Sixty nautical miles of 1852 m make 111120 m per degree, a round figure that lets the distances
// below be worked out by hand.
constexpr double earth_mtr_per_deg = 60.0 * 1852.0;

// Both the airport table and the geoid are globals that IO_apt and the records use, so the fixture
// sets them up and puts them back for the tests that follow.
class apt_rows_test : public install_folder_test {
 protected:
  apt_rows_test()
  {
    vec_apt.clear();
    geoid.mtr_per_deg = static_cast<float>(earth_mtr_per_deg);
    geoid.deg_per_mtr = static_cast<float>(1.0 / earth_mtr_per_deg);
  }
  ~apt_rows_test() override
  {
    vec_apt.clear();
    geoid = saved_geoid;
  }

  // Wraps the given rows in a complete file holding the single airport TEST. The result refers
  // into vec_apt, so it dies when the table is cleared. A test that calls this more than once must
  // clear both vec_apt and keys first, or the new airport counts as a copy of the old one.
  const vec_apt_struct& read_one(const std::string& rows)
  {
    put("apt.dat", "I\n1000\n1 433 1 0 TEST Test\n" + rows + "99\n");
    EXPECT_EQ(IO_apt("apt.dat", keys), 1);
    return vec_apt.at(0);
  }

  // Member initialisers run before the constructor body, so this holds the geoid as it was before
  // the body overwrites its scale.
  UTL_geoid saved_geoid = geoid;
  std::set<std::int32_t> keys;
};

TEST(apt_designators, stored_forms)
{
  // A lone digit gains a leading zero, a lone letter a trailing one, and anything past three
  // characters is cut: H1234 becomes H12.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"9", "09"}, {"9L", "09L"}, {"36C", "36C"}, {"1", "01"}, {"16R", "16R"}, {"H", "H0"}, {"H12", "H12"},
               {"H1234", "H12"}};
  for (const auto& c : cases) {
    char out[rwy_id_size];
    format_rwy_strs(c.in, out);
    EXPECT_STREQ(out, c.out) << c.in;
  }
}

TEST_F(apt_rows_test, land_runway_row_keeps_both_ends_and_their_attributes)
{
  const vec_apt_struct& a = read_one(
      "100 45.72 2 0 0.25 1 2 1 16L 47.46379400 -122.30776500 100.00 60.00 3 8 1 2 "
      "34R 47.43146400 -122.30805500 0.00 0.00 3 8 1 2\n");
  ASSERT_EQ(a.runways.size(), 1u);
  const vec_rwy_struct& r = a.runways[0];
  EXPECT_STREQ(r.end1_id, "16L");
  EXPECT_STREQ(r.end2_id, "34R");
  EXPECT_DOUBLE_EQ(r.end1_lat, 47.463794);
  EXPECT_DOUBLE_EQ(r.end2_lon, -122.308055);
  EXPECT_FLOAT_EQ(r.width_mtr, 45.72f);
  EXPECT_FLOAT_EQ(r.end1_displaced_mtr, 100.0f);
  EXPECT_FLOAT_EQ(r.end1_blastpad_mtr, 60.0f);
  EXPECT_EQ(r.surface(), surf_concrete);
  EXPECT_FALSE(r.is_sealane());
  EXPECT_FALSE(r.is_helipad());
  // End 2 lies 0.03233 degrees south and 0.00029 west of end 1. Scaled by the cosine of the
  // latitude, the westward part turns the heading about 0.35 degrees past 180.
  EXPECT_NEAR(r.heading, 180.3, 0.2);
  // 0.03233 degrees times 111120 m is about 3593 m.
  EXPECT_NEAR(r.length_mtr, 3593.0, 5.0);
  // Approach lights of end 1: file code 8 is the ninth value, MALSR.
  EXPECT_EQ((r.end1_flags >> lgt_app_offset) & lgt_app_mask, static_cast<std::uint32_t>(app_malsr));
}

TEST_F(apt_rows_test, sea_lane_helipad_and_start_rows)
{
  const vec_apt_struct& a = read_one(
      "101 60 1 16 47.53 -122.234 34 47.512 -122.23\n"
      "102 H1 47.604 -122.324 90 18 18 2 0 0 0.25 1\n"
      "15 47.4431 -122.3012 270.5 Gate A2 North\n");
  // The start in row 15 goes to a list of its own and doesn't count as a runway.
  ASSERT_EQ(a.runways.size(), 2u);
  EXPECT_TRUE(a.runways[0].is_sealane());
  EXPECT_EQ(a.runways[0].surface(), surf_water);
  EXPECT_STREQ(a.runways[0].end2_id, "34");
  const vec_rwy_struct& h = a.runways[1];
  EXPECT_TRUE(h.is_helipad());
  EXPECT_STREQ(h.end1_id, "H1");
  EXPECT_STREQ(h.end2_id, "H1");
  // The two ends lie half the length either side of the centre.
  EXPECT_NEAR((h.end1_lat + h.end2_lat) / 2.0, 47.604, 1e-9);
  // The pad points east, so its 18 m length shows up as a longitude difference. A degree of
  // longitude shrinks with the cosine of the latitude, hence the factor.
  EXPECT_NEAR((h.end2_lon - h.end1_lon) * earth_mtr_per_deg * std::cos(47.604 * M_PI / 180.0), 18.0, 0.01);
  ASSERT_EQ(a.starts.size(), 1u);
  EXPECT_DOUBLE_EQ(a.starts[0].lat, 47.4431);
  EXPECT_FLOAT_EQ(a.starts[0].heading, 270.5f);
  // The name is the rest of the row, inner spaces included.
  EXPECT_EQ(a.starts[0].name, "Gate A2 North");
}

TEST_F(apt_rows_test, old_runway_row_gets_the_reciprocal_end_and_its_length)
{
  // The reciprocal is 18 away and swaps left for right: 27R gives 09L. Runway 18 must give 36
  // rather than 00, and a helipad keeps its own name at both ends.
  const struct {
    const char* designator;
    const char* end2;
  } cases[] = {{"27R", "09L"}, {"36", "18"}, {"18", "36"}, {"9", "27"}, {"H1", "H1"}};
  for (const auto& c : cases) {
    vec_apt.clear();
    // Without this, the key left by the previous round would make TEST a duplicate and its rows
    // would be skipped.
    keys.clear();
    const vec_apt_struct& a = read_one(std::string("10 0.0 10.0 ") + c.designator +
                                       " 0 1000 0000.0000 0000.0000 100 111111 1 0 0 0.25 0 0250.0000\n");
    ASSERT_EQ(a.runways.size(), 1u) << c.designator;
    const vec_rwy_struct& r = a.runways[0];
    EXPECT_STREQ(r.end2_id, c.end2) << c.designator;
    // Heading 0, 1000 ft: end 1 lies 152.4 m south of the centre.
    EXPECT_NEAR((0.0 - r.end1_lat) * earth_mtr_per_deg, 152.4, 0.01) << c.designator;
    EXPECT_NEAR((r.end2_lat - 0.0) * earth_mtr_per_deg, 152.4, 0.01) << c.designator;
  }
}

// A length with more digits than an int holds is pinned, not wrapped into
// a small or negative distance.
TEST_F(apt_rows_test, a_runway_row_with_an_end_off_the_globe_is_left_out_with_a_scenery_error)
{
  // One bad row of each runway kind between two good runways: the airport
  // keeps its bounds around the good ones.
  const alert_catcher alerts;
  const captured_log log;
  const std::string good = "102 H1 47.60 -122.30 0 10 10 1 0 0 0.25 0\n";
  // The scanner reads any word as digits: thousands of them overflow to
  // infinity, and a long fraction over them gives infinity over infinity.
  const std::string inf(5000, '9');
  const std::string nan = inf + "." + std::string(40, '9');
  // The rows cover not-a-number and infinity as well as a plain finite latitude beyond the pole,
  // 147.50. The last one has a sound position but a heading that isn't a number, which spoils the
  // computed ends.
  const std::string bad[] = {
      "100 45 1 0 0.25 1 2 1 16L " + nan + " -122.31 0 0 3 2 1 0 34R 47.44 -122.31 0 0 3 2 1 0\n",
      "100 45 1 0 0.25 1 2 1 16L 47.46 -122.31 0 0 3 2 1 0 34R 47.44 -" + inf + " 0 0 3 2 1 0\n",
      "101 49 1 06 147.50 -122.22 24 47.52 -122.20\n",
      "102 H2 " + nan + " -122.30 0 10 10 1 0 0 0.25 0\n",
      "10  " + nan + " -121.10 09 90 3000 0000.0000 0000.0000 100 111111 1 0 0 0.25 0\n",
      "10  47.10 -121.10 xxx " + nan + " 100 0000.0000 0000.0000 100 0 0 0 0 0.25 0\n",
  };
  for (const std::string& row : bad) {
    vec_apt.clear();
    keys.clear();
    const vec_apt_struct& a = read_one(good + row + good);
    // The two good rows are identical and both stay, so a count of 2 means that just the bad row
    // was left out.
    EXPECT_EQ(a.runways.size(), 2u) << row.substr(0, 30);
    // The pads reach about 5 m from their centre, some 0.00005 degrees, well inside the tolerance.
    // A single bad end let into the bounds would push them far outside it.
    EXPECT_NEAR(a.lat_min, 47.60, 1e-3) << row.substr(0, 30);
    EXPECT_NEAR(a.lat_max, 47.60, 1e-3);
    EXPECT_NEAR(a.lon_min, -122.30, 1e-3);
  }
  // The catcher lives through the whole loop, so this asks for one alert per bad row.
  EXPECT_EQ(alerts.alerts().size(), std::size(bad));
  EXPECT_NE(log.text().find("A runway of airport TEST has an end at latitude"), std::string::npos);
}

TEST_F(apt_rows_test, an_overlong_displaced_threshold_is_pinned)
{
  const vec_apt_struct& a = read_one(
      "10 0.0 10.0 09 0 1000 99999999999.0000 0000.0000 100 111111 1 0 0 0.25 0 0250.0000\n");
  ASSERT_EQ(a.runways.size(), 1u);
  // The largest int, 2147483647, is taken as feet and converted, giving about 654.6 million
  // metres.
  EXPECT_FLOAT_EQ(a.runways[0].end1_displaced_mtr, static_cast<float>(std::numeric_limits<int>::max()) * 0.3048f);
  // The digits after the point belong to end 2, so pinning end 1 must not spill over into them.
  EXPECT_EQ(a.runways[0].end2_displaced_mtr, 0.0f);
}

// An identifier no buffer holds skips its airport; an overlong name is cut.
TEST_F(apt_rows_test, overlong_identifiers_skip_the_airport_and_long_names_are_cut)
{
  const std::string runway = "100 30 1 0 0 0 0 0 09 10.0 20.0 0 0 0 0 0 0 27 10.0 20.02 0 0 0 0 0 0\n";
  // The first airport has a 600-character identifier and a perfectly good runway. That runway has
  // to go with its airport and must not attach to another one.
  put("apt.dat", "I\n1000\n1 433 1 0 " + std::string(600, 'K') + " Long\n" + runway + "1 433 1 0 GOOD " +
                     std::string(700, 'n') + "\n" + runway + "99\n");
  const alert_catcher alerts;
  EXPECT_EQ(IO_apt("apt.dat", keys), 1);
  EXPECT_TRUE(alerts.alerts().empty());
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_STREQ(vec_apt[0].icao, "GOOD");
  // The 700-character name keeps its first 499 characters.
  EXPECT_EQ(vec_apt[0].name.size(), 499u);
}

TEST_F(apt_rows_test, airports_without_starts_get_a_default_one_at_the_first_runway)
{
  read_one("100 30 1 0 0 0 0 0 09 10.0 20.0 0 0 0 0 0 0 27 10.0 20.02 0 0 0 0 0 0\n");
  // Reading alone leaves the airport without a start; this separate pass over the table adds it.
  IO_apt_fix_broken();
  ASSERT_EQ(vec_apt[0].starts.size(), 1u);
  EXPECT_EQ(vec_apt[0].starts[0].name, "Default");
  // The start sits at the runway's centre, halfway between 20.0 and 20.02. Its heading is 0,
  // although this runway lies east to west.
  EXPECT_DOUBLE_EQ(vec_apt[0].starts[0].lon, 20.01);
  EXPECT_FLOAT_EQ(vec_apt[0].starts[0].heading, 0.0f);
}

TEST(apt_runway_record, encode_limits_each_field_and_clears_soft_runways)
{
  vec_rwy_struct r;
  // Set before encode on purpose: encoding a soft surface such as grass has to wipe distances that
  // are already in the record.
  r.end1_displaced_mtr = r.end2_blastpad_mtr = 50.0f;
  r.encode(surf_grass, shoulder_none, 1.5f, edge_runway, 1, 0, 0, 0, 0, gls_papi, gls_none, 3.0f, 0.0f, app_mals,
           app_none, mark_precision, mark_precision, 0, 0, reil_none, reil_none);
  EXPECT_FLOAT_EQ(r.end1_displaced_mtr, 0.0f);
  EXPECT_FLOAT_EQ(r.end2_blastpad_mtr, 0.0f);
  EXPECT_EQ((r.end1_flags >> rwy_markings_offset) & rwy_markings_mask, 0u);
  // A roughness of 1.5 is limited to 1.0, which fills the field at 4095. Left unlimited, it would
  // run over into neighbouring bits.
  EXPECT_EQ((r.common_flags >> roughness_offset) & rwy_fraction_mask, 4095u);
  // The slope of 3.0 is stored as a tenth of full scale: 4095 / 10, cut to 409.
  EXPECT_EQ((r.end1_flags >> gls_slope_offset) & rwy_fraction_mask, 409u);

  r.set_shoulder(shoulder_concrete);
  // The shoulder shares common_flags with the surface, so changing one must leave the other's bits
  // alone.
  EXPECT_EQ(r.surface(), surf_grass);
  EXPECT_EQ((r.common_flags >> rwy_shoulder_offset) & rwy_shoulder_mask, 2u);
}

TEST(apt_runway_record, headings_from_the_ends)
{
  // Each case moves end 2 along a single axis, so the cosine of the latitude can't affect the
  // answer. West must come out as 270, not as -90.
  const struct {
    double dlat, dlon;
    float heading;
  } cases[] = {{1e-3, 0.0, 0.0f}, {0.0, 1e-3, 90.0f}, {0.0, -1e-3, 270.0f}, {-1e-3, 0.0, 180.0f}};
  for (const auto& c : cases) {
    vec_rwy_struct r;
    r.end1_lat = 10.0;
    r.end1_lon = 20.0;
    r.end2_lat = 10.0 + c.dlat;
    r.end2_lon = 20.0 + c.dlon;
    // The heading is derived from the two ends and isn't valid until the cache has been built.
    r.build_cache();
    EXPECT_NEAR(r.heading, c.heading, 1e-3) << c.heading;
  }
}

// The default airports the install carries, read the way the planet loader
// reads them.
TEST(apt_install, default_airports_hold_seattle_with_its_three_runways)
{
  const std::filesystem::path file = std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() /
                                     "install/Resources/default scenery/default apt dat/Earth nav data/apt.dat";
  std::vector<vec_apt_struct> saved = vec_apt;
  vec_apt.clear();
  std::set<std::int32_t> keys;
  ASSERT_EQ(IO_apt(file.string(), keys), 1);
  // Points into vec_apt, so it may be used only until the table is put back at the end of the
  // test.
  const vec_apt_struct* sea = nullptr;
  for (const vec_apt_struct& a : vec_apt)
    if (std::string(a.icao) == "KSEA") sea = &a;
  ASSERT_NE(sea, nullptr);
  EXPECT_NEAR(sea->elevation_mtr, 433 * 0.3048, 0.01);
  ASSERT_EQ(sea->runways.size(), 3u);
  // The runways are expected in this order, as the checks go by index.
  const char* ends[3][2] = {{"16L", "34R"}, {"16C", "34C"}, {"16R", "34L"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(sea->runways[static_cast<std::size_t>(i)].end1_id, ends[i][0]);
    EXPECT_STREQ(sea->runways[static_cast<std::size_t>(i)].end2_id, ends[i][1]);
    EXPECT_FLOAT_EQ(sea->runways[static_cast<std::size_t>(i)].width_mtr, 45.72f);
  }
  EXPECT_GE(sea->starts.size(), 3u);
  std::set<std::string> ids;
  for (const vec_apt_struct& a : vec_apt) ids.insert(a.icao);
  EXPECT_TRUE(ids.count("KEDW"));
  vec_apt = saved;
}

}  // namespace
