// One observation line read into an envelope.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell_globals.h"
#include "support/captured_log.h"
#include "weather/wxr_envelope.h"

namespace {

// Each call starts from a fresh envelope whose visibility, temperature and pressure hold set
// values, so a test can tell a group that wrote a field from one that left it alone. The 2/0SM
// case relies on this: it expects the 7 set here.
wxr_envelope_class read(const std::string& line, float elevation_m = 0.0f)
{
  wxr_envelope_class e;
  e.visibility_sm = 7.0f;
  e.temperature_sealevel_c = 15.0f;
  e.barometer_sealevel_pa = 100000.0f;
  e.wxr_env_load_METAR_line(elevation_m, line);
  return e;
}

// Keeps the global variation as it was on construction and puts it back when the test's scope
// ends, even after a failed assertion. It has to be declared before the test assigns magv.value,
// otherwise it would save the test's own number.
struct magv_guard {
  float was = magv.value;
  ~magv_guard() { magv.value = was; }
};

TEST(MetarLine, WindWithGusts)
{
  magv_guard g;
  magv.value = 0.0f;
  const wxr_envelope_class e = read("KBOS 121854Z 27015G25KT 10SM FEW050 12/06 A2992");
  // The three layers carry 1, 1.5 and 2 times the reported 15 kt.
  const float speeds[] = {15.0f, 22.5f, 30.0f}, shear_dirs[] = {20.0f, 15.0f, 10.0f};
  for (int i = 0; i < 3; ++i) {
    // With no variation the reported 270 may move by up to 30 degrees in a layer, so a range is
    // checked instead of one value.
    EXPECT_GE(e.wind_direction_degt[i], 240.0f);
    EXPECT_LT(e.wind_direction_degt[i], 300.0f);
    EXPECT_FLOAT_EQ(e.wind_speed_kt[i], speeds[i]);
    EXPECT_FLOAT_EQ(e.shear_direction_degt[i], shear_dirs[i]);
    EXPECT_FLOAT_EQ(e.turbulence[i], 2.5f);
  }
  EXPECT_FLOAT_EQ(e.shear_speed_kt[0], 10.0f);
  EXPECT_FLOAT_EQ(e.shear_speed_kt[2], 5.0f);
  // 10SM is stretched by the spread of 12 and 6.
  EXPECT_FLOAT_EQ(e.visibility_sm, 16.0f);
  // 29.92 inches times 3386.5308 Pa per inch gives 101325 Pa.
  EXPECT_NEAR(e.barometer_sealevel_pa, 101325.0f, 2.0f);
}

TEST(MetarLine, OtherWindForms)
{
  magv_guard g;
  magv.value = 10.0f;
  // VRB has no direction to parse, yet the speed after it must still be read. Without a gust the
  // shear speed is zero.
  wxr_envelope_class e = read("LFPG 121830Z VRB03KT CAVOK");
  EXPECT_FLOAT_EQ(e.wind_speed_kt[0], 3.0f);
  EXPECT_FLOAT_EQ(e.shear_speed_kt[0], 0.0f);
  e = read("UUEE 121830Z 27008MPS 9999 SCT020");
  // 8 metres per second times about 1.944 is 15.55 kt.
  EXPECT_NEAR(e.wind_speed_kt[0], 15.55f, 0.01f);
  // 9999 stands for 20 miles here; converted as plain metres it would be only about 6.2.
  EXPECT_FLOAT_EQ(e.visibility_sm, 20.0f);
  // Magnetic variation is added to the reported direction.
  e = read("EGLL 121830Z 35005KT");
  // 350 plus 10 comes to north, so the 30 degree range on either side spans the wrap from 360 to
  // 0.
  for (float d : e.wind_direction_degt) {
    EXPECT_TRUE(d >= 330.0f || d <= 30.0f) << d;
  }
}

TEST(MetarLine, Visibilities)
{
  // A bare four-digit group is in metres, so 0800 becomes about 0.497 statute miles, while groups
  // ending in SM are already in miles.
  const struct {
    const char* line;
    float sm;
  } cases[] = {
      {"KXYZ 121854Z 00000KT 1/2SM", 0.5f},
      {"KXYZ 121854Z 00000KT 3SM", 3.0f},
      {"KXYZ 121854Z 00000KT P6SM", 6.0f},
      {"EDDF 121850Z 24010KT 0800 FG", 800.0f * 0.0006213712f},
      {"EDDF 121850Z 24010KT 9999", 20.0f},
      {"EDDF 121850Z 24010KT 2/0SM", 7.0f},  // a fraction over zero leaves it
  };
  for (const auto& c : cases) EXPECT_NEAR(read(c.line).visibility_sm, c.sm, 1e-3) << c.line;
}

TEST(MetarLine, CloudLayers)
{
  wxr_envelope_class e = read("KXYZ 121854Z 00000KT SCT250");
  EXPECT_FLOAT_EQ(e.cloud_type[0], 2.0f);  // high and scattered: thick cirrus
  // 250 is in hundreds of feet: 25000 ft is 7620 m, and the top lies 2000 ft higher, at 27000 ft
  // or 8229.6 m.
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[0], 7620.0f);
  EXPECT_FLOAT_EQ(e.cloud_tops_msl_m[0], 8229.6f);
  e = read("KXYZ 121854Z 00000KT BKN250");
  EXPECT_FLOAT_EQ(e.cloud_type[0], 4.0f);
  EXPECT_FLOAT_EQ(e.cloud_tops_msl_m[0], 8229.6f);
  // A thunderstorm earlier in the line deepens the layer.
  e = read("KXYZ 121854Z 00000KT TS BKN030CB", 100.0f);
  // Cloud heights are reported above the station, so its 100 m elevation is added to the 3000 ft
  // base. The top then lies 22000 ft above that base.
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[0], 914.4f + 100.0f);
  EXPECT_FLOAT_EQ(e.cloud_tops_msl_m[0], 914.4f + 100.0f + 22000.0f * 0.3048f);
  // Four groups: the fourth is ignored; unset layers stay clear at 9144 m.
  e = read("KXYZ 121854Z 00000KT FEW010 SCT020 BKN030 OVC040");
  EXPECT_FLOAT_EQ(e.cloud_type[2], 4.0f);
  // 914.4 m is the 3000 ft of BKN030. Had OVC040 replaced the third layer, this would be 1219.2 m.
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[2], 914.4f);
  e = read("KXYZ 121854Z 00000KT FEW010");
  EXPECT_FLOAT_EQ(e.cloud_type[1], 0.0f);
  EXPECT_FLOAT_EQ(e.cloud_base_msl_m[1], 9144.0f);
}

TEST(MetarLine, PressureAndTemperature)
{
  wxr_envelope_class e = read("EDDF 121850Z 24010KT 9999 Q1013");
  // The hectopascals pass through inches of mercury: 1013 becomes about 29.91 inches and then
  // about 101300 Pa.
  EXPECT_NEAR(e.barometer_sealevel_pa, 1013.0f * 0.029528743f * 3386.5308f, 1.0f);
  e = read("LSZH 121850Z 24010KT 9999 M05/M10", 1000.0f);
  // The station's -5 C is brought down to sea level at 2 C per 1000 ft: 1000 m is 3280.84 ft,
  // which adds 6.56 C. The dew point is stored as reported.
  EXPECT_NEAR(e.temperature_sealevel_c, 1.56f, 0.01f);
  EXPECT_FLOAT_EQ(e.dewpoi_sealevel_c, -10.0f);
}

TEST(MetarLine, WeatherPhenomena)
{
  wxr_envelope_class e = read("KXYZ 121854Z 00000KT 3SM +RA SN OVC010");
  EXPECT_FLOAT_EQ(e.rain_percent, 1.0f);
  EXPECT_FLOAT_EQ(e.thunderstorm_percent, 0.4f);
  EXPECT_EQ(e.runway_friction, 1);
  EXPECT_EQ(e.runway_patchy, 0);
  // Right after the visibility, a combined group counts.
  e = read("KXYZ 121854Z 00000KT 3SM -SHRA");
  EXPECT_FLOAT_EQ(e.rain_percent, 0.6f);
  EXPECT_EQ(e.runway_patchy, 1);
  // One BR between the visibility and the same -SHRA is enough for the shower to be passed over.
  e = read("KXYZ 121854Z 00000KT 3SM BR -SHRA");
  EXPECT_FLOAT_EQ(e.rain_percent, 0.0f);
}

TEST(MetarLine, RemarksEndTheReport)
{
  // The groups after RMK would each change a value checked below: TS the storm share, OVC005 the
  // first layer, and Q0900 would replace the pressure from A3001 with about 90000 Pa.
  const wxr_envelope_class e = read("KXYZ 121854Z 00000KT 10SM CLR 20/10 A3001 RMK TS OVC005 Q0900");
  EXPECT_FLOAT_EQ(e.thunderstorm_percent, 0.0f);
  EXPECT_FLOAT_EQ(e.cloud_type[0], 0.0f);
  EXPECT_NEAR(e.barometer_sealevel_pa, 30.01f * 3386.5308f, 1.0f);
}

TEST(MetarLine, BadGroupsAreSkippedAndLogged)
{
  // The log capture must exist before the line is read, since the messages are written during the
  // read.
  captured_log log;
  const wxr_envelope_class e = read("KXYZ 121854Z 27O1XKT BKN/// 5SM");
  EXPECT_FLOAT_EQ(e.wind_speed_kt[0], 0.0f);
  EXPECT_FLOAT_EQ(e.cloud_type[0], 0.0f);
  // 5SM stands after both bad groups, so this shows that the reader goes on past them.
  EXPECT_FLOAT_EQ(e.visibility_sm, 5.0f);
  const std::string text = log.text();
  EXPECT_NE(text.find("\"27O1XKT\" skipped"), std::string::npos) << text;
  EXPECT_NE(text.find("\"BKN///\" skipped"), std::string::npos) << text;
}

TEST(MetarLine, GarbageNeverBreaksTheReader)
{
  // The last entry, index 7, is joined from pieces because a hex escape takes in every hex digit
  // that follows it: written in one literal, the digits of 27010 would become part of \xCA.
  const std::string lines[] = {
      "",
      "   ",
      "KT",
      "SM MPS G KT",
      "WS/ WS0/ WS020/ GGGGKT 1/SM /SM M/M MM/MM A Q",
      std::string(5000, 'G') + "KT",
      std::string(100, ' ') + std::string(600, '9') + " " + std::string(300, 'X'),
      std::string("KXYZ\xCA") + "27010KT\xCA\xCA" + "3SM",
  };
  for (const std::string& l : lines) {
    wxr_envelope_class e = read(l);
    e.wxr_env_limit_env();
    // There is no right answer for these lines; it is enough that the read returns and that the
    // limits leave a usable number. A NaN would fail here too, as it compares false.
    EXPECT_GE(e.visibility_sm, 0.0f);
  }
  // The blank 0xCA separates like a space.
  EXPECT_FLOAT_EQ(read(lines[7]).wind_speed_kt[0], 10.0f);
  EXPECT_FLOAT_EQ(read(lines[7]).visibility_sm, 3.0f);
}

}  // namespace
