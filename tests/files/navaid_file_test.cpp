/*
 * Tests IO_nav, which reads the navaid file into vec_nav and writes it back. A read starts the
 * table with eight built-in ship navaids, appends the file's usable records after them from index
 * 8, and fills nav_freq_hash and nav_geo_hash with indices into it. A write sorts the records and
 * leaves out the ships and the codes the format does not carry. Tests put a file in the temporary
 * data folder, run IO_nav, then look at the global tables or at the file's new text, so the size
 * checks count the ships as well.
 */
#include "files/navaid_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/nav_hash.h"
#include "nav_file_fixture.h"
#include "support/alert_catcher.h"

namespace {

const std::string nav_file = "earth_nav.dat";

// A file in exactly the form the writer gives, sorted as it sorts, with
// positions that single precision holds exactly: a read and a write give
// it back byte for byte.
const std::string canonical_nav =
    "I\n"
    "810 Version - test cycle 42\n"
    "2 47.43750000 -122.31250000      400      362    25   0.000   SX SOUTH EX NDB\n"
    "3 47.50000000 -122.25000000      328    11410   130  19.500  SEA SEATTLE VORTAC\n"
    "4 47.46875000 -122.31250000      356    11090    18 179.500 ISNQ KSEA 16L ILS-cat-III\n"
    "6 47.43750000 -122.31250000      356    11090    10 300179.500 ISNQ KSEA 16L GS\n"
    "7 47.62500000 -122.31250000      300        0     0 179.500   OM KSEA 16L OM\n"
    "12 47.43750000 -122.31250000      356    11090    18   0.000 ISNQ KSEA 16L DME-ILS\n"
    "13 47.50000000 -122.25000000      328    11410   130  -3.200  SEA SEATTLE DME\n"
    "99\n";

// Builds a record for the write tests. The default range of 1852 metres is one nautical mile and
// comes out as 1 in the file.
vec_nav_struct navaid(std::int32_t type, const std::string& name, float range_mtr = 1852.0f)
{
  vec_nav_struct nav;
  nav.type = type;
  nav.name = name;
  nav.range_mtr = range_mtr;
  nav.id[0] = 'X';
  return nav;
}

}  // namespace

using NavaidFile = nav_file_test;

TEST_F(NavaidFile, HeaderOnlyGivesTheShipNavaids)
{
  put_data(nav_file, "I\n810 Version\n99\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(vec_nav.size(), 8u);
  EXPECT_EQ(nav_freq_hash.size(), 8u);
  // Ships can be found by frequency but not by position, so they are missing from the position
  // hash.
  EXPECT_TRUE(nav_geo_hash.empty());
  const struct {
    int type, freq;
    const char* name;
  } ships[] = {{4, 10810, "USS Nimitz"}, {6, 10810, "USS Nimitz"}, {12, 10810, "USS Nimitz"},
               {3, 11410, "USS Nimitz"}, {4, 10830, "USS Perry"},  {6, 10830, "USS Perry"},
               {12, 10830, "USS Perry"},  {3, 11430, "USS Perry"}};
  for (int i = 0; i < 8; ++i) {
    const vec_nav_struct& nav = vec_nav[static_cast<size_t>(i)];
    EXPECT_EQ(nav.type, ships[i].type) << i;
    EXPECT_EQ(nav.freq, ships[i].freq) << i;
    EXPECT_EQ(nav.name, ships[i].name) << i;
    EXPECT_STREQ(nav.id, "----") << i;
    EXPECT_EQ(nav.range_mtr, 100000.0f) << i;
    EXPECT_EQ(nav.lat, 0.0f) << i;
    EXPECT_FALSE(nav.failed) << i;
    bool indexed = false;
    // Several navaids share a frequency: the first three ship records are all on 10810. The whole
    // group is searched for this record's own index.
    const auto [first, last] = nav_freq_hash.equal_range(ships[i].freq);
    for (auto it = first; it != last; ++it) indexed |= it->second == i;
    EXPECT_TRUE(indexed) << i;
  }
}

TEST_F(NavaidFile, ColumnsAreStoredConverted)
{
  // Also covers loose input: a version 740 header, runs of spaces and a tab between columns, and
  // no closing 99 line.
  put_data(nav_file,
           "I\n740 Version\n"
           "3  47.5\t-122.25 328 11410 130 19.5 SEA SEATTLE VORTAC\n"
           "6 47.4375 -122.3125 356 11090 10 300288.530 ISNQ KSEA 16L GS\n"
           "8 47.5 -122.3 300 11090 0 180 MM KSEA 16L MM\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(vec_nav.size(), 11u);
  const vec_nav_struct& vor = vec_nav[8];
  EXPECT_EQ(vor.type, 3);
  EXPECT_EQ(vor.lat, 47.5f);
  EXPECT_EQ(vor.lon, -122.25f);
  // Feet and nautical miles in the file become metres in the table.
  EXPECT_EQ(vor.elev_mtr, 328.0f * 0.3048f);
  EXPECT_EQ(vor.freq, 11410);
  EXPECT_EQ(vor.range_mtr, 130.0f * 1852.0f);
  EXPECT_EQ(vor.hdg, 19.5f);
  EXPECT_EQ(vor.gs_angle, 0.0f);
  EXPECT_STREQ(vor.id, "SEA");
  EXPECT_EQ(vor.name, "SEATTLE VORTAC");

  // A glideslope packs its angle and heading into one column as angle * 100000 + heading, so
  // 300288.530 means 3.00 degrees on heading 288.530. The nearest float to the packed number is
  // 300288.53125, which is why the heading reads 288.531.
  EXPECT_EQ(vec_nav[9].gs_angle, 3.0f);
  EXPECT_EQ(vec_nav[9].hdg, 288.531f);
  // The file gives this marker 11090, but markers are stored with frequency 0 and hashed under it.
  EXPECT_EQ(vec_nav[10].freq, 0);  // a marker, range 0 accepted

  EXPECT_EQ(nav_freq_hash.size(), 11u);
  EXPECT_EQ(nav_freq_hash.count(0), 1u);
  EXPECT_EQ(nav_geo_hash.size(), 3u);
  // All three positions fall in the cell of row 137, column 57, so one key holds every record of
  // the file.
  EXPECT_EQ(nav_geo_hash.count(form_geo_hash_key(47.5, -122.25)), 3u);
}

TEST_F(NavaidFile, HeadingsAreNormalisedExceptForDmes)
{
  const std::string huge(30, '9');
  const char* const huge_heading = huge.c_str();
  const struct {
    int type;
    const char* column;
    float hdg;
  } cases[] = {
      {3, "-10", 350.0f},  {3, "370", 10.0f},   {3, "360", 360.0f}, {3, "-720", 0.0f},
      {12, "-3.2", -3.2f}, {13, "400", 400.0f}, {2, huge_heading, -1.0f},
  };
  for (const auto& c : cases) {
    put_data(nav_file, "I\n810 Version\n" + std::to_string(c.type) + " 47.5 -122.25 0 11410 10 " + c.column +
                           " ABC NAME\n99\n");
    ASSERT_EQ(IO_nav(nav_io_read), 1);
    ASSERT_EQ(vec_nav.size(), 9u) << c.column;
    // Compares addresses, not text, which works because the table holds this same pointer. The -1
    // in that row is never compared. In the other rows 360 stays 360, while -720 becomes 0.
    if (c.column == huge_heading) {
      // Far out of range, where taking 360 at a time would change nothing:
      // brought into the circle all the same, without looping for ever.
      EXPECT_GE(vec_nav[8].hdg, 0.0f);
      EXPECT_LE(vec_nav[8].hdg, 360.0f);
    } else {
      EXPECT_FLOAT_EQ(vec_nav[8].hdg, c.hdg) << c.column;
    }
  }
}

TEST_F(NavaidFile, LongWordsAreCutToTheirFields)
{
  const std::string long_name(45, 'N');
  put_data(nav_file, "I\n810 Version\n2 47.5 -122.25 0 362 25 0 ABCDEFGH " + long_name + "\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(vec_nav.size(), 9u);
  // The name keeps 39 characters and the id four. The cut-off end of the id, EFGH, must not spill
  // into the name.
  EXPECT_EQ(vec_nav[8].name, std::string(39, 'N'));
  EXPECT_STREQ(vec_nav[8].id, "ABCD");
}

TEST_F(NavaidFile, LinesAfterTheEndMarkerAreStillRead)
{
  // The marker is followed by a blank line and a last record without a line end. The carriage
  // returns must not end up in the names.
  put_data(nav_file, "I\n810 Version\r\n2 47.5 -122.25 0 362 25 0 A ONE\r\n99\r\n\r\n2 47.5 -122.25 0 363 25 0 B TWO");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(vec_nav.size(), 10u);
  EXPECT_EQ(vec_nav[8].name, "ONE");
  EXPECT_EQ(vec_nav[9].name, "TWO");
  EXPECT_EQ(vec_nav[9].freq, 363);
}

TEST_F(NavaidFile, ImpossibleRecordsAreSkippedNotFatal)
{
  alert_catcher catcher;
  put_data(nav_file,
           "I\n810 Version\n"
           "2 47.5 -122.25 0 362 0 0 NR NDB WITHOUT RANGE\n"
           "3 95 -122.25 0 11410 130 0 NP OFF THE PLANET\n"
           "3 47.5 -190 0 11410 130 0 NP OFF THE PLANET\n"
           "6 47.5 -122.25 0 11090 10 99999999999 GS GS WITHOUT ANGLE\n"
           "3 " + std::string(60, '9') + " -122.25 0 11410 130 0 NP OVERFLOW\n"
           "3 47.5 -122.25 0 11410 130 0 OK GOOD ONE\n"
           "99\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  EXPECT_TRUE(catcher.alerts().empty());
  // Only GOOD ONE joins the eight ships, and both hashes count just the records that were kept. A
  // range of 0 drops an NDB here, although a marker may have one.
  ASSERT_EQ(vec_nav.size(), 9u);
  EXPECT_EQ(vec_nav[8].name, "GOOD ONE");
  EXPECT_EQ(nav_freq_hash.size(), 9u);
  EXPECT_EQ(nav_geo_hash.size(), 1u);
}

TEST_F(NavaidFile, RejectedHeadersLeaveOnlyTheShips)
{
  const char* files[] = {
      "I\n800 Version\n3 47.5 -122.25 0 11410 130 0 SEA SEATTLE\n",  // version
      "X\n810 Version\n3 47.5 -122.25 0 11410 130 0 SEA SEATTLE\n",  // byte order letter
      "I\n8",                                                         // cut short
      "",
  };
  for (const char* contents : files) {
    put_data(nav_file, contents);
    EXPECT_EQ(IO_nav(nav_io_read), 0) << contents;
    // The size stays at eight on each pass, which shows that a read replaces the table instead of
    // adding to it, even when it fails.
    EXPECT_EQ(vec_nav.size(), 8u) << contents;
  }
  std::filesystem::remove(tmp.path() / data_path / nav_file);
  EXPECT_EQ(IO_nav(nav_io_read), 0);
  EXPECT_EQ(vec_nav.size(), 8u);
}

TEST_F(NavaidFile, TruncatedAndGarbageBodiesNeverReadPastTheEnd)
{
  std::string garbage;
  // 7919 is odd, so each run of 256 steps yields every byte value once, including zero bytes and
  // line ends. The text is the same on each run.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  const std::string bodies[] = {
      "3 47.5 -122.25 0 11410 130 19.5 SEA SEATT",
      "3 47.5 -122.25 0 11410 130",
      "3 47.5 -",
      "6 47.5 -122.25 0 11090 10 -",
      garbage,
  };
  for (const std::string& body : bodies) {
    put_data(nav_file, "I\n810 Version\n" + body);
    // The header alone decides the result: a damaged body still returns 1. Whether a cut-off line
    // gives a record is left open, so only the ships are counted on.
    EXPECT_EQ(IO_nav(nav_io_read), 1);
    EXPECT_GE(vec_nav.size(), 8u);
  }
}

TEST_F(NavaidFile, ReadThenWriteGivesTheFileBackByteForByte)
{
  put_data(nav_file, canonical_nav);
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  // Eight ships and the file's seven records. The ships must not appear in the text written below.
  ASSERT_EQ(vec_nav.size(), 15u);
  EXPECT_EQ(IO_nav(nav_io_write), 1);
  EXPECT_EQ(slurp_data(nav_file), canonical_nav);
}

TEST_F(NavaidFile, OldVersionIsWrittenAsTheCurrentOne)
{
  put_data(nav_file, "I\n740 Data cycle 1\n3 47.5 -122.25 328 11410 130 19.5 SEA SEATTLE VORTAC\n99\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  EXPECT_EQ(IO_nav(nav_io_write), 1);
  // The header's free text is kept; only the version number in front of it changes.
  EXPECT_EQ(slurp_data(nav_file),
            "I\n810 Data cycle 1\n"
            "3 47.50000000 -122.25000000      328    11410   130  19.500  SEA SEATTLE VORTAC\n99\n");
}

TEST_F(NavaidFile, WriteSortsAndLeavesOutUnwrittenCodes)
{
  put_data(nav_file, "I\n810 Version\n99\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  // None of these codes is written, so no GONE line may turn up in the output.
  for (const int type : {0, 1, 10, 11, 14, 99}) vec_nav.push_back(navaid(type, "GONE"));
  vec_nav.push_back(navaid(3, "BRAVO"));
  vec_nav.push_back(navaid(3, "ALPHA"));
  vec_nav.push_back(navaid(2, "ZULU"));
  vec_nav.push_back(navaid(3, "ALPHA"));
  vec_nav.back().freq = 2;  // the second ALPHA, to see that equal names keep their order
  vec_nav.push_back(navaid(3, "ALPH"));
  ASSERT_EQ(IO_nav(nav_io_write), 1);
  const auto line = [](const char* type, const char* freq, const char* name) {
    return std::string(type) + "  0.00000000   0.00000000        0 " + freq + "     1   0.000    X " + name + "\n";
  };
  // Records are ordered by type and then by name, with a shorter name ahead of a longer one that
  // starts with it. ZULU comes first because its type is 2.
  EXPECT_EQ(slurp_data(nav_file), "I\n810 Version\n" + line("2", "       0", "ZULU") +
                                      line("3", "       0", "ALPH") + line("3", "       0", "ALPHA") +
                                      line("3", "       2", "ALPHA") + line("3", "       0", "BRAVO") + "99\n");
  // A write changes the table too: the ships were read with types 3, 4, 6 and 12, and those are
  // gone afterwards. Read the file again before using them as navaids.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(vec_nav[static_cast<size_t>(i)].type, 0);
}

TEST_F(NavaidFile, WriteFailureIsReportedByTheOpenAndStillGivesOne)
{
  put_data(nav_file, "I\n810 Version\n99\n");
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  std::filesystem::remove(tmp.path() / data_path / nav_file);
  // A folder under the file's name makes the write fail. The result is 1 all the same, so the
  // alert is the only sign a caller gets.
  std::filesystem::create_directories(tmp.path() / data_path / nav_file);
  alert_catcher catcher;
  EXPECT_EQ(IO_nav(nav_io_write), 1);
  EXPECT_EQ(catcher.alerts().size(), 1u);
}

TEST_F(NavaidFile, OtherModesDoNothing)
{
  put_data(nav_file, canonical_nav);
  vec_nav.assign(3, navaid(3, "KEPT"));
  // Any mode other than read or write returns 1 and touches neither the table nor the file.
  EXPECT_EQ(IO_nav(2), 1);
  EXPECT_EQ(IO_nav(-1), 1);
  EXPECT_EQ(vec_nav.size(), 3u);
  EXPECT_EQ(slurp_data(nav_file), canonical_nav);
}

TEST_F(NavaidFile, FileNameFollowsThePlanet)
{
  put_data("mars_nav.dat", "I\n810 Version\n2 -4.5 137.25 0 362 25 0 GC GALE NDB\n99\n");
  geoid.planet = 1;
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(vec_nav.size(), 9u);
  EXPECT_EQ(vec_nav[8].name, "GALE NDB");
  geoid.planet = 2;
  // No file was put down for planet 2, so the read fails and the Mars record is gone from the
  // table, leaving the ships.
  EXPECT_EQ(IO_nav(nav_io_read), 0);
  EXPECT_EQ(vec_nav.size(), 8u);
}

TEST_F(NavaidFile, ShippedDataLoadsEveryRecord)
{
  // Points the reader at the installed data instead of the temporary folder. This test must only
  // read, as a write would go to the installed file.
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  std::ifstream in(std::string(ZV_INSTALL_DIR) + "/" + data_path + nav_file);
  std::string line;
  size_t records = 0;
  for (int n = 0; std::getline(in, line); ++n)
    if (n >= 2 && !line.empty() && line != "99") ++records;
  EXPECT_GT(records, 0u);
  EXPECT_EQ(vec_nav.size(), 8 + records);
}
