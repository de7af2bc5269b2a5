/*
 * Checks where an object attached to an aircraft ends up, and how it is turned, after one
 * per-frame update. The frame tests set up slot 1 of the global designs and flight states, build
 * an attachment with att() and pass it to place(), which runs the update and returns the six
 * resulting values. The part number chooses the rule: a body adds its position, a wing bends,
 * sweeps and retracts, and a gear steers and deflects. The last two tests need no slots and check
 * how angles are combined and split again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"
#include "veh/veh_euler.h"

namespace {

// Positions and angles share this tolerance. It absorbs the tiny remainders that float sines and
// cosines leave at right angles.
constexpr float tol = 1e-3f;

struct now_values {
  float x, y, z, psi, the, phi;
};

now_values now_of(const veh_att_class& a)
{
  return {a.v10_att_x_acf_prt_now, a.v10_att_y_acf_prt_now, a.v10_att_z_acf_prt_now,
          a.v10_att_psi_now,       a.v10_att_the_now,       a.v10_att_phi_now};
}

void expect_near(const now_values& got, const now_values& want)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
  EXPECT_NEAR(got.psi, want.psi, tol);
  EXPECT_NEAR(got.the, want.the, tol);
  EXPECT_NEAR(got.phi, want.phi, tol);
}

veh_att_class att(int part, float x, float y, float z, float psi = 0, float the = 0, float phi = 0)
{
  veh_att_class a;
  a.v10_att_part = part;
  a.v10_att_x_acf_prt_ref = x;
  a.v10_att_y_acf_prt_ref = y;
  a.v10_att_z_acf_prt_ref = z;
  a.v10_att_psi_ref = psi;
  a.v10_att_the_ref = the;
  a.v10_att_phi_ref = phi;
  return a;
}

class AttachedFrame : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh[1].veh_clear(1);
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
  }
  // The attachment is taken by value, so the update changes a copy and a test can alter its own
  // object and place it again.
  now_values place(veh_att_class a)
  {
    a.update_ref_to_now_per_frame(1);
    return now_of(a);
  }
};

TEST_F(AttachedFrame, BodiesAndUnknownPartsTurnTheOffsetByTheReferenceAngles)
{
  veh[1].part[56].part_x = 0.0f;
  veh[1].part[56].part_y = 1.0f;
  veh[1].part[56].part_z = 5.0f;
  veh[1].gear[3].gear_x = 5.0f;
  // Part 88 is gear 3, just as 87 is gear 2. If the gear's x of 5 were used, the result would be
  // 3; the expected -2 shows that this mode leaves the gear position out.
  veh_att_class odd_gear = att(88, 0, 0, 2, 90);
  odd_gear.gear_attach_mode = static_cast<gear_att_mode>(3);

  // Part -1 keeps its offset even with angles set. The others turn it: +z points aft, so heading
  // 90 swings (0, 0, 2) to (-2, 0, 0), and body 56 at (0, 1, 5) then makes it (-2, 1, 5).
  expect_near(place(att(-1, 1, 2, 3, 10, 20, 30)), {1, 2, 3, 10, 20, 30});
  expect_near(place(att(56, 0, 0, 2)), {0, 1, 7, 0, 0, 0});
  expect_near(place(att(56, 0, 0, 2, 90)), {-2, 1, 5, 90, 0, 0});
  expect_near(place(att(97, 0, 0, 2, 90)), {-2, 0, 0, 90, 0, 0});
  expect_near(place(odd_gear), {-2, 0, 0, 90, 0, 0});
  // Roll positive right wing down: the right wing tip (1, 0, 0) drops.
  expect_near(place(att(97, 1, 0, 0, 0, 0, 90)), {0, -1, 0, 0, 0, 90});
}

TEST_F(AttachedFrame, WingsBendOnlyBeyondTheThresholdAndTurnAlikeOnBothSides)
{
  for (int k : {9, 8}) {
    veh_wing_class& w = veh[1].wing[static_cast<std::size_t>(k)];
    w.is_right_mult = k == 9 ? 1.0f : -1.0f;
    w.flex_len = 10.0f;
    w.incid_chrd_inc = 3.0f;
    w.dihed_root_inc = 2.0f;
  }
  veh_wing_class& right = veh[1].wing[9];
  // Without incidence the root turn leaves a point on the quarter chord alone.
  right.incid_chrd_inc = 0.0f;
  right.dihed_root_inc = 0.0f;
  // Both signs lie below the bending threshold, so the wing stays straight. If it did bend, the
  // point 5 out would move by just over 0.001, which the tolerance would still catch.
  for (float beta : {0.0009f, -0.0009f}) {
    right.flex_ang = beta;
    right.flex_rad = right.flex_len / beta;
    expect_near(place(att(9, 5, 0, 0)), {5, 0, 0, 0, 0, 0});
  }
  // Now the wing bends: the radius is 10 / 0.002 = 5000, the point 5 out turns by 0.001 radians
  // and rises about 0.0025. The radius must be set again whenever the angle changes.
  right.flex_ang = 0.002f;
  right.flex_rad = right.flex_len / right.flex_ang;
  const float a = 5.0f * 0.002f / 10.0f;
  expect_near(place(att(9, 5, 0, 0)), {right.flex_rad * std::sin(a), right.flex_rad * (1 - std::cos(a)), 0, 0, 0, 0});

  // Left-wing offsets are stored on the left side; dihedral lifts both tips.
  const now_values left = place(att(8, -5, 0, 0, 0, 1, 1));
  // Pitch is 1 + incidence 3 = 4 and roll is 1 + dihedral 2 = 3, with neither sign flipped for the
  // left side.
  EXPECT_NEAR(left.the, 4.0f, tol);
  EXPECT_NEAR(left.phi, 3.0f, tol);
  EXPECT_LT(left.x, -4.9f);
  // Two degrees of dihedral lift a point 5 out by about 0.17.
  EXPECT_GT(left.y, 0.1f);
}

TEST_F(AttachedFrame, WingRetractionSweepAndDihedralMoveTheObject)
{
  veh_wing_class& w = veh[1].wing[9];
  w.is_right_mult = 1.0f;
  w.sweep_root_inc = 90.0f;  // span now points aft
  expect_near(place(att(9, 2, 0, 0)), {0, 0, 2, 0, 0, 0});
  // Each angle goes back to zero before the next case, otherwise the turns would add up.
  w.sweep_root_inc = 0.0f;
  w.dihed_root_inc = 90.0f;  // span now points up
  expect_near(place(att(9, 2, 0, 0)), {0, 2, 0, 0, 0, 90});
  w.dihed_root_inc = 0.0f;
  w.var_retract = 1;
  // Half of the segment length 4 is drawn in, so the object 3 out ends at 3 - 2 = 1.
  w.retract_now = 0.5f;
  w.semilen_SEG = 4.0f;
  expect_near(place(att(9, 3, 0, 0)), {1, 0, 0, 0, 0, 0});
}

TEST_F(AttachedFrame, GearObjectsFollowTheirGearByMode)
{
  veh_gear_class& g = veh[1].gear[2];
  g.gear_x = 1.0f;
  g.gear_y = -2.0f;
  g.gear_z = 3.0f;
  flt_gear_class& s = flt[1].gear[2];
  s.tire_steer_act = 90.0f;
  s.gear_heading_deg = 30.0f;

  veh_att_class strut = att(87, 0, 0, 0);
  expect_near(place(strut), {1, -2, 3, 0, 0, 0});
  strut.v10_steers_with_gear = 1;  // steering right turns the nose left about +y
  expect_near(place(strut), {1, -2, 3, -90, 0, 0});

  // The reference heading -40 plus the gear heading 30 gives -10, which this mode wraps to 350,
  // while the plain strut above keeps its -90.
  veh_att_class strut_v9 = att(87, 0, 0, 0, -40);
  strut_v9.gear_attach_mode = gear_att_mode::strut_v9;
  expect_near(place(strut_v9), {1, -2, 3, 350, 0, 0});

  g.leg_len = 2.0f;
  g.strut_comp = 1.0f;
  g.dep_rat = 0.5f;
  g.stat_def = 0.2f;
  g.lonN = 90.0f;
  // The tyre deflection raises the wheel by 0.1 and half of stat_def lowers it by 0.1, so y stays
  // at -2. The heading of 30 comes from gear_heading_deg, not from the steering angle of 90.
  s.tire_vertical_deflection_mtr = 0.1f;
  veh_att_class wheel = att(87, 0, 0, 0);
  wheel.gear_attach_mode = gear_att_mode::wheel_v9;
  // Leg 2 - 0.5 * 1 = 1.5, swung fully aft by lonN 90.
  expect_near(place(wheel), {1, 0.1f - 2.0f - 0.5f * 0.2f, 3 - 1.5f, 30, 0, 0});
}

TEST(BackEuler, HeadingWrapsAndTheChildTurnsFirst)
{
  float psi, the, phi;
  // The inputs come in triples, one for each angle, with the result after each triple. The first
  // entries of the three triples form one rotation, the second entries the next, and so on.
  back_euler_with_eulers(-90, 0, 0, &psi, 0, 0, 0, &the, 0, 0, 0, &phi);
  EXPECT_NEAR(psi, 270.0f, tol);
  back_euler_with_eulers(350, 20, 0, &psi, 0, 0, 0, &the, 0, 0, 0, &phi);
  EXPECT_NEAR(psi, 10.0f, tol);

  back_euler_with_eulers(10, 20, 30, &psi, 5, 6, 7, &the, 1, 2, 3, &phi);
  const veh_orient want =
      veh_orient_from_eulers(30, 7, 3) * veh_orient_from_eulers(20, 6, 2) * veh_orient_from_eulers(10, 5, 1);
  const veh_orient reverse =
      veh_orient_from_eulers(10, 5, 1) * veh_orient_from_eulers(20, 6, 2) * veh_orient_from_eulers(30, 7, 3);
  // Matrices are compared because different sets of angles can describe the same orientation.
  const veh_orient got = veh_orient_from_eulers(psi, the, phi);
  float diff_reverse = 0.0f;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(got.m[r][c], want.m[r][c], 1e-5f);
      diff_reverse += std::fabs(got.m[r][c] - reverse.m[r][c]);
    }
  // Guards the test itself: if both orders gave nearly the same matrix, the comparison above could
  // not tell which one was used.
  EXPECT_GT(diff_reverse, 0.01f);
}

TEST(BackEuler, StraightUpOrDownPutsTheRollIntoTheHeading)
{
  float psi, the, phi;
  // With the nose straight up or down, heading and roll turn about the same axis and cannot be
  // told apart. The split sets roll to zero and leaves 40 - 15 = 25 as the heading when up, and 40
  // + 15 = 55 when down.
  veh_orient_split(veh_orient_from_eulers(40, 90, 15), psi, the, phi);
  EXPECT_NEAR(the, 90.0f, tol);
  EXPECT_EQ(phi, 0.0f);
  EXPECT_NEAR(psi, 25.0f, tol);
  veh_orient_split(veh_orient_from_eulers(40, -90, 15), psi, the, phi);
  EXPECT_NEAR(the, -90.0f, tol);
  EXPECT_NEAR(psi, 55.0f, tol);
  // A roll beyond 90 comes back whole, not folded into heading and pitch.
  back_euler_with_eulers(0, 0, 0, &psi, 0, 0, 0, &the, 150, 0, 0, &phi);
  EXPECT_NEAR(psi, 0.0f, tol);
  EXPECT_NEAR(the, 0.0f, tol);
  EXPECT_NEAR(phi, 150.0f, tol);
}

}  // namespace
