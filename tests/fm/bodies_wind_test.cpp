#include <gtest/gtest.h>

#include <cmath>

#include "bodies_rig.h"
#include "fm/fm_wind.h"

namespace {

constexpr float kt = 0.51444447f;

// Three layers blowing from the west at 10, 20 and 40 kt, at 1000, 2000 and
// 3000 m, with no shear, gusts, thermals or turbulence; high above the
// ground so no ridge or ground effect acts.
void calm_layers(flt_class& f)
{
  const float alt[3] = {1000, 2000, 3000}, spd[3] = {10, 20, 40};
  for (int i = 0; i < 3; ++i) {
    f.wxr.wind_altitude_msl_m[i] = alt[i];
    f.wxr.wind_direction_degt[i] = 270.0f;
    f.wxr.wind_speed_kt[i] = spd[i];
  }
  f.y_agl = 5000.0f;
}

}  // namespace

TEST(bodies_wind, layer_profile_between_and_beyond_the_layers)
{
  struct layer_case {
    float ele, kt;
  } cases[] = {{0, 10}, {1000, 10}, {1500, 15}, {2000, 20}, {2500, 30}, {3000, 40}, {9000, 40}};
  for (const layer_case& c : cases) {
    bodies_rig r;
    calm_layers(*r.f);
    r.f->ele_mtr = c.ele;
    r.f->wind.wind_per_frame_per_plane();
    // From 270 degrees the air moves east: +x, no z.
    EXPECT_NEAR(r.f->wind.wind_now_x_msc, c.kt * kt, 1e-4) << c.ele;
    EXPECT_NEAR(r.f->wind.wind_now_z_msc, 0.0f, 1e-4) << c.ele;
    EXPECT_NEAR(r.f->wind.wind_now_y_msc, 0.0f, 1e-6) << c.ele;
  }
}

TEST(bodies_wind, layers_at_one_altitude_give_their_mean)
{
  bodies_rig r;
  calm_layers(*r.f);
  r.f->wxr.wind_altitude_msl_m[1] = 1000.0f;
  r.f->wxr.wind_direction_degt[1] = 360.0f;  // from the north: air moving south, +z
  r.f->ele_mtr = 1000.0f;
  r.f->wind.wind_per_frame_per_plane();
  // Direction 315, speed 15 kt, both as plain means.
  EXPECT_NEAR(r.f->wind.wind_now_x_msc, 15.0f * kt * std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(r.f->wind.wind_now_z_msc, 15.0f * kt * std::sqrt(0.5f), 1e-3);
}

// Runs one aircraft through 100 s of gusty air; a new gust every second.
std::vector<float> gust_run(int slot, float* gust_min, float* gust_max, float* x_min)
{
  bodies_rig r(slot);
  calm_layers(*r.f);
  r.f->wxr.wind_speed_kt[0] = 2.0f;
  r.f->wxr.shear_speed_kt[0] = 40.0f;
  r.f->wxr.shear_direction_degt[0] = 30.0f;
  r.f->ele_mtr = 0.0f;
  std::vector<float> xs;
  *gust_min = 1e9f, *gust_max = -1e9f, *x_min = 1e9f;
  for (int step = 0; step < 5000; ++step) {
    xtim.sim_tick[tick_1s] = step % 50 == 0 ? 1 : 0;
    r.f->wind.wind_per_frame_per_plane();
    *gust_min = std::min(*gust_min, r.f->wind.gust);
    *gust_max = std::max(*gust_max, r.f->wind.gust);
    *x_min = std::min(*x_min, r.f->wind.wind_now_x_msc);
    xs.push_back(r.f->wind.wind_now_x_msc);
  }
  return xs;
}

TEST(bodies_wind, gusts_stay_within_the_shear_and_repeat_per_aircraft)
{
  float lo, hi, x_min;
  const std::vector<float> a = gust_run(1, &lo, &hi, &x_min);
  const float bound = 0.5f * 40.0f * kt;
  EXPECT_GE(lo, -bound);
  EXPECT_LE(hi, bound);
  EXPECT_GT(hi - lo, 0.5f * bound);  // the gusts do blow
  // A gust stronger than the 2 kt layer stops the air, never reverses it;
  // the 15-degree wander keeps it blowing eastward.
  EXPECT_GE(x_min, 0.0f);
  float lo2, hi2, x2;
  EXPECT_EQ(gust_run(1, &lo2, &hi2, &x2), a);
  EXPECT_NE(gust_run(2, &lo2, &hi2, &x2), a);
}

TEST(bodies_wind, microburst_blows_out_down_and_back)
{
  bodies_rig r;
  r.f->y_agl = 5000.0f;
  wind_class& w = r.f->wind;
  w.microburst_active = 1;
  w.microburst_start = 0.0f;
  w.microburst_end = 20.0f;
  w.microburst_dir = 0.0f;  // toward the north, -z
  w.microburst_hor_amp = 25.0f;
  w.microburst_ver_amp = -8.0f;
  xtim.total_running_time = 5.0f;
  w.wind_per_frame_per_plane();
  EXPECT_NEAR(w.wind_now_z_msc, -25.0f, 1e-3);
  EXPECT_NEAR(w.wind_now_y_msc, -4.0f, 1e-3);
  xtim.total_running_time = 10.0f;
  w.wind_per_frame_per_plane();
  EXPECT_NEAR(w.wind_now_z_msc, 0.0f, 1e-3);
  EXPECT_NEAR(w.wind_now_y_msc, -8.0f, 1e-3);
  EXPECT_NEAR(w.wxr_rats[wind_rat_turbulence], 0.05f * 0.25f, 1e-5);
  xtim.total_running_time = 15.0f;
  w.wind_per_frame_per_plane();
  EXPECT_NEAR(w.wind_now_z_msc, 25.0f, 1e-3);
}

TEST(bodies_wind, hovering_rotor_near_the_ground_stirs_the_air)
{
  struct hover_case {
    float kts, gain;
  } cases[] = {{0.0f, 0.005f}, {10.0f, 0.0025f}, {20.0f, 0.0f}};
  for (const hover_case& c : cases) {
    bodies_rig r;
    r.v->acf_num_prop = 1;
    r.v->wing[0].semilen_SEG = 5.0f;
    flt_engn_class& e = r.f->engn[0];
    e.rotor_vertical_cyclic_deg = 90.0f;
    e.sin_vert = 1.0f;
    e.cos_side = 1.0f;
    e.point_thrust = r.f->m_total * 9.79827976f;  // thrust equal to weight
    r.f->local_y = 5.0;                          // rotor one radius up
    r.f->y_ground = 0.0f;
    r.f->y_agl = 5.0f;
    r.f->true_airspeed = c.kts / 1.94384444f;
    r.f->wind.wind_per_frame_per_plane();
    EXPECT_NEAR(r.f->wind.wxr_rats[wind_rat_turbulence], c.gain, 1e-6) << c.kts;
  }
}

TEST(bodies_wind, turbulence_field_drifts_within_bounds)
{
  bodies_rig r;
  calm_layers(*r.f);
  r.f->wxr.wind_speed_kt[0] = 97.0f;  // 50 m/s
  xtim.frame_period = 1.0f;
  for (int step = 0; step < 200; ++step) {
    r.f->wind.wind_per_frame_per_plane();
    EXPECT_GE(r.f->wind.air_displacement[0], -1000.0f);
    EXPECT_LE(r.f->wind.air_displacement[0], 1000.0f);
    EXPECT_GE(r.f->wind.turb_phase, 0.0f);
    EXPECT_LE(r.f->wind.turb_phase, 6.2831853f);
  }
}

TEST(bodies_wind, thermals_lift_only_with_a_thermal_share_and_below_their_top)
{
  auto lift_at = [](float percent, float agl, float top_ft) {
    bodies_rig r;
    r.f->y_agl = agl;
    r.f->wxr.thermal_percent = percent;
    r.f->wxr.thermal_rate = 1000.0f;  // taken as feet per minute
    r.f->wxr.thermal_altitude = top_ft;
    float best = 0.0f;
    // Sample a line of cells; some lie in a thermal when any can.
    for (int k = 0; k < 200; ++k) {
      r.f->local_x = 400.0 * k;
      r.f->wind.wind_per_frame_per_plane();
      best = std::max(best, r.f->wind.wind_now_y_msc);
    }
    return best;
  };
  EXPECT_GT(lift_at(0.3f, 500.0f, 10000.0f), 0.0f);
  EXPECT_LE(lift_at(0.3f, 1000.0f * 0.3048f * 10.0f + 200.0f, 10000.0f), 0.0f);  // above the top
  EXPECT_EQ(lift_at(0.0f, 500.0f, 10000.0f), 0.0f);
  EXPECT_EQ(lift_at(0.3f, 0.0f, 10000.0f), 0.0f);  // on the ground
}

TEST(bodies_wind, a_copied_record_does_not_write_to_the_aircraft_it_came_from)
{
  bodies_rig r;
  calm_layers(*r.f);
  r.f->ele_mtr = 3000.0f;
  auto copy = std::make_unique<flt_class>(*r.f);  // its wind still links to r.f
  copy->wind.wind_per_frame_per_plane();
  EXPECT_EQ(copy->wind.wind_now_x_msc, 0.0f);
  EXPECT_EQ(r.f->wind.wind_now_x_msc, 0.0f);
}
