// The ATIS report and its phrase builders.
#include <gtest/gtest.h>

#include "atc/atc_atis.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "apt/apt_tables.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "support/default_airports.h"
#include "weather/wxr_envelope.h"
#include "weather/wxr_region.h"
#include "atc_default_area.h"

namespace {

// Checks the ATIS wording from single phrases up to whole reports. The builders append to the
// string they are given, so built hands each one an empty string and returns just what was added.
// The report tests load the default airports, set the weather envelope and the shared settings for
// clock, magnetic variation and pressure units, then search the text of ATCBuildATIS for the
// expected phrases. The last test also makes a controller cab from the same weather, to show that
// the report follows the cab's flow while there is one.
template <typename F>
std::string built(F f)
{
  std::string s;
  f(&s);
  return s;
}

TEST(AtcAtis, phrases_for_a_voice)
{
  // The wind arguments after the string are direction, speed, swing to either side and gust above
  // the steady speed. So 250 with a swing of 30 varies from 220 to 280, and 20 knots with 16 more
  // gusts to 36. A direction of 4 rounds to 0, which is spoken as 360. Half a mile is 2640 ft,
  // given as 2600.
  struct phrase_case {
    std::string got;
    const char* want;
  } cases[] = {
      {built([](std::string* s) { app_wind_string(s, 90, 3, 0, 1); }), "Wind light and variable"},
      {built([](std::string* s) { app_wind_string(s, 90, 0, 0, 0); }), "Wind calm"},
      {built([](std::string* s) { app_wind_string(s, 4, 12, 0, 0); }), "Wind  3 6 0 at  1 2"},
      {built([](std::string* s) { app_wind_string(s, 250, 20, 0, 16); }), "Wind shear alert. Wind  2 5 0 at  2 0 gust  3 6"},
      {built([](std::string* s) { app_wind_string(s, 250, 20, 30, 0); }), "Wind  2 5 0 at  2 0 variable  2 2 0 to  2 8 0"},
      {built([](std::string* s) { app_vis_string(s, 0.5f); }), "R V R 2600"},
      {built([](std::string* s) { app_vis_string(s, 9.6f); }), "visibility 10"},
      {built([](std::string* s) { atc_int_to_str(-3, s, 0); }), "minus 3"},
      {built([](std::string* s) { atc_int_to_str(0, s, 0); }), " 0"},
      {built([](std::string* s) { atc_int_to_str(7, s, 3); }), " 0 0 7"},
      {built([](std::string* s) { app_altimeter_string(s, 29.92f); }), "altimeter  2 9 9 2"},
      {built([](std::string* s) { app_phonetic(s, '9'); app_phonetic(s, 'X'); app_phonetic(s, '-'); }), "ninerx ray"},
  };
  for (const phrase_case& c : cases) EXPECT_EQ(c.got, c.want);

  stg.metric_press = 1;
  EXPECT_EQ(built([](std::string* s) { app_altimeter_string(s, 29.92f); }), "area QNH  1 0 1 3");
  // The setting is shared, and the report test below expects the pressure as an altimeter setting
  // in inches.
  stg.metric_press = 0;

  wxr_envelope_class env;
  EXPECT_EQ(built([&](std::string* s) { app_sky_string(s, &env, 100.0f); }), "Sky clear ");
  // Bases are above sea level and the field is at 100 m, so the layers lie 15, 3000 and 3100 m up.
  // The last two show the change of step at 10000 ft: 9842 becomes 9800, but 10170 becomes 10000.
  env.cloud_type[0] = 1.2f;
  env.cloud_base_msl_m[0] = 115.0f;  // 49 ft up
  env.cloud_type[1] = 4.0f;
  env.cloud_base_msl_m[1] = 3100.0f;  // 9842 ft
  env.cloud_type[2] = 5.0f;
  env.cloud_base_msl_m[2] = 3200.0f;  // 10170 ft
  EXPECT_EQ(built([&](std::string* s) { app_sky_string(s, &env, 100.0f); }),
            "Sky conditions indefinite scattered 9800 broken 10000 overcast ");
}

TEST(AtcAtis, the_default_airport_reports_its_weather_and_runway)
{
  ASSERT_TRUE(load_default_airports());
  set_earth_frame(-122.3f, 47.45f);
  const int sea = default_airport("KSEA");
  ASSERT_GE(sea, 0);
  wxr_envelope_class env;
  env.visibility_sm = 10.0f;
  env.temperature_sealevel_c = 12.0f;
  env.dewpoi_sealevel_c = 5.0f;
  env.barometer_sealevel_pa = 101325.0f;
  env.wind_speed_kt[0] = 12.0f;
  // With no variation the wind's true 170 is also the direction the report speaks.
  magv.value = 0.0f;
  xtim.local_time_sec = 10.5f * 3600.0f;
  xtim.zulu_time_sec = 18.5f * 3600.0f;

  // A south wind lands the default airport's aircraft on the 16s' far ends.
  env.wind_direction_degt[0] = 170.0f;
  const std::string south = ATCBuildATIS(sea, env);
  EXPECT_EQ(south.rfind(vec_apt[static_cast<std::size_t>(sea)].name + " information ", 0), 0u) << south;
  EXPECT_NE(south.find("Sky clear visibility 10. Temperature "), std::string::npos) << south;
  EXPECT_NE(south.find("Wind  1 7 0 at  1 2, altimeter  2 9 9 2. "), std::string::npos) << south;
  EXPECT_NE(south.find("Arriving and departing runway 1 6 left. Advise on initial contact you have "), std::string::npos)
      << south;
  // The field is 433 ft up: 12 C at sea level is 11 C there.
  EXPECT_NE(south.find("Temperature  1 1 dewpoint  4. "), std::string::npos) << south;

  env.wind_direction_degt[0] = 350.0f;
  env.rain_percent = 0.5f;
  const std::string north = ATCBuildATIS(sea, env);
  EXPECT_NE(north.find("runway 3 4 right."), std::string::npos) << north;
  EXPECT_NE(north.find(", rain. "), std::string::npos) << north;

  // One hour later the letter moves on by one.
  const std::size_t at = south.find(" information ") + 13;
  // Only the local clock moves; zulu time stays, so the letter has to come from local time.
  xtim.local_time_sec += 3600.0f;
  const std::string later = ATCBuildATIS(sea, env);
  EXPECT_NE(later.substr(at, 5), south.substr(at, 5));
}

// The weather everywhere: the cab's flow rules and the report read the same.
wxr_envelope_class fill_weather(float wind_from, float wind_kt)
{
  wxr_envelope_class env;
  env.visibility_sm = 10.0f;
  env.barometer_sealevel_pa = 101325.0f;
  env.wind_direction_degt[0] = wind_from;
  env.wind_speed_kt[0] = wind_kt;
  for (auto& row : wxr_region_master_reference.wxr_grid)
    for (auto& cell : row) cell = env;
  return env;
}

TEST(AtcAtis, names_the_arrival_runway_of_the_controllers_flow)
{
  default_area f;
  magv.value = 0.0f;
  const int sea = default_airport("KSEA");
  ASSERT_GE(sea, 0);
  struct flow_case {
    float wind_from, wind_kt;
    const char* runway;
  } cases[] = {
      {360.0f, 5.0f, "runway 3 4 right."},  // the default light wind: north flow
      {170.0f, 20.0f, "runway 1 6 left."},  // a strong south wind: south flow
  };
  for (const flow_case& c : cases) {
    wxr_envelope_class env = fill_weather(c.wind_from, c.wind_kt);
    gControllerDb->Initialize();
    // The weather is filled in before the cab is made, so the flow it settles on can follow the
    // wind.
    ATCControllerCab* cab = gControllerDb->FindOrCreateControllerCab("KSEA");
    vec_apt_more_atc* flow = nullptr;
    cab->GetCurrentFlow(&flow);
    ASSERT_NE(flow, nullptr) << c.wind_from;
    const std::string report = ATCBuildATIS(sea, env);
    EXPECT_NE(report.find(std::string("Arriving and departing ") + c.runway), std::string::npos)
        << flow->name << ": " << report;
    // This gives back the reference taken by FindOrCreateControllerCab. The cab then goes, which
    // the check after the loop relies on.
    cab->RelRef();
  }
  // With no controllers at the field, light wind names the first runway's
  // first end as before.
  ASSERT_EQ(gControllerDb->FindControllerCab("KSEA"), nullptr);
  // The same light north wind gave 34 right while the cab existed, so the difference comes from
  // the missing flow alone.
  wxr_envelope_class env = fill_weather(360.0f, 5.0f);
  EXPECT_NE(ATCBuildATIS(sea, env).find("Arriving and departing runway 1 6 left."), std::string::npos);
}

}  // namespace
