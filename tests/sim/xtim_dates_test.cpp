/*
 * Checks the calendar side of xtim: time zones from longitude, local against zulu time, date
 * changes at midnight, month and day, and following the computer's clock. Tests set the globals
 * directly and either call one conversion or step a frame through the fixture, whose reset gives
 * the start values that several expected numbers rest on.
 */
#include "utl/translate.h"
#include "xtim_fixture.h"

namespace {

using xtim_dates = xtim_test;

TEST_F(xtim_dates, ZoneRoundsHalfAwayFromZero)
{
  struct zone_case {
    float lon, correction;
    int zone;
  };
  // Fifteen degrees make an hour, and the correction is added before rounding: -122.3 / 15 =
  // -8.15, plus 2 is -6.15, so -6. Exactly half, at 7.5 degrees, rounds outward on both sides.
  const zone_case cases[] = {{-122.3f, 0.0f, -8}, {-7.5f, 0.0f, -1}, {7.5f, 0.0f, 1},
                             {-122.3f, 2.0f, -6}, {0.0f, 0.0f, 0},   {7.4f, 0.0f, 0}};
  for (const zone_case& c : cases) {
    flt[0].lon_deg = c.lon;
    xtim.gmt_correction_hours = c.correction;
    EXPECT_EQ(xtim.zone_hours(), c.zone) << c.lon << " " << c.correction;
  }
}

TEST_F(xtim_dates, LocalAndZuluConvertThroughTheDay)
{
  flt[0].lon_deg = -122.3f;
  // Zulu starts at 8280 s. Eight hours less is -20520, and adding a day gives 65880.
  EXPECT_FLOAT_EQ(xtim.locl_from_zulu(), 65880.0f);  // the start times agree
  xtim.local_time_sec = 43200.0f;
  EXPECT_FLOAT_EQ(xtim.zulu_from_locl(), 72000.0f);
  xtim.gmt_correction_hours = 2.0f;
  EXPECT_FLOAT_EQ(xtim.zulu_from_locl(), 64800.0f);
}

TEST_F(xtim_dates, WrapDayKeepsMidnightAtTheEnd)
{
  EXPECT_FLOAT_EQ(wrap_day(-3600.0f), 82800.0f);
  // Exactly 86400 is left alone and does not become 0.
  EXPECT_FLOAT_EQ(wrap_day(86400.0f), 86400.0f);
  EXPECT_FLOAT_EQ(wrap_day(90000.0f), 3600.0f);
}

TEST_F(xtim_dates, MidnightRollsTheDateBothWays)
{
  xtim.sim_speed = 0.0f;  // only the date logic moves anything
  struct step {
    float local, days_before, days_after;
  };
  // The steps form a chain, as each local time is compared with the one left by the step before. A
  // jump from late to early adds a day, the reverse takes one away, and the year wraps at both
  // ends. From 89.6 the fraction goes first, then the day is added: 90.
  const step steps[] = {
      {86280.0f, 364.0f, 364.0f},  // 23:58 on 31 December
      {60.0f, 364.0f, 0.0f},       // 00:01: 1 January
      {86340.0f, 0.0f, 364.0f},    // back to 23:59 of the day before
      {86300.0f, 89.6f, 89.6f},
      {10.0f, 89.6f, 90.0f},  // a slider's fraction is dropped
      {43200.0f, 90.0f, 90.0f},
  };
  double t = 0.0;
  for (const step& s : steps) {
    xtim.local_time_sec = s.local;
    xtim.local_date_days = s.days_before;
    frame(t += 0.02);
    EXPECT_FLOAT_EQ(xtim.local_date_days, s.days_after) << s.local;
  }
}

TEST_F(xtim_dates, MonthAndDayOfTheYear)
{
  struct day_case {
    float days;
    int month, day;
  };
  // Days and months count from 0, days of the month from 1. Day 90 is 31 + 28 + 31, so it is the
  // first of month 3. Past the year's end the month becomes 12.
  const day_case cases[] = {{90.0f, 3, 1},   {0.0f, 0, 1},    {364.0f, 11, 31}, {365.0f, 12, 1},
                            {30.7f, 0, 31},  {31.0f, 1, 1},   {58.9f, 1, 28},   {370.0f, 12, 6}};
  for (const day_case& c : cases) {
    xtim.local_date_days = c.days;
    int month = -1, day = -1;
    xtim.current_month_day(month, day);
    EXPECT_EQ(month, c.month) << c.days;
    EXPECT_EQ(day, c.day) << c.days;
  }
}

TEST(xtim_text, HoursMinutesSeconds)
{
  float h = 0, m = 0, s = 0;
  xtim_class::xtim_hrs_min_sec(3725.5f, h, m, s);
  EXPECT_EQ(h, 1.0f);
  EXPECT_EQ(m, 2.0f);
  EXPECT_FLOAT_EQ(s, 5.5f);
}

TEST(xtim_text, MonthNames)
{
  EXPECT_EQ(month_name(0), UTL_translate_string("Jan "));
  EXPECT_EQ(month_name(11), UTL_translate_string("Dec "));
  // Matches the month 12 that current_month_day gives for day 365.
  EXPECT_EQ(month_name(12), month_name(0));
  EXPECT_EQ(month_name(13), "");
  EXPECT_EQ(month_name(-1), "");
}

TEST_F(xtim_dates, CalendarIsTheComputersUtcDate)
{
  frame(0.0);
  // The year keeps two digits, and the month counts from 1, unlike tm_mon.
  EXPECT_EQ(xtim.cal_year, 26);
  EXPECT_EQ(xtim.cal_month, 5);
  EXPECT_EQ(xtim.cal_day, 10);
}

TEST_F(xtim_dates, SystemTimeEasesSmallGapsAndJumpsLargeOnes)
{
  xtim.use_system_time = 1;
  wins.cur_win = 3;  // a window holds the flight, so only the tracking moves the clock
  frame(0.0);
  EXPECT_FLOAT_EQ(xtim.local_date_days, 129.0f);  // 10 May
  EXPECT_FLOAT_EQ(xtim.zulu_time_sec, 43200.0f);   // more than 2 s off: jumped

  xtim.zulu_time_sec = 43198.5f;
  frame(0.02);
  ASSERT_NEAR(xtim.frame_period, 0.02f, 1e-5f);
  // Floats near 43200 are about 0.004 apart, hence the wide tolerance.
  EXPECT_NEAR(xtim.zulu_time_sec, 43198.5f + 1.5f * 0.02f, 0.005f);  // 2% of the gap
  EXPECT_FLOAT_EQ(xtim.local_time_sec, xtim.zulu_time_sec);          // longitude 0

  // A gap of 3 s is over the limit, so a single frame closes it.
  xtim.zulu_time_sec = 43197.0f;
  frame(0.04);
  EXPECT_FLOAT_EQ(xtim.zulu_time_sec, 43200.0f);
}

TEST_F(xtim_dates, SystemTimeWaitsWhilePaused)
{
  xtim.use_system_time = 1;
  xtim.sim_speed = 0.0f;
  frame(0.0);
  // Still the start value.
  EXPECT_FLOAT_EQ(xtim.zulu_time_sec, 8280.0f);
}

}  // namespace
