// The weather the user sets reaches the aircraft through the weather region:
// a headwind slows the light single over the ground while it holds the
// same airspeed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight_test_rig.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"
#include "weather/wxr_display.h"
#include "weather/wxr_region.h"

namespace {

constexpr double height_m = 300.0;
constexpr float kias = 80.0f;
constexpr float headwind_kt = 25.0f;

struct weather_rig : flight_test_rig {
  weather_rig() : flight_test_rig(acf_path + "General Aviation/Pipit 4/Pipit 4.acf")
  {
    if (loaded) set_weight(v->acf_m_max, 0.5f);
  }
  ~weather_rig() { wxr_region_master_reference = region_was; }

  // As the weather window does: the uniform weather changes and the grid
  // is refilled in the next weather frame; the aircraft's pre-pass then
  // reads it at the aircraft.
  void set_wind(float from_deg, float speed_kt)
  {
    wxr_region_class& r = wxr_region_master_reference;
    r.wxr_init_type = wxr_init_uniform;
    wxr_envelope_class& u = r.uniform_env;
    u = f.wxr;
    for (int i = 0; i < 3; ++i) {
      u.wind_direction_degt[i] = from_deg;
      u.wind_speed_kt[i] = speed_kt;
      u.shear_speed_kt[i] = u.turbulence[i] = 0.0f;
    }
    u.wind_turbulence_percent = u.thermal_percent = 0.0f;
    r.wxr_regen_all = 1;
    wxr_display.wxr_display_math_per_frame();
    f.update_pre_thread_p_all();
  }

  float ground_speed_kt() const { return std::hypot(f.local_vx, f.local_vz) / ms_per_kt; }

  wxr_region_class region_was = wxr_region_master_reference;
};

TEST(FlightWeatherWind, AHeadwindCutsGroundSpeedButNotAirspeed)
{
  alert_catcher alerts;
  weather_rig r;
  ASSERT_TRUE(r.loaded);
  r.set_wind(0.0f, 0.0f);
  const flight_test_point calm = r.hold_speed_at(height_m, kias, 0.8f);
  const float calm_gs = r.ground_speed_kt();

  // The rig flies north: wind from the north is a headwind.
  r.set_wind(0.0f, headwind_kt);
  EXPECT_FLOAT_EQ(r.f.wxr.wind_speed_kt[0], headwind_kt);
  const flight_test_point windy = r.hold_speed_at(height_m, kias, 0.8f);
  const float windy_gs = r.ground_speed_kt();

  EXPECT_NEAR(windy.kias, calm.kias, 1.0f);
  EXPECT_NEAR(windy.ktas, calm.ktas, 1.5f);
  EXPECT_NEAR(calm_gs, calm.ktas, 2.0f);
  EXPECT_NEAR(calm_gs - windy_gs, headwind_kt, 2.5f);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
