/*
 * Checks situation files, which use the layout of a replay file but keep at most one record per
 * aircraft slot, the latest. Tests record into the global snap array, write with pref.IO_sta,
 * change memory or the bytes on disk, and read again. A successful read returns 1 and replaces the
 * recordings of the slots the file handles; a refused one returns 0 and must leave the state and
 * the recordings as they were.
 */
#include "sta_fixture.h"

namespace {

const std::string sit_file = "Output/situations/flight.sit";

class Situation : public sta_test {};

TEST_F(Situation, KeepsTheLatestRecordOfEachSlot)
{
  stg.num_acf = 2;
  record(0, 300);
  // Slot 1 has no sample: its block is the count 0 alone.
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, "Output/situations/FLIGHT.SIT"), 1);
  // The path was given with ".SIT" but the file is looked up with ".sit", so the writer puts the
  // extension in lower case.
  const std::vector<unsigned char> b = bytes_of("Output/situations/FLIGHT.sit");
  ASSERT_EQ(b.size(), 973u + 4 + 2476 + 4);
  // The aircraft count is the last 4 bytes of the 973-byte state block, directly before slot 0's
  // record count.
  EXPECT_EQ(le32_at(b, 969), 2);
  EXPECT_EQ(le32_at(b, 973), 1);
  const shot_buffer latest = stored(0, 299);
  EXPECT_TRUE(std::equal(latest.begin(), latest.end(), b.begin() + 977));
  EXPECT_EQ(le32_at(b, 977 + 2476), 0);
  EXPECT_EQ(snap[0].size(), 300);  // writing leaves the recording alone
}

TEST_F(Situation, ReadingReplacesTheHandledRecordingsOnly)
{
  stg.num_acf = 2;
  record(0, 10);
  record(1, 4);
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, sit_file.c_str()), 1);
  const shot_buffer last0 = stored(0, 9);
  const shot_buffer last1 = stored(1, 3);
  // Adds to the 10 records already there, so slot 0 holds 15 when the read cuts it down to the one
  // from the file.
  record(0, 5);
  record(2, 6);  // beyond the handled slots
  snap[0].marks.push_back({1.0f, "MARKER"});
  stg.num_acf = 4;
  ASSERT_EQ(pref.IO_sta(pref_situation, 0, sit_file.c_str()), 1);
  EXPECT_EQ(stg.num_acf, 2);
  ASSERT_EQ(snap[0].size(), 1);
  ASSERT_EQ(snap[1].size(), 1);
  EXPECT_EQ(stored(0, 0), last0);
  EXPECT_EQ(stored(1, 0), last1);
  EXPECT_TRUE(snap[0].marks.empty());
  EXPECT_EQ(snap[2].size(), 6);
}

// The whole file must be checked before anything is applied, because a fault in the last slot has
// to leave even the first one alone.
TEST_F(Situation, BadAircraftBlocksAreRefusedAndChangeNothing)
{
  stg.num_acf = 2;
  record(0, 3);
  record(1, 3);
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, sit_file.c_str()), 1);
  const std::vector<unsigned char> good = bytes_of(sit_file);
  auto with_i32 = [&](std::size_t at, std::int32_t v) {
    std::vector<unsigned char> b = good;
    std::memcpy(&b[at], &v, 4);
    return b;
  };
  // Slot 1's count comes after slot 0's count and single record, at 3453.
  const std::size_t second_count = 973 + 4 + 2476;
  struct bad_case {
    const char* why;
    std::vector<unsigned char> bytes;
  };
  // Each entry breaks one rule. A count of 3 at 973 asks for 7428 bytes where 4956 are left, and
  // 0x7fffffff records would overflow a 32-bit size calculation.
  const std::vector<bad_case> cases = {
      {"cut inside a count", {good.begin(), good.begin() + 975}},
      {"cut inside a record", {good.begin(), good.end() - 1}},
      {"count beyond the bytes", with_i32(973, 3)},
      {"huge count", with_i32(second_count, 0x7fffffff)},
      {"21 aircraft", with_i32(969, 21)},
  };
  record(0, 4);
  stg.num_acf = 3;
  const std::string before = state_bytes();
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.why);
    put_bytes(sit_file, c.bytes);
    EXPECT_EQ(pref.IO_sta(pref_situation, 0, sit_file.c_str()), 0);
    EXPECT_EQ(state_bytes(), before);
    // The 3 records from the start plus the 4 added later, so nothing was replaced.
    EXPECT_EQ(snap[0].size(), 7);
    EXPECT_EQ(snap[1].size(), 3);
  }
}

// Counts past the end of the file read as 0: the state block is applied
// and every handled slot is emptied.
TEST_F(Situation, AFileEndingAfterItsStateBlockEmptiesEverySlot)
{
  stg.num_acf = 2;
  record(0, 3);
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, sit_file.c_str()), 1);
  const std::vector<unsigned char> full_file = bytes_of(sit_file);
  // The first cut removes both counts. The second, at 3453, keeps slot 0's record and ends just
  // before slot 1's count, so one record is expected in slot 0.
  for (std::size_t cut : {std::size_t{973}, std::size_t{973 + 4 + 2476}}) {
    SCOPED_TRACE(cut);
    put_bytes(sit_file, {full_file.begin(), full_file.begin() + static_cast<std::ptrdiff_t>(cut)});
    record(0, 2);
    record(1, 2);
    stg.num_acf = 1;
    ASSERT_EQ(pref.IO_sta(pref_situation, 0, sit_file.c_str()), 1);
    EXPECT_EQ(stg.num_acf, 2);
    EXPECT_EQ(snap[0].size(), cut == 973 ? 0 : 1);
    EXPECT_EQ(snap[1].size(), 0);
  }
}

TEST_F(Situation, ANegativeCountMeansNoRecords)
{
  record(0, 2);
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, sit_file.c_str()), 1);
  std::vector<unsigned char> b = bytes_of(sit_file);
  const std::int32_t minus = -5;
  std::memcpy(&b[973], &minus, 4);
  // Ends the file right after the count, so a reader that took -5 as a size would have no bytes to
  // use.
  b.resize(977);
  put_bytes(sit_file, b);
  EXPECT_EQ(pref.IO_sta(pref_situation, 0, sit_file.c_str()), 1);
  EXPECT_EQ(snap[0].size(), 0);
}

// Type 16 is neither a situation nor a replay. Writing it raises the fatal alert, which the
// catcher turns into an exception, while reading it just returns 0.
TEST_F(Situation, AnotherTypeIsFatalWhenWriting)
{
  EXPECT_THROW(pref.IO_sta(16, 1, sit_file.c_str()), alert_catcher::fatal);
  EXPECT_EQ(pref.IO_sta(16, 0, sit_file.c_str()), 0);
}

}  // namespace
