#pragma once
// The quantisers of the snapshot record and the array cursors they share
// with snap_io. The cursors are process-wide, so packing and unpacking run
// on one thread at a time.
#include "sim/shot_struct.h"

extern int d_index;  // doubles
extern int f_index;  // floats
extern int i_index;  // ints
extern int b_index;  // bytes
extern int r_index;
extern int s_index;  // shorts

void zero_indices();

// One byte slot at b_index, which then advances. io 0 packs *v into
// earlier; otherwise *v becomes the value between earlier and later at
// frac, unless user_skip or pack_only is nonzero. range 360 and 180 make
// the slot an angle that takes the shorter way round.
void flt_to_byt(float* v, shot_struct* earlier, const shot_struct* later, float frac, int io,
                float range, int sign, int pack_only, int user_skip);
// The same for one 16-bit slot at s_index; angle slots clamp frac to [0, 1].
void flt_to_sho(float* v, shot_struct* earlier, const shot_struct* later, float frac, int io,
                int range, int sign, int user_skip);

// The codes themselves: x = v / range (signed: 0.5 + 0.5 v / range); below
// 0 or not a number gives 0, above 1 the top code; bytes truncate, shorts
// round halves up. Inline, as packing runs them some 550 times per record.
inline unsigned char snap_byte_code(float v, float range, int sign)
{
  const float x = sign ? 0.5f + 0.5f * v / range : v / range;
  if (!(x >= 0.0f)) return 0;
  if (x > 1.0f) return 255;
  return static_cast<unsigned char>(x * 255.0f);
}

// The signed ratio is taken in extended precision before it becomes a
// float, and the code is the nearest integer to the exact product.
inline unsigned short snap_short_code(float v, float range, int sign)
{
  const float x = sign ? static_cast<float>(0.5L + 0.5L * (static_cast<long double>(v) / range)) : v / range;
  if (!(x >= 0.0f)) return 0;
  if (x > 1.0f) return 65535;
  return static_cast<unsigned short>(static_cast<double>(x) * 65535.0 + 0.5);
}

// Angles brought into [0, 360] and [-180, 180] by whole turns.
float snap_wrap_360(float a);
float snap_wrap_180(float a);
