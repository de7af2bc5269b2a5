#pragma once
// Whole numbers from numbers read from files or peers: the fraction is cut
// off as a cast does, but a value no int can hold is pinned to the nearer
// end and not-a-number gives 0, where a plain cast is undefined.
#include <limits>

inline int UTL_whole(double v)
{
  if (!(v == v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// A number read from a file kept inside [lo, hi]; not-a-number gives lo.
inline float UTL_within(float v, float lo, float hi)
{
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}
