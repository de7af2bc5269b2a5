/*
 * Checks how pilot commands become control surface angles. The tests set travels and speed
 * schedules in the design, commands and airspeed in the flight state, run update_defs and read the
 * angles per wing part. Deflections follow within a single update, while the speedbrake lags and
 * needs many steps to settle. Upward aileron, elevator and flap movement is negative.
 */
#include <gtest/gtest.h>

#include "controls_rig.h"
#include "fm/fm_interp.h"
#include "support/alert_catcher.h"

namespace {

// Halfway between the points gives 1 + 0.5 * (0.5 - 1) = 0.75. Equal speeds have no slope to
// divide by, so the mean of 0.2 and 0.6 is taken.
TEST(ControlsInterp, ClampedScheduleTable)
{
  struct row {
    float x, x1, y1, x2, y2, want;
  };
  const row rows[] = {
      {150.0f, 100.0f, 1.0f, 200.0f, 0.5f, 0.75f},  // between the points
      {50.0f, 100.0f, 1.0f, 200.0f, 0.5f, 1.0f},    // below: held at the first
      {300.0f, 100.0f, 1.0f, 200.0f, 0.5f, 0.5f},   // above: held at the second
      {150.0f, 200.0f, 0.5f, 100.0f, 1.0f, 0.75f},  // points given in either order
      {10.0f, 80.0f, 0.2f, 80.0f, 0.6f, 0.4f},      // equal speeds: the mean
  };
  for (const row& r : rows) EXPECT_FLOAT_EQ(fm_interp_clamped(r.x, r.x1, r.y1, r.x2, r.y2), r.want) << r.x;
}

// Scales aileron, elevator and rudder travel from full at 100 to half at 200. The two directions
// of each surface have different travels, so a mix-up of directions shows in the result.
struct deflection_rig : controls_rig {
  deflection_rig()
  {
    veh_class& d = *v;
    d.acf_ailn1_v1 = 100.0f, d.acf_ailn1_v2 = 200.0f, d.acf_ailn1_rat1 = 1.0f, d.acf_ailn1_rat2 = 0.5f;
    d.acf_elev1_v1 = 100.0f, d.acf_elev1_v2 = 200.0f, d.acf_elev1_rat1 = 1.0f, d.acf_elev1_rat2 = 0.5f;
    d.acf_rudd1_v1 = 100.0f, d.acf_rudd1_v2 = 200.0f, d.acf_rudd1_rat1 = 1.0f, d.acf_rudd1_rat2 = 0.5f;
    d.acf_ailn1_up = 20.0f, d.acf_ailn1_dn = 15.0f;
    d.acf_elev1_up = 25.0f, d.acf_elev1_dn = 17.0f;
    d.acf_rudd1_lf = 30.0f, d.acf_rudd1_rt = 28.0f;
    f->is_user_acf = 1;  // the schedules run on the user's own airspeed
    f->override_planepath = 1;  // flaps and speedbrake stay where a test puts them
  }
  void surfaces_at(float ias)
  {
    f->indicated_airspeed = ias;
    f->update_defs(0);
  }
};

TEST(ControlsDeflections, FullInputFollowsSpeedSchedule)
{
  struct row {
    float ias, k;
  };
  // At 150 the factor is 0.75, so the right aileron goes to -15 degrees and the left to 11.25.
  for (const row r : {row{50.0f, 1.0f}, row{150.0f, 0.75f}, row{300.0f, 0.5f}}) {
    deflection_rig g;
    g.f->FC_roll = 1.0f;  // right roll
    g.f->FC_ptch = 1.0f;  // nose up
    g.f->FC_hdng = 1.0f;  // nose right
    g.surfaces_at(r.ias);
    EXPECT_FLOAT_EQ(g.fw(g.right).aileron1_deg, -20.0f * r.k) << r.ias;  // right aileron up
    EXPECT_FLOAT_EQ(g.fw(g.left).aileron1_deg, 15.0f * r.k) << r.ias;    // left aileron down
    EXPECT_FLOAT_EQ(g.fw(g.lstab).elevator1_deg, -25.0f * r.k) << r.ias;
    EXPECT_FLOAT_EQ(g.fw(g.rstab).elevator1_deg, -25.0f * r.k) << r.ias;
    EXPECT_FLOAT_EQ(g.fw(g.fin).rudder1_deg, 28.0f * r.k) << r.ias;
  }
}

TEST(ControlsDeflections, AnotherAircraftFollowsTheUsersAirspeed)
{
  deflection_rig user;
  // Has to run before the other aircraft updates, because the speed is passed on through state
  // shared between the rigs.
  user.surfaces_at(300.0f);  // publishes the user's airspeed
  deflection_rig ai;
  ai.f->is_user_acf = 0;
  ai.f->indicated_airspeed = 0.0f;  // its own value is not used
  ai.f->FC_roll = 1.0f;
  ai.f->update_defs(0);
  // The factor at 300 is 0.5, giving -10. Its own airspeed of 0 would have given -20.
  EXPECT_FLOAT_EQ(ai.fw(ai.right).aileron1_deg, -10.0f);
}

TEST(ControlsDeflections, HangingFinTurnsTheOtherWayOnTheOtherTravel)
{
  deflection_rig g;
  g.vw(g.fin).dihed_design = -90.0f;
  g.f->FC_hdng = 1.0f;
  g.surfaces_at(50.0f);
  // The sign turns over, but the size is still the 28 degrees of the right travel.
  EXPECT_FLOAT_EQ(g.fw(g.fin).rudder1_deg, -28.0f);
}

TEST(ControlsDeflections, ElevonsAndRuddervatorsMix)
{
  deflection_rig g;
  g.v->acf_stab_roll = 10.0f;  // elevons: the tail takes the roll command
  g.v->acf_stab_hdng = 5.0f;   // ruddervators: and the yaw command
  g.f->FC_roll = 0.5f;
  g.f->FC_hdng = 0.4f;
  g.surfaces_at(50.0f);
  // - a1 stab_roll m + u2 m stab_hdng, with rudder 2 unscheduled (k 0).
  EXPECT_FLOAT_EQ(g.fw(g.lstab).elevator1_deg, 5.0f);
  EXPECT_FLOAT_EQ(g.fw(g.rstab).elevator1_deg, -5.0f);
  // Equal ratios give a factor of 1 at any speed. Yaw now adds 0.4 * 5 = 2 degrees, with opposite
  // signs on the two sides.
  g.v->acf_rudd2_rat1 = g.v->acf_rudd2_rat2 = 1.0f;
  g.surfaces_at(50.0f);
  EXPECT_FLOAT_EQ(g.fw(g.lstab).elevator1_deg, 5.0f - 2.0f);
  EXPECT_FLOAT_EQ(g.fw(g.rstab).elevator1_deg, -5.0f + 2.0f);
}

TEST(ControlsDeflections, TrimAddsWithinTravelUnlessTheDesignAllowsMore)
{
  for (int exceed : {0, 1}) {
    deflection_rig g;
    g.v->acf_add_def_exceeds_base_def = exceed;
    g.v->acf_ailn_up_trim = g.v->acf_ailn_dn_trim = 5.0f;
    g.f->FC_roll = 1.0f;
    g.f->ail_trim = 1.0f;
    g.surfaces_at(50.0f);
    // Full roll already uses the whole 20 degrees, so the 5 degrees of trim show only when the
    // design lets them exceed the travel.
    EXPECT_FLOAT_EQ(g.fw(g.right).aileron1_deg, exceed ? -25.0f : -20.0f);
  }
}

TEST(ControlsDeflections, RollSpoilersStartPastTheirRatio)
{
  struct row {
    float roll, right_share;
  };
  // The share is counted from the starting ratio: (0.65 - 0.3) / (1 - 0.3) = 0.5, or 20 degrees.
  // Only the side rolled toward raises its spoiler.
  for (const row r : {row{1.0f, 1.0f}, row{0.65f, 0.5f}, row{0.3f, 0.0f}}) {
    deflection_rig g;
    g.v->acf_spoi1_rat1 = g.v->acf_spoi1_rat2 = 1.0f;
    g.v->acf_spoi1_up = 40.0f;
    g.v->acf_roll_to_eng_spo1 = 0.3f;
    g.f->FC_roll = r.roll;
    g.surfaces_at(50.0f);
    EXPECT_NEAR(g.fw(g.right).spoiler1_deg, 40.0f * r.right_share, 1e-4f) << r.roll;
    EXPECT_FLOAT_EQ(g.fw(g.left).spoiler1_deg, 0.0f) << r.roll;
  }
}

struct speedbrake_rig : deflection_rig {
  speedbrake_rig()
  {
    // Undoes the base rig's override, so that update_defs moves the speedbrake.
    f->override_planepath = 0;
    v->acf_sbrk1_up_flit = 20.0f;
    v->acf_sbrk1_up_grnd = 60.0f;
    v->acf_speedbrake_ext_time = v->acf_speedbrake_ret_time = 1.0f;
  }
};

TEST(ControlsDeflections, SpeedbrakeSettlesAtGroundOrFlightPosition)
{
  struct row {
    int on_ground;
    float request, ratio, deg;
  };
  // A ratio of 1 is the flight position and 1.5 the ground position, so the same full request
  // settles at 20 or 60 degrees. A negative request is held at 0.
  for (const row r : {row{1, 1.0f, 1.5f, 60.0f}, row{0, 1.0f, 1.0f, 20.0f}, row{1, -0.5f, 0.0f, 0.0f}}) {
    speedbrake_rig g;
    g.f->onground_any = r.on_ground;
    g.f->sbrkrqst = r.request;
    // Starts between the end values, so the brake has to move up in two cases and down in the
    // third.
    g.f->sbrkrat = 0.5f;
    g.steps(400, 0);
    EXPECT_NEAR(g.f->sbrkrat, r.ratio, 1e-3f) << r.on_ground << " " << r.request;
    EXPECT_NEAR(g.fw(g.left).speedbrake1_deg, r.deg, 0.1f) << r.on_ground << " " << r.request;
  }
}

TEST(ControlsDeflections, SpeedbrakeLagsAndShortTimesStayBounded)
{
  speedbrake_rig g;
  g.f->sbrkrqst = 1.0f;
  g.f->update_defs(0);
  EXPECT_NEAR(g.f->sbrkrat, 0.1f, 1e-6f);  // k = 2 dt / T
  // Dividing by a time of 0 has no usable result, so the step is bounded and lands on the request
  // without overshoot.
  g.v->acf_speedbrake_ext_time = 0.0f;
  g.f->sbrkrat = 0.0f;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.f->sbrkrat, 1.0f);
}

TEST(ControlsDeflections, FlapsFollowTheirDetentAndRollAboveHalf)
{
  deflection_rig g;
  g.v->acf_flap_detents = 2;
  g.v->acf_flap1_dn[0] = 0.0f, g.v->acf_flap1_dn[1] = 10.0f, g.v->acf_flap1_dn[2] = 40.0f;
  g.v->acf_flap1_roll = 10.0f;
  g.v->acf_flap1_roll_above_50 = 1;
  g.f->flaprat = 0.5f;
  g.f->FC_roll = 0.5f;
  g.surfaces_at(50.0f);
  EXPECT_FLOAT_EQ(g.fw(g.left).flap1_deg, 20.0f);  // no roll within half travel
  // Only the roll input beyond one half counts: none at 0.5, and the full 10 degrees at 1.0, added
  // on the left and taken off on the right.
  g.f->FC_roll = 1.0f;
  g.surfaces_at(50.0f);
  EXPECT_FLOAT_EQ(g.fw(g.left).flap1_deg, 30.0f);  // flaperon: down on the left
  EXPECT_FLOAT_EQ(g.fw(g.right).flap1_deg, 10.0f);
}

TEST(ControlsDeflections, FailedSideFlapLiesAtZeroAndFailedPartFreezes)
{
  deflection_rig g;
  g.v->acf_flap_detents = 1;
  g.v->acf_flap1_dn[0] = 5.0f, g.v->acf_flap1_dn[1] = 30.0f;
  g.f->flaprat = 1.0f;
  g.f->fail.state[82] = fail_state_failed;  // left flap
  g.f->FC_roll = 1.0f;
  g.surfaces_at(50.0f);
  // The failed flap lies at 0, not at the 5 degrees of its first position.
  EXPECT_FLOAT_EQ(g.fw(g.left).flap1_deg, 0.0f);
  EXPECT_FLOAT_EQ(g.fw(g.right).flap1_deg, 30.0f);

  // Failures of single wing parts start at index 454, which belongs to part 8.
  g.f->fail.state[454 + (g.right - 8)] = fail_state_failed;
  g.f->FC_roll = 0.0f;
  g.surfaces_at(50.0f);
  EXPECT_FLOAT_EQ(g.fw(g.right).aileron1_deg, -20.0f);  // kept from before the failure
  EXPECT_FLOAT_EQ(g.fw(g.left).aileron1_deg, 0.0f);
}

TEST(ControlsDeflections, PluginOverrideLeavesSurfacesAlone)
{
  deflection_rig g;
  inet.override_control_surfaces = 1;
  g.fw(g.right).aileron1_deg = 7.0f;
  g.f->FC_roll = 1.0f;
  g.surfaces_at(50.0f);
  // The flag is global, so it is cleared again before the test ends.
  inet.override_control_surfaces = 0;
  EXPECT_FLOAT_EQ(g.fw(g.right).aileron1_deg, 7.0f);
}

TEST(ControlsDeflections, MoreThanTenFlapDetentsIsADesignFault)
{
  deflection_rig g;
  // Two detents fill positions 0 to 2 in the flap test above, so 10 detents need 11 positions and
  // are already refused.
  g.v->acf_flap_detents = 10;
  // Must exist before the update, since it turns the fatal alert into an exception the test can
  // catch.
  alert_catcher alerts;
  EXPECT_THROW(g.surfaces_at(50.0f), alert_catcher::fatal);
  // Stops the test here if nothing was recorded, because the next line reads the first alert.
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[0], "too many flap defs!");
}

}  // namespace
