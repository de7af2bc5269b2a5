// The small dial gauges: where each needle stands for its reading, the
// custom dials, the smoothed needles, and on a drawn panel the G meter's
// needle and the clock's hands.
#include "readout_fixture.h"

#include "panel/ins_dial_gauges.h"

namespace {

class DialGauges : public ::testing::Test {
 protected:
  // The angle functions take the aircraft's limits and custom scales from veh[0], so one record
  // must exist before they are called.
  void SetUp() override { veh.assign(1, veh_class{}); }
  void TearDown() override { veh.clear(); }
};

TEST_F(DialGauges, NeedleAnglesOfEachGauge)
{
  // These limits set the suction scale: the dial then runs from 3.5 at -90 degrees to 6.5 at 90,
  // with 5.0 upright at 0.
  veh[0].acf_red_lo_vac = 4.5f;
  veh[0].acf_red_hi_vac = 5.5f;
  struct row {
    const char* what;
    float got, want;
  };
  // The G meter turns 22.5 degrees per g. The variometer turns 128 degrees for 800 ft/min either
  // side of -90, so 2000 is held at 800 and gives 38. The string turns three degrees against each
  // degree of slip: 10 gives -30, halved to -15 when the second argument is 0.5, and -40 would
  // give 120 but stops at 90.
  const row rows[] = {
      {"1 g", gmeter_angle(1.0f), -95.0f},
      {"5 g", gmeter_angle(5.0f), -5.0f},
      {"variometer level", totenergy_target(0.0f), -90.0f},
      {"variometer -800", totenergy_target(-800.0f), -218.0f},
      {"variometer beyond +800", totenergy_target(2000.0f), 38.0f},
      {"suction low end", suction_target(3.5f), -90.0f},
      {"suction high end", suction_target(6.5f), 90.0f},
      {"suction stops", suction_target(9.0f), 90.0f},
      {"suction middle", suction_target(5.0f), 0.0f},
      {"string at rest", sideslip_angle(10.0f, 0.0f), 0.0f},
      {"string moving", sideslip_angle(10.0f, 5.0f), -30.0f},
      {"string stops", sideslip_angle(-40.0f, 5.0f), 90.0f},
      {"string half scaled", sideslip_angle(10.0f, 0.5f), -15.0f},
      {"knots", asi_2_need_reading(100.0f), 115.07795f},
  };
  for (const row& r : rows) EXPECT_NEAR(r.got, r.want, 1e-3f) << r.what;
  // The table's calls ran while it was being built, with this flag still 0, so its 100 knots came
  // out as 115.08 statute miles per hour. With the flag set the reading stays in knots.
  veh[0].acf_asi_is_kts = 1;
  EXPECT_FLOAT_EQ(asi_2_need_reading(100.0f), 100.0f);
}

TEST_F(DialGauges, CustomDialsReplaceTheDefaultScales)
{
  veh_class& v = veh[0];
  // Slot 23 holds the variometer's custom dial and slot 26 the suction gauge's.
  v.acf_cus_rnd_use[23] = 1;
  v.acf_cus_rnd_lo_val[23] = -1000.0f;
  v.acf_cus_rnd_hi_val[23] = 1000.0f;
  v.acf_cus_rnd_lo_ang[23] = -120.0f;
  v.acf_cus_rnd_hi_ang[23] = 120.0f;
  // 500 lies three quarters of the way from -1000 to 1000, so the angle is -120 + 0.75 * 240 = 60.
  // A reading below the low end stays at the low angle.
  EXPECT_FLOAT_EQ(totenergy_target(500.0f), 60.0f);
  EXPECT_FLOAT_EQ(totenergy_target(-5000.0f), -120.0f);
  v.acf_cus_rnd_use[26] = 1;
  // A scale of no width would divide by zero when interpolating. The mean of -40 and 60 is
  // expected instead, whatever the reading.
  v.acf_cus_rnd_lo_val[26] = v.acf_cus_rnd_hi_val[26] = 5.0f;
  v.acf_cus_rnd_lo_ang[26] = -40.0f;
  v.acf_cus_rnd_hi_ang[26] = 60.0f;
  EXPECT_FLOAT_EQ(suction_target(1.0f), 10.0f) << "equal ends give the mean angle";
}

TEST(DialGaugesClock, HandsAtNoonAndThree)
{
  float h[3];
  clock_hands(12.0f * 3600.0f, h);
  // Noon may come out as 0 or as full turns, which look the same on the dial, so the angles are
  // compared modulo 360.
  EXPECT_FLOAT_EQ(std::fmod(h[0], 360.0f), 0.0f);
  EXPECT_FLOAT_EQ(std::fmod(h[1], 360.0f), 0.0f);
  EXPECT_FLOAT_EQ(std::fmod(h[2], 360.0f), 0.0f);
  clock_hands(3.0f * 3600.0f, h);
  // At three o'clock the minute and second hands are at the top, so the 90 degrees shows that h[0]
  // is the hour hand, at 30 degrees an hour.
  EXPECT_FLOAT_EQ(h[0], 90.0f);
}

class DialPanel : public readout_panel {
 protected:
  // The red pixels' box relative to the instrument's centre.
  box needle_box() const
  {
    // red_box reports window pixels. With the centre taken off, negative x means left of the pivot
    // and positive y above it, so the tests can read directions from signs.
    box b = red_box();
    b.x0 -= origin, b.x1 -= origin, b.y0 -= origin, b.y1 -= origin;
    return b;
  }
};

TEST_F(DialPanel, GMeterNeedlePointsLeftAtOneGAndUpAtFive)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle_layer(inst_ins_gmeter_round, 1, 60);
  build(inst_ins_gmeter_round);
  flt[0].g_nrml = 1.0f;
  frame();
  shot("gmeter 1g");
  box b = needle_box();
  // At 1 g the needle stands at -95 degrees, 5 short of exact left. That shifts a point 30 pixels
  // out by about 2.6 pixels, which the limit of 6 below allows for.
  EXPECT_LT(b.x0, -25);
  EXPECT_LE(b.x1, 2);
  EXPECT_LT(std::abs(b.y0), 6);
  // This needle is not smoothed, so one frame is enough to bring it to -5 degrees.
  flt[0].g_nrml = 5.0f;
  frame();
  b = needle_box();
  EXPECT_GT(b.y1, 25);
  EXPECT_GE(b.y0, -2);
  EXPECT_LT(std::abs(b.x0), 6);
}

TEST_F(DialPanel, VariometerNeedleSettlesOnItsReadingWithTheFrameTime)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle_layer(inst_ins_totalenergy_inc, 1, 60);
  clear_layer(inst_ins_totalenergy_inc, 2, 60, 60);
  build(inst_ins_totalenergy_inc);
  // The smoothing works from the frame time. At half a second a frame the error halves each time,
  // so after 20 frames less than a millionth of it is left.
  xtim.frame_period = 0.5f;
  indi.total_energy_fpm = 0.0f;
  // From wherever it was left it halves its error each half second.
  for (int k = 0; k < 20; ++k) frame();
  box b = needle_box();
  EXPECT_LT(b.x0, -25) << "level flight at -90 degrees, pointing left";
  EXPECT_LT(std::abs(b.y0), 6);
}

TEST_F(DialPanel, ClockHandsFollowTheLocalTime)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Three hands of one strip: second, minute, hour.
  layer(inst_ins_clock_GA, 1, 180, 60, [](int x, int y) { return std::abs(x % 60 - 30) <= 1 && y >= 30 ? 0 : -1; });
  build(inst_ins_clock_GA);
  // 15 s puts the second hand at 90 degrees, on top of the hour hand, so the red box needs to
  // reach only right and up.
  xtim.local_time_sec = 3.0f * 3600.0f + 15.0f;  // 03:00:15
  frame();
  shot("clock");
  const box b = needle_box();
  EXPECT_GT(b.x1, 25) << "the hour and second hands point right";
  EXPECT_GT(b.y1, 25) << "the minute hand points up";
  // The hands are drawn from the pivot outwards, so nothing red may reach more than 2 pixels below
  // or left of it.
  EXPECT_GE(b.y0, -2);
  EXPECT_GE(b.x0, -2);
}

TEST_F(DialPanel, CompassCardShowsTheCompassHeadingUnderTheWindow)
{
  if (!gl) GTEST_SKIP() << "no display";
  // A card strip from 450 degrees on the left to -90 on the right, one
  // texel a degree, its green a third of the texel column.
  layer(inst_compass_GA, 0, 540, 20, [](int x, int) { return x / 3; });
  clear_layer(inst_compass_GA, 2, 60, 20);
  build(inst_compass_GA);
  struct row {
    float heading;
    int green;
  };
  // Heading h lies at texel 450 - h and the green is a third of that: 0 gives 450 / 3 = 150, 90
  // gives 360 / 3 = 120 and 270 gives 180 / 3 = 60.
  for (const row& r : {row{0.0f, 150}, row{90.0f, 120}, row{270.0f, 60}}) {
    indi.compass_heading_deg_mag = r.heading;
    frame();
    EXPECT_NEAR(green_at(origin, origin), r.green, 2) << r.heading;
    // The window picture is 60 wide, so it ends 30 pixels from the centre and a point at 40 must
    // stay empty.
    EXPECT_EQ(red_at(origin + 40, origin), 0) << "clipped to the window";
  }
}

}  // namespace
