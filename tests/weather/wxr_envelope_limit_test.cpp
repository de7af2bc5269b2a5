// The limit step every weather fill ends with.
#include <gtest/gtest.h>

#include "utl/geoid.h"
#include "weather/wxr_envelope.h"

namespace {

// A clear, calm, dry envelope at 10 statute miles on Earth.
wxr_envelope_class plain()
{
  wxr_envelope_class e;
  e.visibility_sm = 10.0f;
  e.temperature_sealevel_c = 15.0f;
  // The bases come out at 1000, 4000 and 7000 m, far enough apart that the stacking rule leaves
  // them alone unless a test moves them.
  for (int i = 0; i < 3; ++i) e.cloud_base_msl_m[i] = 1000.0f + 3000.0f * static_cast<float>(i);
  return e;
}

// Restores the global planet when a test ends, including when a failed assertion returns early.
struct planet_guard {
  int was = geoid.planet;
  ~planet_guard() { geoid.planet = was; }
};

// Two thousand feet are 609.6 m. For type 2 that is the exact thickness, whatever top was given;
// for type 4 it is only the minimum.
TEST(WeatherLimit, ThinLayersAreTwoThousandFeetAndThickOnesAtLeastThat)
{
  wxr_envelope_class e = plain();
  e.cloud_type[0] = 2.0f;
  e.cloud_tops_msl_m[0] = 9000.0f;  // a cirrus sheet is always thin
  e.cloud_type[1] = 4.0f;
  e.cloud_tops_msl_m[1] = 4100.0f;  // below base + 609.6
  e.wxr_env_limit_env();
  EXPECT_FLOAT_EQ(e.cloud_tops_msl_m[0], 1000.0f + 609.6f);
  EXPECT_FLOAT_EQ(e.cloud_tops_msl_m[1], 4000.0f + 609.6f);
}

TEST(WeatherLimit, LayersOutOfOrderAreStackedThenBounded)
{
  auto stacked = [](float base0) {
    wxr_envelope_class e = plain();
    for (int i = 0; i < 3; ++i) {
      e.cloud_type[i] = 4.0f;
      // From 5000 the bases run downward, 5000, 2000 and -1000, each with a top 2000 m higher.
      e.cloud_base_msl_m[i] = base0 - 3000.0f * static_cast<float>(i);
      e.cloud_tops_msl_m[i] = e.cloud_base_msl_m[i] + 2000.0f;
    }
    e.wxr_env_limit_env();
    return e;
  };
  const wxr_envelope_class low = stacked(5000.0f);
  // The lowest layer keeps its top of 7000. The next starts one 609.6 m gap above it and gets the
  // minimum thickness, 7609.6 to 8219.2, and the third starts another gap higher at 8828.8.
  EXPECT_FLOAT_EQ(low.cloud_base_msl_m[1], 7000.0f + 609.6f);
  EXPECT_FLOAT_EQ(low.cloud_tops_msl_m[1], 7000.0f + 2.0f * 609.6f);
  EXPECT_FLOAT_EQ(low.cloud_base_msl_m[2], 7000.0f + 3.0f * 609.6f);
  // High up, stacking would pass the bounds: the bounds win.
  const wxr_envelope_class high = stacked(12000.0f);
  // The bounds step down from 15240 m in units of 609.6 m, which leaves each layer room for the
  // minimum thickness and gap of those above it.
  EXPECT_FLOAT_EQ(high.cloud_tops_msl_m[0], 12801.6f);
  EXPECT_FLOAT_EQ(high.cloud_base_msl_m[1], 13411.2f);
  EXPECT_FLOAT_EQ(high.cloud_tops_msl_m[1], 14020.8f);
  EXPECT_FLOAT_EQ(high.cloud_base_msl_m[2], 14630.4f);
  EXPECT_FLOAT_EQ(high.cloud_tops_msl_m[2], 15240.0f);
}

// Storm and rain each lift a type below 3 by one, storm first: type 1 goes to 2 and then 3 when
// both are present. Rain is also raised to at least the storm ratio.
TEST(WeatherLimit, PrecipitationWithoutCloudRaisesTheLowestLayer)
{
  const struct {
    float type0, rain, storm, want_type0, want_rain;
  } cases[] = {
      {1.0f, 0.5f, 0.0f, 2.0f, 0.5f},  // rain alone: one step
      {1.0f, 0.5f, 0.5f, 3.0f, 0.5f},  // storm, then rain: two steps
      {0.0f, 0.2f, 0.7f, 2.0f, 0.7f},  // rain below the storm ratio comes up to it
      {3.0f, 0.5f, 0.5f, 3.0f, 0.5f},  // a cumulus layer can rain: nothing changes
      {6.0f, 0.9f, 0.9f, 6.0f, 0.9f},
  };
  for (const auto& c : cases) {
    wxr_envelope_class e = plain();
    e.cloud_type[0] = c.type0;
    e.rain_percent = c.rain;
    e.thunderstorm_percent = c.storm;
    e.wxr_env_limit_env();
    EXPECT_FLOAT_EQ(e.cloud_type[0], c.want_type0) << c.type0 << " " << c.rain << " " << c.storm;
    EXPECT_FLOAT_EQ(e.rain_percent, c.want_rain);
  }
}

TEST(WeatherLimit, DewPointFollowsPrecipitationAndVisibility)
{
  wxr_envelope_class e = plain();
  e.wxr_env_limit_env();
  EXPECT_FLOAT_EQ(e.dewpoi_sealevel_c, 15.0f - 22.0f);
  e = plain();
  // Type 3 can already carry rain, so the precipitation rule leaves the layer alone and only the
  // dew point is under test. The spread narrows from 22 degrees in dry air to 7.
  e.cloud_type[0] = 3.0f;
  e.rain_percent = e.thunderstorm_percent = 1.0f;
  e.wxr_env_limit_env();
  EXPECT_FLOAT_EQ(e.dewpoi_sealevel_c, 15.0f - 7.0f);
}

TEST(WeatherLimit, AThickLayerSaturatesTheAirAtItsBase)
{
  wxr_envelope_class e = plain();
  e.cloud_type[0] = 5.0f;
  e.cloud_base_msl_m[0] = 500.0f;
  e.wxr_env_limit_env();
  // The dew point at sea level equals the air temperature at the layer's base: 15.000006 less
  // 3.244396 gives about 11.7556, where the dry case above gives -7.
  EXPECT_NEAR(e.dewpoi_sealevel_c, 15.000006f - 0.006488792f * 500.0f, 1e-4);
}

TEST(WeatherLimit, WindsWrapAndClamp)
{
  const struct {
    // Whole turns are added or taken away only outside 0 to 360, and both ends stay as they are:
    // 720 stops at 360 and -360 at 0.
    float in, out;
  } dirs[] = {{-30.0f, 330.0f}, {725.0f, 5.0f}, {360.0f, 360.0f}, {720.0f, 360.0f}, {0.0f, 0.0f}, {-360.0f, 0.0f}};
  for (const auto& d : dirs) {
    wxr_envelope_class e = plain();
    e.wind_direction_degt[1] = d.in;
    e.wind_speed_kt[1] = 150.0f;
    e.shear_speed_kt[1] = -5.0f;
    e.turbulence[1] = 12.0f;
    // Shear direction is clamped and not wrapped, so 200 becomes 180.
    e.shear_direction_degt[1] = 200.0f;
    e.wxr_env_limit_env();
    EXPECT_FLOAT_EQ(e.wind_direction_degt[1], d.out) << d.in;
    EXPECT_FLOAT_EQ(e.wind_speed_kt[1], 100.0f);
    EXPECT_FLOAT_EQ(e.shear_speed_kt[1], 0.0f);
    EXPECT_FLOAT_EQ(e.turbulence[1], 9.0f);
    EXPECT_FLOAT_EQ(e.shear_direction_degt[1], 180.0f);
  }
}

TEST(WeatherLimit, WavesFollowTheirHeight)
{
  wxr_envelope_class e = plain();
  e.wave_amplitude = 1.2192f;
  e.wxr_env_limit_env();
  // The length is twelve times the height: 1.2192 times 12 is 14.6304.
  EXPECT_FLOAT_EQ(e.wave_length, 14.6304f);
  EXPECT_NEAR(e.wave_speed, 4.776f, 0.001f);
}

TEST(WeatherLimit, VisibilityStaysWithinThePlanetsRange)
{
  planet_guard g;
  const struct {
    int planet;
    // The lower limit of 0.06213712 statute miles is 100 m. The upper one depends on the planet,
    // 100 miles for planet 0 and 50 for planet 1.
    float in, out;
  } cases[] = {{0, 0.0f, 0.06213712f}, {0, 500.0f, 100.0f}, {1, 500.0f, 50.0f}};
  for (const auto& c : cases) {
    geoid.planet = c.planet;
    wxr_envelope_class e = plain();
    e.visibility_sm = c.in;
    e.wxr_env_limit_env();
    EXPECT_NEAR(e.visibility_sm, c.out, 1e-4) << c.planet << " " << c.in;
  }
}

TEST(WeatherLimit, MarsHasNoCloudsOrPrecipitation)
{
  planet_guard g;
  geoid.planet = 1;
  wxr_envelope_class e = plain();
  // On planet 0 a layer of this type would keep both its cloud and its rain, so the zeros below
  // come from the planet alone.
  e.cloud_type[0] = 5.0f;
  e.rain_percent = e.thunderstorm_percent = 0.8f;
  e.wxr_env_limit_env();
  for (float t : e.cloud_type) EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(e.rain_percent, 0.0f);
  EXPECT_EQ(e.thunderstorm_percent, 0.0f);
}

}  // namespace
