// The EFIS map's rules that need no drawing: the label font's glyphs, the
// labels by range, the traffic height label, the track-up blend and the
// choice of layers.
#include <gtest/gtest.h>

#include <cstring>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "panel/efis_map.h"
#include "panel/efis_map_layers.h"
#include "panel/efis_map_symbols.h"
#include "panel/ins_enum.h"
#include "systems/navi.h"

namespace {

// Glyphs start at 1 with the digits, and the letters follow at 11, so Z is 11 + 25 = 36. 0 means
// no glyph, which is also what lower-case letters get.
TEST(EfisMapRules, GlyphsOfTheLabelFont)
{
  const struct {
    char c;
    int glyph;
  } cases[] = {{'0', 1}, {'9', 10}, {'A', 11}, {'Z', 36}, {'%', 37}, {'-', 40}, {'/', 50}, {'*', 52},
               {'a', 0}, {' ', 0}, {'#', 0}};
  for (const auto& k : cases) EXPECT_EQ(efis_glyph(k.c), k.glyph) << k.c;
}

// Hundreds are cut off towards zero and not rounded, so 250 gives 2. A small negative height gives
// a plain 0 with no minus sign.
TEST(EfisMapRules, TrafficHeightsInHundredsOfFeet)
{
  EXPECT_EQ(efis_height_label(250.0f), "2 FT");
  EXPECT_EQ(efis_height_label(-250.0f), "-2 FT");
  EXPECT_EQ(efis_height_label(99.0f), "0 FT");
  EXPECT_EQ(efis_height_label(-99.0f), "0 FT");
}

TEST(EfisMapRules, FixesAndStationsLoseTheirNamesOnWideRanges)
{
  // The labels come from global tables, so one record in each is enough and index 0 is valid in
  // all three.
  vec_nav.assign(1, vec_nav_struct{});
  std::strcpy(vec_nav[0].id, "SEA");
  vec_fix.assign(1, vec_fix_struct{});
  std::strcpy(vec_fix[0].id, "ALKAB");
  vec_apt.assign(1, vec_apt_struct{});
  std::strcpy(vec_apt[0].icao, "KSEA");
  // The pairs sit on either side of the limits: a fix loses its name at 40 and a VOR or NDB at 80,
  // the limit itself already being too wide. Airports still have theirs at 640.
  EXPECT_EQ(efis_station_label(efis_sym_fix, 0, 39.9f), "ALKAB");
  EXPECT_EQ(efis_station_label(efis_sym_fix, 0, 40.0f), "");
  EXPECT_EQ(efis_station_label(efis_sym_vor, 0, 79.9f), "SEA");
  EXPECT_EQ(efis_station_label(efis_sym_ndb, 0, 80.0f), "");
  EXPECT_EQ(efis_station_label(efis_sym_airport, 0, 640.0f), "KSEA");
  // The table holds one record, so index 5 must give an empty label without reading past the end.
  // The range is narrow enough that it cannot be the reason.
  EXPECT_EQ(efis_station_label(efis_sym_vor, 5, 10.0f), "") << "an index outside the table";
  // The tables are global and must not stay filled for other tests.
  vec_nav.clear();
  vec_fix.clear();
  vec_apt.clear();
}

// The arguments are the magnetic heading, the variation, the true track and the ground speed in
// knots.
TEST(EfisMapRules, TheMapTurnsFromHeadingToTrackBetweenOneAndTwoKnots)
{
  // Heading 10 magnetic, variation 0, track 50.
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, 0.0f, 50.0f, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, 0.0f, 50.0f, 1.0f), 10.0f);
  // Half way between 1 and 2 kt gives half the turn: 10 + 0.5 * 40 = 30. A blend avoids a jump of
  // the map when the aircraft starts to move.
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, 0.0f, 50.0f, 1.5f), 30.0f);
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, 0.0f, 50.0f, 2.0f), 50.0f);
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, 0.0f, 50.0f, 300.0f), 50.0f);
  // Across north the short way round, and the variation makes the track magnetic.
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(350.0f, 0.0f, 10.0f, 1.5f), 0.0f);
  // The variation is added to the track, 50 - 5 = 45, while the heading is already magnetic.
  EXPECT_FLOAT_EQ(efis_map_track_up_deg(10.0f, -5.0f, 50.0f, 5.0f), 45.0f);
}

class EfisMapLayers : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The layer choice reads the switches in navi and the weapons in flt[0]. The tests count on a
    // fresh navi having its map switches on.
    navi = navi_class{};
    flt.assign(1, flt_class{});
  }
  void TearDown() override
  {
    navi = navi_class{};
    flt.clear();
  }
};

TEST_F(EfisMapLayers, TheCentredRoseShowsNoContentButTheMapModeAlways)
{
  // Mode 1 with the last argument true gives a bare rose, although the switches are on.
  const efis_layers rose = efis_map_select_layers(inst_EFIS_map_t_HM, 1, true);
  EXPECT_FALSE(rose.airports || rose.fixes || rose.vors || rose.ndbs || rose.weather || rose.traffic);
  const efis_layers map = efis_map_select_layers(inst_EFIS_map_t_HM, 2, false);
  EXPECT_TRUE(map.airports && map.fixes && map.vors && map.ndbs && map.weather && map.traffic);
  // A switch takes its own layer off in map mode, so the mode permits the content and the switch
  // still decides.
  navi.efis_vor_on = 0;
  EXPECT_FALSE(efis_map_select_layers(inst_EFIS_map_t_HM, 2, false).vors);
}

TEST_F(EfisMapLayers, ArmedWeaponsShowOnlyTargets)
{
  // An armed missile overrides the switches, which are all still on: the chart and the weather go,
  // while traffic stays and targets are marked.
  flt[0].wepn.missiles_armed = 1;
  const efis_layers l = efis_map_select_layers(inst_EFIS_map_t_HM, 2, false);
  EXPECT_FALSE(l.airports || l.fixes || l.vors || l.ndbs || l.weather);
  EXPECT_TRUE(l.traffic && l.targets);
}

TEST_F(EfisMapLayers, TheRadarShowsWeatherWhateverItsSwitchSays)
{
  navi.efis_weather_on = 0;
  const efis_layers l = efis_map_select_layers(inst_EFIS_radar, 0, false);
  EXPECT_TRUE(l.weather);
  EXPECT_FALSE(l.airports || l.fixes || l.vors || l.ndbs || l.traffic);
  // The weather switch is still off here, so this display also shows weather regardless of it.
  // Airports and traffic are kept, while fixes, VORs and NDBs are left out even though their
  // switches are on.
  const efis_layers mfd = efis_map_select_layers(inst_avidyne_MFD, 2, false);
  EXPECT_TRUE(mfd.weather && mfd.airports && mfd.traffic);
  EXPECT_FALSE(mfd.fixes || mfd.vors || mfd.ndbs);
}

}  // namespace
