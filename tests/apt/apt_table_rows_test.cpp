// The rows the airport table keeps besides runways: byte ranges, bounds,
// viewpoint, beacon and frequencies, and the checks of signs, chains, flows
// and version numbers.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/install_folder_fixture.h"
#include "files/scenery_packages.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"

namespace {

// The search resumes one character after the last hit, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
int count_of(const std::string& text, const std::string& what)
{
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A valid runway along latitude 10.0, from longitude 20.0 to 20.02. Most tests here start with it
// because an airport without a runway is itself an error.
const std::string runway_0909 = "100 30 1 0 0 0 0 0 09 10.0 20.0 0 0 0 0 0 0 27 10.0 20.02 0 0 0 0 0 0\n";

class apt_table_test : public install_folder_test {
 protected:
  apt_table_test() { vec_apt.clear(); }
  ~apt_table_test() override { vec_apt.clear(); }

  // Reads a file holding one airport under the given version number. The result refers into
  // vec_apt and is lost once the table is cleared; clear keys as well before reading TEST again.
  const vec_apt_struct& read_one(const std::string& rows, const std::string& version = "1000")
  {
    put("apt.dat", "I\n" + version + "\n1 433 1 0 TEST Test\n" + rows + "99\n");
    EXPECT_EQ(IO_apt("apt.dat", keys), 1);
    return vec_apt.at(0);
  }

  std::set<std::int32_t> keys;
};

TEST_F(apt_table_test, byte_range_runs_from_the_first_row_to_the_next_header_code)
{
  // The runway row is indented and followed by a blank line to show that the range starts at the
  // row's first digit, not at the start of its line. The airport after the 99 row must not be read
  // at all.
  const std::string text = "I\n1000\n1 433 1 0 AAAA First\n  " + runway_0909 + "\n17 10 0 0 BBBB Second\n" +
                           "102 H1 10.5 20.5 0 10 10 1 0 0 0.25 0\n99\n1 0 0 0 CCCC After the end\n";
  put("apt.dat", text);
  ASSERT_EQ(IO_apt("apt.dat", keys), 1);
  ASSERT_EQ(vec_apt.size(), 2u);
  const std::size_t first_row = text.find("100 30");
  const std::size_t second_header = text.find("17 10");
  EXPECT_EQ(vec_apt[0].file_start, static_cast<int>(first_row));
  // The range ends just after the code of the next header, hence the + 2 for the two characters of
  // "17". The closing 99 row ends the last airport in the same way.
  EXPECT_EQ(vec_apt[0].file_end, static_cast<int>(second_header + 2));
  EXPECT_EQ(vec_apt[1].file_start, static_cast<int>(text.find("102 H1")));
  EXPECT_EQ(vec_apt[1].file_end, static_cast<int>(text.find("99\n") + 2));
}

TEST_F(apt_table_test, bounds_grow_from_runways_signs_and_nodes_with_their_control_points)
{
  const vec_apt_struct& a = read_one(runway_0909 +
                                     "15 11.0 21.0 0 Far start\n"
                                     "14 10.5 20.5 100 0 Tower\n"
                                     "20 9.99 20.01 0 0 2 {@Y}A\n"
                                     "110 1 0.25 0 Apron\n"
                                     "111 10.001 20.005\n"
                                     "112 10.002 20.006 10.02 20.03 1\n"
                                     "113 10.001 20.007\n");
  // The sign at 9.99 sets the southern limit. The control point of row 112, at 10.02 and 20.03,
  // sets the northern and eastern ones, beyond its own node at 10.002 and 20.006. The far start at
  // 11.0 and the tower at 10.5 must not widen the box.
  EXPECT_FLOAT_EQ(a.lat_min, 9.99f);
  EXPECT_FLOAT_EQ(a.lat_max, 10.02f);
  EXPECT_FLOAT_EQ(a.lon_min, 20.0f);
  EXPECT_FLOAT_EQ(a.lon_max, 20.03f);
  EXPECT_DOUBLE_EQ(a.tower_lat, 10.5);
  // The height of 100 in the row is in feet, which makes 30.48 m.
  EXPECT_NEAR(a.tower_height_mtr, 30.48f, 1e-4);
}

TEST_F(apt_table_test, frequencies_keep_order_codes_and_names)
{
  const captured_log log;
  const vec_apt_struct& a = read_one(runway_0909 + "50 12800 ATIS\n53 12190 GND\n50 12810 ATIS 2\n");
  ASSERT_EQ(a.freqs.size(), 3u);
  EXPECT_EQ(a.freqs[1], 12190u);
  // The row code is kept next to the frequency at the same index, so the three lists have to stay
  // equally long.
  EXPECT_EQ(a.freq_codes[1], 53u);
  // The stored name ends in a space that the row doesn't have.
  EXPECT_EQ(a.freq_names[2], "ATIS 2 ");
  // With two ATIS rows, the later one wins.
  EXPECT_EQ(a.atis_freq, 12810u);
  EXPECT_NE(log.text().find("We found a solitary GND controller at TEST. Where's his tower controller?"),
            std::string::npos);
}

TEST_F(apt_table_test, duplicate_runways_are_logged_and_kept)
{
  const captured_log log;
  // The second runway lies 0.01 degrees further north and is written from its other end. It still
  // counts as a duplicate, so the match goes by designators and not by position.
  const vec_apt_struct& a =
      read_one(runway_0909 + "100 30 1 0 0 0 0 0 27 10.01 20.02 0 0 0 0 0 0 09 10.01 20.0 0 0 0 0 0 0\n");
  EXPECT_EQ(a.runways.size(), 2u);
  const std::string text = log.text();
  EXPECT_NE(text.find("We found a duplicate runway 27/09 vs 09/27 at airport TEST"), std::string::npos);
  // End 1 against end 2 and end 2 against end 1.
  EXPECT_EQ(count_of(text, "We found a duplicate runway 27/09 vs 09/27 at airport TEST\n"), 2);
}

TEST_F(apt_table_test, beacon_is_read_and_windsocks_only_checked)
{
  const alert_catcher alerts;
  // The windsock is 0.3 degrees north of the runway and still passes; moved to longitude 20.3 as
  // well, it is refused in the table below.
  const vec_apt_struct& a = read_one(runway_0909 + "18 10.01 20.01 5 Beacon\n19 10.3 20.01 1 Sock\n");
  EXPECT_EQ(a.beacon_type, beacon_airport);
  EXPECT_DOUBLE_EQ(a.beacon_lon, 20.01);
  EXPECT_TRUE(alerts.alerts().empty());
}

// Rows after runway_0909 that the table refuses, with the first line of
// the alert they raise.
const struct {
  const char* rows;
  // This must match the alert's first line exactly. The range cases sit just past their limits:
  // 361 against 360 degrees, 2401 against 2400 hours.
  const char* first_line;
} structural_errors[] = {
    {"19 10.3 20.3 1 Sock\n", "Found a bad-location windsock!"},
    {"18 9.7 19.7 1 Beacon\n", "Found a bad-location beacon!"},
    {"111 10.0 20.0\n", "You cannot have a linear section without a new taxiway header"},
    {"1000 \n", "You cannot have a blank flow name!"},
    {"1000 West\n1000 West\n", "You cannot have duplicate flow names!"},
    {"1001 KSEA 0 360 10\n", "ATC Flow Wind rule found outside of a valid flow!"},
    {"1004 0 2400\n", "ATC Flow Time rule found outside of a valid flow!"},
    {"1000 West\n1001 KSEA 0 361 10\n", "ATC Flow wind direction out of range!"},
    {"1000 West\n1001 KSEA 0 360 -1\n", "ATC Flow wind speed cannot be negative!"},
    {"1000 West\n1002 KSEA -1\n", "ATC Flow ceiling cannot be negative!"},
    {"1000 West\n1004 0 2401\n", "ATC Flow time out of range!"},
};

TEST_F(apt_table_test, structural_errors_name_the_airport)
{
  for (const auto& c : structural_errors) {
    vec_apt.clear();
    keys.clear();
    // A new catcher for each case, so that the last alert it holds belongs to this case.
    const alert_catcher alerts;
    put("apt.dat", "I\n1000\n1 433 1 0 TEST Test\n" + runway_0909 + c.rows + "99\n");
    // The file lies directly in the install folder and in no custom package, which is why the
    // error is fatal here.
    EXPECT_THROW(IO_apt("apt.dat", keys), alert_catcher::fatal) << c.rows;
    ASSERT_FALSE(alerts.alerts().empty()) << c.rows;
    const alert_message& m = alerts.alerts().back();
    EXPECT_EQ(m.lines[0], c.first_line);
    // The airport's name stands on the second or the third line, depending on the alert.
    EXPECT_TRUE(m.lines[1] == "Test" || m.lines[2] == "Test") << c.rows;
  }
}

// Third-party data must not end the program: in a package under "Custom
// Scenery" the faulty airport is a scenery error and is left out, the rest
// of the file loads, and a copy of the airport in a package of lower
// priority is taken instead.
TEST_F(apt_table_test, a_custom_package_leaves_out_a_faulty_airport_and_reads_on)
{
  // Holds strings rather than pointers, because most of the rows are put together at run time.
  struct fault_case {
    std::string rows;
    std::string first_line;
  };
  // The first case has no rows at all. The second has a width of 0.2 m, under the 0.3048 m of one
  // foot.
  std::vector<fault_case> cases = {
      {"", "Airport found with no runways!"},
      {"100 0.2 1 0 0 0 0 0 09 10.0 20.0 0 0 0 0 0 0 27 10.0 20.02 0 0 0 0 0 0\n",
       "The apt data file has a runway width of less than 1 foot!"},
  };
  for (const auto& c : structural_errors) cases.push_back({runway_0909 + c.rows, c.first_line});

  const std::string custom = "Custom Scenery/Field/Earth nav data/apt.dat";
  const std::string global = "Global Scenery/Base/Earth nav data/apt.dat";
  put(global, "I\n1000\n1 433 1 0 TEST From the base\n" + runway_0909 + "99\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line);
    vec_apt.clear();
    keys.clear();
    // The three lists run in parallel, one entry per package, so they must be set together and to
    // the same length. The earlier package has the higher priority.
    scenery_packages = {"Custom Scenery/Field/", "Global Scenery/Base/"};
    package_is_custom = {1, 0};
    package_problems = {0, 0};
    const alert_catcher alerts;
    const captured_log log;
    // The healthy airport after the faulty one shows that reading picks up again at the next
    // header.
    put(custom, "I\n1000\n1 433 1 0 TEST Test\n" + c.rows + "1 10 1 0 NEXT Next Field\n" + runway_0909 + "99\n");
    EXPECT_EQ(IO_apt(custom, keys), 1);
    // This works only if the dropped airport gave up its key. Had TEST stayed in keys, the base
    // copy would be refused as a duplicate and the airport would be missing altogether.
    EXPECT_EQ(IO_apt(global, keys), 1);

    ASSERT_EQ(vec_apt.size(), 2u);
    EXPECT_STREQ(vec_apt[0].icao, "NEXT");
    EXPECT_EQ(vec_apt[0].runways.size(), 1u);
    EXPECT_EQ(vec_apt[1].name, "From the base");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    // The alert is a warning, where the same fault outside a custom package ends the read.
    EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
    EXPECT_EQ(alerts.alerts()[0].lines[1], "Custom Scenery/Field/");
    // The fault is counted against the package that holds the file; it has index 0 in the lists
    // above.
    EXPECT_EQ(package_problems[0], 1);
    EXPECT_NE(log.text().find(custom + ":"), std::string::npos);
    EXPECT_NE(log.text().find(c.first_line), std::string::npos) << log.text();
  }
  // These lists are globals as well, and a later test must not find packages in them.
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();
}

TEST_F(apt_table_test, a_whole_flow_passes_its_checks)
{
  const alert_catcher alerts;
  // The time rule from 0000 to 2400 and the wind sector starting at 0 sit right on their limits
  // and must pass. The second flow needs a name of its own.
  read_one(runway_0909 +
           "1000 West\n1001 KSEA 180 360 25\n1002 KSEA 1000\n1003 KSEA 3\n1004 0000 2400\n"
           "1000 East\n1001 KSEA 0 180 25\n");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(apt_table_test, newer_rows_in_an_older_file_are_read_and_reported_once)
{
  // What counts as newer depends on the version: rows 20 and 100 are too new for 810, row 1000 is
  // too new for 850, and rows 110 and 111 are fine in 850.
  const struct {
    const char* version;
    const char* rows;
    bool reported;
  } cases[] = {{"810", "20 10.0 20.0 0 0 2 {@Y}A\n", true},
               {"810", "100 30 1 0 0 0 0 0 09 10.0 20.0 0 0 0 0 0 0 27 10.0 20.02 0 0 0 0 0 0\n", true},
               {"850", "1000 West\n", true},
               {"850", "110 1 0.25 0 Apron\n111 10.0 20.0\n", false},
               {"1000", "1000 West\n", false}};
  for (const auto& c : cases) {
    vec_apt.clear();
    keys.clear();
    const captured_log log;
    const vec_apt_struct& a =
        read_one("10 10.0 20.0 09 90 3000 0000.0000 0000.0000 100 000000 1 0 0 0.25 0\n" + std::string(c.rows),
                 c.version);
    EXPECT_FALSE(a.runways.empty());
    EXPECT_EQ(count_of(log.text(), "has apt.dat 850 commands but an old version number"), c.reported ? 1 : 0)
        << c.version << " " << c.rows;
  }
}

TEST_F(apt_table_test, sign_codes_out_of_range_keep_reading)
{
  const captured_log log;
  // The bad codes are logged without an alert, and the airport stays in the table with its runway.
  const vec_apt_struct& a = read_one(runway_0909 + "20 10.0 20.0 0 3 9 {@Y}A\n21 10.0 20.0 9 90 3\n");
  EXPECT_EQ(a.runways.size(), 1u);
  const std::string text = log.text();
  EXPECT_NE(text.find("Invalid taxi sign style code"), std::string::npos);
  EXPECT_NE(text.find("Invalid PAPI/VASI code"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(apt_table_test, an_airport_of_taxiway_pieces_flies_from_its_first_piece)
{
  const captured_log log;
  put("apt.dat", "I\n810\n1 0 0 0 TAXI Taxi Only\n"
                 "10 5 6 xxx 90 1000 0000.0000 0000.0000 75 000000 2 0 0 0.25 0\n"
                 "10 5 7 xxx 0 500 0000.0000 0000.0000 50 000000 3 0 0 0.25 0\n99\n");
  ASSERT_EQ(IO_apt("apt.dat", keys), 1);
  ASSERT_EQ(vec_apt.at(0).runways.size(), 1u);
  const vec_rwy_struct& r = vec_apt[0].runways[0];
  // The ends are named 18 and 36 even though the piece has a heading of 90, so the names aren't
  // worked out from the heading.
  EXPECT_STREQ(r.end1_id, "18");
  EXPECT_STREQ(r.end2_id, "36");
  // The width of 75 in the row is in feet: 75 * 0.3048 = 22.86 m.
  EXPECT_NEAR(r.width_mtr, 22.86f, 1e-4);
  EXPECT_EQ(r.surface(), surf_concrete);
  EXPECT_EQ(r.shoulder_ratio, 0.0f);
  EXPECT_NE(log.text().find("WARNING: file apt.dat airport TAXI has no runways.  Please add one or convert a taxiway "
                            "to a runway!"),
            std::string::npos);
  // The pieces lie one degree of longitude apart, at 6 and 7. A box around the first alone would
  // be far narrower than 0.9.
  EXPECT_GT(vec_apt[0].lon_max - vec_apt[0].lon_min, 0.9f);  // both pieces widen the box
}

}  // namespace

namespace {

TEST(apt_filter, identifier_and_name_matches_ignore_case)
{
  std::vector<vec_apt_struct> saved = vec_apt;
  vec_apt.assign(3, vec_apt_struct{});
  std::snprintf(vec_apt[0].icao, apt_icao_size, "ABCD");
  vec_apt[0].name = "Alpha";
  std::snprintf(vec_apt[1].icao, apt_icao_size, "KSEA");
  vec_apt[1].name = "Seattle bcity";
  vec_apt[2].name = "No identifier";
  // Starts with a stray entry to show that the filter replaces the list and doesn't add to it.
  std::vector<int> out{7};
  apt_refilter("", out, 0);
  // An empty filter keeps each row, even the one without an identifier.
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
  apt_refilter("bc", out, 0);
  EXPECT_EQ(out, (std::vector<int>{0}));
  // With the last argument set to 1 the name is searched too, which brings in "Seattle bcity".
  apt_refilter("bc", out, 1);
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  // The name contains "identifier" but not the final x, so a partial match isn't enough.
  apt_refilter("identifierx", out, 1);
  EXPECT_TRUE(out.empty());
  apt_refilter("sea", out, 0);
  // The index counts within the filtered list, which now holds just row 1 of the table. An index
  // past its end gives an empty string, as the last check shows.
  EXPECT_EQ(apt_fetch_icao(0, &out), "KSEA");
  EXPECT_EQ(apt_fetch_name(0, &out), "Seattle bcity");
  EXPECT_EQ(apt_fetch_name(1, &out), "");
  vec_apt = saved;
}

}  // namespace
