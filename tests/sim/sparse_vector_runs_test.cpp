#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sim/packed_pod_storage.h"
#include "sim/sparse_vector.h"

namespace {

using lane_t = sparse_vector<unsigned, unsigned char>;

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
  EXPECT_EQ(lane.next_change(0), 3u);
  EXPECT_EQ(lane.next_change(4), 7u);

  const lane_t tail = lane_of({1, 2, 3, 3});  // literal 1 2, then constant 3
  EXPECT_EQ(tail.next_change(0), 1u);
  EXPECT_EQ(tail.next_change(2), 4u);
}

TEST(SparseVectorRuns, TrimmingKeepsTheRemainingRuns)
{
  lane_t lane = lane_of({5, 5, 5, 7, 8, 8, 8});
  lane.pop_front_n(2);
  ASSERT_EQ(lane.size(), 5u);
  const std::vector<unsigned char> expect = {5, 7, 8, 8, 8};
  for (unsigned i = 0; i < expect.size(); ++i) EXPECT_EQ(lane[i], expect[i]) << i;
  EXPECT_EQ(lane.next_change(2), 5u);
  lane.pop_front_n(5);
  lane.push_back(4);
  EXPECT_EQ(lane.size(), 1u);
  EXPECT_EQ(lane[0], 4);
}

TEST(SparseVectorRuns, CopyOutMatchesElementAccess)
{
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<unsigned char>(i % 50 < 20 ? 9 : i * 7));
  const lane_t lane = lane_of(bytes);
  std::vector<unsigned char> out(2 * 250);
  lane.copy_out(37, 250, out.data(), 2);
  for (unsigned i = 0; i < 250; ++i) EXPECT_EQ(out[2 * i], bytes[37 + i]) << i;
}

TEST(SparseVectorRuns, FetchAtRefusesAnIndexPastTheEnd)
{
  packed_pod_storage<unsigned, float, 2, unsigned char, 3> store;
  const float f[2] = {1.0f, 2.0f};
  const unsigned char b[3] = {1, 2, 3};
  store.push_back(f, b);
  float fo[2];
  unsigned char bo[3];
  store.fetch_at(0, fo, bo);
  EXPECT_EQ(bo[2], 3);
  EXPECT_THROW(store.fetch_at(1, fo, bo), std::out_of_range);
}

}  // namespace
