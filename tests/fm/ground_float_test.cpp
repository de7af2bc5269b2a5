// Floats on water: buoyancy, damping, drag behind a step, the weight limit.
#include "ground_rig.h"

namespace {

// Part 56 of slot 1: a flat-bottomed float 2 m wide, 3 stations 1 m apart,
// its bottom 0.5 m below the aircraft's reference.
class ground_float : public ground_rig {
 protected:
  static constexpr int part = 56;
  static constexpr float width_per_gap = 2.0f / 7.0f;

  void SetUp() override
  {
    ground_rig::SetUp();
    veh_part_class& p = V().part[part];
    p.part_specs_eq = 1;
    p.s_dim = 3;
    p.r_dim = 8;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 8; ++j) {
        p.geo_xyz[i][j][0] = 1.0f - static_cast<float>(j) * width_per_gap;
        p.geo_xyz[i][j][1] = -0.5f;
        p.geo_xyz[i][j][2] = static_cast<float>(i);
      }
    F().m_total = 1.0e5f;
    F().y_ground = 0.0f;
    F().wxr.wave_amplitude = 0.0f;  // calm
  }

  int strip(int i, int j, int flag = 0)
  {
    clear_gear_forces(F());
    step = flag;
    return F().handle_float_point(part, i, j, &step);
  }
  int step = 0;
  // Plan area of one strip (1 m long, one ring gap wide).
  const float area = width_per_gap;
};

TEST_F(ground_float, a_float_at_rest_only_floats)
{
  ASSERT_EQ(strip(0, 3), 1);
  EXPECT_NEAR(F().fnrml_gear, 0.5f * area * 1000.0f * ground_g, 0.5f);
  EXPECT_NEAR(F().faxil_gear, 0.0f, 1e-3f);
  EXPECT_NEAR(F().fside_gear, 0.0f, 1e-3f);
  // A flat bottom line has no dead-rise: sinking adds no damping.
  F().local_vy = -2.0f;
  strip(0, 3);
  EXPECT_NEAR(F().fnrml_gear, 0.5f * area * 1000.0f * ground_g, 0.5f);
}

TEST_F(ground_float, a_strip_above_calm_water_adds_nothing)
{
  F().wxr.wave_amplitude = 0.03f;  // under a tenth of a foot: calm
  F().wxr.wave_length = 10.0f;
  F().local_y = 0.51;
  EXPECT_EQ(strip(0, 3), 0);
  EXPECT_EQ(F().fnrml_gear, 0.0f);
}

TEST_F(ground_float, no_force_exceeds_the_aircraft_weight)
{
  F().m_total = 10.0f;
  F().local_y = -50.0;
  strip(0, 3);
  EXPECT_NEAR(F().fnrml_gear, 10.0f * ground_g, 1e-3f);
}

TEST_F(ground_float, a_rising_bottom_line_is_a_step_and_kills_the_hull_drag_at_speed)
{
  V().part[part].geo_xyz[1][3][1] = -0.4f;  // the bottom rises behind station 0
  strip(0, 3);
  EXPECT_EQ(step, 1);

  V().part[part].geo_xyz[1][3][1] = -0.5f;
  F().local_vz = -20.0f;  // 20 m/s ahead, heading north
  strip(0, 3);
  EXPECT_EQ(step, 0);
  const float cd = 0.0016f * area;
  EXPECT_NEAR(F().faxil_gear, cd * 0.5f * 1000.0f * 400.0f, 0.5f);
  strip(0, 3, 1);
  EXPECT_NEAR(F().faxil_gear, 0.0f, 1e-3f);
  EXPECT_NEAR(F().fnrml_gear, 0.5f * area * 1000.0f * ground_g, 0.5f);
}

TEST_F(ground_float, strips_outside_the_skin_grid_are_refused)
{
  EXPECT_EQ(strip(2, 3), 0);  // needs station 3
  EXPECT_EQ(strip(0, 0), 0);  // needs ring point -1
  EXPECT_EQ(strip(0, 7), 0);  // needs ring point 8
  EXPECT_EQ(F().fnrml_gear, 0.0f);
}

TEST_F(ground_float, procedural_waves_lift_the_water_under_a_strip)
{
  const float saved_cos = lookup_cos[0], saved_sin = lookup_sin[0];
  lookup_cos[0] = 1.0f;  // waves running north to south
  lookup_sin[0] = 0.0f;
  std::fill(randrat, randrat + randrat_size, 0.5f);  // every wave of mean height, unshifted
  F().wxr.wave_dir = 0;
  F().wxr.wave_amplitude = 1.0f;
  F().wxr.wave_length = 10.0f;
  F().wxr.wave_speed = 0.0f;
  F().local_z = 2.0;  // the strip's middle sits a quarter wave on: the crest
  strip(0, 3);
  EXPECT_NEAR(F().fnrml_gear, 1.0f * area * 1000.0f * ground_g, 1.0f);
  lookup_cos[0] = saved_cos;
  lookup_sin[0] = saved_sin;
}

}  // namespace
