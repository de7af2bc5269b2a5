// The main road of propulsion on real install aircraft, with the engine
// torque driven directly: a piston single's propeller at full power on the
// ground and in flight, and a helicopter's rotor at full collective.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "props_rig.h"

namespace {

constexpr float g0 = 9.80665f;

// Steps the transmissions with the engine torque held at torque; gives
// back the mean thrust of propeller 0 over the last second.
float settle(props_rig& r, float torque, float seconds)
{
  flt_engn_class& e = r.f->engn[0];
  const int steps = static_cast<int>(seconds / props_dt);
  float sum = 0.0f;
  int n = 0;
  for (int i = 0; i < steps; ++i) {
    e.TRQ = torque;
    r.f->faxil_prop = r.f->fnrml_prop = r.f->fside_prop = 0.0f;
    r.f->L_prop = r.f->M_prop = r.f->N_prop = 0.0f;
    r.f->update_transmissions();
    if (i >= steps - 60) {
      sum += e.point_thrust;
      ++n;
    }
  }
  return n > 0 ? sum / static_cast<float>(n) : 0.0f;
}

TEST(PropsFlight, PistonSingleStaticThrustAndSpeedThenLessThrustWithSpeed)
{
  props_rig r;
  ASSERT_TRUE(r.load("General Aviation/Pipit 4/Pipit 4.acf"));
  const veh_class& v = *r.v;
  ASSERT_EQ(v.acf_num_xmsn, 1);
  flt_engn_class& e = r.f->engn[0];
  e.running = 1.0f;
  e.point_pitch_deg_use = v.prop[0].min_pitch;  // fixed pitch
  e.tacrad = e.point_tacrad = v.acf_RSC_idlespeed_ENGN;
  // Full throttle: the torque that makes the rated power at redline.
  const float torque = v.acf_power_max_limit / v.acf_RSC_redline_ENGN;
  r.airspeed(0.0f);
  const float static_thrust = settle(r, torque, 20.0f);
  const float static_speed = e.point_tacrad;
  std::printf("static thrust %.0f N at %.1f rad/s, drag torque %.1f of %.1f N m\n", static_thrust, static_speed,
              e.POINT_drag_TRQ, torque);
  // A 180 hp fixed-pitch propeller: a few kN at rest, below its redline.
  EXPECT_GT(static_thrust, 1500.0f);
  EXPECT_LT(static_thrust, 5000.0f);
  EXPECT_GT(static_speed, 0.6f * v.acf_RSC_redline_ENGN);
  EXPECT_LT(static_speed, 1.05f * v.acf_RSC_redline_ENGN);
  EXPECT_NEAR(e.POINT_tacrad_acc, 0.0f, 1.0f);  // settled
  // Thrust pushes forward, and the wash runs back.
  EXPECT_LT(r.f->faxil_prop, 0.0f);
  EXPECT_GT(e.DVinc, 5.0f);

  r.airspeed(50.0f);
  const float cruise_thrust = settle(r, torque, 20.0f);
  std::printf("at 50 m/s: thrust %.0f N at %.1f rad/s, efficiency %.2f\n", cruise_thrust, e.point_tacrad,
              e.POINT_prop_eff);
  EXPECT_LT(cruise_thrust, 0.8f * static_thrust);
  EXPECT_GT(cruise_thrust, 0.0f);
  EXPECT_GT(e.POINT_prop_eff, 0.4f);
  EXPECT_LT(e.POINT_prop_eff, 1.0f);
}

TEST(PropsFlight, HelicopterRotorLiftsNearItsWeightAtFullCollective)
{
  props_rig r;
  ASSERT_TRUE(r.load("Helicopters/Wren 5T/Wren 5T.acf"));
  const veh_class& v = *r.v;
  ASSERT_EQ(v.acf_num_xmsn, 1);
  flt_engn_class& rotor = r.f->engn[0];
  rotor.running = 1.0f;
  // The shafts as the design sets them; full collective on the main rotor.
  r.f->fcon_vector_geometry();
  rotor.point_pitch_deg_use = v.prop[0].max_pitch;
  // Everything turning at the rotor's design speed; then the engine's full
  // torque, and the rotor finds the speed where it absorbs it.
  const float w_shaft = v.prop[0].des_rpm_prp * v.prop[0].prop_gear_rat;
  rotor.tacrad = w_shaft;
  rotor.point_tacrad = w_shaft / v.prop[0].prop_gear_rat;
  r.f->engn[1].point_tacrad = w_shaft / v.prop[1].prop_gear_rat;
  float lift = 0.0f;
  for (int i = 0; i < 30 * 60; ++i) {
    rotor.TRQ = v.acf_trq_max_eng_nm_limit;
    r.f->faxil_prop = r.f->fnrml_prop = r.f->fside_prop = 0.0f;
    r.f->L_prop = r.f->M_prop = r.f->N_prop = 0.0f;
    r.f->update_transmissions();
    lift = r.f->fnrml_prop;
  }
  const float weight = v.acf_m_max * g0;
  std::printf("rotor lift %.0f N at %.1f rad/s, weight %.0f N; tip %.0f m/s\n", lift, rotor.point_tacrad, weight,
              r.f->main_rotor_tip_speed);
  EXPECT_GT(lift, 0.8f * weight);
  EXPECT_LT(lift, 1.5f * weight);
  EXPECT_NEAR(rotor.point_thrust, lift, 0.05f * lift);
  EXPECT_GT(rotor.point_tacrad, 0.5f * v.prop[0].des_rpm_prp);
  EXPECT_LT(rotor.point_tacrad, 1.1f * v.prop[0].des_rpm_prp);
  EXPECT_NEAR(rotor.POINT_tacrad_acc, 0.0f, 0.05f);  // settled
  // The airframe takes the rotor's torque: the tail rotor's work.
  EXPECT_GT(std::fabs(r.f->N_prop), 0.5f * v.acf_trq_max_eng_nm_limit * v.prop[0].prop_gear_rat);
}

}  // namespace
