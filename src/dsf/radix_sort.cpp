/*
 * Counts the keys per byte value, turns the counts 2, 0, 3 into start slots 0, 2, 2, then places
 * keys in input order.
 */
#include "dsf/radix_sort.h"

void UTL_radix_sort(const unsigned int* src, unsigned int* dst, int count, int shift)
{
  if (count <= 0) return;
  shift &= 31;
  unsigned int start[256] = {};
  for (int i = 0; i < count; ++i) ++start[(src[i] >> shift) & 0xFF];
  unsigned int pos = 0;
  for (unsigned int& s : start) {
    const unsigned int n = s;
    s = pos;
    pos += n;
  }
  for (int i = 0; i < count; ++i) dst[start[(src[i] >> shift) & 0xFF]++] = src[i];
}
