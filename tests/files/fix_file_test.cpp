/*
 * Tests IO_fix, which reads the fix file into the global vec_fix and indexes it by position in
 * fix_geo_hash, or writes the table back. Each test puts a file into the data folder of a
 * temporary install, calls IO_fix with a mode and checks its result, the table and sometimes the
 * file. The two globals are shared state that a read starts by clearing. geoid.planet selects
 * which file is used.
 */
#include "files/fix_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/nav_hash.h"
#include "nav_file_fixture.h"
#include "support/alert_catcher.h"

namespace {

const std::string fix_file = "earth_fix.dat";

// The writer's own form, with positions single precision holds exactly.
const std::string canonical_fix =
    "I\n"
    "600 Version - test cycle 42\n"
    "   47.500000  -122.250000 ABCDE\n"
    "  -33.937500   151.187500 TWO WD\n"
    "    0.000000    -0.062500 PAD  \n"
    "99\n";

}  // namespace

using FixFile = nav_file_test;

TEST_F(FixFile, HeaderOnlyGivesAnEmptyTable)
{
  // Old rows and an old key are planted so that a read that only appended would be caught.
  vec_fix.resize(3);
  fix_geo_hash.emplace(1, 1);
  put_data(fix_file, "I\n600 Version\n99\n");
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  EXPECT_TRUE(vec_fix.empty());
  EXPECT_TRUE(fix_geo_hash.empty());
}

TEST_F(FixFile, FixesAreReadWithTheirWholeNames)
{
  // The input mixes CRLF, a blank line, tabs and leading blanks. NORTH is dropped for its latitude
  // of 90.0, and AFTER is read although it follows the 99 line.
  put_data(fix_file,
           "I\n600 Version\n"
           "47.5 -122.25 ABCDE\r\n"
           "\r\n"
           "  47.25\t-122.5\tTWO WORDS\n"
           "90.0 -122.25 NORTH\n"
           "47.5 -122.25 TOOLONGNAME\n"
           "99\n"
           "48 -123 AFTER\n");
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  ASSERT_EQ(vec_fix.size(), 4u);
  EXPECT_EQ(vec_fix[0].lat, 47.5f);
  EXPECT_EQ(vec_fix[0].lon, -122.25f);
  EXPECT_STREQ(vec_fix[0].id, "ABCDE");
  // Names keep their inner blanks but are cut to seven characters: "TWO WORDS" becomes "TWO WOR".
  EXPECT_STREQ(vec_fix[1].id, "TWO WOR");
  EXPECT_STREQ(vec_fix[2].id, "TOOLONG");
  EXPECT_STREQ(vec_fix[3].id, "AFTER");
  // The table gives back its spare capacity after the read.
  EXPECT_EQ(vec_fix.capacity(), vec_fix.size());

  EXPECT_EQ(fix_geo_hash.size(), 4u);
  // The fix at 47.25, -122.5 shares its key with the two at 47.5, -122.25, so a key stands for an
  // area and can hold several fixes.
  EXPECT_EQ(fix_geo_hash.count(form_geo_hash_key(47.5, -122.25)), 3u);
  const auto [first, last] = fix_geo_hash.equal_range(form_geo_hash_key(48.0, -123.0));
  ASSERT_NE(first, last);
  // The hash stores the row number in vec_fix; AFTER is row 3.
  EXPECT_EQ(first->second, 3);
}

TEST_F(FixFile, ImpossiblePositionsAreSkipped)
{
  alert_catcher catcher;
  // Latitude -95 and longitude 200 are out of range, and sixty nines exceed what a float can hold.
  // Such lines are dropped without an alert.
  put_data(fix_file,
           "I\n600 Version\n"
           "-95 -122.25 SOUTH\n"
           "47.5 200 EAST\n"
           "47.5 " + std::string(60, '9') + " HUGE\n"
           "47.5 -122.25 GOOD\n");
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  EXPECT_TRUE(catcher.alerts().empty());
  ASSERT_EQ(vec_fix.size(), 1u);
  EXPECT_STREQ(vec_fix[0].id, "GOOD");
  EXPECT_EQ(fix_geo_hash.size(), 1u);
}

TEST_F(FixFile, RejectedHeadersLeaveTheTableEmpty)
{
  // The good fix after a bad version or a bad first line must not be loaded. A file cut inside its
  // header and an empty one fail the same way.
  const char* files[] = {
      "I\n610 Version\n47.5 -122.25 ABCDE\n",
      "I\n810 Version\n47.5 -122.25 ABCDE\n",
      "Q\n600 Version\n47.5 -122.25 ABCDE\n",
      "I\n6",
      "",
  };
  for (const char* contents : files) {
    put_data(fix_file, contents);
    EXPECT_EQ(IO_fix(nav_io_read), 0) << contents;
    EXPECT_TRUE(vec_fix.empty()) << contents;
  }
  std::filesystem::remove(tmp.path() / data_path / fix_file);
  EXPECT_EQ(IO_fix(nav_io_read), 0);
}

TEST_F(FixFile, TruncatedAndGarbageBodiesNeverReadPastTheEnd)
{
  std::string garbage;
  // 104729 is odd, so each run of 256 steps produces every byte value once, NUL included, and the
  // data is the same on each run.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 104729 + 7) % 256);
  const struct {
    std::string body;
    size_t fixes;
  } cases[] = {
      {"47.5 -122.25 ABC", 1},
      {"47.5 -122.25", 1},
      {"47.5 -", 1},
      {"47.", 1},
      {garbage, 0},
  };
  // A record cut short still counts as one fix. For the garbage, 0 means that the number of rows
  // is not checked, only that the read returns 1.
  for (const auto& c : cases) {
    put_data(fix_file, "I\n600 Version\n" + c.body);
    EXPECT_EQ(IO_fix(nav_io_read), 1);
    if (c.fixes > 0) {
      EXPECT_EQ(vec_fix.size(), c.fixes) << c.body;
    }
  }
}

TEST_F(FixFile, ReadThenWriteGivesTheFileBackByteForByte)
{
  put_data(fix_file, canonical_fix);
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  ASSERT_EQ(vec_fix.size(), 3u);
  EXPECT_EQ(IO_fix(nav_io_write), 1);
  // The rest of the version line and the blanks after PAD have to survive the round trip as well.
  EXPECT_EQ(slurp_data(fix_file), canonical_fix);
}

TEST_F(FixFile, WriteKeepsTableOrder)
{
  put_data(fix_file, "I\n600 Version\n99\n");
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  vec_fix.push_back({10.0f, 20.0f, "ZZZ"});
  vec_fix.push_back({-10.0f, -20.0f, "AAA"});
  EXPECT_EQ(IO_fix(nav_io_write), 1);
  // ZZZ stays ahead of AAA: rows are written in table order, not sorted by name or position.
  EXPECT_EQ(slurp_data(fix_file),
            "I\n600 Version\n   10.000000    20.000000 ZZZ\n  -10.000000   -20.000000 AAA\n99\n");
}

TEST_F(FixFile, WriteFailureIsReportedByTheOpenAndStillGivesOne)
{
  // A folder with the file's name makes the open for writing fail.
  std::filesystem::create_directories(tmp.path() / data_path / fix_file);
  vec_fix.assign(1, {47.5f, -122.25f, "ABCDE"});
  alert_catcher catcher;
  // The result is 1 even so, which leaves the alert as the sign of failure.
  EXPECT_EQ(IO_fix(nav_io_write), 1);
  EXPECT_EQ(catcher.alerts().size(), 1u);
}

TEST_F(FixFile, OtherModesDoNothingAndThePlanetPicksTheFile)
{
  put_data(fix_file, canonical_fix);
  vec_fix.assign(2, {1.0f, 2.0f, "KEPT"});
  // 7 is neither the read nor the write mode, so table and file stay untouched and the result is
  // still 1.
  EXPECT_EQ(IO_fix(7), 1);
  EXPECT_EQ(vec_fix.size(), 2u);
  EXPECT_EQ(slurp_data(fix_file), canonical_fix);

  put_data("mars_fix.dat", "I\n600 Version\n-4.5 137.25 GALE\n99\n");
  geoid.planet = 1;
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  ASSERT_EQ(vec_fix.size(), 1u);
  EXPECT_STREQ(vec_fix[0].id, "GALE");
  geoid.planet = 2;
  // Here the read fails, and the Mars rows are still cleared from the table.
  EXPECT_EQ(IO_fix(nav_io_read), 0);
  EXPECT_TRUE(vec_fix.empty());
}

TEST_F(FixFile, ShippedDataLoadsEveryRecord)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  std::ifstream in(std::string(ZV_INSTALL_DIR) + "/" + data_path + fix_file);
  std::string line;
  size_t records = 0;
  // Skips the two header lines and counts each line that is neither empty nor 99. The totals match
  // only if the loader rejects no shipped record.
  for (int n = 0; std::getline(in, line); ++n)
    if (n >= 2 && !line.empty() && line != "99") ++records;
  EXPECT_GT(records, 0u);
  EXPECT_EQ(vec_fix.size(), records);
}
