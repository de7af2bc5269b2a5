/*
 * Checks the shape the flight-model call gives to wings, propeller blades and tilting engines. The
 * moving parts, sweep and thrust vector, are run with update_defs(1), while rib positions and
 * dihedral are mostly checked with mode 0, which still rebuilds the geometry. Inputs are ratios in
 * f and design angles in v; the results are angle increments and rib arms in the wing records and
 * engine positions in f.
 */
#include <gtest/gtest.h>

#include "controls_rig.h"
#include "veh/veh_part_enums.h"

namespace {

TEST(ControlsGeometry, SweepTakesTenSecondsAndIgnoresHairlineDifferences)
{
  controls_rig g;
  g.vw(g.left).var_sweep = 1;
  g.vw(g.left).sweep_full_aft = 60.0f;
  g.vw(g.left).sweep_design = 20.0f;
  g.f->swdirqst = 1.0f;
  g.steps(100);  // five seconds
  EXPECT_NEAR(g.f->swdi, 0.5f, 1e-4f);
  // One step more than the 100 still needed at 0.005 each, to absorb rounding. Full sweep then
  // adds 60 - 20 = 40 degrees at the root.
  g.steps(101);
  EXPECT_NEAR(g.f->swdi, 1.0f, 1e-4f);
  EXPECT_NEAR(g.vw(g.left).sweep_root_inc, 40.0f, 4e-3f);
  EXPECT_FLOAT_EQ(g.vw(g.right).sweep_root_inc, 0.0f);  // no variable sweep there
  const float settled = g.f->swdi;
  // One step could cover 0.005, so a gap of 0.00009 stays open only because it is ignored.
  g.f->swdirqst = settled + 0.00009f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->swdi, settled);
}

TEST(ControlsGeometry, OnTheGroundTheVectorKeepsItsMinimum)
{
  controls_rig g;
  g.v->acf_vect_EQ = 1;
  g.v->acf_vect_rate = 100.0f;
  g.v->acf_min_vec_on_ground = 45.0f;
  g.v->acf_vect_max_disc = 90.0f;
  g.f->onground_any = 1;
  g.f->vectrqst = 0.0f;
  g.steps(5);
  // The pilot's request itself is raised to the ground minimum, 45 / 90 = 0.5, and not just the
  // resulting ratio.
  EXPECT_FLOAT_EQ(g.f->vectrqst, 0.5f);
  EXPECT_FLOAT_EQ(g.f->vect_rat, 0.5f);
}

TEST(ControlsGeometry, VectoredEngineSitsOnItsArmAndCantsForPitch)
{
  controls_rig g;
  g.v->acf_num_engn = 1;
  g.v->engn[0].type = JET_HIB;
  g.v->part[0].part_x = 4.0f;
  g.v->acf_vect_max_nace = 90.0f;
  g.v->acf_vect_max_disc = 90.0f;
  g.v->acf_vectarmZ = 2.0f;
  g.v->acf_tvec_ptch = 10.0f;
  g.v->acf_phase_ptch_tvect_in_at_90 = 1;
  g.vw(0).inc_vect[0] = 1;
  g.f->vect_rat = 1.0f;
  g.f->yoke_pitch_ratio = 1.0f;
  g.f->update_defs(1);
  const flt_engn_class& en = g.f->engn[0];
  EXPECT_FLOAT_EQ(en.nacelle_vertical_angle_deg, 90.0f);
  EXPECT_NEAR(en.location_y_mtr, -2.0f, 1e-5f);  // the arm swings from aft to below
  EXPECT_NEAR(en.location_z_mtr, 0.0f, 1e-5f);
  // The nacelle's 90 degrees less the 10 degrees of full pitch command. The sine below is that of
  // 80 degrees, so the thrust direction includes the cant.
  EXPECT_NEAR(en.rotor_vertical_cyclic_deg, 80.0f, 1e-4f);  // below the centre: pitch term reversed
  EXPECT_NEAR(en.sin_vert, 0.98480775f, 1e-5f);
}

TEST(ControlsGeometry, CentrePartRibsStayOnItsPosition)
{
  controls_rig g;
  // A zero side multiplier removes the spanwise offset, so the ribs keep the part's own x.
  g.vw(g.fin).is_right_mult = 0.0f;
  g.v->part[g.fin].part_x = 0.5f;
  g.f->update_defs(0);
  // Four elements have five ribs, one at each end and three between.
  for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(g.vw(g.fin).crib_x_arm[k], 0.5f) << k;
  EXPECT_NEAR(g.vw(g.fin).crib_y_arm[4], 8.0f, 1e-4f);  // a straight fin, 8 m up
  EXPECT_NEAR(g.vw(g.fin).dihed_el[0], 90.0f, 1e-3f);
}

TEST(ControlsGeometry, PropellerRibsAreStraightWithoutConing)
{
  controls_rig g;
  g.v->part[0].part_specs_eq = 1;
  // The rig sets up only parts 8, 9, 16, 17 and 18, so blade part 0 needs its own sections,
  // element count and length. Ten elements over 2 m put the ribs 0.2 m apart.
  g.vw(0).afl_R0 = g.vw(0).afl_R1 = g.vw(0).afl_T0 = g.vw(0).afl_T1 = g.foil.get();
  g.vw(0).els = 10;
  g.vw(0).semilen_SEG = 2.0f;
  g.f->update_defs(0);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_FLOAT_EQ(g.vw(0).crib_x_arm[k], 0.2f * static_cast<float>(k)) << k;
    EXPECT_FLOAT_EQ(g.vw(0).crib_y_arm[k], 0.0f) << k;
  }
  g.f->engn[0].point_cone_rad = 0.1f;
  g.f->update_defs(0);
  EXPECT_GT(g.vw(0).crib_y_arm[10], 0.0f);  // coned blades rise toward the tip
  EXPECT_LT(g.vw(0).crib_x_arm[10], 2.0f);
}

TEST(ControlsGeometry, FailedPartKeepsItsGeometry)
{
  controls_rig g;
  g.vw(g.left).var_dihed = 1;
  g.vw(g.left).dihed_full_up = 10.0f;
  g.f->dihed_rat = 0.5f;
  g.f->dihed_rqst = 0.5f;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.vw(g.left).dihed_root_inc, 5.0f);
  const float tip_y = g.vw(g.left).crib_y_arm[4];
  g.f->fail.state[454] = fail_state_failed;
  // An intact wing would now go to 10 degrees of dihedral. The failed one keeps the 5 degrees and
  // tip height of the last call before the failure.
  g.f->dihed_rat = g.f->dihed_rqst = 1.0f;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.vw(g.left).dihed_root_inc, 5.0f);
  EXPECT_FLOAT_EQ(g.vw(g.left).crib_y_arm[4], tip_y);
}

}  // namespace
