/*
 * Checks sparse_vector by running it beside a plain std::vector that gets the same pushes and
 * front trims, then comparing every sample. The comparison also holds next_change to the
 * reference, so a run reported as too long fails even where the values read back correctly. A
 * second test looks at one long run by itself.
 */
#include "sim/sparse_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A byte pattern with constant stretches, noise and repeats, so every run
// kind and every switch between them occurs.
unsigned char pattern(int i)
{
  if (i % 97 < 40) return 7;
  if (i % 97 < 60) return static_cast<unsigned char>(i * 31);
  return static_cast<unsigned char>((i / 3) % 4);
}

void expect_same(const sparse_vector<unsigned, unsigned char>& lane, const std::vector<unsigned char>& ref)
{
  ASSERT_EQ(lane.size(), ref.size());
  for (unsigned i = 0; i < ref.size(); ++i) {
    ASSERT_EQ(lane[i], ref[i]) << "sample " << i;
    // Nothing changes before the reported next change.
    const unsigned next = lane.next_change(i);
    ASSERT_GT(next, i);
    for (unsigned j = i; j < next && j < ref.size(); ++j) ASSERT_EQ(ref[j], ref[i]) << i << ".." << j;
  }
}

}  // namespace

TEST(SparseVector, MatchesAPlainArrayThroughPushesAndTrims)
{
  sparse_vector<unsigned, unsigned char> lane;
  std::vector<unsigned char> ref;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 700; ++i) {
      const unsigned char b = pattern(round * 700 + i);
      lane.push_back(b);
      ref.push_back(b);
    }
    // The trims grow from 1 to 266 samples, so the front lands at different places in a run.
    const unsigned drop = 1 + static_cast<unsigned>(round * 53);
    lane.pop_front_n(drop);
    ref.erase(ref.begin(), ref.begin() + drop);
    expect_same(lane, ref);
  }
  // Dropping more than the lane holds just empties it.
  lane.pop_front_n(100000);
  EXPECT_EQ(lane.size(), 0u);
}

TEST(SparseVector, AConstantLaneStoresOneByte)
{
  sparse_vector<unsigned, unsigned char> lane;
  for (int i = 0; i < 1000; ++i) lane.push_back(9);
  EXPECT_EQ(lane.next_change(0), 1000u);
  EXPECT_EQ(lane[999], 9);
  // The new value sits at index 1000, where the earlier run now ends.
  lane.push_back(1);
  EXPECT_EQ(lane.next_change(500), 1000u);
}
