// A light tricycle dropped onto the runway settles, rolls and brakes to a
// stop under the whole force build-up and its integration.
#include <cmath>

#include "ground_rig.h"

namespace {

// Runs the complete flight step on a three-wheeled aircraft through three phases: settling with
// the parking brake on, free rolling, then toe braking. Each phase starts from the state the last
// one left, so their order matters. All of it is repeated with a step ten times shorter, since
// stiff legs and friction must stay stable at both.
class ground_rest : public ground_rig {};

TEST_F(ground_rest, a_tricycle_settles_rolls_and_brakes_to_a_stop)
{
  // The base fixture sets the radius but not this. Together they give 9.798 m/s2, the ground_g
  // used in the load check.
  geoid.gm = 3.986012e14f;
  for (float dt : {1.0f / 60.0f, 1.0f / 600.0f}) {
    reset_slot(1);
    flt_class& f = F();
    veh_class& v = V();
    v.acf_m_empty = 1000.0f;
    v.acf_m_max = 1200.0f;
    v.acf_Jxx_unitmass = v.acf_Jyy_unitmass = v.acf_Jzz_unitmass = 2.0f;
    const float xs[3] = {0.0f, -1.5f, 1.5f};
    const float zs[3] = {-2.0f, 0.5f, 0.5f};
    for (int g = 0; g < 3; ++g) {
      veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
      gr.gear_type = 2;
      // The main wheels alone have brakes, which matches the count of 2 set below.
      gr.gear_brakes = g > 0;
      gr.dep_rat = 1.0f;
      gr.leg_len = 1.0f;
      gr.tire_radius = 0.25f;
      gr.tire_swidth = 0.15f;
      gr.tire_mi = 0.2f;
      gr.gear_x = xs[g];
      gr.gear_z = zs[g];
      gr.scon = 6.0e4f;
      gr.damp = 6.0e3f;
    }
    v.acf_num_braking_wheels = 2.0f;
    v.acf_roll_co = 0.02f;
    v.acf_brake_co = 0.8f;
    f.update_type = 3;
    f.m_total = 1000.0f;
    f.parkbrake = 1.0f;
    f.local_y = 1.4;  // tires 5 cm clear
    xtim.frame_period = dt;
    for (int i = 0; i < static_cast<int>(10.0f / dt); ++i) {
      f.update_flight();
      ASSERT_TRUE(std::isfinite(f.local_y)) << i;
    }
    EXPECT_EQ(f.onground_all, 1) << dt;
    EXPECT_NEAR(f.local_vy, 0.0f, 0.01f) << dt;
    EXPECT_NEAR(f.local_vz, 0.0f, 0.01f) << dt;
    // The nose wheel carries 0.5 / 2.5 = 20 percent of the weight and each main wheel 40, on equal
    // springs. The mains sink further, so pitch gets a wider limit than roll.
    EXPECT_NEAR(f.theta, 0.0f, 1.0f) << dt;
    EXPECT_NEAR(f.phi, 0.0f, 0.1f) << dt;
    float load = 0.0f;
    for (int g = 0; g < 3; ++g) load += f.gear[static_cast<std::size_t>(g)].tire_normal_force;
    EXPECT_NEAR(load, 1000.0f * ground_g, 100.0f) << dt;

    // Rolling at 10 m/s, then the brakes: it stops and stays stopped.
    f.parkbrake = 0.0f;
    f.local_vz = -10.0f;
    for (int i = 0; i < static_cast<int>(2.0f / dt); ++i) f.update_flight();
    EXPECT_LT(f.local_vz, -8.0f) << dt;  // it rolls freely
    f.l_brake_add = f.r_brake_add = 1.0f;
    for (int i = 0; i < static_cast<int>(10.0f / dt); ++i) {
      f.update_flight();
      ASSERT_TRUE(std::isfinite(f.local_vz)) << i;
    }
    EXPECT_NEAR(f.local_vz, 0.0f, 0.01f) << dt;
    EXPECT_NEAR(f.local_vx, 0.0f, 0.01f) << dt;
    EXPECT_EQ(f.onground_all, 1) << dt;
  }
}

}  // namespace
