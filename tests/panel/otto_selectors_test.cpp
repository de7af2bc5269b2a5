// The autopilot selector knobs: heading wrap, the vertical-speed knob's
// click, hold and limit, the Mach speed step and the bank ring.
#include "panel_fixture.h"

#include "panel/ins_enum.h"
#include "panel/ins_otto_sel.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "ui/mbar.h"

namespace {

// Tests the selector arithmetic directly, then the same knobs on a drawn panel. A panel test
// places its instruments, builds the panel, and calls draw() with a pointer position, a click flag
// and a held flag, after which the changed autopilot setting is read back. Clicks up and to the
// right of a knob's centre raise the value, and clicks down and to the left lower it.
TEST(OttoSelectors, HeadingKeepsThreeSixtyAndWrapsPastIt)
{
  EXPECT_FLOAT_EQ(otto_heading_wrap(360.0f), 360.0f);
  EXPECT_FLOAT_EQ(otto_heading_wrap(361.0f), 1.0f);
  EXPECT_FLOAT_EQ(otto_heading_wrap(-1.0f), 359.0f);
  // Bank settings run from 0 to 6 and stop at both ends instead of wrapping as the heading does.
  EXPECT_EQ(otto_bank_step(6, 1), 6);
  EXPECT_EQ(otto_bank_step(0, -1), 0);
  EXPECT_EQ(otto_bank_step(3, 1), 4);
}

class SelectorPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    otto = otto_class{};
  }
  void TearDown() override
  {
    if (gl) {
      otto = otto_class{};
    }
    flight_panel_test::TearDown();
  }
  void build(int type)
  {
    add(type, 128, 128);
    finish();
    acf().init_panel();
  }
};

TEST_F(SelectorPanel, VerticalSpeedWindowKnobClicksHoldsAndStops)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ott_vvi_seldisp);
  // The window's knob sits 26 right of the instrument's centre; four more right and four up lands
  // on its raising side.
  const float up_x = 128 + 26 + 4, up_y = 128 + 4;
  draw(up_x, up_y, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 100.0f);
  EXPECT_EQ(mnw.cursor_kind, 11);
  xtim.smoothed_frame_period = 0.1f;
  // Ten held frames of 0.1 s are one second, which adds 500 to the 100 from the click.
  for (int k = 0; k < 10; ++k) draw(up_x, up_y, false, true);
  EXPECT_NEAR(otto.vertical_velocity, 600.0f, 1.0f);
  // A full step would give 9950, but the knob stops at 9900. The step down then starts from there
  // and gives 9800.
  otto.vertical_velocity = 9850.0f;
  draw(up_x, up_y, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 9900.0f);
  draw(128 + 26 - 4, 128 - 4, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 9800.0f);
  EXPECT_EQ(mnw.cursor_kind, 10);
  // The diagonal itself does nothing.
  draw(128 + 26 + 4, 128 - 4, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 9800.0f);
}

TEST_F(SelectorPanel, HeadingAndMachSpeedSteps)
{
  if (!gl) GTEST_SKIP() << "no display";
  add(inst_ott_hdg_seldisp, 64, 128);
  add(inst_ott_spd_seldisp, 64, 64);
  finish();
  acf().init_panel();
  // 359 plus 1 stays 360 and is not shown as 0; the next step makes 361, which wraps to 1.
  otto.heading_mag = 359.0f;
  draw(64 + 26 + 3, 128 + 3, true);
  EXPECT_FLOAT_EQ(otto.heading_mag, 360.0f);
  draw(64 + 26 + 3, 128 + 3, true);
  EXPECT_FLOAT_EQ(otto.heading_mag, 1.0f);
  // With Mach selected a click is worth 0.01.
  otto.airspeed_is_mach = 1;
  otto.airspeed = 0.80f;
  draw(64 + 26 + 3, 64 + 3, true);
  EXPECT_NEAR(otto.airspeed, 0.81f, 1e-5f);
}

TEST_F(SelectorPanel, BankRingStepsOncePerPressOutsideTheHeadingKnob)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ott_hdg_sel_HM);
  otto.bank_angle_mode = 3;
  otto.heading_mag = 100.0f;
  // 20 right and 20 up is about 28 from the centre, out on the bank ring. The later click at 5 and
  // 5, about 7 out, falls on the heading knob and moves the heading alone.
  draw(128 + 20, 128 + 20, true);
  EXPECT_EQ(otto.bank_angle_mode, 4);
  EXPECT_FLOAT_EQ(otto.heading_mag, 100.0f);
  draw(128 + 20, 128 + 20, false, true);
  EXPECT_EQ(otto.bank_angle_mode, 4) << "holding does not repeat";
  draw(128 + 5, 128 + 5, true);
  EXPECT_EQ(otto.bank_angle_mode, 4);
  EXPECT_FLOAT_EQ(otto.heading_mag, 101.0f);
}

}  // namespace
