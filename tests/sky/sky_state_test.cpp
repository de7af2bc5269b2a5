// The frame update of the sky state from the weather at the camera, with
// the colour tables of synthetic condition sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "sky/sky_tables.h"
#include "utl/geoid.h"
#include "views/zoom.h"

namespace {

class sky_state : public ::testing::Test {
 protected:
  sky_state()
  {
    flt.resize(1);
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    zoom.cam_x = zoom.cam_y = zoom.cam_z = 0.0;
    zoom.cam_ele = 0.0;
    zoom.cam_agl = 2.0;
    skyc.forced_set = -1;
    wxr_envelope_class& w = flt[0].wxr;
    w.clear();
    w.visibility_sm = 100.0f;
    w.temperature_sealevel_c = 15.0f;
    w.dewpoi_sealevel_c = -5.0f;
    w.barometer_sealevel_pa = 101325.0f;
    // Each set's tables hold its own index in every channel, so a blend
    // shows the weights.
    for (int s = 0; s < sky_set_count; ++s)
      for (int p = 0; p < sky_time_columns; ++p)
        for (int c = 0; c < 3; ++c) raw_wat_col[s][p][c] = static_cast<float>(s) / 10.0f;
  }
  ~sky_state() override { flt.clear(); }
  wxr_envelope_class& weather() { return flt[0].wxr; }
};

}  // namespace

TEST_F(sky_state, clear_air_at_sea_level_is_the_ground_set)
{
  skyc.conditions_update_per_frame();
  EXPECT_NEAR(skyc.view_sigma, 1.0f, 0.01f);
  EXPECT_NEAR(skyc.set_weight[sky_set_mount], 1.0f, 0.02f);
  EXPECT_EQ(skyc.total_cloud_coverage_rat, 0.0f);
  // The reported 100 statute miles reach past the dry air's 80.
  EXPECT_NEAR(skyc.final_dist_mtr, 160934.4f, 1.0f);
  EXPECT_GE(skyc.far_dis_clip, skyc.far_fog_lit);
  EXPECT_GE(skyc.near_dis_clip, 1.0f);
  EXPECT_LE(skyc.near_dis_clip, 5.0f);
}

TEST_F(sky_state, no_visibility_is_the_socked_set_alone)
{
  // The clear-air share of the visibility, the air's density root a hair
  // below 1, leaves a few metres to see.
  weather().visibility_sm = 0.0f;
  skyc.conditions_update_per_frame();
  EXPECT_LT(skyc.final_dist_mtr, 100.0f);
  EXPECT_GT(skyc.set_weight[sky_set_socked], 0.95f);
  for (int s = 2; s < sky_set_count; ++s) EXPECT_FLOAT_EQ(skyc.set_weight[s], 0.0f) << s;
  EXPECT_LT(skyc.wat_col[0], 0.01f);
}

TEST_F(sky_state, a_forced_set_takes_all_the_weight)
{
  skyc.forced_set = sky_set_clean;
  skyc.conditions_update_per_frame();
  EXPECT_FLOAT_EQ(skyc.set_weight[sky_set_clean], 1.0f);
  EXPECT_NEAR(skyc.wat_col[1], 0.3f, 1e-5f);
  skyc.forced_set = -1;
}

TEST_F(sky_state, below_an_overcast_the_reported_visibility_holds)
{
  weather().cloud_type[0] = 5.0f;
  weather().cloud_base_msl_m[0] = 1000.0f;
  weather().cloud_tops_msl_m[0] = 2000.0f;
  weather().visibility_sm = 10.0f;
  skyc.conditions_update_per_frame();
  EXPECT_FLOAT_EQ(skyc.total_cloud_coverage_rat, 1.0f);
  EXPECT_NEAR(skyc.final_dist_mtr, 16093.44f, 0.5f);
  EXPECT_GT(skyc.set_weight[sky_set_ocast], 0.9f);
  EXPECT_EQ(skyc.airport_lights_on, 1);
}

TEST_F(sky_state, the_new_moon_of_2008_is_dark_and_full_half_a_month_on)
{
  xtim.cal_year = 8;
  xtim.local_date_days = 8.0f;
  skyc.conditions_update_per_frame();
  EXPECT_NEAR(skyc.moon_bright, 0.0f, 1e-4f);
  xtim.local_date_days = 8.0f + 14.7653f;
  skyc.conditions_update_per_frame();
  EXPECT_NEAR(skyc.moon_bright, 1.0f, 1e-3f);
}

TEST_F(sky_state, the_sun_stands_south_at_solar_noon_and_below_at_midnight)
{
  flt[0].lon_deg = 0.0f;
  geoid.lat_rad = 47.5 * 3.14159265358979 / 180.0;
  xtim.local_date_days = 261.0f + 90.0f;  // the declination value at its peak: the lowest noon sun
  xtim.zulu_time_sec = 12.0f * 3600.0f;
  skyc.conditions_update_per_frame();
  EXPECT_NEAR(skyc.heading_deg[sky_sun], 180.0f, 0.1f);
  EXPECT_NEAR(skyc.pitch_deg[sky_sun], 90.0f - 47.5f - 23.5f, 0.1f);
  EXPECT_EQ(skyc.lights_on, 0.0f);
  EXPECT_EQ(skyc.shadow_rat, 1.0f);
  EXPECT_EQ(skyc.sun_pitch_degrees, skyc.pitch_deg[sky_sun]);
  xtim.zulu_time_sec = 0.0f;
  skyc.conditions_update_per_frame();
  EXPECT_LT(skyc.pitch_deg[sky_sun], -15.0f);
  EXPECT_EQ(skyc.lights_on, 1.0f);
  EXPECT_EQ(skyc.dusk_rat, 1.0f);
  geoid.lat_rad = 0.0;
}
