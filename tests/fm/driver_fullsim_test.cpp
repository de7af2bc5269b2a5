/*
 * Runs single aircraft slots through the full flight model and checks the gates in front of it.
 * One test steps a slot through flit_per_frame and again by direct update_with_fullsim calls, then
 * compares the two results. Others check when the AI pilot is asked to fly and which states end in
 * a fatal alert. Inputs pass through the shared globals flt, stg, xtim and what, so each must be
 * set before the call that reads it.
 */
#include <gtest/gtest.h>

#include "driver_fixture.h"
#include "fm/flit_per_frame.h"
#include "support/alert_catcher.h"

namespace {

using FullSim = driver_fixture;

flt_class& driver_fullsim_slot(int p) { return flt[static_cast<std::size_t>(p)]; }

void set_moving(flt_class& f)
{
  f.update_type = 3;
  f.local_y = 3000.0;
  f.local_vz = -80.0f;
  f.local_vy = -3.0f;
  f.Prad = 0.02f;
  f.Qrad = -0.01f;
}

}  // namespace

// Three sub-steps of a third of the frame must be exactly three frames of
// that third: the driver neither skips sub-steps nor hands one the whole
// frame.
TEST_F(FullSim, SubStepsAreFramesOfTheirShare)
{
  flt_class start;
  {
    driver_fullsim_slot(0).update_type = 4;
    what.recording_flag = 1;
    set_moving(driver_fullsim_slot(1));
    // The whole record is copied before the frame runs, so both runs start from identical state
    // and not just from the same position.
    start = driver_fullsim_slot(1);
  }
  stg.fms_per_frame = 3;
  // Split three ways, 0.06 s gives sub-steps of 0.02 s, the period the hand-driven loop uses.
  xtim.frame_period = 0.06f;
  next_frame();
  flit_per_frame();
  const flt_class once = driver_fullsim_slot(1);

  driver_fullsim_slot(1) = start;
  stg.fms_per_frame = 1;
  for (int i = 0; i < 3; ++i) {
    xtim.frame_period = 0.02f;
    driver_fullsim_slot(1).update_with_fullsim();
  }
  // Exact equality is deliberate: the same steps on the same start must give the same bits, and a
  // tolerance could hide a slightly different split of the frame.
  EXPECT_EQ(once.local_x, driver_fullsim_slot(1).local_x);
  EXPECT_EQ(once.local_y, driver_fullsim_slot(1).local_y);
  EXPECT_EQ(once.local_z, driver_fullsim_slot(1).local_z);
  EXPECT_EQ(once.local_vy, driver_fullsim_slot(1).local_vy);
  EXPECT_EQ(once.q[1], driver_fullsim_slot(1).q[1]);
  EXPECT_LT(driver_fullsim_slot(1).local_z, start.local_z);  // it moved
  EXPECT_EQ(xtim.frame_period, 0.02f);
}

TEST_F(FullSim, PilotRunsOnlyWithoutThePluginOverride)
{
  // A kind the AI pilot does not know shows whether it was asked to fly.
  flt_class& f = driver_fullsim_slot(1);
  set_moving(f);
  f.update_type = 7;
  f.override_plane_ai_autopilot = 1;
  {
    // The inner scope ends this catcher before the next one is created, so the count of one alert
    // below covers only the second call.
    alert_catcher catcher;
    f.update_with_fullsim();
    EXPECT_TRUE(catcher.alerts().empty());
  }
  f.override_plane_ai_autopilot = 0;
  alert_catcher catcher;
  EXPECT_THROW(f.update_with_fullsim(), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].file, "fm_update_otto_ai");
}

TEST_F(FullSim, RefusesNetworkAircraftAndAPausedFlightModel)
{
  struct row {
    int kind;
    float sim_speed;
    const char* line;
  };
  // Each row breaks one condition only. Kind 4 is refused with the clock running at 1, while the
  // paused row keeps the accepted kind 3 so that the zero speed is what stops it.
  for (const row& r : {row{4, 1.0f, "update_with_fullsim with acf not update-type default!"},
                       row{3, 0.0f, "We should not run FM when paused!"}}) {
    SCOPED_TRACE(r.line);
    driver_fullsim_slot(1).update_type = r.kind;
    xtim.sim_speed = r.sim_speed;
    alert_catcher catcher;
    EXPECT_THROW(driver_fullsim_slot(1).update_with_fullsim(), alert_catcher::fatal);
    ASSERT_FALSE(catcher.alerts().empty());
    EXPECT_EQ(catcher.alerts()[0].lines[0], r.line);
    EXPECT_EQ(catcher.alerts()[0].file, "fm/fm_update");
  }
}

TEST_F(FullSim, ElectricalSystemLightsFollowSwitchesAndFailures)
{
  flt_class& f = driver_fullsim_slot(0);
  f.strobe_lights_on = 1;
  f.beacon_lights_on = 1;
  f.fail.state[126] = fail_state_failed;  // "lites: beacon"
  f.manage_esys_per_frame_fm();
  EXPECT_EQ(f.strobe_after, 1);
  // The beacon switch is still on, so this 0 comes from the failure alone.
  EXPECT_EQ(f.beacon_after, 0);
  f.strobe_lights_on = 0;
  // The second pass shows that the output is worked out again on each call and does not stay lit
  // once its switch goes off.
  f.manage_esys_per_frame_fm();
  EXPECT_EQ(f.strobe_after, 0);
}
