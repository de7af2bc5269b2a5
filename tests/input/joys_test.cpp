/*
 * Feeds device events, remote presses and pointer positions into the global joys object and checks
 * the axis values, button commands and view angles that come out. Device events travel through
 * FIFOs: a test makes the nodes, joys_init or the first joys_get discovers them, and a later
 * joys_get reads what was written and plays one frame. joys, mnw, wins and zoom are process-wide,
 * so a value set by one test stays for the next unless a fixture or that test sets it again.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "cmnd/cmnd.h"
#include "input/joys.h"
#include "input/joystick_event.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "ui/wins.h"
#include "views/zoom.h"

namespace {

// Joystick device nodes in a temporary folder: FIFOs that the test writes
// js_event records into.
class joystick_nodes : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Discovery appends the slot number to this prefix, so it has to be set before joys_init or
    // the first joys_get; otherwise the machine's own devices could be found.
    js_base = dir.str() + "js";
    xtim.first_frame = 0;
    xtim.total_flight_time = 0.0f;
    wins.cur_win = 0;
  }
  void TearDown() override
  {
    for (int fd : writers)
      if (fd >= 0) close(fd);
    // The environment outlives the fixture, and a leftover pair would force counts on a later
    // test. Only slots 0 and 1 are cleared, so a test that forces another slot must add it here.
    unsetenv("JS_AXES_0");
    unsetenv("JS_BTNS_0");
    unsetenv("JS_AXES_1");
    unsetenv("JS_BTNS_1");
  }
  // A FIFO node for slot d, opened for writing without blocking.
  int make_fifo(int d)
  {
    const std::string path = js_base + std::to_string(d);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    // On Linux, O_RDWR opens a FIFO at once even with no reader, where a non-blocking write-only
    // open would fail. It also keeps a writer attached, so the reader finds an empty queue rather
    // than end of file.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
    writers.push_back(fd);
    return fd;
  }
  void forced_counts(int d, int axes, int buttons)
  {
    // A FIFO cannot answer the joystick ioctls, so a slot opens in these tests only when both of
    // its counts come from the environment.
    setenv(("JS_AXES_" + std::to_string(d)).c_str(), std::to_string(axes).c_str(), 1);
    setenv(("JS_BTNS_" + std::to_string(d)).c_str(), std::to_string(buttons).c_str(), 1);
  }
  static void send(int fd, std::uint8_t type, std::uint8_t number, std::int16_t value)
  {
    unsigned char b[js_event_bytes];
    JOY_encode_event({1234, value, type, number}, b);
    ASSERT_EQ(write(fd, b, sizeof b), static_cast<ssize_t>(sizeof b));
  }
  temp_dir dir;
  std::vector<int> writers;
};

TEST_F(joystick_nodes, FirstMissingNodeEndsDiscovery)
{
  forced_counts(0, 4, 12);
  make_fifo(0);
  // Slot 1 is left out on purpose: slot 2 exists but is not reached, which leaves one device.
  make_fifo(2);
  joys.joys_init();
  EXPECT_EQ(num_devs, 1);
  EXPECT_EQ(mnw.has_joystick, 1);
  EXPECT_EQ(js_axes[0], 4);
  EXPECT_EQ(js_buttons[0], 12);
}

TEST_F(joystick_nodes, FailedVersionQueryKeepsTheSlotsPlace)
{
  make_fifo(0);  // no environment override: the version query fails
  forced_counts(1, 2, 3);
  make_fifo(1);
  joys.joys_init();
  // Slot 0 still counts although it stays closed, so the second device keeps index 1.
  EXPECT_EQ(num_devs, 2);
  EXPECT_EQ(js_fds[0], js_fd_closed);
  EXPECT_EQ(js_axes[0], 0);
  EXPECT_EQ(js_buttons[0], 0);
  EXPECT_NE(js_fds[1], js_fd_closed);
}

TEST_F(joystick_nodes, OneVariableAloneChangesNothing)
{
  setenv("JS_AXES_0", "6", 1);
  make_fifo(0);
  joys.joys_init();
  EXPECT_EQ(js_fds[0], js_fd_closed);
  EXPECT_EQ(js_axes[0], 0);
}

TEST_F(joystick_nodes, EventsBecomeSmoothedAxesAndButtonCommands)
{
  forced_counts(0, 2, 4);
  const int fd0 = make_fifo(0);
  forced_counts(1, 2, 4);
  const int fd1 = make_fifo(1);
  int presses = 0, releases = 0;
  const int cmd = cmnd.add_cmd("test/joys/button", "");
  cmnd.set_actions(cmd, {[&] { ++presses; }, {}, [&] { ++releases; }});
  // Indices run on across devices: the first one takes buttons 0 to 3 and axes 0 and 1, so here
  // button 1 is 4 + 1 = 5 and axis 0 is 2 + 0 = 2.
  joys.joy_BUTN_use[5] = cmd;  // button 1 of the second device
  joys.joy_AXIS_use[2] = joy_use_throttle;  // axis 0 of the second device
  joys.joy_AXIS_use[3] = joy_use_none;

  joys.joys_get();  // discovery, nothing queued yet
  ASSERT_EQ(num_devs, 2);

  // Calibrate axis 2 over -1000..1000, then settle at 1000.
  send(fd1, js_event_axis | js_event_init, 0, -1000);
  // Each sample moves the value halfway: from 0 to -500 here, then from -500 towards 1000, which
  // gives 250. The init flag does not keep the event from counting as a sample.
  joys.joys_get();
  send(fd1, js_event_axis, 0, 1000);
  joys.joys_get();
  EXPECT_FLOAT_EQ(joys.joystick_axis_values[2], 250.0f);  // halfway from -500
  EXPECT_FLOAT_EQ(joys.lo_raw_dat[2], -1000.0f);
  EXPECT_FLOAT_EQ(joys.hi_raw_dat[2], 1000.0f);
  EXPECT_EQ(joys.joy_usage_active[joy_use_throttle], 1);
  // 250 lies (250 + 1000) / 2000 = 0.625 of the way up the calibrated range; reversed, that is
  // 0.375.
  EXPECT_FLOAT_EQ(joys.joy_usage_value[joy_use_throttle], 0.375f);  // throttle runs the other way
  EXPECT_EQ(mnw.throt.seen_moving, 1);

  send(fd1, js_event_button, 1, 1);
  joys.joys_get();
  EXPECT_EQ(joys.joystick_button_values[5], 1);
  EXPECT_EQ(presses, 1);
  joys.joys_get();  // held: no second press
  EXPECT_EQ(presses, 1);
  send(fd1, js_event_button, 1, 0);
  joys.joys_get();
  EXPECT_EQ(releases, 1);

  // An event number past the totals lands on the last axis.
  send(fd0, js_event_axis, 250, 300);
  joys.joys_get();
  EXPECT_FLOAT_EQ(joys.hi_raw_dat[joy_axes - 1], 300.0f);
}

TEST_F(joystick_nodes, RemotePressLastsOneFrameAndWindowRunsNothing)
{
  int presses = 0, releases = 0;
  const int cmd = cmnd.add_cmd("test/joys/remote", "");
  cmnd.set_actions(cmd, {[&] { ++presses; }, {}, [&] { ++releases; }});
  joys.joy_BUTN_use[5] = cmd;
  // No node exists here, so the request alone drives the button. It is used up by one joys_get,
  // and the next frame sees the release.
  joys.remote_button_press[5] = 1;
  joys.joys_get();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  joys.joys_get();
  EXPECT_EQ(releases, 1);

  // With the joystick window open the button value is still set, so the window can show it, but
  // its command does not run.
  wins.cur_win = 13;
  joys.remote_button_press[5] = 1;
  joys.joys_get();
  EXPECT_EQ(joys.joystick_button_values[5], 1);
  EXPECT_EQ(presses, 1);
}

TEST(JoysCurve, CentreNullZoneAndResponse)
{
  mnw.has_joystick = 1;
  wins.cur_win = 0;
  struct curve_case {
    float null, centre, sens, in, out;
  };
  // The centre is subtracted, the rest is rescaled past the null zone, then raised to 1 + 2 *
  // sens: (0.55 - 0.1) / 0.9 = 0.5, and with sens 0.25 that becomes 0.5 to the power 1.5. A null
  // zone of 1 leaves no travel to rescale over, so those two rows pin the limits.
  const curve_case cases[] = {
      {0.1f, 0.0f, 0.0f, 0.05f, 0.0f},
      {0.1f, 0.0f, 0.0f, 0.55f, 0.5f},
      {0.1f, 0.0f, 0.25f, 0.55f, std::pow(0.5f, 1.5f)},
      {0.1f, 0.0f, 0.0f, -0.55f, -0.5f},
      {1.0f, 0.5f, 0.0f, -0.6f, -0.5f},  // beyond the whole travel from an offset centre
      {1.0f, 0.0f, 0.0f, -1.0f, 0.0f},  // inside a null zone of the whole travel
      {0.0f, 0.5f, 0.0f, 1.0f, 0.5f},
      {0.0f, 0.0f, 1.0f, -0.5f, -0.125f},
  };
  for (const auto& c : cases) {
    joys.joy_null = c.null;
    joys.joy_ctr[0] = c.centre;
    joys.joy_power_rat[0] = c.sens;
    EXPECT_NEAR(joys.joys_curve(c.in, 0, 0), c.out, 1e-6f) << c.null << " " << c.in;
  }
  // The joystick window sees the raw position, its plots the pure curve.
  wins.cur_win = 13;
  joys.joy_null = 0.5f;
  joys.joy_power_rat[0] = 0.5f;
  EXPECT_FLOAT_EQ(joys.joys_curve(0.3f, 0, 0), 0.3f);
  // The last argument asks for the plot's curve, which skips the null zone: 0.5 to the power 1 + 2
  // * 0.5 is 0.25, although 0.5 is also the null zone.
  EXPECT_FLOAT_EQ(joys.joys_curve(0.5f, 0, 1), 0.25f);
  wins.cur_win = 0;
}

TEST(JoysCheckAxis, PedalFlags)
{
  mnw.has_joystick = 1;
  std::fill(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use), 0);
  joys.joy_AXIS_use[4] = joy_use_yaw;
  joys.joys_check_axis();
  EXPECT_EQ(joys.eq_ped_nobrk, 1);
  EXPECT_EQ(joys.eq_ped_wibrk, 0);
  joys.joy_AXIS_use[5] = joy_use_left_toe_brake;
  joys.joys_check_axis();
  EXPECT_EQ(joys.eq_ped_nobrk, 0);
  EXPECT_EQ(joys.eq_ped_wibrk, 1);
  mnw.has_joystick = 0;
  // PFC pedals count as pedals with brakes even with no joystick and no toe brake axis assigned.
  joys.eq_pfc_pedals = 1;
  joys.joy_AXIS_use[5] = 0;
  joys.joys_check_axis();
  EXPECT_EQ(joys.eq_ped_wibrk, 1);
  EXPECT_EQ(joys.eq_ped_nobrk, 0);
}

// Reads joys as start-up left it. PedalFlags zeroes joy_AXIS_use, so it must not run earlier in
// the same process.
TEST(JoysDefaults, StartValues)
{
  const joys_class& j = joys;
  EXPECT_FLOAT_EQ(j.joy_power_rat[1], 0.25f);
  EXPECT_EQ(j.joy_AXIS_use[0], joy_use_roll);
  EXPECT_EQ(j.joy_AXIS_use[1], joy_use_pitch);
  EXPECT_EQ(j.joy_AXIS_use[3], joy_use_throttle);
  EXPECT_FLOAT_EQ(j.PFC_axis_raw[15], 64.0f);
  EXPECT_FLOAT_EQ(j.PFC_axis_val[0], -999.0f);
  EXPECT_FLOAT_EQ(j.lo_raw_dat[50], joy_raw_low_start);
}

}  // namespace

namespace {

// The pointer in window pixels, with the interface at scale 1.
void point_at(float x, float y, bool down)
{
  mnw.mouse_x = x;
  mnw.mouse_y = y;
  mnw.mouse_is_down = down ? 1 : 0;
}

// Uses a 1000 x 800 window at scale 1: in the 3-D cockpit the full width spans 360 degrees of
// heading and the full height 180 of pitch, measured from the centre.
class mouse_look : public ::testing::Test {
 protected:
  void SetUp() override
  {
    wins.cur_win = 0;
    wins.ui_scale = 1.0f;
    wins.draw_dx = 1000;
    wins.draw_dy = 800;
    joys.mouse_is_joystick = 0;
    mnw.has_joystick = 0;
    joys.eq_pfc_yoke = 0;
    zoom.zoom_rat_now = 1.0;
    zoom.hold_angle = 0;
    zoom.head_psi_now = zoom.head_the_now = 0.0;
    zoom.cam_psi = zoom.cam_the = 0.0;
    joys.joys_get();  // settles the window remembered from the last frame
  }
  void TearDown() override
  {
    zoom.view_type = 0;
    point_at(0.0f, 0.0f, false);
  }
};

}  // namespace

TEST_F(mouse_look, TheThreeDCockpitLooksWhereThePointerIsUnlessHeld)
{
  zoom.view_type = 15;
  point_at(750.0f, 600.0f, false);  // a quarter of the width right, a quarter of the height up
  joys.joys_get();
  EXPECT_NEAR(zoom.head_psi_now, 90.0, 1e-6);
  EXPECT_NEAR(zoom.head_psi, 90.0, 1e-6);
  EXPECT_NEAR(zoom.head_the_now, 45.0, 1e-6);

  zoom.hold_angle = 1;  // "sim/view/3d_cockpit_hold_angle" held
  // Without the hold this position would give (250 - 500) / 1000 * 360 = -90 degrees.
  point_at(250.0f, 400.0f, false);
  joys.joys_get();
  EXPECT_NEAR(zoom.head_psi_now, 90.0, 1e-6);
  zoom.hold_angle = 0;

  // At the left edge the base heading keeps turning left.
  point_at(5.0f, 400.0f, false);
  joys.joys_get();
  const double first = zoom.head_psi_now;
  // The pointer has not moved since the last call, so the further turn can only come from the base
  // heading.
  joys.joys_get();
  EXPECT_LT(zoom.head_psi_now, first);
}

TEST_F(mouse_look, ADragTurnsTheOutsideViewAgainstTheCockpitsSense)
{
  for (const int view : {17, 0}) {
    zoom.view_type = view;
    zoom.head_psi = zoom.orb_psi = 10.0;
    point_at(500.0f, 400.0f, false);
    // This frame with the button up gives the drag its starting point, x = 500.
    joys.joys_get();
    point_at(600.0f, 400.0f, true);  // a tenth of the width: 18 degrees
    joys.joys_get();
    // The outside view turns the other way: 10 - 18 = -8, wrapped to 352, against 10 + 18 = 28 in
    // the cockpit.
    if (view == 17)
      EXPECT_NEAR(zoom.orb_psi, 352.0, 1e-6);
    else
      EXPECT_NEAR(zoom.head_psi_now, 28.0, 1e-6);
  }
}

TEST_F(mouse_look, MouseFlyingTakesThePointerFromTheView)
{
  zoom.view_type = 15;
  joys.mouse_is_joystick = 1;
  point_at(750.0f, 400.0f, false);
  joys.joys_get();
  // The same x turned the view to 90 degrees in the cockpit test; here it goes to roll and the
  // heading keeps the 0 from SetUp.
  EXPECT_EQ(zoom.head_psi_now, 0.0);
  EXPECT_GT(joys.joy_usage_value[joy_use_roll], 0.5f);
}
