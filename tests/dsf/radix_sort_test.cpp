/*
 * Sorts unsigned keys by one eight-bit digit per call, from a source array into a separate
 * destination, and checks that passes from the lowest digit up give full order.
 */
#include "dsf/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(RadixSort, PassesAreStableByOneDigit)
{
  // 0x0201 and 0x0101 share the low digit 1, so the first pass has to keep their order.
  const std::vector<unsigned> keys = {0x0201, 0x0102, 0x0101};
  std::vector<unsigned> low(3), both(3);
  UTL_radix_sort(keys.data(), low.data(), 3, 0);
  EXPECT_EQ(low, (std::vector<unsigned>{0x0201, 0x0101, 0x0102}));
  UTL_radix_sort(low.data(), both.data(), 3, 8);
  EXPECT_EQ(both, (std::vector<unsigned>{0x0101, 0x0102, 0x0201}));
}

TEST(RadixSort, FourPassesSortFullKeys)
{
  std::vector<unsigned> a(1000), b(1000);
  unsigned x = 12345;
  for (unsigned& k : a) k = x = x * 1103515245u + 12345u;
  std::vector<unsigned> expected = a;
  std::sort(expected.begin(), expected.end());
  for (int shift = 0; shift < 32; shift += 8) {
    UTL_radix_sort(a.data(), b.data(), 1000, shift);
    // The swap makes each pass read the last one's output and leaves the result in a.
    a.swap(b);
  }
  EXPECT_EQ(a, expected);
}

TEST(RadixSort, EmptyCountLeavesTheDestination)
{
  const unsigned src[] = {5};
  unsigned dst[] = {9};
  UTL_radix_sort(src, dst, 0, 0);
  UTL_radix_sort(src, dst, -3, 0);
  EXPECT_EQ(dst[0], 9u);
}

}  // namespace
