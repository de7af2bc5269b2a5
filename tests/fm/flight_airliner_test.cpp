// The default airliner flown by the whole flight model with nobody at the
// controls: released in level flight with its engines at idle it must glide
// down at an airliner's glide ratio, stay upright and finite, and come to
// rest on the flat runway with its gear carrying it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "flight_test_rig.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"

namespace {

TEST(AirlinerFlight, GlidesDownUprightAtAnAirlinersGlideRatio)
{
  flight_test_rig a(acf_path_def);
  ASSERT_TRUE(a.loaded);
  a.set_fuel(0.3f);
  alert_catcher alerts;
  a.release(3000.0, 300.0f, 0.0f, 0.0f);
  a.f.gear_handle_down = 0;
  // The engines idle: shut down, the ram drag of their intakes would make a
  // steeper glide than an airliner's.
  for (flt_engn_class& e : a.f.engn) e.N2 = 70.0f;
  // Trimmed nose-up for a glide near 290 kt, as a crew would leave it.
  a.f.elv_trim = 0.3f;
  a.step();
  const double start = flight_energy_height(a.f);
  float max_bank = 0.0f, max_pitch = 0.0f, min_speed = 1e9f, max_speed = 0.0f;
  for (int i = 1; i <= 90 * 60; ++i) {
    a.step();
    ASSERT_TRUE(std::isfinite(a.f.local_y) && std::isfinite(a.f.true_airspeed) && std::isfinite(a.f.q[0]))
        << "step " << i;
    max_bank = std::max(max_bank, std::fabs(a.f.phi));
    max_pitch = std::max(max_pitch, std::fabs(a.f.theta));
    min_speed = std::min(min_speed, a.f.true_airspeed);
    max_speed = std::max(max_speed, a.f.true_airspeed);
  }
  const double distance = std::hypot(a.f.local_x, a.f.local_z);
  const double spent = start - flight_energy_height(a.f);
  EXPECT_LT(a.f.local_y, 3000.0);
  ASSERT_GT(spent, 0.0);
  EXPECT_GT(distance / spent, 8.0);
  EXPECT_LT(distance / spent, 25.0);
  EXPECT_LT(max_bank, 5.0f);
  EXPECT_LT(max_pitch, 35.0f);
  EXPECT_GT(min_speed, 60.0f);
  EXPECT_LT(max_speed, 260.0f);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(a.f.reset_request, 0);
}

TEST(AirlinerFlight, LandsAndComesToRestOnTheRunway)
{
  flight_test_rig a(acf_path_def);
  ASSERT_TRUE(a.loaded);
  a.set_fuel(0.3f);
  alert_catcher alerts;
  // Engines off.
  a.engines_running = 0.0f;
  a.release(20.0 + a.v->acf_h_eqlbm, 150.0f, 2.0f, 0.0f);
  a.f.gear_handle_down = 1;
  for (int i = 1; i <= 60 * 60; ++i) {
    a.step();
    // Brakes as soon as a wheel is down.
    if (a.f.onground_any) a.f.parkbrake = 1.0f;
    ASSERT_TRUE(std::isfinite(a.f.local_y) && std::isfinite(a.f.true_airspeed) && std::isfinite(a.f.q[0]))
        << "step " << i;
  }
  EXPECT_LT(a.f.groundspeed, 0.1f);
  EXPECT_EQ(a.f.onground_all, 1);
  EXPECT_LT(std::fabs(a.f.phi), 1.0f);
  // The tires carry the aircraft's weight.
  float carried = 0.0f;
  for (const flt_gear_class& g : a.f.gear) carried += g.tire_vrt_frc_veh;
  EXPECT_NEAR(carried, a.f.m_total * 9.79828f, 0.05f * a.f.m_total * 9.79828f);
  // At rest the reference point stands at the design's resting height.
  EXPECT_NEAR(a.f.y_agl, 0.0f, 0.5f);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(a.f.reset_request, 0);
}

}  // namespace
