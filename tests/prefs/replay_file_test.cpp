/*
 * Writes recorded flight paths to a replay file with pref.IO_sta, reads them back and checks both
 * the bytes and the restored recordings. The file starts with a state block of 973 bytes, followed
 * for each handled aircraft slot by a 4-byte count and that many records of 2476 bytes. Tests fill
 * the global snap array with record(), write, clear or alter memory, then read. Reading also sets
 * the running clock from the first record of slot 0.
 */
#include "sta_fixture.h"

namespace {

const std::string rep_file = "Output/replays/flight.rep";

class ReplayFile : public sta_test {};

TEST_F(ReplayFile, RoundTripsEveryRecordOfEverySlot)
{
  stg.num_acf = 2;
  record(0, 5);
  record(1, 7);
  std::vector<shot_buffer> before;
  for (int k = 0; k < 5; ++k) before.push_back(stored(0, k));
  for (int k = 0; k < 7; ++k) before.push_back(stored(1, k));
  ASSERT_EQ(pref.IO_sta(pref_replay, 1, rep_file.c_str()), 1);
  const std::vector<unsigned char> b = bytes_of(rep_file);
  // With 5 and 7 records, slot 0's count is at 973 and its records start at 977. Slot 1's count
  // follows at 977 + 5 * 2476 = 13357, and the file ends at 30693 bytes.
  ASSERT_EQ(b.size(), 973u + 4 + 5 * 2476 + 4 + 7 * 2476);
  EXPECT_EQ(le32_at(b, 973), 5);
  EXPECT_EQ(le32_at(b, 977 + 5 * 2476), 7);
  EXPECT_TRUE(std::equal(before[0].begin(), before[0].end(), b.begin() + 977));

  for (snap_class& s : snap) s.zero_path();
  // Clears the recordings above and moves the clock away from the recorded time, so both must be
  // restored by the read.
  xtim.total_running_time = 500.0f;
  ASSERT_EQ(pref.IO_sta(pref_replay, 0, rep_file.c_str()), 1);
  ASSERT_EQ(snap[0].size(), 5);
  ASSERT_EQ(snap[1].size(), 7);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(stored(0, k), before[static_cast<std::size_t>(k)]);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(stored(1, k), before[static_cast<std::size_t>(5 + k)]);
  EXPECT_FLOAT_EQ(xtim.total_running_time, 10.0f);  // slot 0's first time stamp
}

// Loads a converted copy of the file and expects the same state, the same counts and a record
// equal to the bytes held before the conversion.
TEST_F(ReplayFile, ABigEndianFileKeepsItsRecordsRaw)
{
  stg.num_acf = 2;
  record(0, 3);
  record(1, 2);
  ASSERT_EQ(pref.IO_sta(pref_replay, 1, rep_file.c_str()), 1);
  const std::vector<unsigned char> little = bytes_of(rep_file);
  const std::string state = state_bytes();
  const shot_buffer first = stored(1, 0);
  put_bytes(rep_file, to_big_endian(little, 2));
  for (snap_class& s : snap) s.zero_path();
  // Both slots must still load, so the number of aircraft has to come from the file and not from
  // this 1.
  stg.num_acf = 1;
  ASSERT_EQ(pref.IO_sta(pref_replay, 0, rep_file.c_str()), 1);
  EXPECT_EQ(state_bytes(), state);
  EXPECT_EQ(snap[0].size(), 3);
  ASSERT_EQ(snap[1].size(), 2);
  EXPECT_EQ(stored(1, 0), first);
}

// Slot 0 has no record to take a time from, so the clock stays at 42 although slot 1 has two.
TEST_F(ReplayFile, AnEmptyFirstSlotLeavesTheClockAlone)
{
  stg.num_acf = 2;
  record(1, 2);
  ASSERT_EQ(pref.IO_sta(pref_replay, 1, rep_file.c_str()), 1);
  xtim.total_running_time = 42.0f;
  ASSERT_EQ(pref.IO_sta(pref_replay, 0, rep_file.c_str()), 1);
  EXPECT_EQ(xtim.total_running_time, 42.0f);
  EXPECT_EQ(snap[1].size(), 2);
}

// A damaged record time (far beyond any flight, negative, not a number)
// must not reach the clock the flight model turns into whole seconds.
TEST_F(ReplayFile, ADamagedRecordTimeGivesASaneClock)
{
  // Byte position of the time in slot 0's first record: the records start at 977 and a lane is 4
  // bytes wide.
  constexpr std::size_t first_time = 977 + 4 * snap_time_lane;
  const struct {
    std::uint32_t bits;
    float clock;
  } cases[] = {
      {0x4F32D05Eu, snap_max_time},  // 3e9 s
      {0x7FC00000u, 0.0f},           // not a number
      {0xFFFFFFFFu, 0.0f},           // a record of 0xFF bytes
      {0xC0A00000u, 0.0f},           // -5 s
  };
  stg.num_acf = 1;
  record(0, 2);
  ASSERT_EQ(pref.IO_sta(pref_replay, 1, rep_file.c_str()), 1);
  const std::vector<unsigned char> good = bytes_of(rep_file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    std::vector<unsigned char> bad = good;
    // Stores the pattern lowest byte first, as the file does: 0x4F32D05E becomes 5E D0 32 4F.
    for (int i = 0; i < 4; ++i) bad[first_time + i] = static_cast<unsigned char>(c.bits >> (8 * i));
    put_bytes(rep_file, bad);
    for (snap_class& s : snap) s.zero_path();
    ASSERT_EQ(pref.IO_sta(pref_replay, 0, rep_file.c_str()), 1);
    EXPECT_EQ(xtim.total_running_time, c.clock);
    // The loaded record is corrected as well as the clock, while the next record keeps its time of
    // 10.1.
    EXPECT_EQ(snap[0].snap_totl_time(0), c.clock);
    EXPECT_FLOAT_EQ(snap[0].snap_totl_time(1), 10.1f);
  }
}

}  // namespace
