// The user aircraft's indications: pitot-static, gyros, compass, suction, slip.
#include <cmath>

#include "failures/fail.h"
#include "nav_rig.h"

namespace {

constexpr float ms_per_kt = 0.5144444f;
constexpr float m_per_ft = 0.3048f;

// Standard sea-level air, still, level, at 100 knots through the air.
class nav_indications : public nav_rig {
 protected:
  void SetUp() override
  {
    nav_rig::SetUp();
    place(ksea_lat, ksea_lon, 0.0f);
    f().temperature_ambient_c = 15.0f;
    f().pressure_pa = 101325.0f;
    f().wxr.barometer_sealevel_pa = 101325.0f;
    f().vz_air_on_acf = 100.0f * ms_per_kt;
    f().g_nrml = 1.0f;
    v().acf_nom_bat_volt = 24.0f;
    v().acf_max_vac = 5.0f;
  }
  static void seconds(float s)
  {
    const int n = static_cast<int>(s / xtim.frame_period + 0.5f);
    for (int k = 0; k < n; ++k) indi.update_per_frame_p0();
  }
};

TEST_F(nav_indications, airspeed_altimeter_and_vsi_settle_on_the_true_values)
{
  seconds(30.0f);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 100.0f, 0.5f);
  EXPECT_NEAR(indi.airspeed_kts_copilot, 100.0f, 0.5f);
  EXPECT_FLOAT_EQ(f().indicated_airspeed, indi.airspeed_kts_pilot);
  EXPECT_NEAR(indi.altitude_ft_pilot, 0.0f, 1.0f);
  indi.baro_set_in_hg_pilot = 30.92f;  // an inch high reads 1000 ft high
  f().vvi_fpm = 500.0f;
  seconds(30.0f);
  EXPECT_NEAR(indi.altitude_ft_pilot, 1000.0f, 1.0f);
  EXPECT_NEAR(indi.altitude_ft_copilot, 0.0f, 1.0f);
  EXPECT_NEAR(indi.vvi_fpm_pilot, 500.0f, 1.0f);
  EXPECT_FLOAT_EQ(f().h_ind, indi.altitude_ft_pilot);
  EXPECT_FLOAT_EQ(f().vh_ind_fpm, indi.vvi_fpm_pilot);
}

TEST_F(nav_indications, a_blocked_static_port_freezes_the_altimeter_and_reads_slow_in_a_climb)
{
  seconds(30.0f);
  fail(26);  // pilot static port
  place(ksea_lat, ksea_lon, 1000.0f * m_per_ft);
  f().vvi_fpm = 1000.0f;
  seconds(20.0f);
  EXPECT_NEAR(indi.altitude_ft_pilot, 0.0f, 1.0f);
  EXPECT_NEAR(indi.vvi_fpm_pilot, 0.0f, 0.1f);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 50.0f, 0.5f);
  EXPECT_NEAR(indi.altitude_ft_copilot, 1000.0f, 1.0f);  // the copilot's port is open

  f().alternate_static_air_ratio = 1.0f;  // the alternate source bypasses the blockage
  seconds(20.0f);
  EXPECT_NEAR(indi.altitude_ft_pilot, 1000.0f, 1.0f);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 100.0f, 0.5f);
}

TEST_F(nav_indications, static_error_and_pitot_ice_scale_the_airspeed)
{
  fail(28);  // pilot static error: the factor settles at 0.9
  seconds(30.0f);
  EXPECT_NEAR(indi.static_factor[0], 0.9f, 1e-3f);
  EXPECT_NEAR(indi.static_factor[1], 1.0f, 1e-3f);
  f().dice.pitot_ice[1] = 0.1f;  // half way to blocked
  seconds(0.1f);
  EXPECT_NEAR(indi.airspeed_kts_copilot, 50.0f, 0.5f);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 90.0f, 0.5f);
}

TEST_F(nav_indications, an_unpowered_electric_gyro_spins_down_and_lags)
{
  indi.init_per_flt_p0(1);
  f().theta = 5.0f;
  seconds(30.0f);  // spin 1.15 e^(-t/60) - 0.15 = 0.55: still follows fully
  EXPECT_NEAR(indi.gyro_spin[2], 0.5475f, 0.005f);
  EXPECT_NEAR(indi.attitude[2][1], 5.0f, 1e-3f);
  seconds(30.0f);
  EXPECT_NEAR(indi.gyro_spin[2], 0.2731f, 0.005f);
  f().theta = 0.0f;
  seconds(1.0f);
  EXPECT_GT(std::fabs(indi.attitude[2][1]), 0.5f);  // tilting toward its rest attitude now
  // The AHRS is always powered: it runs just below full spin (the drag
  // term against a 5 s spin-up) and its horizon follows at once.
  EXPECT_NEAR(indi.attitude[0][1], 0.0f, 1e-3f);
  EXPECT_NEAR(indi.gyro_spin[0], 0.9875f, 1e-3f);
}

TEST_F(nav_indications, a_failed_instrument_keeps_its_last_reading)
{
  indi.init_per_flt_p0(1);
  f().theta = 4.0f;
  seconds(1.0f);
  fail(40);  // pilot artificial horizon
  f().theta = -6.0f;
  seconds(1.0f);
  EXPECT_NEAR(indi.attitude[0][1], 4.0f, 1e-3f);
  EXPECT_NEAR(indi.attitude[1][1], -6.0f, 1e-3f);
}

TEST_F(nav_indications, an_airspeed_indicator_armed_to_fail_at_a_speed_freezes_there)
{
  seconds(30.0f);
  f().true_airspeed = 100.0f * ms_per_kt;
  f().sigma = 1.0f;
  f().fail.state[39] = fail_mode_at_speed;  // pilot airspeed indicator
  f().fail.fail_kias[39] = 100.0f;
  xtim.sim_tick[tick_0_1s] = 1;
  ::fail.fail_per_frame(0);
  xtim.sim_tick[tick_0_1s] = 0;
  EXPECT_EQ(f().fail.state[39], fail_state_failed);
  f().vz_air_on_acf = 150.0f * ms_per_kt;
  seconds(20.0f);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 100.0f, 0.5f);
  EXPECT_NEAR(indi.airspeed_kts_copilot, 150.0f, 0.5f);
}

TEST_F(nav_indications, compass_turning_and_acceleration_errors)
{
  struct compass_case {
    float heading, roll, accel, card;
  };
  // Heading 180 has no acceleration error; heading 90 shows one of
  // -a x 90 x 0.2; 30 degrees of bank on north swings the card at 47 N.
  const float dip = std::tan((45.0f - ksea_lat / 2.0f) * 0.01745329f);
  const float banked = std::atan2(-dip * 0.5f, 1.0f) * 57.29578f + 360.0f;
  const compass_case cases[] = {
      {180.0f, 0.0f, 3.0f, 180.0f}, {90.0f, 0.0f, 1.0f, 72.0f}, {0.0f, 30.0f, 0.0f, banked}};
  for (const compass_case& c : cases) {
    f().psi = c.heading;
    f().magpsi = c.heading;
    f().phi = c.roll;
    f().local_ax = c.accel;
    f().groundspeed = 50.0f;
    seconds(30.0f);
    EXPECT_NEAR(std::fmod(indi.compass_heading_deg_mag - c.card + 540.0f, 360.0f) - 180.0f, 0.0f, 0.05f) << c.heading;
  }
}

TEST_F(nav_indications, suction_follows_the_engines_or_bus_one_without_engines)
{
  v().acf_green_lo_vac = 4.0f;
  v().acf_green_hi_vac = 6.0f;
  struct suction_case {
    int engines;
    float n1, volts, suction1, suction2;
  };
  const suction_case cases[] = {
      {1, 100.0f, 0.0f, 6.0f, 6.0f},   // one engine drives both gauges
      {2, 15.0f, 0.0f, 4.0f, 0.0f},    // the green arc begins at 15 % N1
      {0, 0.0f, 12.0f, 2.5f, 2.5f},    // an electric pump at half voltage
  };
  for (const suction_case& c : cases) {
    v().acf_num_engn = c.engines;
    f().engn[0].N1 = c.n1;
    f().engn[1].N1 = 0.0f;
    f().bus_volts[0] = c.volts;
    seconds(30.0f);
    EXPECT_NEAR(indi.suction_ratio[0], c.suction1, 1e-3f) << c.engines;
    EXPECT_NEAR(indi.suction_ratio[1], c.suction2, 1e-3f) << c.engines;
  }
  fail(22);
  seconds(30.0f);
  EXPECT_NEAR(indi.suction_ratio[0], 0.0f, 1e-3f);
}

TEST_F(nav_indications, the_slip_ball_centres_with_the_square_of_a_low_ground_speed)
{
  f().g_side = 0.1f;
  const float cases[][2] = {{0.5f, 1.4321f}, {2.0f, 5.7106f}, {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    f().groundspeed = c[0];
    seconds(60.0f);
    EXPECT_NEAR(indi.slip_deg, c[1], 0.01f) << c[0];
  }
}

TEST_F(nav_indications, indicated_wind_comes_from_its_magnetic_direction)
{
  magv.value = -15.0f;
  f().wind.wind_now_x_msc = 10.0f;  // blowing toward the east: from the west
  seconds(0.05f);
  EXPECT_NEAR(indi.wind_heading_deg_mag, 255.0f, 0.01f);
  EXPECT_NEAR(indi.wind_speed_kts, 19.438444f, 1e-3f);
}

}  // namespace
