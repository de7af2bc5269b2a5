// The radio altimeter: the round dial's scale, the decision-height knob's
// rates, limits and rounding on release, and what the lamp and readouts
// show with and without avionics power.
#include "panel_fixture.h"

#include "panel/ins_enum.h"
#include "panel/ins_radalt.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "ui/mbar.h"

namespace {

TEST(RadioAltimeter, RoundDialScaleBendsAtFiveHundredFeet)
{
  struct row {
    float ft, deg;
  };
  // Up to 500 ft the dial turns 0.33 degrees a foot, so 500 ft is at 165. Above that, 74 degrees
  // cover the 1500 ft to 2000, about 0.0493 a foot, and 2500 ft comes to 165 + 2000 * 0.0493 =
  // 263.67.
  const row rows[] = {{0.0f, 0.0f}, {250.0f, 82.5f}, {500.0f, 165.0f}, {2000.0f, 239.0f}, {2500.0f, 263.666f}};
  for (const row& r : rows) EXPECT_NEAR(radalt_dial_angle(r.ft), r.deg, 1e-2f) << r.ft;
  EXPECT_FLOAT_EQ(radalt_dh_rate(499.0f), 100.0f);
  // The rates are in feet per second, and 500 ft itself already belongs to the fast range.
  EXPECT_FLOAT_EQ(radalt_dh_rate(500.0f), 500.0f);
}

class RadaltPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    // The decision heights live in the global navi, so each test starts from a fresh one and
    // leaves a fresh one behind.
    navi = navi_class{};
  }
  void TearDown() override
  {
    if (gl) {
      navi = navi_class{};
    }
    flight_panel_test::TearDown();
  }
  // For tests that need no change to the record. The others repeat these steps so that they can
  // edit the record between add() and finish().
  void build(int type)
  {
    add(type, 100, 100);
    finish();
    acf().init_panel();
  }
};

TEST_F(RadaltPanel, HeldKnobSpeedsUpAtFiveHundredAndSettlesOnTensWhenLetGo)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_radalt_rnd);
  xtim.smoothed_frame_period = 0.1f;
  navi.radio_altimeter_minimum = 450.0f;
  // The knob's upper-right half, at (43, -47) from the centre.
  const float kx = 100 + 43 + 3, ky = 100 - 47 + 3;
  // At 100 ft/s a frame of 0.1 s adds 10 ft, so five held frames go from 450 to 500. The sixth
  // starts at 500, where the rate is 500 ft/s, and adds 50.
  for (int k = 0; k < 5; ++k) draw(kx, ky, false, true);
  EXPECT_NEAR(navi.radio_altimeter_minimum, 500.0f, 1e-2f);
  draw(kx, ky, false, true);
  EXPECT_NEAR(navi.radio_altimeter_minimum, 550.0f, 1e-2f);
  navi.radio_altimeter_minimum = 537.0f;
  // Nothing is held in this frame, so 537 is rounded to the nearest ten.
  draw(0, 0, false);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 540.0f);
  navi.radio_altimeter_minimum = 2495.0f;
  // A click of 10 ft would give 2505, so the setting is held at the end of the dial.
  draw(kx, ky, true);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 2500.0f);
  // The lower-left half turns down, by one click step.
  draw(100 + 43 - 3, 100 - 47 - 3, true);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 2490.0f);
}

TEST_F(RadaltPanel, LinearKnobReachesItsLongerRangeAndTurnsTheCopilotsSetting)
{
  if (!gl) GTEST_SKIP() << "no display";
  const int i = add(inst_radalt_lin, 100, 100);
  acf().panl[static_cast<std::size_t>(i)].ins_specs = 2;  // the copilot's side
  finish();
  acf().init_panel();
  navi.radio_altimeter_bug_ft_copilot = 2595.0f;
  draw(100 + 12 + 3, 100 - 46 + 3, true);
  // 2600 could not be reached on the round dial, which stops at 2500.
  EXPECT_FLOAT_EQ(navi.radio_altimeter_bug_ft_copilot, 2600.0f);
  // The pilot's height is a separate field and must not move with the copilot's knob.
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 0.0f);
}

TEST_F(RadaltPanel, CustomDialSetsTheRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Entry 29 of the custom dial arrays belongs to this dial; with its use flag set, its high value
  // replaces the 2500 ft limit.
  acf().acf_cus_rnd_use[29] = 1;
  acf().acf_cus_rnd_hi_val[29] = 1000.0f;
  EXPECT_FLOAT_EQ(radalt_limit(inst_radalt_rnd), 1000.0f);
  build(inst_radalt_rnd);
  navi.radio_altimeter_minimum = 995.0f;
  draw(100 + 43 + 3, 100 - 47 + 3, true);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 1000.0f);
}

TEST_F(RadaltPanel, LampLightsBelowTheDecisionHeightOnlyWithAvionicsPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The unlit image is blue so that counting red pixels finds the lit one alone.
  png(own_image(inst_radalt_lite, "-1.png"), 20, 20, {0, 0, 255, 255});  // off
  png(own_image(inst_radalt_lite, "-2.png"), 20, 20, {255, 0, 0, 255});  // lit
  const int i = add(inst_radalt_lite, 100, 100);
  acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
  finish();
  acf().acf_num_buses = 1;
  acf().init_panel();
  flt[0].bus_volts[0] = 28.0f;
  flt[0].avionics_on = 1;
  navi.radio_altimeter_minimum = 200.0f;
  struct row {
    float agl_m;
    int avionics;
    bool lit;
  };
  // The height is in metres and the decision height in feet: 50 m is 164 ft, below 200, and 70 m
  // is 230 ft, above it.
  const row rows[] = {{50.0f, 1, true}, {70.0f, 1, false}, {50.0f, 0, false}};
  for (const row& r : rows) {
    flt[0].y_agl = r.agl_m;
    flt[0].avionics_on = r.avionics;
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-50, -50, false);
    // The lit image has 20 * 20 = 400 red pixels, so more than half of them must show.
    if (r.lit)
      EXPECT_GT(red_box().count, 200) << r.agl_m << " m";
    else
      EXPECT_EQ(red_box().count, 0) << r.agl_m << " m, avionics " << r.avionics;
  }
}

}  // namespace
