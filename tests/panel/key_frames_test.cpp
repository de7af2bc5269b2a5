/*
 * Checks the lookup that turns a value into an instrument reading through a table of input, output
 * and power frames, and the lookup back. Each case builds a record in memory with table() and
 * hands it to kf_forward or kf_reverse, so no window or aircraft file is needed. The cases go from
 * ordinary curves, read inside and beyond their ends, through wrapping at one end, to tables too
 * short or too broken to interpolate.
 */
#include "panel/key_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "veh/veh_panl.h"

namespace {

// The power shapes the segment that starts at its frame, so the last frame's power has no effect.
struct kf {
  float in, out, power;
};

// Frames are stored in the order given, without sorting, which lets a table run from high input to
// low. The list has to fit the record's arrays.
veh_panl_class table(std::initializer_list<kf> frames, unsigned char flags = 0)
{
  veh_panl_class r;
  for (const kf& f : frames) {
    r.kf_input[r.kf_count] = f.in;
    r.kf_output[r.kf_count] = f.out;
    r.kf_power[r.kf_count] = f.power;
    ++r.kf_count;
  }
  r.edit_flags = flags;
  return r;
}

TEST(KeyFrames, ForwardAndReverse)
{
  const veh_panl_class dial = table({{0, 0, 1}, {1, 270, 1}});
  const veh_panl_class falling = table({{10, 0, 1}, {0, 100, 1}});
  const veh_panl_class curved = table({{0, 0, 2}, {1, 100, 1}});
  const veh_panl_class three = table({{0, 0, 1}, {10, 100, 1}, {20, 300, 1}});
  struct row {
    const veh_panl_class* t;
    float x, forward;
  } rows[] = {
      {&dial, 0.5f, 135},  {&dial, 2, 540},     {&falling, 2.5f, 75}, {&falling, -5, 150},
      {&curved, 0.5f, 25}, {&three, 20, 300},   {&three, 15, 200},    {&three, 30, 500},
      {&three, -10, -100},
  };
  // Beyond the ends the nearest segment is extended: in three, 30 gives 300 + 200 = 500. Inside,
  // the fraction is raised to the power: curved at 0.5 gives 0.5 squared x 100 = 25. The falling
  // table at 2.5 is 7.5 / 10 of the way, so 75.
  for (const row& r : rows) EXPECT_FLOAT_EQ(kf_forward(*r.t, r.x), r.forward) << r.x;
  EXPECT_FLOAT_EQ(kf_reverse(dial, 135), 0.5f);
  EXPECT_FLOAT_EQ(kf_reverse(curved, 25), 0.5f);
  EXPECT_FLOAT_EQ(kf_reverse(three, 200), 15.0f);
  // The reverse lookup extends the end segment too: 20 + 10 x (400 - 300) / 200 = 25.
  EXPECT_FLOAT_EQ(kf_reverse(three, 400), 25.0f);
}

TEST(KeyFrames, WrapAtTheEnds)
{
  const veh_panl_class bottom = table({{0, 0, 1}, {360, 360, 1}}, kf_wrap_bottom);
  const veh_panl_class top = table({{0, 0, 1}, {360, 360, 1}}, kf_wrap_top);
  const veh_panl_class none = table({{0, 0, 1}, {360, 360, 1}});
  EXPECT_FLOAT_EQ(kf_forward(bottom, -90), 270.0f);
  // Two whole turns below the range land on 0, not on 360.
  EXPECT_FLOAT_EQ(kf_forward(bottom, -720), 0.0f);
  EXPECT_FLOAT_EQ(kf_forward(none, -90), -90.0f);
  EXPECT_FLOAT_EQ(kf_forward(top, 450), 90.0f);
  EXPECT_FLOAT_EQ(kf_forward(top, -90), -90.0f) << "only the top wraps";
  // A value far beyond the range still ends (whole turns come off at once).
  const float far = kf_forward(bottom, -1e30f);
  // Near 1e30 a float cannot register a step of 360, so adding turns one by one would never
  // finish. The exact remainder means nothing at that size, and just the range is checked.
  EXPECT_GE(far, 0.0f);
  EXPECT_LE(far, 360.0f);
}

TEST(KeyFrames, DegenerateTablesAndSegments)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FLOAT_EQ(kf_forward(table({}), 7), 7.0f);
  EXPECT_FLOAT_EQ(kf_forward(table({{3, 30, 1}}), 99), 30.0f);
  EXPECT_FLOAT_EQ(kf_reverse(table({{3, 30, 1}}), 99), 3.0f);
  EXPECT_FLOAT_EQ(kf_forward(table({{0, 0, 1}, {1, nan, 1}}), 0.5f), 0.5f) << "unsound: identity";
  EXPECT_FLOAT_EQ(kf_forward(table({{0, 0, 1}, {1, 10, nan}}), 0.5f), 5.0f) << "the last power is unused";
  EXPECT_FLOAT_EQ(kf_forward(table({{1, 0, 1}, {1, 10, 1}}), 1.0f), 0.0f) << "exact hit first";
  // The flat first segment cannot be inverted; 10 lies halfway up the second one, which gives 10 +
  // 0.5 x 10 = 15.
  EXPECT_FLOAT_EQ(kf_reverse(table({{0, 5, 1}, {10, 5, 1}, {20, 15, 1}}), 10), 15.0f);
  EXPECT_FLOAT_EQ(kf_forward(table({{0, 0, 0}, {1, 100, 1}}), 0.5f), 100.0f) << "power 0: full weight";
  // With power 0 every point of the segment has the same output, so the way back settles on its
  // start.
  EXPECT_FLOAT_EQ(kf_reverse(table({{0, 0, 0}, {1, 100, 1}}), 50), 0.0f);
  EXPECT_FLOAT_EQ(panl_kf_forward(-1, 4), 4.0f) << "no such record";
}

}  // namespace
