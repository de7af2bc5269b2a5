/*
 * Checks how sun elevation and hour become two neighbouring columns or frames and their weights on
 * the sky's time axis, then the tunable tables. Morning fills the lower half from night up to day,
 * and evening mirrors it down to night at the top. One table drives both lookups, with a flag
 * choosing between them.
 */
#include <gtest/gtest.h>

#include "sky/sky_tables.h"

namespace {

struct time_case {
  const char* what;
  float elevation, hour;
  bool frames;
  int lo, hi;
  float w_lo, w_hi;
};

// Pixels run 16 to a degree from -8, so sunrise at 0 gives (0 + 8) * 16 = 128 and sunset 511 - 128
// = 383. Frames run one per two degrees.
const time_case time_cases[] = {
    {"high morning sun is full day", 8.0f, 9.0f, false, 255, 256, 0.5f, 0.5f},
    {"high evening sun is full day", 30.0f, 15.0f, false, 255, 256, 0.5f, 0.5f},
    {"morning night is column 0", -8.0f, 5.0f, false, 0, 1, 1.0f, 0.0f},
    {"far below in the morning stays at column 0", -30.0f, 1.0f, false, 0, 1, 1.0f, 0.0f},
    {"evening night is column 511", -8.0f, 21.0f, false, 511, 512, 1.0f, 0.0f},
    {"sunrise half way", 0.0f, 6.0f, false, 128, 129, 1.0f, 0.0f},
    {"a sixteenth of a degree", -7.96875f, 6.0f, false, 0, 1, 0.5f, 0.5f},
    {"sunset", 0.0f, 19.0f, false, 383, 384, 1.0f, 0.0f},
    {"frames full day", 9.0f, 10.0f, true, 7, 8, 0.5f, 0.5f},
    {"frames morning night", -8.0f, 5.0f, true, 0, 1, 1.0f, 0.0f},
    {"frames evening night", -9.0f, 20.0f, true, 15, 16, 1.0f, 0.0f},
    {"frames between two", -5.0f, 7.0f, true, 1, 2, 0.5f, 0.5f},
};

}  // namespace

TEST(sky_time, elevation_and_hour_pick_the_time_axis)
{
  for (const time_case& c : time_cases) {
    // No case expects -1, so an output left unwritten fails.
    int lo = -1, hi = -1;
    float w_lo = -1, w_hi = -1;
    if (c.frames)
      get_time_frames(lo, hi, w_lo, w_hi, c.elevation, c.hour);
    else
      get_time_pixels(lo, hi, w_lo, w_hi, c.elevation, c.hour);
    EXPECT_EQ(lo, c.lo) << c.what;
    EXPECT_EQ(hi, c.hi) << c.what;
    EXPECT_FLOAT_EQ(w_lo, c.w_lo) << c.what;
    EXPECT_FLOAT_EQ(w_hi, c.w_hi) << c.what;
  }
}

TEST(sky_time, noon_jumps_from_the_morning_half_to_the_evening_half)
{
  int lo_am = 0, hi_am = 0, lo_pm = 0, hi_pm = 0;
  float a = 0, b = 0;
  get_time_pixels(lo_am, hi_am, a, b, -2.0f, 11.99f);
  get_time_pixels(lo_pm, hi_pm, a, b, -2.0f, 12.0f);
  // (-2 + 8) * 16 = 96, mirrored to 511 - 96 = 415.
  EXPECT_EQ(lo_am, 96);
  EXPECT_EQ(lo_pm, 415);
}

TEST(sky_time, the_tunable_groups_are_named_by_set)
{
  EXPECT_STREQ(sky_set_short_name(sky_set_hazy), "hazy ");
  EXPECT_FLOAT_EQ(*g_amb_rat.values[sky_set_ocast], 0.9f);
  EXPECT_FLOAT_EQ(*g_mie_scat.values[sky_set_socked], 10.0f);
  const float weights[sky_set_count] = {0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0};
  EXPECT_FLOAT_EQ(g_ton_rat.blend(weights), 1.5f);
  // blend both returns its result and keeps it here.
  EXPECT_FLOAT_EQ(g_ton_rat.final_value, 1.5f);
}
