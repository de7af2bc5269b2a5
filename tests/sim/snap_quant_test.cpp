/*
 * Checks the conversion of floats to 8-bit and 16-bit codes and back, where reading blends an
 * earlier and a later record. flt_to_byt and flt_to_sho work in both directions: the argument
 * after the fraction is 0 to pack the value and 1 to unpack into it. They find their place in the
 * record through the global cursors b_index and s_index, which move on by one per call. Each pass
 * over a record therefore has to start by setting the cursor to 0.
 */
#include "sim/snap_quant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();

struct code_case {
  float v;
  float range;
  int sign;
  int byte_code;
  int short_code;
};

}  // namespace

TEST(SnapQuant, PackingCodes)
{
  // A signed value is first mapped from -range..range onto 0..1. For -90 over 180 that is 0.25:
  // 63.75 truncates to byte 63, while 16383.75 rounds to short 16384. NaN packs as 0 at both
  // widths.
  const code_case cases[] = {
      {1.0f, 1.0f, 0, 255, 65535},      // top of the range
      {5.0f, 1.0f, 0, 255, 65535},      // above it
      {-0.1f, 1.0f, 0, 0, 0},           // negative in an unsigned slot
      {0.5f, 1.0f, 0, 127, 32768},      // bytes truncate, shorts round
      {0.0f, 1.0f, 1, 127, 32768},      // signed zero
      {-1.0f, 1.0f, 1, 0, 0},
      {-2.0f, 1.0f, 1, 0, 0},           // below a signed range
      {nan_value, 1.0f, 0, 0, 0},
      {nan_value, 30.0f, 1, 0, 0},
      {180.0f, 360.0f, 0, 127, 32768},
      {-90.0f, 180.0f, 1, 63, 16384},
      {400.0f, 360.0f, 0, 255, 65535},
      {-10.0f, 360.0f, 0, 0, 0},
      {90.0f, 180.0f, 1, 191, 49151},
      {0.13299f, 1.0f, 0, 33, 8715},  // 8715.49997 exactly, 8715.5 in float
  };
  for (const code_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << " over " << c.range << " sign " << c.sign);
    EXPECT_EQ(snap_byte_code(c.v, c.range, c.sign), c.byte_code);
    EXPECT_EQ(snap_short_code(c.v, c.range, c.sign), c.short_code);
  }
}

struct unpack_case {
  float earlier;
  float later;
  float frac;
  float range;
  int sign;
  float want;
  float tolerance;
};

TEST(SnapQuant, ByteUnpacking)
{
  // One byte step of a full turn is 360/255, about 1.41 degrees, hence the tolerance of 1.5. 359
  // packs as 254 and reads back as about 358.6, 1 packs as 0, and halfway between them the short
  // way is about 359.3.
  const unpack_case cases[] = {
      {0.0f, 0.0f, 0.0f, 1.0f, 1, 2.0f * 127.0f / 255.0f - 1.0f, 1e-6f},  // signed zero is -0.0039
      {0.0f, 1.0f, 0.5f, 1.0f, 0, 0.5f, 1e-6f},
      {0.0f, 1.0f, 2.0f, 1.0f, 0, 2.0f, 1e-6f},     // the fraction is not clamped
      {359.0f, 1.0f, 0.5f, 360.0f, 0, 0.0f, 1.5f},  // the shorter way round
      {170.0f, -170.0f, 0.5f, 180.0f, 1, 180.0f, 1.5f},
  };
  for (const unpack_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.earlier << " -> " << c.later << " at " << c.frac);
    shot_struct a, b;
    float v = c.earlier;
    // Reset before all three calls, so that both packs and the unpack use the same slot.
    b_index = 0;
    flt_to_byt(&v, &a, &a, 0.0f, 0, c.range, c.sign, 0, 0);
    v = c.later;
    b_index = 0;
    flt_to_byt(&v, &b, &b, 0.0f, 0, c.range, c.sign, 0, 0);
    b_index = 0;
    flt_to_byt(&v, &a, &b, c.frac, 1, c.range, c.sign, 0, 0);
    EXPECT_EQ(b_index, 1);
    const float d = std::fabs(v - c.want);
    // A difference near 360 also passes, because 359.3 and 0 are almost the same heading.
    EXPECT_TRUE(d <= c.tolerance || std::fabs(d - 360.0f) <= c.tolerance) << v;
  }
}

// Unlike the byte form, which extrapolates to 2.0 at a fraction of 2, the short form stops at the
// later sample. A short step of a full turn is about 0.0055 degrees, so the tolerance can be
// tight.
TEST(SnapQuant, ShortAnglesClampTheFractionAndTakeTheShorterWay)
{
  shot_struct a, b;
  float v = 359.0f;
  s_index = 0;
  flt_to_sho(&v, &a, &a, 0.0f, 0, 360, 0, 0);
  v = 1.0f;
  s_index = 0;
  flt_to_sho(&v, &b, &b, 0.0f, 0, 360, 0, 0);
  s_index = 0;
  flt_to_sho(&v, &a, &b, 0.5f, 1, 360, 0, 0);
  EXPECT_TRUE(v < 0.01f || v > 359.99f) << v;
  s_index = 0;
  flt_to_sho(&v, &a, &b, 3.0f, 1, 360, 0, 0);  // clamped to the later sample
  EXPECT_NEAR(v, 1.0f, 0.01f);
}

// Full codes would unpack to 1.0, so an unchanged 0.25 proves the slot was skipped. The cursor
// still has to move, or every field after a skipped one would be read from its neighbour's place.
TEST(SnapQuant, SkippedSlotsKeepTheirValueButAdvanceTheCursor)
{
  shot_struct a;
  a.byts[0] = 255;
  a.shos[0] = 65535;
  float v = 0.25f;
  b_index = 0;
  flt_to_byt(&v, &a, &a, 0.0f, 1, 1.0f, 0, 1, 0);  // pack only
  flt_to_byt(&v, &a, &a, 0.0f, 1, 1.0f, 0, 0, 3);  // user only, slot 3
  EXPECT_EQ(b_index, 2);
  s_index = 0;
  flt_to_sho(&v, &a, &a, 0.0f, 1, 1, 0, 3);
  EXPECT_EQ(s_index, 1);
  EXPECT_EQ(v, 0.25f);
}

// At 1e30 neighbouring floats lie much further apart than 360, so taking off one turn at a time
// would never change the value and never end. Infinity has no wrapped value; infinity or NaN is
// accepted.
TEST(SnapQuant, HugeAnglesWrapWithoutSpinning)
{
  EXPECT_GE(snap_wrap_360(1.0e30f), 0.0f);
  EXPECT_LE(snap_wrap_360(1.0e30f), 360.0f);
  EXPECT_TRUE(std::isinf(snap_wrap_180(std::numeric_limits<float>::infinity())) ||
              std::isnan(snap_wrap_180(std::numeric_limits<float>::infinity())));
  EXPECT_FLOAT_EQ(snap_wrap_180(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(snap_wrap_360(-10.0f), 350.0f);
}

// A byte slot's range may be a design value read from a record: whatever
// it is, unpacking scales by it and only whole turns make an angle.
TEST(SnapQuant, ByteRangesOutsideAnIntUnpackAsPlainScales)
{
  // None of these fits an int, and converting such a float to int is undefined in C++, so the
  // check for whole turns must not rely on a plain cast.
  const float ranges[] = {nan_value, 1.0e30f, -1.0e30f, std::numeric_limits<float>::infinity()};
  for (const float range : ranges) {
    SCOPED_TRACE(range);
    shot_struct a;
    a.byts[0] = 255;
    float v = 0.0f;
    b_index = 0;
    flt_to_byt(&v, &a, &a, 0.5f, 1, range, 0, 0, 0);
    EXPECT_EQ(b_index, 1);
    // Code 255 stands for the full range, so the result equals the range itself. NaN never
    // compares equal and needs its own test.
    EXPECT_TRUE(std::isnan(range) ? std::isnan(v) : v == range) << v;
  }
  shot_struct a, b;
  // Codes 254 and 1 read as about 359.1 and 1.4. The short way their middle is near 0, whereas a
  // plain blend would give about 180.
  a.byts[0] = 254;
  b.byts[0] = 1;
  float v = 0.0f;
  b_index = 0;
  flt_to_byt(&v, &a, &b, 0.5f, 1, 360.5f, 0, 0, 0);  // truncates to a whole turn
  EXPECT_TRUE(v < 2.0f || v > 358.0f) << v;
}
