/*
 * Checks the ground-effect ratios, the local airflow and the wing element forces of the aircraft
 * in aero_rig, then the vapour puffs and the text report that the element stage leaves behind.
 * Wing tests set incidence, rates or failures on the rig, run the stage once and read the force
 * and moment sums or the per-wing results. The expected numbers follow from the rig's round
 * dimensions, so a change there moves them. The puff store, the puff count setting and the report
 * stream are globals shared between tests, so puffs are counted as a difference and the report is
 * closed before it is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "fm/aero_rig.h"
#include "fm/fm_el_force.h"
#include "sky/puff.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

void run_stage(aero_rig& r)
{
  // The ratios go first so that the element forces work with values for the current height, not
  // those of an earlier call.
  r.f->set_ground_effect_ratios();
  r.f->add_wing_element_forces(0.0f);
}

}  // namespace

// The drag ratio expected is the fourth root of height over the full 16 m span: at 2 m, (2 /
// 16)^0.25 = 0.5946. The wash ratio is height over 0.4 x 8 = 3.2 m, held at 1: 2 / 3.2 = 0.625. At
// height zero the root would give no drag at all, so that row expects 1 instead.
TEST(aero_ground_effect, ratios_by_height_of_the_mid_span_point)
{
  aero_rig r;
  struct height_case {
    float h, cl, cd, wash;
  } cases[] = {
      {2.0f, 1.0f, 0.594604f, 0.625f},     // at one mean chord
      {1.0f, 1.079552f, 0.5f, 0.3125f},
      {0.001f, 1.425236f, 0.088914f, 0.0003125f},
      {3.2f, 1.0f, 0.668740f, 1.0f},       // wash full from 0.4 semi-spans up
      {0.0f, 1.0f, 1.0f, 1.0f},            // on or below the ground: untouched
      {-1.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const height_case& c : cases) {
    // One rig serves all rows, so the row at 0 m also proves that 1 is written back over the
    // 0.6687 left by the 3.2 m row.
    r.f->local_y = c.h;
    r.f->set_ground_effect_ratios();
    const flt_wing_class& w = r.fw(aero_rig::right);
    EXPECT_NEAR(w.CL_grndeffect, c.cl, 1e-4) << c.h;
    EXPECT_NEAR(w.CD_grndeffect, c.cd, 1e-4) << c.h;
    EXPECT_NEAR(w.wash_grndeffect, c.wash, 1e-4) << c.h;
  }
}

TEST(aero_ground_effect, a_fin_or_a_failed_wing_keeps_ratios_at_one)
{
  aero_rig r;
  // At half a metre a working level wing would get a drag ratio of (0.5 / 16)^0.25 = 0.42, so a
  // ratio of 1 can only come from the two exclusions.
  r.f->local_y = 0.5f;
  r.vw(aero_rig::right).dihed_el[0] = 90.0f;
  r.f->fail.state[454] = fail_state_failed;  // the left wing is gone
  r.f->set_ground_effect_ratios();
  for (int s : {aero_rig::left, aero_rig::right}) {
    EXPECT_EQ(r.fw(s).CL_grndeffect, 1.0f) << s;
    EXPECT_EQ(r.fw(s).CD_grndeffect, 1.0f) << s;
    EXPECT_EQ(r.fw(s).wash_grndeffect, 1.0f) << s;
  }
}

TEST(aero_ground_effect, a_rotor_feels_the_ground_only_blowing_down)
{
  aero_rig r;
  r.v->acf_num_prop = 1;
  r.v->part[0].part_y = 2.0f;
  r.vw(0).semilen_JND = 5.0f;
  r.f->set_ground_effect_ratios();
  EXPECT_EQ(r.fw(0).CL_grndeffect, 1.0f);  // a forward-facing propeller
  r.f->engn[0].rotor_vertical_cyclic_deg = 90.0f;
  r.f->set_ground_effect_ratios();
  // The blade length stands in for the semi-span: 2 m over a 10 m disc is 0.2, the same as 3.2 m
  // over 16 m, hence the same drag ratio of 0.6687 as the wing has there.
  EXPECT_NEAR(r.fw(0).CL_grndeffect, 1.102365f, 1e-4);  // 2 m up, 5 m blades
  EXPECT_NEAR(r.fw(0).CD_grndeffect, 0.668740f, 1e-4);
  EXPECT_EQ(r.fw(0).wash_grndeffect, 1.0f);
}

TEST(aero_airflow, rotation_terms_at_points_of_the_aircraft)
{
  aero_rig r;
  r.fly_north(60.0f);
  r.f->Prad = 0.5f;  // rolling right wing down
  float ux, uy, uz;
  // The result is the velocity of the air as the aircraft meets it, so a local_vz of -60 comes
  // back as +60. Roll adds Prad times x to the vertical part: 0.5 x 5 = 2.5 m/s.
  r.f->local_airflow(5.0f, 0.0f, 0.0f, false, &ux, &uy, &uz);
  EXPECT_NEAR(uy, 2.5f, 1e-5);  // the descending right tip meets rising air
  EXPECT_NEAR(uz, 60.0f, 1e-4);
  r.f->local_airflow(-5.0f, 0.0f, 0.0f, false, &ux, &uy, &uz);
  EXPECT_NEAR(uy, -2.5f, 1e-5);

  r.f->Prad = 0.0f;
  r.f->Qrad = 0.2f;  // pitching up: the nose meets descending air
  // z points aft, so the nose is at -4 and the pitch term is 0.2 x -4 = -0.8 m/s.
  r.f->local_airflow(0.0f, 0.0f, -4.0f, false, &ux, &uy, &uz);
  EXPECT_NEAR(uy, -0.8f, 1e-5);
}

TEST(aero_airflow, turbulence_varies_over_space_only_above_its_threshold)
{
  aero_rig r;
  r.f->wind.wind_now_x_msc = 3.0f;
  r.f->wind.turb_phase = 1.3f;
  float a[3], b[3];
  // Below the threshold two points a metre apart must see the same air, and the steady 3 m/s must
  // come through unaltered.
  r.f->wind.wxr_rats[wind_rat_turbulence] = 0.005f;
  r.f->local_airflow(0.0f, 0.0f, 0.0f, false, &a[0], &a[1], &a[2]);
  r.f->local_airflow(1.0f, 0.0f, 0.0f, false, &b[0], &b[1], &b[2]);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(a[i], b[i]);
  EXPECT_NEAR(a[0], 3.0f, 1e-6);

  r.f->wind.wxr_rats[wind_rat_turbulence] = 1.0f;
  r.f->local_airflow(0.0f, 0.0f, 0.0f, false, &a[0], &a[1], &a[2]);
  r.f->local_airflow(1.0f, 0.0f, 0.0f, false, &b[0], &b[1], &b[2]);
  // The differences of all three axes are summed because a single axis may happen to match at both
  // points.
  EXPECT_GT(std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]), 0.1f);
}

TEST(aero_wing_stage, symmetric_wing_lifts_without_rolling)
{
  for (float incidence : {0.0f, 4.0f}) {
    aero_rig r;
    r.fly_north(60.0f);
    r.set_incidence(incidence);
    run_stage(r);
    // The rolling moment is the difference of two large, opposite ones, so its tolerance grows
    // with the lift to leave room for rounding.
    EXPECT_NEAR(r.f->L_aero, 0.0f, 1e-2f + 1e-5f * std::fabs(r.f->fnrml_aero)) << incidence;
    EXPECT_NEAR(r.f->fside_aero, 0.0f, 1e-2f) << incidence;
    EXPECT_GT(r.f->faxil_aero, 0.0f) << incidence;  // drag pushes aft
    if (incidence > 0.0f) {
      // 16 m x 2 m at lift coefficient 0.2 and 60 m/s; little of the lift
      // goes elsewhere than up at this small angle.
      const float lift = 32.0f * 0.2f * 0.5f * 1.225f * 3600.0f;
      // The foil gives 0.4 at 4 degrees and the rig's aspect ratio halves it to 0.2, which makes
      // 14112 N.
      EXPECT_NEAR(r.f->fnrml_aero, lift, 0.02f * lift);
      EXPECT_NEAR(r.fw(aero_rig::left).lift_sum, r.fw(aero_rig::right).lift_sum, 1e-2f);
    }
  }
}

TEST(aero_wing_stage, rolling_wing_damps_the_roll_and_ailerons_roll_it)
{
  aero_rig r;
  r.fly_north(60.0f);
  r.set_incidence(3.0f);
  // At the middle of the outer element, 7 m out, this roll adds 3.5 m/s, or about 3.3 degrees. The
  // right side then sees 6.3 degrees and the left -0.3, both inside the foil's straight range, so
  // the descending wing gains lift and the moment opposes the roll.
  r.f->Prad = 0.5f;
  run_stage(r);
  EXPECT_LT(r.f->L_aero, 0.0f);

  aero_rig a;
  a.fly_north(60.0f);
  a.set_incidence(3.0f);
  a.v->acf_ailn1_cratR = a.v->acf_ailn1_cratT = 0.25f;
  for (int s : {aero_rig::left, aero_rig::right}) {
    a.vw(s).ailn1[3] = 1;
    // The span is counted in elements from the root, so 3 to 4 covers the whole outer element, the
    // one flagged above.
    a.vw(s).ailn1_span = {3.0f, 4.0f};
  }
  a.fw(aero_rig::left).aileron1_deg = 10.0f;  // left down, right up
  a.fw(aero_rig::right).aileron1_deg = -10.0f;
  run_stage(a);
  EXPECT_GT(a.f->L_aero, 0.0f);  // right wing down
  EXPECT_GT(a.fw(aero_rig::left).lift_sum, a.fw(aero_rig::right).lift_sum);
}

TEST(aero_wing_stage, lift_distribution_factor_follows_where_the_lift_is)
{
  aero_rig root;
  root.fly_north(60.0f);
  for (int s : {aero_rig::left, aero_rig::right}) root.vw(s).incidence[0] = 5.0f;
  run_stage(root);
  EXPECT_GT(root.fw(aero_rig::right).Q_centroid_MULT[0], 1.0f);

  aero_rig tip;
  tip.fly_north(60.0f);
  for (int s : {aero_rig::left, aero_rig::right}) tip.vw(s).incidence[3] = 5.0f;
  run_stage(tip);
  EXPECT_LT(tip.fw(aero_rig::right).Q_centroid_MULT[0], 1.0f);
  EXPECT_GE(tip.fw(aero_rig::right).Q_centroid_MULT[0], 0.5f);

  aero_rig none;
  none.vw(aero_rig::right).els = 0;
  run_stage(none);
  // Without elements there is no lift to locate, and the factor takes 0.5, the lower bound checked
  // for the tip-loaded wing.
  EXPECT_EQ(none.fw(aero_rig::right).Q_centroid_MULT[0], 0.5f);
}

TEST(aero_wing_stage, failed_wing_adds_nothing)
{
  aero_rig r;
  r.fly_north(60.0f);
  r.set_incidence(4.0f);
  r.f->fail.state[455] = fail_state_failed;  // right wing 1
  run_stage(r);
  EXPECT_EQ(r.fw(aero_rig::right).lift_sum, 0.0f);
  EXPECT_GT(r.fw(aero_rig::left).lift_sum, 0.0f);
  EXPECT_GT(r.f->L_aero, 0.0f);  // only the left wing lifts: the right wing drops
}

// Fast, lifting flight through moist air just above the dew point, so the
// suction over the wing condenses vapour.
class aero_vapour : public ::testing::Test {
 protected:
  aero_rig r;
  void SetUp() override
  {
    r.fly_north(100.0f);
    r.set_incidence(8.0f);
    r.f->wxr.dewpoi_sealevel_c = 14.0f;
    wingpuff_numb_rat.value = 1.0f;
  }
  int puffs_from_stage()
  {
    // Puffs outlive the stage and the rig, so only the increase belongs to this run.
    const int before = puff.live_count.load();
    run_stage(r);
    return puff.live_count.load() - before;
  }
};

// The count for an element is cut to a whole number: 10 / 0.7 = 14.28 gives 14, and eight elements
// give 112.
TEST_F(aero_vapour, user_aircraft_in_moist_air_leaves_vapour)
{
  // Per element: (8 m / 4) x 5 / (2 m x 0.35) puffs, four elements a side.
  EXPECT_EQ(puffs_from_stage(), 2 * 4 * 14);
  EXPECT_GT(r.fw(aero_rig::right).condensation[0], 0.01f);
}

// One condition is broken at a time and restored before the next, so each zero has a single cause.
TEST_F(aero_vapour, no_vapour_from_other_slots_dry_air_or_a_zero_count)
{
  r.f->slot = 1;
  EXPECT_EQ(puffs_from_stage(), 0);
  r.f->slot = 0;
  r.f->wxr.dewpoi_sealevel_c = 15.0f;  // not above the dew point
  EXPECT_EQ(puffs_from_stage(), 0);
  r.f->wxr.dewpoi_sealevel_c = 14.0f;
  for (float& t : r.f->wxr.cloud_type) t = 0.0f;
  EXPECT_EQ(puffs_from_stage(), 0);
  r.f->wxr.cloud_type[1] = 1.0f;
  wingpuff_numb_rat.value = 0.0f;
  EXPECT_EQ(puffs_from_stage(), 0);
  EXPECT_EQ(r.fw(aero_rig::right).condensation[0], 0.0f);
}

TEST(aero_puff_spawn, bad_requests_are_dropped_without_an_alert)
{
  alert_catcher catcher;
  // A NaN fails every ordered comparison, so a plain range test could let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int before = puff.live_count.load();
  puff.puff_spawn(0, nan, 0, 0, 0, 0, 1, 42, 1);
  puff.puff_spawn(0, 0, 0, 0, 0, 0, -1, 42, 1);
  // Far outside the loaded region the request is dropped before any check.
  puff.puff_spawn(1.0e6f, nan, 0, 0, 0, 0, 1, 42, 1);
  EXPECT_TRUE(catcher.alerts().empty());
  EXPECT_EQ(puff.live_count.load(), before);
}

TEST(aero_wing_stage, force_report_names_each_element_and_changes_no_force)
{
  aero_rig quiet;
  quiet.fly_north(60.0f);
  quiet.set_incidence(4.0f);
  run_stage(quiet);

  temp_dir dir;
  const std::filesystem::path file = dir.path() / "Cycle Dump.txt";
  cyc.open(file);
  aero_rig loud;
  loud.fly_north(60.0f);
  loud.set_incidence(4.0f);
  loud.f->cycle_dump_now = 1;
  run_stage(loud);
  // Closing flushes the buffered text; reading earlier could miss the end of the report.
  cyc.close();

  // Compared exactly, without tolerance, because writing the report must not touch the arithmetic.
  EXPECT_EQ(loud.f->fnrml_aero, quiet.f->fnrml_aero);
  EXPECT_EQ(loud.f->M_aero, quiet.f->M_aero);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("LEFT WING 1 ELEMENT # 0"), std::string::npos);
  EXPECT_NE(text.find("RIGT WING 1 ELEMENT # 3"), std::string::npos);
  // The first of four elements is centred at 0.5 / 4 = 12.5% of the span.
  EXPECT_NE(text.find("\telement center=12.50% of span, RE="), std::string::npos);
  // Lift coefficient 0.2 raised by compressibility at Mach 0.18.
  EXPECT_NE(text.find("\tlift=   0.20319*    4.000* sqr(  60.00) *  1.2250 / 2"), std::string::npos);
  EXPECT_NE(text.find("After element:"), std::string::npos);
}
