// Tow rope, winch line, catapult and arresting wire of the user's aircraft.
#include "fm/tow_line.h"
#include "userpass_rig.h"

namespace {

constexpr float kt = 0.5144445f;

class userpass_launch : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    // The 500 here sets the winch limit used below, 2 * 500 * 9.79828 = 9798 N, while the 400 in
    // the next line scales the aerotow force.
    v().acf_m_max = 500.0f;
    f().m_total = 400.0f;
    // Fifty frames of 0.1 s make the 5 s of the winch's run-up.
    xtim.frame_period = 0.1f;
  }
  // The winch's reel speed this frame, from the line paid in.
  static float reel_speed()
  {
    // Each call runs one real frame, so it also moves the ramp on; the result is positive while
    // the line gets shorter.
    const float before = ren.winch_line_len;
    f().tow_and_winch_line();
    return (before - ren.winch_line_len) / xtim.frame_period;
  }
};

TEST_F(userpass_launch, winch_runs_up_to_55_kt_in_5_s_less_the_headwind)
{
  ren.winch_linked = 1;
  tow_line.end[tow_line_far + 2] = -800.0f;  // the winch, north
  float speed = 0.0f;
  // The earlier calls matter only for the ramp they build up. The last one is compared with 55 *
  // 0.5144445 = 28.29 m/s.
  for (int i = 0; i < 50; ++i) speed = reel_speed();
  EXPECT_NEAR(speed, 55.0f * kt, 1e-3f);
  EXPECT_NEAR(user_pass.ramp_up, 1.0f, 1e-5f);

  // North is negative z, so a positive z wind blows against the aircraft and comes off the reel
  // speed: 55 - 10 = 45 kt.
  f().wind.wind_now_z_msc = 10.0f * kt;  // from the north, heading north
  EXPECT_NEAR(reel_speed(), 45.0f * kt, 1e-3f);
  f().wind.wind_now_z_msc = 0.0f;
  f().wind.wind_now_x_msc = 10.0f * kt;  // across
  EXPECT_NEAR(reel_speed(), 55.0f * kt, 1e-3f);

  // Armed but not linked, the reel stands still and the ramp falls to 0 within one frame, so the
  // next launch starts from rest.
  ren.winch_linked = 0;
  ren.winch_armed = 1;
  EXPECT_FLOAT_EQ(reel_speed(), 0.0f);
  EXPECT_FLOAT_EQ(user_pass.ramp_up, 0.0f);
}

TEST_F(userpass_launch, a_pull_beyond_twice_the_maximum_weight_ends_the_winch)
{
  ren.winch_linked = 1;
  ren.winch_line_len = 100.0f;
  tow_line.end[tow_line_far + 2] = -104.0f;  // 4 m of stretch
  f().tow_and_winch_line();
  EXPECT_EQ(ren.winch_linked, 1);
  tow_line.end[tow_line_far + 2] = -200.0f;
  // The length is set again because the call above may have reeled some line in; the stretch is
  // now 200 - 100 = 100 m.
  ren.winch_line_len = 100.0f;
  f().tow_and_winch_line();
  // The force stays readable in the frame that unlinks the winch.
  EXPECT_GT(ren.tow_line_force, 2.0f * 500.0f * 9.79828f);
  EXPECT_EQ(ren.winch_linked, 0);
}

TEST_F(userpass_launch, aerotow_line_force_from_stretch_and_speed)
{
  ren.glider_tow_linked = 1;
  flt[1].local_z = -60.0;  // hooks at the reference points, 60 m apart
  f().groundspeed = flt[1].groundspeed = 30.0f;
  f().tow_and_winch_line();
  EXPECT_FLOAT_EQ(ren.tow_line_force, 5.0f * 400.0f);
  // The direction is the full offset between the hooks, -60 m, and not a unit vector.
  EXPECT_FLOAT_EQ(ren.tow_line_dir[2], -60.0f);
  EXPECT_FLOAT_EQ(tow_line.end[tow_line_far + 2], -60.0f);

  flt[1].local_z = -40.0;
  f().tow_and_winch_line();
  EXPECT_FLOAT_EQ(ren.tow_line_force, 1.0f) << "a slack line";
}

TEST_F(userpass_launch, tow_hook_is_turned_with_the_attitude)
{
  // Arming is enough for the line ends to be worked out; nothing is linked here.
  ren.glider_tow_armed = 1;
  v().acf_tow_hook_Y = -1.0f;
  v().acf_tow_hook_Z = 2.0f;
  f().local_y = 100.0;
  f().ch = 0.0f;  // heading east
  f().sh = 1.0f;
  f().tow_and_winch_line();
  EXPECT_NEAR(tow_line.end[tow_line_near + 0], -2.0f, 1e-5f);  // aft of an east heading is west
  EXPECT_NEAR(tow_line.end[tow_line_near + 1], 99.0f, 1e-5f);
  EXPECT_NEAR(tow_line.end[tow_line_near + 2], 0.0f, 1e-5f);
}

TEST_F(userpass_launch, releasing_the_parking_brake_starts_the_launches)
{
  struct row {
    const char* name;
    int carrier;
    float brake;
    int launching;
  };
  const row rows[] = {
      {"brake set", 1, 1.0f, 0},
      {"brake released", 1, 0.005f, 1},
      {"no carrier operations", 0, 0.0f, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ren = ren_record{};
    ren.carrier_ops = r.carrier;
    ren.cat_attached = 1;
    ren.glider_tow_armed = 1;
    ren.winch_armed = 1;
    f().parkbrake = r.brake;
    f().launch_release();
    EXPECT_EQ(ren.cat_launching, r.launching);
    // Without carrier operations the catapult lets go too, though no launch starts.
    EXPECT_EQ(ren.cat_attached, r.carrier != 0 && r.launching == 0 ? 1 : 0);
    // Tow and winch look at the brake alone, so the third row links them although its catapult
    // does not launch.
    const int released = r.brake < 0.01f ? 1 : 0;
    EXPECT_EQ(ren.glider_tow_linked, released);
    EXPECT_EQ(ren.winch_linked, released);
    EXPECT_EQ(ren.glider_tow_armed, 1 - released);
  }
}

TEST_F(userpass_launch, arresting_wire_lets_go_when_stopped_or_swerving)
{
  struct row {
    const char* name;
    float gs, psi, hpath;
    int engaged;
  };
  const row rows[] = {
      {"rolling out straight", 20.0f, 10.0f, 10.0f, 1},
      {"slower than 2 m/s", 1.9f, 10.0f, 10.0f, 0},
      {"swerved 61 degrees", 20.0f, 5.0f, 304.0f, 0},
      {"59 degrees across north", 20.0f, 355.0f, 54.0f, 1},
  };
  // With the brake set, the launch half of the method has nothing to start.
  f().parkbrake = 1.0f;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ren.arresting_engaged = 1;
    f().groundspeed = r.gs;
    f().psi = r.psi;
    // The angle is taken the short way round: 5 and 304 are 299 apart, so 61, and 355 and 54 are
    // 301 apart, so 59.
    f().hpath = r.hpath;
    f().launch_release();
    EXPECT_EQ(ren.arresting_engaged, r.engaged);
  }
}

}  // namespace
