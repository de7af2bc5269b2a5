#pragma once
// Reading an airfoil's lift, drag and moment tables at an angle of attack.
// The tables hold 1-degree rows from -180 to -20, 0.1-degree rows from -20
// to +20 and 1-degree rows from +20 to +180, so the steep part of the curve
// near zero is fine and the rest stays small.
#include "veh/aifl_one_class.h"

inline constexpr int afl_row_lo = 160;   // the row of -20 degrees
inline constexpr int afl_row_hi = 560;   // the row of +20 degrees
inline constexpr int afl_row_last = 719; // every angle above 179 degrees reads this row

// The row and its weight (0 to 1; the row after it takes the rest) for
// angle a (degrees). A not-a-number angle reads the last row.
inline void afl_row_for(float a, int* row, float* weight)
{
  float x;
  int lo, hi;
  if (a < -20.0f) {
    x = a + 180.0f;
    lo = 0;
    hi = afl_row_lo;
  } else if (a < 20.0f) {
    x = (a + 20.0f) * 10.0f + static_cast<float>(afl_row_lo);
    lo = afl_row_lo;
    hi = afl_row_hi;
  } else {
    x = (a - 20.0f) + static_cast<float>(afl_row_hi);
    lo = afl_row_hi;
    hi = afl_row_last;
  }
  if (x < static_cast<float>(lo)) {
    *row = lo;
    *weight = 1.0f;
  } else if (x <= static_cast<float>(hi)) {
    const int i = static_cast<int>(x);
    *row = i;
    *weight = static_cast<float>(i + 1) - x;
  } else {
    *row = hi;
    *weight = 1.0f;
  }
}

struct afl_values {
  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
};

inline afl_values afl_read(const aifl_one_class& f, float a)
{
  int i;
  float u;
  afl_row_for(a, &i, &u);
  const int j = i + 1 < aifl_rows ? i + 1 : i;
  const float w = 1.0f - u;
  return {u * f.cl[i] + w * f.cl[j], u * f.cd[i] + w * f.cd[j], u * f.cm[i] + w * f.cm[j]};
}
