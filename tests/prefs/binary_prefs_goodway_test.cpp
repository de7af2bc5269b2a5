/*
 * Checks the one-time text file that presets the next start: airport, start position, time, date
 * and radio frequencies. Each test writes the file, calls pref.IO_sta and looks at the globals
 * that should have changed. The file is applied after the preference operation itself, even when
 * that fails, and is then deleted. With saving off it is neither applied nor removed.
 */
#include <limits>

#include "placement/reset_flt.h"
#include "sta_fixture.h"
#include "systems/navi.h"

namespace {

const std::string goodway_file = prefs_path + "goodway.txt";

class Goodway : public sta_test {
 protected:
  // Binary mode keeps line ends as given, so a test can mix \r\n and \n. The unnamed stream closes
  // within the statement, before IO_sta reads the file.
  void write_goodway(const std::string& text) const { std::ofstream(full(goodway_file), std::ios::binary) << text; }
};

TEST_F(Goodway, SetsStartTimeAndRadiosOnceThenIsDeleted)
{
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  // Leading spaces, blank lines and words after a value are skipped. The order is airport, start
  // position, reverse flag, time, day, four nav and four ADF frequencies. The -1.5 is cut toward
  // zero, to -1.
  write_goodway(
      "  KBOS extra words\r\n\r\n"
      "3\n-1.5\n43200.25\n\n\n120\n11130 and a comment\n11250\n10970\n11010\n350\n360\n400\n410\n");
  // Applied after the file operation, whatever its result.
  EXPECT_EQ(pref.IO_sta(pref_situation, 0, "Output/situations/none.sit"), 0);
  EXPECT_EQ(stls.start_apt, "KBOS");
  EXPECT_EQ(reset_flt.rwy, 3);
  EXPECT_EQ(reset_flt.backwards, -1);
  EXPECT_FLOAT_EQ(xtim.zulu_time_sec, 43200.25f);
  EXPECT_FLOAT_EQ(xtim.local_date_days, 120.0f);
  EXPECT_EQ(navi.nav_freq[0], 11130);
  EXPECT_EQ(navi.nav_freq[1], 11250);
  EXPECT_EQ(navi.nav_freq[2], 10970);
  EXPECT_EQ(navi.nav_freq[3], 11010);
  EXPECT_EQ(navi.adf_freq[0], 350);
  EXPECT_EQ(navi.adf_freq[3], 410);
  EXPECT_FALSE(std::filesystem::exists(full(goodway_file)));

  // The values reach the next written state block.
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> b = bytes_of(prefs_path + "Zarvex Binary.prf");
  EXPECT_EQ(le32_at(b, 505), 3);
  EXPECT_EQ(le32_at(b, 509), -1);
  EXPECT_EQ(le32_at(b, 797), 11130);
  EXPECT_EQ(le32_at(b, 825), 11250);
}

TEST_F(Goodway, MissingValuesAreZero)
{
  // These start as nonzero so that the zeros below prove the missing values were written and not
  // just left alone.
  reset_flt.rwy = 4;
  navi.adf_freq[3] = 500;
  xtim.zulu_time_sec = 100.0f;
  write_goodway("EDDF");
  EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 0);
  EXPECT_EQ(stls.start_apt, "EDDF");
  EXPECT_EQ(reset_flt.rwy, 0);
  EXPECT_EQ(navi.adf_freq[3], 0);
  EXPECT_EQ(xtim.zulu_time_sec, 0.0f);
  EXPECT_FALSE(std::filesystem::exists(full(goodway_file)));
}

TEST_F(Goodway, StaysWhileSavingIsOff)
{
  stg.save_preferences = 0;
  write_goodway("EDDF\n");
  EXPECT_EQ(pref.IO_sta(pref_situation, 1, "Output/situations/a.sit"), 0);
  EXPECT_EQ(stls.start_apt, "KSEA");
  EXPECT_TRUE(std::filesystem::exists(full(goodway_file)));
  EXPECT_FALSE(std::filesystem::exists(full("Output/situations/a.sit")));
}

// Numbers no field can hold get defined values, not an undefined cast.
TEST_F(Goodway, NumbersOutOfRangeArePinned)
{
  // 99999999999 does not fit an int, so integers are pinned to the int limits. Time falls to its
  // lower bound of 0 and the day to its upper bound of 365.
  const std::string big = "99999999999\n", minus_big = "-" + big;
  write_goodway("KSEA\n" + big + minus_big + minus_big + big + minus_big + big);
  EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 0);
  EXPECT_EQ(reset_flt.rwy, std::numeric_limits<int>::max());
  EXPECT_EQ(reset_flt.backwards, std::numeric_limits<int>::min());
  EXPECT_EQ(xtim.zulu_time_sec, 0.0f);
  EXPECT_EQ(xtim.local_date_days, 365.0f);
  EXPECT_EQ(navi.nav_freq[0], std::numeric_limits<int>::min());
  EXPECT_EQ(navi.nav_freq[1], std::numeric_limits<int>::max());
}

// Words beyond any float become infinite and are pinned like the rest.
TEST_F(Goodway, ValuesBeyondAFloatArePinned)
{
  // A 1 with 45 zeros is beyond the largest float, about 3.4e38. The signs alternate so that time
  // and day hit the bounds opposite to those in the test above: 86400 and 0.
  const std::string huge = "1" + std::string(45, '0') + "\n", minus_huge = "-" + huge;
  write_goodway("KSEA\n" + huge + minus_huge + huge + minus_huge + huge + minus_huge);
  EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 0);
  EXPECT_EQ(reset_flt.rwy, std::numeric_limits<int>::max());
  EXPECT_EQ(reset_flt.backwards, std::numeric_limits<int>::min());
  EXPECT_EQ(xtim.zulu_time_sec, 86400.0f);
  EXPECT_EQ(xtim.local_date_days, 0.0f);
  EXPECT_EQ(navi.nav_freq[0], std::numeric_limits<int>::max());
  EXPECT_EQ(navi.nav_freq[1], std::numeric_limits<int>::min());
}

}  // namespace
