// What the autopilot shares with the hardware links: the console's nose
// keys held in altitude hold, and the capture times the glass-cockpit set
// annunciates.
#include <gtest/gtest.h>

#include "autopilot_rig.h"
#include "hardware/g1000_state.h"
#include "hardware/pfc.h"

namespace {

using AutopilotLink = autopilot_rig;

TEST_F(AutopilotLink, HeldConsoleNoseKeysCarryTheHeldAltitudeAlong)
{
  otto.change_level(2);
  otto.altitude_mode = ott_alt;
  otto.altitude_hold_ft = otto.altitude = 4000.0f;
  pfc_otto_trim_holding_up = 1;
  frames(1);
  pfc_otto_trim_holding_up = 0;
  EXPECT_FLOAT_EQ(otto.altitude_hold_ft, 5000.0f);
  EXPECT_FLOAT_EQ(otto.altitude, 5000.0f);
  otto.altitude_hold_ft = 4000.0f;
  frames(1);
  EXPECT_FLOAT_EQ(otto.altitude_hold_ft, 4000.0f);
}

TEST_F(AutopilotLink, CapturesMarkTheModeChangeForTheGlassCockpit)
{
  xtim.total_running_time = 50.0f;
  g1000.roll_change_until = g1000.pitch_change_until = 0.0f;
  otto.change_level(2);
  otto.heading_mode = ott_hdg;
  otto.hnav_armed = 1;
  navi.nav_type[navi_nav1] = 3;
  navi.obs_course[0][3] = 90.0f;
  otto.altitude = 5100.0f;
  otto.altitude_hold_armed = 1;
  indi.vvi_fpm_pilot = 1000.0f;
  frames(1);
  EXPECT_EQ(otto.heading_mode, ott_nav);
  EXPECT_FLOAT_EQ(g1000.roll_change_until, 60.0f);
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  EXPECT_FLOAT_EQ(g1000.pitch_change_until, 60.0f);
}

TEST_F(AutopilotLink, TheGpsCourseAndTheReceiversGlidePathReachTheAutopilot)
{
  navi.hsi_selector[0] = 4;
  navi.nav_type[navi_gps1] = navi_type_gps_course;
  navi.gs_angle[navi_gps1] = -3.0f;
  navi.gps_has_glideslope = 1;
  const otto_nav_signal s = otto_read_nav();
  EXPECT_TRUE(s.lateral());
  EXPECT_TRUE(s.glide_path());
  EXPECT_FLOAT_EQ(s.gs_angle, -3.0f);
  otto.change_level(2);
  otto.heading_mode = ott_nav;
  frames(1);
  EXPECT_EQ(otto.heading_mode, ott_nav);  // a GPS course is a lateral signal to keep
}

}  // namespace
