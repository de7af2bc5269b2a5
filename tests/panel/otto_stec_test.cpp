// The S-Tec 55 style autopilot head: its buttons press the autopilot's
// commands (both in an overlap), its lamps follow the reported modes, and
// the vertical-speed knob steps, repeats and stops at the limits.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "failures/failure_states.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "ogl/ogl_back_tex.h"
#include "panel/panel_records.h"
#include "ui/mbar.h"
#include "world/colr.h"

namespace {

// Tests one autopilot head in two settings. The first fixture swaps the press handlers of these
// six commands for recorders, puts the head alone on a panel and checks which commands a click
// presses and how the knob moves the vertical speed. The second loads an installed aircraft and
// compares rendered frames as the reported modes change. The table is in the order of the buttons
// from left to right, and the tests index it together with button centres and command numbers.
constexpr const char* commands[6] = {"sim/autopilot/heading",       "sim/autopilot/NAV",
                                     "sim/autopilot/approach",      "sim/autopilot/back_course",
                                     "sim/autopilot/altitude_hold", "sim/autopilot/vertical_speed"};

class StecHead : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    otto = otto_class{};
    for (const char* c : commands) {
      const std::string name = c;
      // The recorder keeps the order of presses, which the overlap test relies on. It captures
      // this, so it must not be called once the fixture is gone.
      cmnd.set_press(cmnd.get_cmnd_by_name(name), [this, name] { pressed.push_back(name); });
    }
    add(inst_ott_stec55, 120, 120);
    finish();
    acf().init_panel();
  }
  void TearDown() override
  {
    if (gl) {
      // Registers the autopilot's own handlers again, replacing recorders that point into this
      // fixture.
      CMND_register_press_autopilot();
      otto = otto_class{};
    }
    flight_panel_test::TearDown();
  }
  // One frame with the pointer at instrument units (x, y).
  void frame(float x, float y, bool click, bool held = false)
  {
    // The head stands at 120, 120 and one unit is one pixel here, so (-66, -8) becomes 54, 112.
    mnw.mouse_x = 120.0f + x;
    mnw.mouse_y = 120.0f + y;
    mnw.mouse_went_down = click ? 1 : 0;
    mnw.mouse_is_down = click || held ? 1 : 0;
    // Set by hand in place of waiting: the flag tells the knob that the button has been down long
    // enough to repeat.
    mnw.mouse_held_quarter = held ? 1 : 0;
    APP_update_panel(panel_pass_panel, 0);
    // Released after the draw, so that a press lasts for exactly one frame.
    mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
  }
  std::vector<std::string> pressed;
};

TEST_F(StecHead, ButtonsPressTheirCommandsAndAnOverlapPressesBoth)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The numbers the six names must resolve to, in the same order as the commands table.
  const int index[6] = {586, 587, 598, 597, 592, 590};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cmnd.get_cmnd_by_name(commands[i]), index[i]) << commands[i];

  // -55 lies between the first two centres, 11 from -66 and 10 from -45, where both buttons take
  // the click.
  frame(-55, -8, true);
  EXPECT_EQ(pressed, (std::vector<std::string>{commands[0], commands[1]})) << "left one first";
  EXPECT_EQ(mnw.cursor_kind, 18);
  pressed.clear();
  // Centres are 21 units apart; a click on one is clear of its neighbours and presses a single
  // command.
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
  // Mode 4 with a set speed is the state in which the knob would otherwise respond, so an
  // unchanged 500 shows that the failure blocks it.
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
  // Sixty frames of 1/60 s make one second: 100 plus 500 gives 600. The tolerance allows for
  // rounding over the sixty additions.
  for (int i = 0; i < 60; ++i) frame(75, 2, false, true);
  EXPECT_NEAR(otto.vertical_velocity, 600.0f, 0.5f) << "500 ft/min per second held";
  frame(55, -18, true);
  EXPECT_NEAR(otto.vertical_velocity, 500.0f, 0.5f);
  EXPECT_EQ(mnw.cursor_kind, 10);
  // The raising click at (75, 2) and the lowering one at (55, -18) have their midpoint at (65,
  // -8). This point is 5 left and 5 above it, on the line between the two halves.
  frame(60, -3, true);
  EXPECT_NEAR(otto.vertical_velocity, 500.0f, 0.5f) << "on the diagonal";

  // No click and a pointer far from the head: drawing it is enough to bring the setting back
  // within 9900 either way.
  otto.vertical_velocity = 9950.0f;
  frame(-200, -200, false);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 9900.0f);
  otto.vertical_velocity = -20000.0f;
  frame(-200, -200, false);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, -9900.0f);
}

// The trainer's head, in its generated pictures: lamps and legends show the
// modes the autopilot reports, and the readout the vertical-speed setting.
class InstallStec : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The first window is given up for one of 1024 by 768. draw() and changed() both count on that
    // size, the latter for its row stride.
    gl.reset();
    open(1024, 768);
    window_faces();
    // A new context begins with GL's default state, so the entry points and the tracked state are
    // set up afresh for it.
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    otto = otto_class{};
    mnw = mnw_record{};
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    // Records are appended before the panel is built and before head is looked up, because growing
    // the list could move the records and leave the pointer dangling.
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    for (const veh_panl_class& r : acf().panl)
      if (r.ins_type == inst_ott_stec55 && head == nullptr) head = &r;
  }
  void TearDown() override
  {
    if (gl) otto = otto_class{};
    panel_test::TearDown();
  }
  std::vector<unsigned char> draw()
  {
    // Daylight on the panel, so the unlit pictures show.
    for (int c = 0; c < 3; ++c) colr.slots[0][c] = colr.cockpit_light_level[c] = 1.0f;
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    return gl->read_pixels(0, 0, 1024, 768);
  }
  // Pixels of the head that differ clearly between two frames.
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) const
  {
    int n = 0;
    for (int y = static_cast<int>(head->ins_y) - 28; y < static_cast<int>(head->ins_y) + 28; ++y)
      for (int x = static_cast<int>(head->ins_x) - 100; x < static_cast<int>(head->ins_x) + 100; ++x) {
        // Four bytes per pixel and 1024 pixels per row, counted from the bottom row as GL reads
        // them.
        const std::size_t p = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
        // Sums the red, green and blue differences and ignores alpha. A change of 20 in each makes
        // 60 and does not count; 21 in each makes 63 and does. The threshold keeps faint
        // differences out of the tally.
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  const veh_panl_class* head = nullptr;
};

TEST_F(InstallStec, TrainerHeadShowsTheReportedModes)
{
  if (!gl) GTEST_SKIP() << "no display";
  // A panel without the head would leave the pointer null, and changed() dereferences it.
  ASSERT_NE(head, nullptr) << "the trainer's panel has the head";
  const auto off = draw();
  otto.heading_mode = 1;
  const auto hdg = draw();
  EXPECT_GT(changed(off, hdg), 20) << "HDG lamp and legend";

  otto.altitude_mode = 4;
  otto.vertical_velocity = 1500;
  const auto vs = draw();
  EXPECT_GT(changed(hdg, vs), 20) << "VS lamp, legend, arrow and readout";
  // Heading goes off while vertical speed stays, so the last two comparisons separate the one lamp
  // from the other and from the unlit head.
  otto.heading_mode = 0;
  const auto vs_only = draw();
  EXPECT_GT(changed(off, vs_only), 20) << "VS alone";
  EXPECT_GT(changed(hdg, vs_only), 20) << "VS alone against HDG";
  // Saves the frame with both modes on when the environment variable names a directory; otherwise
  // nothing is written.
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/Pipit 4 autopilot.png", vs, 1024, 768);
  }
}

}  // namespace
