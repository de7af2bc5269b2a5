// The S-Tec 55 style autopilot head: its buttons press the autopilot's
// commands (both in an overlap), its lamps follow the reported modes, and
// the vertical-speed knob steps, repeats and stops at the limits.
#include "panel_fixture.h"

#include <string>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "failures/failure_states.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "ui/mbar.h"

namespace {

constexpr const char* commands[6] = {"sim/autopilot/heading",       "sim/autopilot/NAV",
                                     "sim/autopilot/approach",      "sim/autopilot/back_course",
                                     "sim/autopilot/altitude_hold", "sim/autopilot/vertical_speed"};

class StecHead : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    flt.assign(1, flt_class{});
    mnw = mnw_record{};
    mbar.open_menu = -1;
    otto = otto_class{};
    xtim = xtim_class{};
    for (const char* c : commands) {
      const std::string name = c;
      cmnd.set_press(cmnd.get_cmnd_by_name(name), [this, name] { pressed.push_back(name); });
    }
    add(inst_ott_stec55, 120, 120);
    finish();
    acf().init_panel();
  }
  void TearDown() override
  {
    if (gl) {
      CMND_register_press_autopilot();
      flt.clear();
      mnw = mnw_record{};
      otto = otto_class{};
      xtim = xtim_class{};
    }
    panel_test::TearDown();
  }
  // One frame with the pointer at instrument units (x, y).
  void frame(float x, float y, bool click, bool held = false)
  {
    mnw.mouse_x = 120.0f + x;
    mnw.mouse_y = 120.0f + y;
    mnw.mouse_went_down = click ? 1 : 0;
    mnw.mouse_is_down = click || held ? 1 : 0;
    mnw.mouse_held_quarter = held ? 1 : 0;
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
  }
  std::vector<std::string> pressed;
};

TEST_F(StecHead, ButtonsPressTheirCommandsAndAnOverlapPressesBoth)
{
  if (!gl) GTEST_SKIP() << "no display";
  const int index[6] = {586, 587, 598, 597, 592, 590};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cmnd.get_cmnd_by_name(commands[i]), index[i]) << commands[i];

  frame(-55, -8, true);
  EXPECT_EQ(pressed, (std::vector<std::string>{commands[0], commands[1]})) << "left one first";
  EXPECT_EQ(mnw.cursor_kind, 18);
  pressed.clear();
  const float centres[6] = {-66, -45, -24, -3, 18, 39};
  for (int i = 0; i < 6; ++i) {
    frame(centres[i], -8, true);
    ASSERT_EQ(pressed.size(), 1u) << commands[i];
    EXPECT_EQ(pressed[0], commands[i]);
    pressed.clear();
  }
  frame(-66, -8, false, true);
  frame(-66, 10, true);
  EXPECT_TRUE(pressed.empty()) << "held or outside the row";
}

TEST_F(StecHead, FailedComputerBlanksTheHeadAndTakesNoPresses)
{
  if (!gl) GTEST_SKIP() << "no display";
  flt[0].fail.state[110] = fail_state_failed;
  otto.altitude_mode = 4;
  otto.vertical_velocity = 500.0f;
  frame(-66, -8, true);
  frame(75, 2, true);
  EXPECT_TRUE(pressed.empty());
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 500.0f);
}

TEST_F(StecHead, KnobStepsRepeatsAndStopsAtTheLimits)
{
  if (!gl) GTEST_SKIP() << "no display";
  xtim.smoothed_frame_period = 1.0f / 60.0f;
  frame(75, 2, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 0.0f) << "only in vertical-speed mode";

  otto.altitude_mode = 4;
  frame(75, 2, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 100.0f);
  EXPECT_EQ(mnw.cursor_kind, 11);
  frame(75, 2, false, false);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 100.0f) << "held, not yet a quarter second";
  for (int i = 0; i < 60; ++i) frame(75, 2, false, true);
  EXPECT_NEAR(otto.vertical_velocity, 600.0f, 0.5f) << "500 ft/min per second held";
  frame(55, -18, true);
  EXPECT_NEAR(otto.vertical_velocity, 500.0f, 0.5f);
  EXPECT_EQ(mnw.cursor_kind, 10);
  frame(60, -3, true);
  EXPECT_NEAR(otto.vertical_velocity, 500.0f, 0.5f) << "on the diagonal";

  otto.vertical_velocity = 9950.0f;
  frame(-200, -200, false);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 9900.0f);
  otto.vertical_velocity = -20000.0f;
  frame(-200, -200, false);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, -9900.0f);
}

}  // namespace
