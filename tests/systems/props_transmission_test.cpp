// Transmissions: rigid groups through gears, members slipping on clutches
// and freewheels, rotor brake, lift fans, and the drawn disc.
#include <gtest/gtest.h>

#include <cmath>

#include "props_rig.h"
#include "systems/xmsn_disc.h"
#include "veh/veh_part_enums.h"

namespace {

// One engine and one propeller on transmission 0, both without clutches;
// blades without elements, so the propeller has no aerodynamic torque.
void one_shaft(props_rig& r, int engine_type, int prop_type, float gear)
{
  veh_class& v = *r.v;
  v.acf_num_engn = v.acf_num_prop = 1;
  v.acf_num_xmsn = 1;
  v.engn[0].type = engine_type;
  v.engn[0].engn_mi_rpm = 2.0f;
  v.prop[0].prop_type = prop_type;
  v.prop[0].prop_dir = 1.0f;
  v.prop[0].prop_gear_rat = gear;
  v.prop[0].prop_mi_rpm = 8.0f;
  v.acf_trq_max_eng_nm_limit = 400.0f;
  v.acf_trans_loss = 0.05f;
}

TEST(PropsTransmission, LockedEngineAndPropellerTurnAsOneThroughTheGears)
{
  props_rig r;
  one_shaft(r, RCP_CRB, 0, 2.0f);
  flt_engn_class& e = r.f->engn[0];
  e.tacrad = 100.0f;
  e.point_tacrad = 50.0f;
  for (int step = 0; step < 30; ++step) {
    e.TRQ = 300.0f;
    const float was = e.tacrad;
    r.f->update_transmissions();
    // Torque less friction, over the engine's inertia plus the propeller's seen through the gears.
    const float grow = props_dt * (300.0f - 400.0f * 0.05f) / (2.0f + 8.0f / 4.0f);
    ASSERT_NEAR(e.tacrad - was, grow, 1e-4f) << step;
    ASSERT_FLOAT_EQ(e.point_tacrad, e.tacrad / 2.0f) << step;
  }
  EXPECT_NEAR(e.tacrad_dot, (300.0f - 20.0f) / 4.0f, 1e-2f);
  EXPECT_NEAR(e.POINT_tacrad_acc, (300.0f - 20.0f) / 8.0f, 1e-2f);
  // The torque driving the propeller is what accelerates it.
  EXPECT_NEAR(e.POINT_driv_TRQ, 8.0f * e.POINT_tacrad_acc, 1e-2f);
  EXPECT_NEAR(e.ENGN_power, 300.0f * (e.tacrad - props_dt * 70.0f), 50.0f);
}

TEST(PropsTransmission, FreewheelingEngineSpinsDownAloneWhileTheRotorTurns)
{
  props_rig r;
  one_shaft(r, TRB_FRE, 3, 10.0f);
  r.v->engn[0].engn_freewheels = 1;
  flt_engn_class& e = r.f->engn[0];
  e.tacrad = 200.0f;
  e.point_tacrad = 30.0f;  // the rotor's shaft turns at 300 rad/s at the engine side
  e.TRQ = 0.0f;
  for (int step = 0; step < 120; ++step) r.f->update_transmissions();
  EXPECT_LT(e.tacrad, 200.0f);
  // The freewheel never pulls the rotor back.
  EXPECT_NEAR(e.point_tacrad, 30.0f, 1e-3f);
}

TEST(PropsTransmission, OpenPropellerClutchPassesNoTorque)
{
  props_rig r;
  one_shaft(r, RCP_CRB, 0, 1.0f);
  r.v->prop[0].prop_clutch_EQ = 1;
  r.v->acf_has_clutch_switch = 1;
  r.v->acf_trans_loss = 0.0f;
  flt_engn_class& e = r.f->engn[0];
  e.tacrad = 100.0f;
  e.point_tacrad = 40.0f;
  e.TRQ = 200.0f;
  r.f->update_transmissions();
  EXPECT_FALSE(r.f->prop_locked(0));
  EXPECT_FLOAT_EQ(e.point_tacrad, 40.0f);  // no drag, no friction, no clutch
  EXPECT_NEAR(e.tacrad, 100.0f + props_dt * 200.0f / 2.0f, 1e-3f);
}

TEST(PropsTransmission, RotorBrakeTorque)
{
  struct row {
    bool clutch;  // slipping rotor when true
    float expected_drop;
  };
  // Locked: 0.125 g T_max against the rotation, through the group's inertia.
  // Slipping, open clutch: 0.5 g T_max on the rotor alone.
  const float g = 10.0f, tmax = 400.0f;
  const row rows[] = {
      {false, props_dt * (0.125f * g * tmax) / (2.0f + 8.0f / (g * g)) / g},
      {true, props_dt * 0.5f * g * tmax / 8.0f},
  };
  for (const row& c : rows) {
    props_rig r;
    one_shaft(r, TRB_FRE, 3, g);
    r.v->acf_trans_loss = 0.0f;
    r.v->prop[0].prop_clutch_EQ = c.clutch ? 1 : 0;
    r.v->acf_has_clutch_switch = 1;
    if (c.clutch) r.f->engn[0].tacrad = 0.0f;
    else r.f->engn[0].tacrad = 300.0f;
    r.f->engn[0].point_tacrad = 30.0f;
    r.f->rotor_brake = 1;
    r.f->update_transmissions();
    EXPECT_NEAR(30.0f - r.f->engn[0].point_tacrad, c.expected_drop, 1e-3f) << c.clutch;
  }
}

TEST(PropsTransmission, LiftFansTurnWithTheJetsWhenTheirThrustPointsDown)
{
  for (float vector : {0.0f, 90.0f}) {
    props_rig r;
    veh_class& v = *r.v;
    v.acf_num_engn = 1;
    v.acf_num_prop = 2;
    v.engn[0].type = JET_HIB;
    v.prop[1].prop_type = 6;
    v.prop[1].des_rpm_prp = 300.0f;
    r.f->engn[0].N1 = 80.0f;
    r.f->engn[0].rotor_vertical_vector_deg = vector;
    r.f->engn[1].point_tacrad = 55.0f;
    r.f->update_transmissions();
    if (vector == 0.0f) {
      EXPECT_EQ(r.f->lift_fan_engaged, 0.0f);
      EXPECT_EQ(r.f->engn[1].point_tacrad, 0.0f);
    } else {
      EXPECT_EQ(r.f->lift_fan_engaged, 1.0f);
      EXPECT_NEAR(r.f->engn[1].point_tacrad, 240.0f, 1e-3f);
      EXPECT_NEAR(r.f->engn[1].tacrad, 240.0f, 1e-3f);
    }
  }
}

TEST(PropsTransmission, ShownRotationAndOpacityCurves)
{
  struct row {
    float w, rot, alpha;
  };
  const row rows[] = {
      {10.0f, 10.0f, 1.0f},                          // blades: true speed
      {-20.0f, 15000.0f, 1.0f},                      // reverse: low segment, limited to its rates
      {15.0f, 15000.0f, 1.0f},
      {100.0f, 3120.0f, 1.0f - 0.5f * 85.0f / 235.0f},
      {250.0f, 80.0f, 0.5f},
      {400.0f, 80.0f, 0.5f},
  };
  for (const row& c : rows) {
    EXPECT_NEAR(xmsn_shown_rotation(c.w), c.rot, 1e-2f) << c.w;
    EXPECT_NEAR(xmsn_disc_alpha(c.w), c.alpha, 1e-4f) << c.w;
  }
  EXPECT_FLOAT_EQ(xmsn_line_limited(5.0f, 1.0f, 2.0f, 1.0f, 4.0f), 3.0f);  // equal speeds: the mean
}

TEST(PropsTransmission, StoppedEngineShowsBladesButAMainRotorShowsADisc)
{
  for (int type : {0, 3}) {
    props_rig r;
    one_shaft(r, RCP_CRB, type, 1.0f);
    r.f->engn[0].running = 0.0f;
    r.f->engn[0].tacrad = r.f->engn[0].point_tacrad = 50.0f;
    r.f->update_transmissions();
    EXPECT_EQ(r.f->engn[0].prop_is_disc, type == 3 ? 1 : 0) << type;
  }
}

TEST(PropsTransmission, PropellersWithoutEnginesKeepTurningOnTheirInertia)
{
  props_rig r;
  r.v->acf_num_prop = 1;
  r.v->acf_num_xmsn = 1;
  r.v->prop[0].prop_gear_rat = 1.0f;
  r.v->prop[0].prop_mi_rpm = 5.0f;
  r.f->engn[0].point_tacrad = 40.0f;
  for (int i = 0; i < 10; ++i) r.f->update_transmissions();
  EXPECT_FLOAT_EQ(r.f->engn[0].point_tacrad, 40.0f);
  EXPECT_TRUE(std::isfinite(r.f->engn[0].POINT_driv_TRQ));
}

}  // namespace
