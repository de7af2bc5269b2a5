/*
 * Checks int_rand, which draws from the C library's generator: equal bounds, ranges up to the
 * whole of int, and the fatal alert for reversed bounds.
 */
#include "utl/random_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "support/alert_catcher.h"

namespace {

TEST(RandomInt, EqualBoundsReturnTheBoundWithoutDrawing)
{
  std::srand(7);
  const int first = std::rand();
  std::srand(7);
  // After the same seed, the next std::rand() repeats the first value only if this call drew
  // nothing.
  EXPECT_EQ(int_rand(5, 5), 5);
  EXPECT_EQ(std::rand(), first);
}

TEST(RandomInt, DrawsStayInsideTheClosedRange)
{
  struct range {
    int lo, hi;
  };
  // The widest range holds 2^32 values, more than an int can count. The width test below subtracts
  // in long long for the same reason.
  const range ranges[] = {{0, 1}, {-3, 3}, {-10, -8}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}, {-1, INT_MAX}};
  std::srand(11);
  for (const range& r : ranges) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = int_rand(r.lo, r.hi);
      ASSERT_GE(v, r.lo);
      ASSERT_LE(v, r.hi);
      seen.insert(v);
    }
    // Small ranges are hit at both ends.
    if (static_cast<long long>(r.hi) - r.lo < 10) {
      // With at most seven values and 2000 draws, missing an end by chance is practically
      // impossible.
      EXPECT_TRUE(seen.count(r.lo)) << r.lo;
      EXPECT_TRUE(seen.count(r.hi)) << r.hi;
    }
  }
}

TEST(RandomInt, ReversedBoundsAreAProgramError)
{
  alert_catcher catcher;
  EXPECT_THROW(int_rand(5, 2), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "int rand range negative!");
  EXPECT_EQ(catcher.alerts()[0].lines[1], "lo=5 hi=2");
}

}  // namespace
