// Tire and part ground contact: spring and damper, friction, brakes,
// steering, runway condition, skids, truck tilt, sounds and bound checks.
#include <cmath>

#include "ground_rig.h"
#include "support/alert_catcher.h"
#include "support/test_ground.h"

namespace {

constexpr float rad_to_deg = 57.2957764f;

class ground_tire : public ground_rig {
 protected:
  // Gear 0 of slot 1: a single wheel with brakes.
  veh_gear_class& wheel(int type = 2)
  {
    veh_gear_class& gr = V().gear[0];
    gr.gear_type = type;
    gr.gear_brakes = 1;
    gr.tire_radius = 0.3f;
    gr.tire_swidth = 0.2f;
    gr.tire_mi = 1.0f;
    gr.dep_rat = 1.0f;
    return gr;
  }

  // Tire 0 touching at depth d below the aircraft at the origin, moving at
  // local (vx, vy, vz).
  float tire_call(float d, float vx, float vy, float vz, float mu, float k_spring, float k_damp, int steerable,
                  int castoring, float brake, float rz = 0.0f, float roll_co = 0.0f)
  {
    return tire.handle_contact_point(1, 0, 1, 0.0f, vx, 0.0f, 0.0f, roll_co, 0.0f, vy, -d, 0.0f, mu, k_spring,
                                     steerable, 0.0f, vz, rz, 0.0f, 0.7f * mu, k_damp, castoring, brake);
  }
};

TEST_F(ground_tire, spring_and_damper_give_a_normal_force_that_is_never_negative)
{
  struct row {
    float depth, vy, k, kd, expected;
  };
  const float cap = 4.0f * ground_g * 2000.0f;
  const row rows[] = {
      {0.1f, 0.0f, 1.0e5f, 0.0f, 1.0e4f},             // spring alone
      {0.1f, -1.0f, 1.0e5f, 5.0e3f, 1.5e4f},          // sinking adds damping
      {0.1f, 3.0f, 1.0e5f, 5.0e3f, 0.0f},             // damper pulls harder than the spring pushes
      {-0.01f, -5.0f, 1.0e5f, 5.0e3f, 0.0f},          // 1 cm above the ground
      {1.0f, -20.0f, 1.0e7f, 1.0e6f, cap},            // a crash stops at four times the maximum weight
  };
  for (const row& r : rows) {
    clear_gear_forces(F());
    const float N = part_point(1.0f, -r.depth, 2.0f, 0.0f, 0.0f, r.vy, 0.0f, 0.0f, 0.0f, r.k, r.kd);
    EXPECT_NEAR(N, r.expected, r.expected * 1e-4f + 1e-3f) << "depth " << r.depth << " vy " << r.vy;
    EXPECT_NEAR(F().fnrml_gear, N, N * 1e-5f + 1e-3f);
    // Pushed up at x = 1 m, z = 2 m aft: right wing up, nose down.
    EXPECT_NEAR(F().L_gear, -1.0f * N, N * 1e-4f + 1e-3f);
    EXPECT_NEAR(F().M_gear, -2.0f * N, N * 1e-4f + 1e-3f);
  }
}

TEST_F(ground_tire, weight_based_strut_follows_the_design_curve)
{
  struct row {
    float empty_def, gross_def, depth, weight_kg;
  };
  const row rows[] = {
      {0.1f, 0.3f, 0.05f, 500.0f},   // half the empty compression
      {0.1f, 0.3f, 0.2f, 1500.0f},   // half way from empty to gross
      {0.1f, 0.3f, 0.5f, 3000.0f},   // beyond gross it keeps rising
      {0.0f, 0.3f, 0.0003f, 1001.0f},  // no empty compression: past it at once
      {0.1f, 0.1f, 0.2f, 1500.0f},   // equal compressions: the mean weight
  };
  V().acf_use_cus_gear_defs = 1;
  for (const row& r : rows) {
    veh_gear_class& gr = wheel();
    gr.gear_def_empty = r.empty_def;
    gr.gear_def_gross = r.gross_def;
    gr.gear_load_fraction = 0.5f;
    const float N = tire_call(r.depth, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0, 0, 0.0f);
    EXPECT_NEAR(N, r.weight_kg * 0.5f * ground_g, 1.0f) << "depth " << r.depth;
  }
}

TEST_F(ground_tire, a_point_over_water_never_touches)
{
  test_ground_set_surface(yter_water);
  clear_gear_forces(F());
  EXPECT_EQ(part_point(0.0f, -1.0f, 0.0f, 0.0f, 0.0f, -2.0f, 0.0f, 0.8f, 0.5f, 1.0e5f, 1.0e3f), 0.0f);
  EXPECT_EQ(F().fnrml_gear, 0.0f);
}

// A part point 1 cm deep on a 1e6 N/m spring carries 10 kN; sideways it
// grips in proportion to the slip speed up to 1 m/s, then slides.
TEST_F(ground_tire, side_friction_grips_then_slides)
{
  struct row {
    float vx, side;
  };
  const row rows[] = {{0.5f, -0.5f * 0.8f * 1e4f}, {-0.5f, 0.5f * 0.8f * 1e4f}, {5.0f, -0.56f * 1e4f}};
  for (const row& r : rows) {
    clear_gear_forces(F());
    const float N = part_point(0.0f, -0.01f, 0.0f, 0.0f, r.vx, 0.0f, 0.0f, 0.8f, 0.56f, 1.0e6f, 0.0f);
    EXPECT_NEAR(N, 1.0e4f, 1.0f);
    EXPECT_NEAR(F().fside_gear, r.side, 1.0f) << "vx " << r.vx;
  }
}

TEST_F(ground_tire, runway_condition_scales_friction)
{
  struct row {
    float temp_c;
    int condition, patchy;
    float table, rain, groundspeed, scale;
  };
  // table fills the noise table: 0.75 gives patch noise +0.5, 0.25 gives
  // -0.5, 0.1 gives -0.8 (hydroplaning patches).
  const row rows[] = {
      {15.0f, 0, 0, 0.5f, 0.0f, 0.0f, 1.0f},    {15.0f, 1, 0, 0.5f, 0.0f, 0.0f, 0.75f},
      {15.0f, 2, 0, 0.5f, 0.0f, 0.0f, 0.5f},    {15.0f, 2, 1, 0.75f, 0.0f, 0.0f, 0.5f},
      {15.0f, 2, 1, 0.25f, 0.0f, 0.0f, 1.0f},   {-5.0f, 0, 0, 0.5f, 0.0f, 0.0f, 0.8f},
      {-5.0f, 1, 0, 0.5f, 0.0f, 0.0f, 0.5f},    {-5.0f, 2, 0, 0.5f, 0.0f, 0.0f, 0.2f},
      {15.0f, 2, 0, 0.1f, 0.9f, 80.0f, 0.05f / 0.56f},  // hydroplaning
      {15.0f, 2, 0, 0.1f, 0.9f, 5.0f, 0.5f},            // too slow to float
  };
  veh_gear_class& gr = wheel();  // gives the design a tire contact area
  gr.tire_radius = 0.5f;
  gr.tire_swidth = 0.3f;
  for (const row& r : rows) {
    std::fill(randrat, randrat + randrat_size, r.table);
    F().temperature_ambient_c = r.temp_c;
    F().wxr.runway_friction = r.condition;
    F().runway_is_patchy = r.patchy;
    F().wxr.rain_percent = r.rain;
    F().groundspeed = r.groundspeed;
    clear_gear_forces(F());
    part_point(0.0f, -0.01f, 0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.8f, 0.56f, 1.0e6f, 0.0f);
    EXPECT_NEAR(F().fside_gear, -0.56f * 1e4f * r.scale, 1.0f)
        << "temp " << r.temp_c << " condition " << r.condition << " patchy " << r.patchy << " table " << r.table;
  }
}

TEST_F(ground_tire, full_brakes_at_low_speed_lock_the_wheel)
{
  wheel();
  F().gear[0].tire_rotation_speed_rad_sec = 1.0f;
  F().gear[0].tire_speed_term = 1.0f;
  clear_gear_forces(F());
  // 0.5 m/s forward (north), heading north.
  const float N = tire_call(0.01f, 0.0f, 0.0f, -0.5f, 0.8f, 1.0e6f, 0.0f, 0, 0, 1.0f);
  EXPECT_EQ(F().gear[0].tire_locked, 1);
  EXPECT_EQ(F().gear[0].tire_rotation_speed_rad_sec, 0.0f);
  // All its grip, backwards, however slowly it moves.
  EXPECT_NEAR(F().faxil_gear, 0.8f * N, 1e-3f * N);
  EXPECT_NEAR(F().gear[0].tire_long_force, -0.8f * N, 1e-3f * N);

  // Released, the wheel spins up towards its free-rolling speed.
  for (int i = 0; i < 60; ++i) {
    F().gear[0].tire_torque = 0.0f;
    tire_call(0.01f, 0.0f, 0.0f, -0.5f, 0.8f, 1.0e6f, 0.0f, 0, 0, 0.0f);
  }
  EXPECT_EQ(F().gear[0].tire_locked, 0);
  EXPECT_NEAR(F().gear[0].tire_rotation_speed_rad_sec, 0.5f / 0.3f, 0.1f);
}

TEST_F(ground_tire, a_wheel_just_off_the_ground_adds_nothing_and_a_truck_tilts_down)
{
  veh_gear_class& gr = wheel(5);  // four-wheel truck
  gr.tire_radius = 0.5f;
  V().acf_truck_lon_sep = 4.0f;  // L = 0.8 x 0.5 x 4 / 2 = 0.8 m
  F().gear[0].truck_tilt = 30.0f;
  F().gear[0].brake_grip = 0.9f;
  F().gear[0].tire_rotation_speed_rad_sec = 5.0f;
  clear_gear_forces(F());
  EXPECT_EQ(tire_call(-0.01f, 0.0f, 0.0f, -10.0f, 0.8f, 1.0e6f, 1.0e4f, 0, 0, 0.0f), 0.0f);
  EXPECT_EQ(F().fnrml_gear, 0.0f);
  EXPECT_EQ(F().faxil_gear, 0.0f);
  EXPECT_FLOAT_EQ(F().gear[0].brake_grip, 0.5f);
  EXPECT_NEAR(F().gear[0].truck_tilt, std::asin(0.01f / 0.8f) * rad_to_deg, 1e-3f);
  // Only its own torque (the light drag of a released brake) slows it.
  EXPECT_LT(F().gear[0].tire_rotation_speed_rad_sec, 5.0f);
  EXPECT_GT(F().gear[0].tire_rotation_speed_rad_sec, 4.0f);

  // Braked in the air, a wheel stops and stays stopped.
  for (int i = 0; i < 120; ++i) {
    F().gear[0].tire_torque = 0.0f;
    tire_call(-0.5f, 0.0f, 0.0f, -10.0f, 0.8f, 1.0e6f, 1.0e4f, 0, 0, 1.0f);
  }
  EXPECT_EQ(F().gear[0].tire_rotation_speed_rad_sec, 0.0f);
}

TEST_F(ground_tire, nose_wheel_follows_half_the_travel_and_a_castoring_wheel_aligns)
{
  wheel();
  F().gear[0].tire_steer_cmd = 0.0f;
  // 10 m/s forward, 1 m/s to the right: travel angle atan2(-1, 10).
  const float beta = std::atan2(-1.0f, 10.0f) * rad_to_deg;
  clear_gear_forces(F());
  tire_call(0.01f, 1.0f, 0.0f, -10.0f, 0.8f, 1.0e6f, 0.0f, 1, 0, 0.0f, -5.0f);
  EXPECT_NEAR(F().gear[0].tire_steer_act, -0.5f * beta, 1e-3f);

  clear_gear_forces(F());
  const float N = tire_call(0.01f, 1.0f, 0.0f, -10.0f, 0.8f, 1.0e6f, 0.0f, 0, 1, 0.0f, -5.0f);
  EXPECT_NEAR(F().gear[0].tire_steer_act, -beta, 1e-3f);
  // No cornering force, only the rolling drag turned with the wheel.
  EXPECT_LT(std::fabs(F().fside_gear), 0.01f * N);
}

TEST_F(ground_tire, skidding_a_hundred_seconds_blows_the_tire)
{
  wheel();
  xtim.frame_period = 0.5f;
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1);  // on asphalt
  // Locked and dragged forward at 20 m/s on a dry runway: +1 per second.
  for (int i = 0; i < 199; ++i) tire_call(0.01f, 0.0f, 0.0f, -20.0f, 0.8f, 1.0e6f, 0.0f, 0, 0, 1.0f);
  EXPECT_FALSE(F().broken(1, 100, 0));
  for (int i = 0; i < 2; ++i) tire_call(0.01f, 0.0f, 0.0f, -20.0f, 0.8f, 1.0e6f, 0.0f, 0, 0, 1.0f);
  EXPECT_TRUE(F().broken(1, 100, 0));
  EXPECT_GT(F().gear[0].skid_ratio, 0.9f);  // smoking on asphalt
}

TEST_F(ground_tire, touchdown_thumps_of_the_user_aircraft_follow_the_sink_rate)
{
  soun.sound_on = 1;
  xtim.sim_speed = 1.0f;
  xtim.total_flight_time = 10.0f;
  struct row {
    float sink, roll_deg;
    int slot;
  };
  const row rows[] = {{2.5f, 0.0f, 59}, {3.5f, 0.0f, 60}, {1.5f, 0.0f, 58}, {5.0f, 180.0f, 61}};
  for (const row& r : rows) {
    flt_class& f = F(0);
    f.phi = r.roll_deg;
    f.cr = std::cos(r.roll_deg / rad_to_deg);
    f.sr = std::sin(r.roll_deg / rad_to_deg);
    const int before = soun.slot_sets[r.slot];
    // Upside down the body point above the reference is the one below it.
    const float ry = r.roll_deg > 90.0f ? 0.01f : -0.01f;
    tire.handle_contact_point(0, 56, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, -r.sink, ry, 0.0f, 0.5f, 1.0e5f, 0, 0.0f,
                              0.0f, 0.0f, 0.0f, 0.5f, 1.0e3f, 0, 0.0f);
    EXPECT_EQ(soun.slot_sets[r.slot], before + 1) << "sink " << r.sink;
  }
}

TEST_F(ground_tire, out_of_range_contact_indices_are_fatal)
{
  struct row {
    int n, is_tire;
    const char* dim;
    int line;
  };
  const row rows[] = {{95, 0, "partDIM", 1289}, {95, 1, "partDIM", 1289}, {10, 1, "gearDIM", 1288}};
  for (const row& r : rows) {
    alert_catcher catcher;
    try {
      tire.handle_contact_point(1, r.n, r.is_tire, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      ADD_FAILURE() << "no alert for " << r.n;
    } catch (const alert_catcher::fatal& e) {
      EXPECT_EQ(e.message.lines[0], "Out of bounds checker enum!");
      EXPECT_EQ(e.message.lines[1], r.dim);
      EXPECT_EQ(e.message.kind, t_crash);
      EXPECT_EQ(e.message.file, "veh/veh_planes_flt");
      EXPECT_EQ(e.message.line, r.line);
    }
  }
}

// One gear leg carrying a mass, integrated up and down in the test, from a
// drop of half a metre: it must come to rest on the spring at every
// sub-step the flight model uses, never pulling the mass down.
TEST_F(ground_tire, a_mass_on_one_leg_settles_to_rest)
{
  const float m = 1000.0f;
  const float k = 2.0e5f;
  const float kd = 2.0f * 0.5f * std::sqrt(k * m);
  for (float dt : {1.0f / 60.0f, 1.0f / 600.0f}) {
    xtim.frame_period = dt;
    double y = 1.5;  // the point is 1 m below the reference: 0.5 m clear
    float vy = 0.0f;
    float N = 0.0f;
    const int steps = static_cast<int>(10.0f / dt);
    for (int i = 0; i < steps; ++i) {
      clear_gear_forces(F());
      N = part_point(0.0f, -1.0f, 0.0f, static_cast<float>(y), 0.0f, vy, 0.0f, 0.8f, 0.56f, k, kd);
      ASSERT_GE(N, 0.0f);
      vy += (F().fnrml_gear / m - ground_g) * dt;
      y += vy * dt;
    }
    EXPECT_NEAR(vy, 0.0f, 1e-3f) << "dt " << dt;
    EXPECT_NEAR(N, m * ground_g, m * ground_g * 0.01f) << "dt " << dt;
    EXPECT_NEAR(y, 1.0 - m * ground_g / k, 1e-3) << "dt " << dt;
  }
}

// Rolling with full brakes from 10 m/s: the wheel decelerates the mass
// to a standstill and holds it there.
TEST_F(ground_tire, a_braked_wheel_brings_a_rolling_mass_to_rest)
{
  wheel();
  V().acf_num_braking_wheels = 1.0f;
  const float m = 1000.0f;
  for (float dt : {1.0f / 60.0f, 1.0f / 600.0f}) {
    xtim.frame_period = dt;
    F().gear[0] = flt_gear_class{};
    F().gear[0].tire_rotation_speed_rad_sec = 10.0f / 0.3f;
    F().gear[0].tire_speed_term = 10.0f / 0.3f;
    float vz = -10.0f;
    for (int i = 0; i < static_cast<int>(20.0f / dt); ++i) {
      clear_gear_forces(F());
      F().gear[0].tire_torque = 0.0f;
      const float N = tire_call(m * ground_g / 1.0e6f, 0.0f, 0.0f, vz, 0.8f, 1.0e6f, 0.0f, 0, 0, 1.0f, 0.0f, 0.02f);
      ASSERT_TRUE(std::isfinite(N));
      vz += F().faxil_gear / m * dt;  // heading north, aft is south
    }
    EXPECT_NEAR(vz, 0.0f, 0.01f) << "dt " << dt;
  }
}

// A braked wheel standing under a steady forward push: below its friction
// limit it holds the mass where it stands, above it the wheel slides away.
TEST_F(ground_tire, a_braked_wheel_holds_a_push_below_its_friction_limit)
{
  wheel();
  V().acf_num_braking_wheels = 1.0f;
  const float m = 1000.0f, mu = 0.8f;
  struct row {
    float push_share;  // of mu N
    bool holds;
  };
  for (const row r : {row{0.3f, true}, row{0.9f, true}, row{1.2f, false}}) {
    for (float dt : {1.0f / 60.0f, 1.0f / 600.0f}) {
      xtim.frame_period = dt;
      F().gear[0] = flt_gear_class{};
      float vz = 0.0f;
      double z = 0.0, z_settled = 0.0;
      for (int i = 0; i < static_cast<int>(20.0f / dt); ++i) {
        clear_gear_forces(F());
        F().gear[0].tire_torque = 0.0f;
        const float N = tire_call(m * ground_g / 1.0e6f, 0.0f, 0.0f, vz, mu, 1.0e6f, 0.0f, 0, 0, 1.0f, 0.0f, 0.02f);
        vz += (F().faxil_gear - r.push_share * mu * N) / m * dt;
        z += vz * dt;
        if (i == static_cast<int>(5.0f / dt)) z_settled = z;
      }
      if (r.holds) {
        // The tire gives a few centimetres, then nothing creeps.
        EXPECT_GT(z, -0.1) << r.push_share << " dt " << dt;
        EXPECT_NEAR(z, z_settled, 0.001) << r.push_share << " dt " << dt;
        EXPECT_NEAR(vz, 0.0f, 0.001f) << r.push_share << " dt " << dt;
      } else {
        EXPECT_LT(vz, -10.0f) << r.push_share << " dt " << dt;
      }
    }
  }
}

}  // namespace
