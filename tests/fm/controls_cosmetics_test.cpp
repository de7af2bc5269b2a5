/*
 * Checks the moving and flashing details that update_defs drives: strobes, beacons, bouncers,
 * sliders and wipers. The tests set the design in g.v and the state in g.f, advance one or more
 * steps of 0.05 s, and read the result back from g.f. Lights depend on the global clock instead,
 * so those tests set zulu_time_sec before each update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controls_rig.h"

namespace {

int strobe_frames_in_one_second(int slot)
{
  controls_rig g;
  g.f->slot = slot;
  g.f->strobe_after = 1;
  int on = 0;
  for (int i = 0; i < 60; ++i) {
    // Samples the middle of each frame, so none falls on a frame boundary. A flash of 1/15 s then
    // covers 60 / 15 = 4 samples.
    xtim.zulu_time_sec = 1000.0f + (static_cast<float>(i) + 0.5f) / 60.0f;
    g.f->update_defs(0);
    on += g.f->strobe_flash_now;
    EXPECT_EQ(g.f->strobe_brightness_ratio[3], g.f->strobe_flash_now);
  }
  return on;
}

TEST(ControlsCosmetics, StrobeFlashesOneFifteenthOfEachSecond)
{
  EXPECT_EQ(strobe_frames_in_one_second(0), 4);
  EXPECT_EQ(strobe_frames_in_one_second(7), 4);
  controls_rig dark;
  dark.f->update_defs(0);
  EXPECT_EQ(dark.f->strobe_flash_now, 0);
}

TEST(ControlsCosmetics, StrobeBeaconsAreOffsetByThreeSeventeenths)
{
  controls_rig g;
  g.v->acf_beacon_is_strobe = 1;
  g.f->beacon_after = 1;
  g.f->slot = 0;
  xtim.zulu_time_sec = 7.0f / 17.0f;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.f->beacon_brightness_ratio[0], 1.0f);
  EXPECT_FLOAT_EQ(g.f->beacon_brightness_ratio[1], 0.0f);
  // Beacon 1 lights at 4/17 s and beacon 0 at 7/17 s.
  xtim.zulu_time_sec = 4.0f / 17.0f;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.f->beacon_brightness_ratio[1], 1.0f);
}

TEST(ControlsCosmetics, FloatingBouncerSinksToItsLimitInLevelFlight)
{
  for (int floats : {0, 1}) {
    controls_rig g;
    g.v->acf_bouncer_exists[2] = 1;
    g.v->acf_bouncer_can_float[2] = floats;
    g.v->acf_bouncer_pos_limit[2] = 0.1f;
    g.f->g_nrml = 1.0f;
    g.steps(40);
    EXPECT_FLOAT_EQ(g.f->bouncer_y[2], floats ? -0.1f : 0.0f) << floats;
    EXPECT_FLOAT_EQ(g.f->bouncer_x[2], 0.0f);
  }
}

TEST(ControlsCosmetics, NonFiniteBouncerAxisReturnsToRest)
{
  controls_rig g;
  g.v->acf_bouncer_exists[0] = 1;
  g.v->acf_bouncer_pos_limit[0] = 1.0f;
  // A NaN would survive further arithmetic, so both position and speed have to be reset.
  g.f->bouncer_vz[0] = NAN;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.f->bouncer_z[0], 0.0f);
  EXPECT_FLOAT_EQ(g.f->bouncer_vz[0], 0.0f);
}

TEST(ControlsCosmetics, SliderWithPowerReachesFullInItsTime)
{
  for (int request : {1, -1}) {
    controls_rig g;
    g.v->slid[3].slider_time = 2.0f;
    g.v->slid[3].slider_power = 2.0f;
    g.f->custom_slider_on[3] = request;
    g.steps(20);
    // After 1 s of 2 s the travel is 0.5, and 0.5 squared is 0.25. The sign of the request is
    // kept.
    EXPECT_NEAR(g.f->custom_slider_ratio[3], 0.25f * static_cast<float>(request), 1e-5f);  // half way, squared
    g.steps(20);
    EXPECT_NEAR(g.f->custom_slider_ratio[3], static_cast<float>(request), 1e-5f);
  }
  controls_rig z;  // a time of 0 counts as 0.1 s
  z.f->custom_slider_on[0] = 1;
  z.f->update_defs(0);
  EXPECT_NEAR(z.f->custom_slider_ratio[0], 1.0f, 1e-6f);
}

TEST(ControlsCosmetics, WiperCyclesAtItsRateAndParks)
{
  controls_rig g;
  g.v->acf_wiper_max_cycles_second = 1.0f;
  g.v->acf_wiper_ang1[0] = 10.0f;
  g.v->acf_wiper_ang2[0] = 70.0f;
  g.f->wiper_speed = 3;
  g.f->wiper_rate = 1.0f;
  g.f->wiper_phase = 0.3f;
  g.steps(10);  // half a cycle
  EXPECT_NEAR(g.f->wiper_phase, 0.8f, 1e-4f);
  EXPECT_NEAR(g.f->wiper_angle_deg[0], 10.0f + 60.0f * (0.5f + 0.5f * std::sin(6.2831853f * 0.8f)), 1e-2f);
  g.f->wiper_speed = 0;  // runs on slowly and parks short of 0.75
  // The phase wraps past 1 and stops just before 0.75, where the sine is lowest and the blade lies
  // at its first angle.
  g.steps(400);
  EXPECT_GE(g.f->wiper_phase, 0.7f);
  EXPECT_LE(g.f->wiper_phase, 0.745f);
  EXPECT_LT(g.f->wiper_angle_deg[0], 12.0f);
}

}  // namespace
