// The airliner's published figures, flown by the flight-test rig on a
// standard day in calm air: the four-engine long-range wide-body it stands
// for (396.9 t maximum take-off weight, 525 m2 of wing, 64.4 m span, four
// turbofans of 252 kN, cruise Mach 0.85) takes off, climbs and cruises within
// 10 % of it. Each test prints its lines of the flight-test report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight_test_rig.h"
#include "fm/fm_air.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"

namespace {

const std::string name = "airliner";
constexpr float max_weight_kg = 396900.0f;
constexpr float cruise_weight_kg = 358000.0f;
constexpr float take_off_flaps = 4.0f / 6.0f;  // the handle's fourth of six detents: flaps 20
constexpr float cruise_mach = 0.85f;

struct airliner_rig : flight_test_rig {
  airliner_rig() : flight_test_rig(acf_path_def)
  {
    // Still air: the figures are still-air figures.
    for (float& w : f.wxr.wind_speed_kt) w = 0.0f;
    stay_over_origin = true;
    // A heavy aircraft that answers its elevator and its engines slowly.
    gains.pitch = 0.15f;
    gains.pitch_rate = 0.3f;
    gains.pitch_i = 0.05f;
    gains.speed = 0.3f;
    gains.speed_i = 0.03f;
    gains.climb = 0.3f;
    gains.climb_i = 0.02f;
    gains.throttle = 0.03f;
    gains.throttle_i = 0.001f;
  }

  // In the air at height_m flying cruise_mach, gear up, at weight_kg with
  // half fuel; gives the indicated airspeed of that Mach number.
  float release_at_mach(double height_m, float weight_kg, float throttle)
  {
    set_weight(weight_kg, 0.5f);
    set_gear(false);
    const float t_k = fm_ambient_temperature_c(fm_planet_earth, static_cast<float>(height_m), 15.0f) + 273.15f;
    const float ktas = cruise_mach * std::sqrt(1.4f * 287.0f * t_k) / ms_per_kt;
    release(height_m, ktas, 2.0f, throttle);
    return ktas * std::sqrt(isa_sigma(height_m));
  }

  // Fuel flow of all engines now, kg/h.
  float fuel_flow_kg_h() const
  {
    float q = 0.0f;
    for (int e = 0; e < v->acf_num_engn; ++e) q += f.sys_fuel_flow_target(e);
    return q * 3600.0f;
  }
};

// Trimmed level at Mach 0.85 and 35,000 ft at the cruise weight, the
// aerodynamic lift over drag and the fuel the engines burn making up that
// drag.
TEST(AirlinerFlightTest, CruisesAtMachPointEightFiveAndThirtyFiveThousandFeet)
{
  airliner_rig r;
  ASSERT_TRUE(r.loaded);
  alert_catcher alerts;
  const float kias = r.release_at_mach(35000.0 / ft_per_m, cruise_weight_kg, 0.9f);
  const flight_test_point p = r.trim_level(kias, 90.0f, 10.0f);
  // Steady: holding speed and height, thrust equals drag.
  EXPECT_NEAR(p.kias, kias, 2.0f);
  EXPECT_LT(std::fabs(p.climb_fpm), 100.0f);
  EXPECT_NEAR(r.f.machno, cruise_mach, 0.01f);
  flight_test_report(name, "cruise lift-to-drag, Mach 0.85, 35,000 ft, 358 t", p.lift_to_drag, 17.0, "");
  flight_test_expect_within(p.lift_to_drag, 17.0, 17.0);
  const float fuel = r.fuel_flow_kg_h();
  flight_test_report(name, "cruise fuel flow, Mach 0.85, 35,000 ft, 358 t", fuel, 11000.0, "kg/h");
  flight_test_expect_within(fuel, 10000.0, 12000.0);
  EXPECT_TRUE(alerts.alerts().empty());
}

// At the cruise weight and full thrust, Mach 0.85 leaves a climb to spare at
// 31,000 and 33,000 ft: 300 fpm is the usual margin of a cruise ceiling.
TEST(AirlinerFlightTest, HoldsMachPointEightFiveWithMarginUpToThirtyThreeThousandFeet)
{
  for (double feet : {31000.0, 33000.0}) {
    airliner_rig r;
    ASSERT_TRUE(r.loaded);
    const float kias = r.release_at_mach(feet / ft_per_m, cruise_weight_kg, 1.0f);
    const flight_test_point p = r.hold_speed(kias, 1.0f, 40.0f, 10.0f);
    EXPECT_NEAR(p.kias, kias, 2.0f) << feet;
    const std::string figure = "climb to spare at Mach 0.85, full thrust, " + std::to_string(int(feet)) + " ft, 358 t";
    flight_test_report(name, figure, p.climb_fpm, 300.0, "fpm");
    EXPECT_GE(p.climb_fpm, 300.0f) << feet;
  }
}

// All engines at take-off thrust, take-off flaps, gear up, 10 kt above the
// take-off safety speed of 170 KIAS at 363 t.
TEST(AirlinerFlightTest, ClimbsAtVTwoPlusTen)
{
  airliner_rig r;
  ASSERT_TRUE(r.loaded);
  r.set_weight(363000.0f, 0.5f);
  r.set_gear(false);
  r.set_flaps(take_off_flaps);
  const flight_test_point p = r.hold_speed_at(300.0, 180.0f, 1.0f, 40.0f, 10.0f);
  EXPECT_NEAR(p.kias, 180.0f, 2.0f);
  flight_test_report(name, "all-engine climb at V2+10, 363 t", p.climb_fpm, 2400.0, "fpm");
  flight_test_expect_within(p.climb_fpm, 2400.0, 2400.0);
}

// At maximum weight with take-off flaps, rotated at 169 KIAS at 2.5 deg/s
// towards 12.5 deg: it lifts off near 175 KIAS, and its field length, the
// all-engine distance to 35 ft with the 15 % margin the certification rules
// add, is about 3,300 m.
TEST(AirlinerFlightTest, TakesOffAtMaximumWeight)
{
  airliner_rig r;
  ASSERT_TRUE(r.loaded);
  r.stay_over_origin = false;  // the run is measured over the ground
  r.set_weight(max_weight_kg, 1.0f);
  r.set_flaps(take_off_flaps);
  flight_test_takeoff_options rotation;
  rotation.rotate_deg_s = 2.5f;
  const flight_test_takeoff t = r.takeoff(169.0f, 12.5f, 120.0f, rotation);
  ASSERT_TRUE(t.lifted_off);
  ASSERT_GT(t.to_35ft_ft, t.ground_roll_ft);
  EXPECT_LT(t.max_bank_deg, 3.0f);
  EXPECT_LT(t.max_heading_error_deg, 3.0f);
  flight_test_report(name, "lift-off speed, 396.9 t", t.liftoff_kias, 175.0, "KIAS");
  flight_test_expect_within(t.liftoff_kias, 175.0, 175.0);
  const double field_m = 1.15 * t.to_35ft_ft / ft_per_m;
  flight_test_report(name, "take-off field length, 396.9 t", field_m, 3300.0, "m");
  flight_test_expect_within(field_m, 3300.0, 3300.0);
}

}  // namespace
