// The editing rules of the two weather windows, apart from their drawing.
#include <gtest/gtest.h>

#include <string>

#include "weather/wxr_windows.h"

namespace {

// Checks the arithmetic of the weather windows without opening either of them. A typical test
// builds a record with wxr_clear_env, sets a few fields, applies one editing rule and compares
// what the rule changed. Painting and the runway rule depend on what earlier calls left behind, so
// those tests apply them repeatedly to one record and the order of the calls matters.
TEST(WeatherWindowRules, TimeText)
{
  // The fraction of a second is dropped, not rounded: 59.99 stays at 59 seconds. 3725.9 is 3600 +
  // 2 * 60 + 5.9, and the hours carry no leading zero.
  const struct {
    float t;
    const char* text;
  } cases[] = {{3725.9f, "1:02:05"}, {59.99f, "0:00:59"}, {36000.0f, "10:00:00"}, {0.0f, "0:00:00"}};
  for (const auto& c : cases) {
    std::string s;
    get_time_str_all_units(c.t, s);
    EXPECT_EQ(s, c.text) << c.t;
  }
}

TEST(WeatherWindowRules, PaintingFillsTheLayersInTurn)
{
  wxr_envelope_class c = wxr_clear_env(0);
  for (int pass = 1; pass <= 5; ++pass) {
    wxr_paint_cell(c);
    EXPECT_FLOAT_EQ(c.cloud_type[0], static_cast<float>(pass));
  }
  // The first layer saturated on the fifth pass, so the second grew then.
  EXPECT_FLOAT_EQ(c.cloud_type[1], 1.0f);
  EXPECT_FLOAT_EQ(c.cloud_type[2], 0.0f);
  EXPECT_FLOAT_EQ(c.cloud_base_msl_m[0], 3048.0f - 500.0f);
  EXPECT_FLOAT_EQ(c.cloud_tops_msl_m[0], 4267.2f + 500.0f);
  EXPECT_FLOAT_EQ(c.wind_speed_kt[2], 50.0f);
  // Five passes leave 0.75 to the fifth power, 0.2373047, of the clear 50 miles, about 11.87.
  EXPECT_NEAR(c.visibility_sm, 50.0f * 0.2373047f, 1e-3);
  // Rain reached 1 on the second pass; storms grew from then on.
  EXPECT_FLOAT_EQ(c.rain_percent, 1.0f);
  EXPECT_FLOAT_EQ(c.thunderstorm_percent, 1.0f);

  wxr_envelope_class s = wxr_clear_env(0);
  s.cloud_type[0] = 6.0f;  // stratus is painted down to overcast
  wxr_paint_cell(s);
  EXPECT_FLOAT_EQ(s.cloud_type[0], 5.0f);
  // A fresh cell, because storms must still be absent after a single pass, before the rain is
  // full.
  wxr_envelope_class once = wxr_clear_env(0);
  wxr_paint_cell(once);
  EXPECT_FLOAT_EQ(once.thunderstorm_percent, 0.0f);
}

TEST(WeatherWindowRules, PaintIndexClampsToTheGrid)
{
  EXPECT_EQ(wxr_paint_index(5.0f, 4.0f, 4.0f), 8);
  // Points far outside on either side give the end indices 0 and 16, never a value beyond the
  // grid.
  EXPECT_EQ(wxr_paint_index(-10.0f, 0.0f, 3.84f), 0);
  EXPECT_EQ(wxr_paint_index(10.0f, 0.0f, 3.84f), 16);
  EXPECT_EQ(wxr_paint_index(0.36f, 0.0f, 3.84f), 2);  // 1.5 rounds away from zero
}

TEST(WeatherWindowRules, RunwayFollowsTheRain)
{
  wxr_envelope_class e = wxr_clear_env(0);
  const struct {
    float rain;
    int friction;
  } steps[] = {{0.3f, 0}, {0.5f, 1}, {0.9f, 2}, {0.7f, 1}, {0.3f, 0}};
  float old_rain = 0.0f;
  for (const auto& s : steps) {
    e.rain_percent = s.rain;
    wxr_runway_follows_rain(e, old_rain);
    // The rule compares the new rain with the rain before the edit, so this is updated after the
    // call. The steps rise and fall to show that friction also comes back down.
    old_rain = s.rain;
    EXPECT_EQ(e.runway_friction, s.friction) << s.rain;
  }
}

TEST(WeatherWindowRules, WindLayersStayAThousandFeetApart)
{
  float ft[3] = {500.0f, 800.0f, 900.0f};
  // The second layer is spaced from the raised first one: 1000 + 1000 gives 2000, not 500 + 1000.
  wxr_order_wind_layers(ft);
  EXPECT_FLOAT_EQ(ft[0], 1000.0f);
  EXPECT_FLOAT_EQ(ft[1], 2000.0f);
  EXPECT_FLOAT_EQ(ft[2], 3000.0f);
}

TEST(WeatherWindowRules, EditingTheTopsMovesTheBase)
{
  wxr_envelope_class e = wxr_clear_env(0);
  e.cloud_type[0] = 4.0f;
  e.thunderstorm_percent = 1.0f;
  e.cloud_base_msl_m[0] = 3000.0f;
  e.cloud_tops_msl_m[0] = 5000.0f;
  wxr_keep_layer_depth(e, 0);
  // A full storm makes the layer 22000 ft (6705.6 m) deep, so the base lands at -1705.6 m; it is
  // not held at sea level.
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[0], 5000.0f - 22000.0f * 0.3048f);
  e.cloud_type[1] = 1.0f;
  e.cloud_tops_msl_m[1] = 9000.0f;
  wxr_keep_layer_depth(e, 1);
  // The storm is still set, yet this thin layer gets 609.6 m (2000 ft), which puts its base at
  // 8390.4 m.
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[1], 9000.0f - 609.6f);
}

TEST(WeatherWindowRules, LowVariabilityCalmsTheWinds)
{
  wxr_envelope_class e = wxr_clear_env(0);
  e.wind_turbulence_percent = 0.005f;
  for (int i = 0; i < 3; ++i) {
    e.wind_direction_degt[i] = 200.0f;
    e.wind_speed_kt[i] = 40.0f;
    e.turbulence[i] = 8.0f;
  }
  wxr_stir_winds(e);
  EXPECT_FLOAT_EQ(e.wind_direction_degt[0], 0.0f);
  // At 0.005 the speed and the turbulence are about halved, 40 to 20 and 8 to 4, while the
  // direction goes to zero outright.
  EXPECT_NEAR(e.wind_speed_kt[1], 20.0f, 0.1f);
  EXPECT_NEAR(e.turbulence[2], 4.0f, 0.05f);
}

TEST(WeatherWindowRules, ClearWeatherFollowsThePlanet)
{
  const wxr_envelope_class mars = wxr_clear_env(1);
  EXPECT_FLOAT_EQ(mars.temperature_sealevel_c, -60.0f);
  EXPECT_FLOAT_EQ(mars.barometer_sealevel_pa, 920.0f);
  EXPECT_FLOAT_EQ(mars.rho_sealevel, 0.01505f);
  const wxr_envelope_class earth = wxr_clear_env(0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(earth.cloud_type[i], 0.0f);
    EXPECT_EQ(earth.wind_speed_kt[i], 0.0f);
  }
  EXPECT_FLOAT_EQ(earth.visibility_sm, 50.0f);
  EXPECT_FLOAT_EQ(earth.thermal_altitude, 10000.0f);
}

}  // namespace
