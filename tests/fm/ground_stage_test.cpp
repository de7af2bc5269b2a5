// The ground and water contact stage and the gear queries.
#include <cmath>

#include "ground_rig.h"
#include "support/test_ground.h"

namespace {

class ground_stage : public ground_rig {
 protected:
  // Slot 1: a tricycle. Gear 0 the steerable nose wheel 5 m ahead, gears 1
  // and 2 the braked mains 2 m either side, 1 m aft; legs 1 m, tires 0.3 m.
  void SetUp() override
  {
    ground_rig::SetUp();
    for (int s = 0; s < 2; ++s) {
      veh_class& v = V(s);
      const float xs[3] = {0.0f, -2.0f, 2.0f};
      const float zs[3] = {-5.0f, 1.0f, 1.0f};
      for (int g = 0; g < 3; ++g) {
        veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
        gr.gear_type = 2;
        gr.gear_brakes = g > 0;
        gr.dep_rat = 1.0f;
        gr.leg_len = 1.0f;
        gr.tire_radius = 0.3f;
        gr.tire_swidth = 0.2f;
        gr.tire_mi = 1.0f;
        gr.gear_x = xs[g];
        gr.gear_z = zs[g];
        gr.scon = 1.0e5f;
        gr.damp = 1.0e4f;
      }
      v.gear[0].steerdeg_lospeed = 60.0f;
      v.gear[0].steerdeg_hispeed = 10.0f;
      v.acf_gear_steer_EN = 0;
      v.acf_nw_transition_omega = 20.0f;
      v.acf_num_braking_wheels = 2.0f;
      v.acf_roll_co = 0.02f;
      v.acf_brake_co = 0.8f;
      F(s).tail_lock_rat = 1.0f;
      F(s).nosewheel_steer_on = 1;
      // High over the runway unless a test puts it down.
      F(s).local_y = 100.0;
      F(s).y_agl = 100.0f;
    }
  }

  // The brake a wheel gets while in the air, read back from the torque the
  // brake put on it (grip is 0.5 off the ground).
  float brake_of(const flt_class& f, int g)
  {
    const veh_class& v = *f.veh_link;
    float f_part, f_roll, f_brake;
    yter.ret_fric_cos(f.slot, yter_checker_acf + f.slot, &f_part, &f_roll, &f_brake);
    const float per = v.acf_m_max * ground_g * f_brake / v.acf_num_braking_wheels * 0.3f * 1.25f;
    const float e = -f.gear[static_cast<std::size_t>(g)].tire_torque / per;
    return e <= 0.0021f ? 0.0f : 2.0f * e;
  }
};

TEST_F(ground_stage, castoring_follows_design_lock_and_steering_switch)
{
  struct row {
    int castors;
    float lospeed, lock;
    int steer_on;
    bool expected;
  };
  const row rows[] = {
      {1, 0.0f, 1.0f, 1, true},    // the design says so
      {0, 60.0f, 0.4f, 1, true},   // lock below half
      {0, 60.0f, 0.5f, 1, false},  // locked and switched on: steers
      {0, 60.0f, 1.0f, 0, true},   // steering switched off
      {0, 0.0f, 0.0f, 0, false},   // a wheel without steering never castors
  };
  for (const row& r : rows) {
    V().gear[0].gear_castors = r.castors;
    V().gear[0].steerdeg_lospeed = r.lospeed;
    F().tail_lock_rat = r.lock;
    F().nosewheel_steer_on = r.steer_on;
    EXPECT_EQ(F().this_wheel_castoring(0), r.expected) << r.castors << " " << r.lospeed << " " << r.lock;
  }
  EXPECT_FALSE(F().this_wheel_castoring(10));
}

TEST_F(ground_stage, steering_limit_follows_wheel_speed_pressure_and_deploy)
{
  struct row {
    float omega;
    int hyd;
    float pressure, deploy, limit;
  };
  const row rows[] = {
      {0.0f, 0, 0.0f, 1.0f, 60.0f},  {10.0f, 0, 0.0f, 1.0f, 60.0f}, {15.0f, 0, 0.0f, 1.0f, 35.0f},
      {20.0f, 0, 0.0f, 1.0f, 10.0f}, {40.0f, 0, 0.0f, 1.0f, 10.0f}, {0.0f, 1, 1500.0f, 1.0f, 30.0f},
      {0.0f, 1, 0.0f, 1.0f, 0.0f},   {0.0f, 0, 0.0f, 0.5f, 30.0f},
  };
  V().acf_hyd_max_p = 3000.0f;
  for (const row& r : rows) {
    F().gear[0].tire_rotation_speed_rad_sec = r.omega;
    V().acf_hyd_nw_steer = r.hyd;
    F().hydraulic_pressure_ratio = F().hydraulic_pressure_ratio2 = r.pressure;
    V().gear[0].dep_rat = r.deploy;
    EXPECT_NEAR(F().this_wheel_max_steering(0), r.limit, 1e-4f) << r.omega << " " << r.pressure << " " << r.deploy;
  }
  // Without pressure the present limit still reports a degree.
  V().acf_hyd_nw_steer = 1;
  F().hydraulic_pressure_ratio = F().hydraulic_pressure_ratio2 = 0.0f;
  V().gear[0].dep_rat = 1.0f;
  EXPECT_EQ(F().max_nose_wheel_steering_now(), 1.0f);
  EXPECT_EQ(F().max_nose_wheel_steering_ever(), 60.0f);
  F().tail_lock_rat = 0.0f;
  EXPECT_EQ(F().max_nose_wheel_steering_ever(), 30.0f);
}

TEST_F(ground_stage, nose_gear_position_in_the_world)
{
  F().local_x = 10.0;
  F().local_y = 0.0;
  F().local_z = 20.0;
  float x, y, z;
  F().get_nosegear_xyz_wrl(&x, &y, &z);
  EXPECT_NEAR(x, 10.0f, 1e-4f);
  EXPECT_NEAR(y, -1.0f, 1e-4f);  // 1 m leg
  EXPECT_NEAR(z, 15.0f, 1e-4f);

  // A tail-dragger reports its nose, half a length ahead.
  V().gear[0].gear_z = 6.0f;
  V().acf_size_z = 8.0f;
  EXPECT_TRUE(F().is_tail_dragger());
  F().get_nosegear_xyz_wrl(&x, &y, &z);
  EXPECT_NEAR(z, 12.0f, 1e-4f);

  // A boat hull with no gear ahead of the reference: the reference point.
  for (auto& gr : V().gear) gr.gear_type = 0;
  V().gear[0].gear_z = 6.0f;
  F().get_nosegear_xyz_wrl(&x, &y, &z);
  EXPECT_NEAR(x, 10.0f, 1e-4f);
  EXPECT_NEAR(y, 0.0f, 1e-4f);
  EXPECT_NEAR(z, 12.0f, 1e-4f);  // still the tail-dragger's nose: the steering gear sits aft
  V().gear[0].gear_z = -6.0f;
  F().get_nosegear_xyz_wrl(&x, &y, &z);
  EXPECT_NEAR(z, 20.0f, 1e-4f);
}

TEST_F(ground_stage, yaw_axis_and_tiller_queries)
{
  flt_class& u = F(0);
  mnw.has_joy_yaw = 0;
  joys.eq_ped_nobrk = joys.eq_ped_wibrk = 0;
  inet.override_joystick = 0;
  EXPECT_FALSE(u.has_joy_yaw_axis());
  inet.override_joystick = 1;
  EXPECT_TRUE(u.has_joy_yaw_axis());
  inet.override_joystick = 0;
  mnw.has_joy_yaw = 1;
  EXPECT_TRUE(u.has_joy_yaw_axis());
  EXPECT_TRUE(F(1).has_joy_yaw_axis());  // computer-flown

  std::fill(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use), 0);
  EXPECT_FALSE(u.has_joy_tiller_axis());
  joys.joy_AXIS_use[42] = 37;
  EXPECT_TRUE(u.has_joy_tiller_axis());
  EXPECT_FALSE(F(1).has_joy_tiller_axis());
}

TEST_F(ground_stage, steering_commands_castoring_nose_and_aft_steering_wheel)
{
  flt_class& f = F();
  f.yoke_heading_ratio = 0.5f;
  f.add_contact_forces();
  EXPECT_NEAR(f.gear[0].tire_steer_cmd, 30.0f, 1e-4f);
  EXPECT_NEAR(f.gear[0].tire_steer_act, 30.0f, 1e-4f);

  // A steering tail wheel turns the other way.
  V().gear[0].gear_z = 5.0f;
  f.add_contact_forces();
  EXPECT_NEAR(f.gear[0].tire_steer_cmd, -30.0f, 1e-4f);

  // Castoring: points along the path.
  f.tail_lock_rat = 0.0f;
  f.beta = 7.0f;
  f.add_contact_forces();
  EXPECT_EQ(f.gear[0].tire_steer_cmd, -7.0f);
}

TEST_F(ground_stage, brake_ratios_follow_failures_and_hydraulics)
{
  struct row {
    const char* what;
    float park, left, right;
    int fail_left, hyd;
    float pressure, b_left, b_right;
  };
  const row rows[] = {
      {"park only", 0.5f, 0.0f, 0.0f, 0, 0, 0.0f, 0.5f, 0.5f},
      {"toe brakes add", 0.2f, 0.3f, 0.6f, 0, 0, 0.0f, 0.5f, 0.8f},
      {"left failed", 0.5f, 0.5f, 0.0f, 1, 0, 0.0f, 0.0f, 0.5f},
      {"clamped", 1.0f, 1.0f, 1.0f, 0, 0, 0.0f, 1.0f, 1.0f},
      {"no pressure", 1.0f, 1.0f, 1.0f, 0, 1, 0.0f, 0.0f, 0.0f},
      {"half pressure", 1.0f, 0.0f, 0.0f, 0, 1, 1500.0f, 0.5f, 0.5f},
  };
  V().acf_hyd_max_p = 3000.0f;
  for (const row& r : rows) {
    flt_class& f = F();
    f.parkbrake = r.park;
    f.l_brake_add = r.left;
    f.r_brake_add = r.right;
    f.fail.state[86] = r.fail_left ? fail_state_failed : 0;
    V().acf_hyd_brakes = r.hyd;
    f.hydraulic_pressure_ratio = f.hydraulic_pressure_ratio2 = r.pressure;
    f.add_contact_forces();
    EXPECT_NEAR(brake_of(f, 1), r.b_left, 1e-3f) << r.what;
    EXPECT_NEAR(brake_of(f, 2), r.b_right, 1e-3f) << r.what;
  }
  // A centre-line wheel keeps the parking brake when the left brakes fail.
  V().gear[0].gear_brakes = 1;
  F().fail.state[86] = fail_state_failed;
  F().parkbrake = 0.5f;
  F().l_brake_add = 0.5f;
  V().acf_hyd_brakes = 0;
  F().add_contact_forces();
  EXPECT_NEAR(brake_of(F(), 0), 0.5f, 1e-3f);
}

TEST_F(ground_stage, toe_brake_pedals_release_the_parking_brake)
{
  flt_class& u = F(0);
  joys.eq_ped_wibrk = 1;
  u.parkbrake = 1.0f;
  u.l_brake_add = 0.95f;
  u.r_brake_add = 0.5f;
  u.add_contact_forces();
  EXPECT_EQ(u.parkbrake, 1.0f);
  u.r_brake_add = 0.95f;
  u.add_contact_forces();
  EXPECT_EQ(u.parkbrake, 0.0f);
}

TEST_F(ground_stage, standing_on_the_runway_sets_the_ground_flags)
{
  flt_class& f = F();
  // Tires 1.3 m below the reference: put it 1.25 m up, 5 cm in.
  f.local_y = 1.25;
  f.y_agl = 1.25f;
  f.add_contact_forces();
  EXPECT_EQ(f.onground_any, 1);
  EXPECT_EQ(f.onground_all, 1);
  for (int g = 0; g < 3; ++g) EXPECT_NEAR(f.gear[static_cast<std::size_t>(g)].tire_normal_force, 5000.0f, 1.0f);
  EXPECT_NEAR(f.fnrml_gear, 15000.0f, 3.0f);

  // Nose up off the ground: one gear touching is not all.
  f.local_y = 1.25;
  V().gear[0].leg_len = 0.5f;
  f.fnrml_gear = 0.0f;
  f.add_contact_forces();
  EXPECT_EQ(f.onground_any, 1);
  EXPECT_EQ(f.onground_all, 0);
}

TEST_F(ground_stage, anchor_rope_is_slack_near_and_pulls_at_most_a_quarter_weight)
{
  test_ground_set_surface(yter_water);
  flt_class& f = F();
  veh_class& v = V();
  v.acf_size_tot = 30.0f;
  f.local_y = 0.0;
  f.y_agl = 0.0f;
  // One float strip in the water to put it on the water.
  veh_part_class& hull = v.part[56];
  hull.part_specs_eq = 1;
  hull.s_dim = 2;
  hull.r_dim = 8;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 8; ++j) {
      hull.geo_xyz[i][j][0] = 1.0f - 2.0f * static_cast<float>(j) / 7.0f;
      hull.geo_xyz[i][j][1] = -0.5f;
      hull.geo_xyz[i][j][2] = static_cast<float>(i);
    }
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1);  // the build-up's own probe finds the water
  f.parkbrake = 0.0f;
  f.add_contact_forces();  // the anchor point follows the aircraft
  EXPECT_EQ(f.onground_any, 1);
  f.parkbrake = 1.0f;
  const float quarter = 0.25f * v.acf_m_max * ground_g;
  // The anchor lies 20 m below where the brake was set: the rope is slack
  // right above it and tightens as the aircraft drifts, up to a quarter
  // of the maximum weight.
  for (double east : {0.0, 15.0, 60.0}) {
    f.local_x = east;
    f.fside_gear = 0.0f;
    f.add_contact_forces();
    EXPECT_EQ(f.anchored, 1);
    const float D = static_cast<float>(std::sqrt(east * east + 400.0));
    const float T = std::min(std::max((D - 20.0f) * quarter / 10.0f, 0.0f), quarter);
    EXPECT_NEAR(f.fside_gear, -T * static_cast<float>(east) / D, 1.0f) << east;
  }
  EXPECT_NEAR(f.fside_gear, -quarter * 60.0f / std::sqrt(3600.0f + 400.0f), 1.0f);
}

TEST_F(ground_stage, bodies_touch_land_but_never_water)
{
  flt_class& f = F();
  veh_class& v = V();
  for (auto& gr : v.gear) gr.gear_type = 0;
  veh_part_class& body = v.part[56];
  body.part_specs_eq = 1;
  body.s_dim = 3;
  body.r_dim = 8;
  body.scon = 1.0e5f;
  f.m_total = 10.0f;  // so light that the least spring a body gets is softer
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 8; ++j) {
      body.geo_xyz[i][j][0] = 1.0f - 2.0f * static_cast<float>(j) / 7.0f;
      body.geo_xyz[i][j][1] = -0.5f;  // a flat belly
      body.geo_xyz[i][j][2] = static_cast<float>(i);
    }
  v.acf_size_tot = 30.0f;
  f.local_y = 0.4;  // belly 10 cm into the ground
  f.y_agl = 0.4f;
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1);
  f.add_contact_forces();
  // Stations 0 to 2, the lowest point of each, 1e4 N apiece.
  EXPECT_NEAR(f.fnrml_gear, 3.0e4f, 5.0f);

  // The same belly over water: only floats touch water, and only when
  // the aircraft is lower than it is big.
  test_ground_set_surface(yter_water);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1);
  f.y_agl = 40.0f;
  f.fnrml_gear = 0.0f;
  f.add_contact_forces();
  EXPECT_EQ(f.fnrml_gear, 0.0f);
  EXPECT_EQ(f.onground_any, 0);
  f.y_agl = 0.4f;
  f.add_contact_forces();
  EXPECT_GT(f.fnrml_gear, 0.0f);
  EXPECT_EQ(f.onground_any, 1);
}

TEST_F(ground_stage, water_rudder_turns_against_the_drift)
{
  test_ground_set_surface(yter_water);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1);
  flt_class& f = F();
  veh_class& v = V();
  v.acf_size_tot = 30.0f;
  v.acf_water_rud_area = 0.1f;
  v.acf_water_rud_maxdef = 30.0f;
  v.acf_water_rud_Z = 4.0f;
  f.water_rudder_deploy_ratio = 1.0f;
  veh_part_class& hull = v.part[56];
  hull.part_specs_eq = 1;
  hull.s_dim = 2;
  hull.r_dim = 8;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 8; ++j) {
      hull.geo_xyz[i][j][0] = 1.0f - 2.0f * static_cast<float>(j) / 7.0f;
      hull.geo_xyz[i][j][1] = -0.5f;
      hull.geo_xyz[i][j][2] = static_cast<float>(i);
    }
  f.local_y = 0.0;
  f.y_agl = 0.0f;
  f.groundspeed = 5.0f;
  f.psi = 10.0f;  // nose 10 degrees right of the path
  f.hpath = 0.0f;
  f.add_contact_forces();
  // c = 0.05 x (0 - 10) = -0.5; P = -0.5 x 0.1 x 500 x 25 = -625 N.
  EXPECT_NEAR(f.fside_gear, 625.0f, 0.5f);
  EXPECT_NEAR(f.N_gear, -4.0f * 625.0f, 2.0f);
  // The empty mass, in newtons, limits it.
  v.acf_water_rud_area = 10.0f;
  f.fside_gear = 0.0f;
  f.add_contact_forces();
  EXPECT_NEAR(f.fside_gear, v.acf_m_empty, 0.5f);
}

}  // namespace
