/*
 * Checks a run-length store for columns of small values and the packed storage that holds several
 * values per sample. A run is either constant, with one stored value for all its samples, or
 * literal, with one per sample. Most tests build a column by single push_back calls and then
 * compare element reads, run starts or stored bytes. Trimming, bulk appending and bulk reading
 * must agree with that simple form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sim/packed_pod_storage.h"
#include "sim/sparse_vector.h"

namespace {

using lane_t = sparse_vector<unsigned, unsigned char>;

// Builds the reference column one value at a time; the bulk tests are measured against it.
lane_t lane_of(const std::vector<unsigned char>& bytes)
{
  lane_t lane;
  for (unsigned char b : bytes) lane.push_back(b);
  return lane;
}

// Two equal bytes already make a constant run, so next_change shows where
// the runs begin: 5 5 5 | 7 | 8 8 8.
TEST(SparseVectorRuns, EqualPairsStartConstantRuns)
{
  const lane_t lane = lane_of({5, 5, 5, 7, 8, 8, 8});
  EXPECT_EQ(lane.size(), 7u);
  EXPECT_EQ(lane[6], 8);
  EXPECT_EQ(lane[3], 7);
  // next_change gives the first later index with a different value, or the size when the value
  // holds to the end, as in the 7 below.
  EXPECT_EQ(lane.next_change(0), 3u);
  EXPECT_EQ(lane.next_change(4), 7u);

  const lane_t tail = lane_of({1, 2, 3, 3});  // literal 1 2, then constant 3
  EXPECT_EQ(tail.next_change(0), 1u);
  EXPECT_EQ(tail.next_change(2), 4u);
}

TEST(SparseVectorRuns, TrimmingKeepsTheRemainingRuns)
{
  lane_t lane = lane_of({5, 5, 5, 7, 8, 8, 8});
  // Cuts inside the first run: one 5 remains, and the later runs move down by two.
  lane.pop_front_n(2);
  ASSERT_EQ(lane.size(), 5u);
  const std::vector<unsigned char> expect = {5, 7, 8, 8, 8};
  for (unsigned i = 0; i < expect.size(); ++i) EXPECT_EQ(lane[i], expect[i]) << i;
  EXPECT_EQ(lane.next_change(2), 5u);
  // Emptying the column completely must leave it usable, with the next value at index 0.
  lane.pop_front_n(5);
  lane.push_back(4);
  EXPECT_EQ(lane.size(), 1u);
  EXPECT_EQ(lane[0], 4);
}

// The stored form itself: constant runs store one byte, literal runs one
// per sample, and trimming renumbers runs and stored bytes from 0.
TEST(SparseVectorRuns, StoredRunsAndValues)
{
  using runs_t = std::vector<std::pair<unsigned, unsigned>>;
  using bytes_t = std::vector<unsigned char>;
  lane_t lane = lane_of({5, 5, 5, 7, 8, 8, 8});
  // Each pair is the run's first sample and the position of its first stored byte. The three 5s
  // share byte 0, so the 7 at sample 3 is byte 1.
  EXPECT_EQ(lane.run_list(), (runs_t{{0, 0}, {3, 1}, {4, 2}}));
  EXPECT_EQ(lane.values(), (bytes_t{5, 7, 8}));

  const lane_t tail = lane_of({1, 2, 3, 3});
  // The second 3 turns the pair into a constant run, so the first 3 no longer belongs to the
  // literal run.
  EXPECT_EQ(tail.run_list(), (runs_t{{0, 0}, {2, 2}}));
  EXPECT_EQ(tail.values(), (bytes_t{1, 2, 3}));

  // The stored 5 must stay because one sample still uses it; only the run starts change, from 3
  // and 4 to 1 and 2.
  lane.pop_front_n(2);
  EXPECT_EQ(lane.run_list(), (runs_t{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(lane.values(), (bytes_t{5, 7, 8}));

  lane_t literal = lane_of({1, 2, 3, 4, 4});  // literal 1 2 3, constant 4
  // In a literal run each trimmed sample takes its stored byte with it: 1 and 2 go, and the
  // constant run moves from sample 3 to 1 and from byte 3 to 1.
  literal.pop_front_n(2);
  EXPECT_EQ(literal.run_list(), (runs_t{{0, 0}, {1, 1}}));
  EXPECT_EQ(literal.values(), (bytes_t{3, 4}));
}

// The bulk append used by file loading must build exactly the runs that
// one push_back per sample builds, whatever state a batch starts in.
TEST(SparseVectorRuns, StridedAppendBuildsTheSameRuns)
{
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 2000; ++i) {
    const int phase = (i / 37) % 4;
    // Every 37 samples the pattern changes: a constant, a cycle of five values, each value three
    // times, then a new value each time. Batch borders thus fall inside both kinds of run.
    bytes.push_back(static_cast<unsigned char>(phase == 0 ? 3 : phase == 1 ? i % 5 : phase == 2 ? i / 3 : i * 11));
  }
  const lane_t one_by_one = lane_of(bytes);
  for (unsigned batch : {1u, 2u, 3u, 7u, 64u, 2000u}) {
    SCOPED_TRACE(batch);
    std::vector<unsigned char> strided(2 * bytes.size());
    // The bytes between the samples stay 0, so a wrong stride gives different values.
    for (std::size_t i = 0; i < bytes.size(); ++i) strided[2 * i] = bytes[i];
    lane_t lane;
    // The last batch is cut to what is left: batches of 7 reach 1995 and end with 5.
    for (unsigned at = 0; at < bytes.size(); at += batch)
      lane.push_back_strided(strided.data() + 2 * at, std::min<unsigned>(batch, 2000 - at), 2);
    EXPECT_EQ(lane.size(), one_by_one.size());
    EXPECT_EQ(lane.run_list(), one_by_one.run_list());
    EXPECT_EQ(lane.values(), one_by_one.values());
  }
}

TEST(SparseVectorRuns, CopyOutMatchesElementAccess)
{
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<unsigned char>(i % 50 < 20 ? 9 : i * 7));
  const lane_t lane = lane_of(bytes);
  std::vector<unsigned char> out(2 * 250);
  // Starts at 37 and ends at 286, both within a stretch of changing values, so the copy has to
  // begin and stop in the middle of a run.
  lane.copy_out(37, 250, out.data(), 2);
  for (unsigned i = 0; i < 250; ++i) EXPECT_EQ(out[2 * i], bytes[37 + i]) << i;
}

TEST(SparseVectorRuns, FetchAtRefusesAnIndexPastTheEnd)
{
  // Each sample holds two floats and three bytes.
  packed_pod_storage<unsigned, float, unsigned char, 2, 3> store;
  const float f[2] = {1.0f, 2.0f};
  const unsigned char b[3] = {1, 2, 3};
  store.push_back(f, b);
  float fo[2];
  unsigned char bo[3];
  store.fetch_at(0, fo, bo);
  EXPECT_EQ(bo[2], 3);
  // With one sample stored, index 1 is the first one out of range.
  EXPECT_THROW(store.fetch_at(1, fo, bo), std::out_of_range);
  // Removing nothing is allowed and leaves the sample in place.
  store.pop_front_n(0);
  EXPECT_EQ(store.size(), 1u);
  store.pop_front_n(1);
  EXPECT_EQ(store.size(), 0u);
}

}  // namespace
