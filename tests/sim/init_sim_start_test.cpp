// The parts of the start-up sequence that run without a window: the start
// options, the start-airport lookup and the weather regions' first state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "placement/reset_flt.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/init_sim.h"
#include "support/captured_log.h"
#include "utl/cmdline.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

namespace {

vec_apt_struct airport(const char* id)
{
  vec_apt_struct a;
  std::strncpy(a.icao, id, apt_icao_size - 1);
  a.apt_type = apt_type_land;
  // Enough runways that a remembered runway index stays valid.
  a.runways.resize(4);
  return a;
}

class init_sim_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_apts_ = vec_apt;
    vec_apt = {airport("KSEA"), airport("KB"), airport("EGLL"), airport("EGLL")};
    reset_flt = reset_flt_class();
    stg.current_apt = 77;
    cmdline.clear();
  }
  void TearDown() override
  {
    vec_apt = saved_apts_;
    cmdline.clear();
  }

  std::vector<vec_apt_struct> saved_apts_;
};

TEST_F(init_sim_test, StartAirportMatchesOnTheFirstFourCharacters)
{
  const struct {
    const char* id;
    int index;
  } cases[] = {
      {"KSEA", 0}, {"KSEAX", 0}, {"KB", 1}, {"EGLL", 2}, {"KBF", -1}, {"KSE", -1}, {"", -1}, {"ZZZZ", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(init_sim_find_apt(c.id), c.index) << c.id;
}

TEST_F(init_sim_test, AircraftIsPlacedOnlyAtAnAirport)
{
  reset_flt.rwy = 3;
  init_sim_place_at_start_apt(2);
  EXPECT_EQ(stg.current_apt, 2);
  EXPECT_EQ(reset_flt.apt, 2);
  EXPECT_EQ(reset_flt.rwy, 3);

  reset_flt = reset_flt_class();
  stg.current_apt = 77;
  init_sim_place_at_start_apt(-1);
  EXPECT_EQ(stg.current_apt, 77);
  EXPECT_EQ(reset_flt.apt, 0);
}

// A start airport the table does not hold used to leave the airliner where
// its load had put it, silently: it is logged and the default airport taken.
TEST_F(init_sim_test, AnUnknownStartAirportIsLoggedAndTheDefaultTaken)
{
  const struct {
    const char* start;
    bool default_listed;
    int index;
    const char* logged;  // nullptr: nothing
  } cases[] = {
      {"EGLL", true, 2, nullptr},
      {"NOPE", true, 0, "The start airport \"NOPE\" is not in the airport table; starting at the default airport KSEA."},
      {"NOPE", false, -1, "Neither the start airport \"NOPE\" nor the default airport KSEA is in the airport table."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    if (!c.default_listed) std::memcpy(vec_apt[0].icao, "KXXX", 4);
    const captured_log log;
    stls.start_apt = c.start;
    EXPECT_EQ(init_sim_start_apt_index(), c.index);
    if (c.logged)
      EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    else
      EXPECT_EQ(log.text(), "");
  }
  stls.start_apt = "KSEA";
}

// The aircraft's load places it as a new flight before start-up places it
// at the start airport. A nearest-airport start then measured from 0°N 0°E,
// the position of an aircraft that has none yet, and loaded the far desert
// base's region before the start's own: the load starts at the start
// airport instead, on the runway or ramp the start chose, or at the start
// position in the air.
TEST_F(init_sim_test, TheAircraftsLoadStartsAtTheStartAirport)
{
  const struct {
    int apt, onramp, kind, record_apt;
  } cases[] = {
      {2, 0, start_takeoff, 2},
      {1, 1, start_ramp, 1},
      {-1, 0, start_nearest_apt, 0},  // no airport at all: the nearest one, as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apt);
    reset_flt = reset_flt_class();
    reset_flt.rwy = 3;
    reset_flt.backwards = 1;
    stg.start_onramp = c.onramp;
    EXPECT_EQ(init_sim_load_kind_for(c.apt), c.kind);
    EXPECT_EQ(reset_flt.apt, c.record_apt);
    EXPECT_EQ(reset_flt.rwy, 3);
    EXPECT_EQ(reset_flt.backwards, 1);
  }
  stg.start_onramp = 0;

  // A start in the air starts there, wherever the start airport is; one
  // that does not read leaves the airport start.
  const char* air[] = {"Zarvex", "--start_lat_lon_ele=34.9,-117.8,1500,90"};
  cmdline.init_unix(2, air);
  reset_flt = reset_flt_class();
  EXPECT_EQ(init_sim_load_kind_for(2), start_lat_lon_ele);
  EXPECT_FLOAT_EQ(reset_flt.lat, 34.9f);
  EXPECT_FLOAT_EQ(reset_flt.lon, -117.8f);
  EXPECT_FLOAT_EQ(reset_flt.ele, 1500.0f);
  EXPECT_FLOAT_EQ(reset_flt.psi, 90.0f);
  const char* unreadable[] = {"Zarvex", "--start_lat_lon_ele=somewhere"};
  cmdline.init_unix(2, unreadable);
  EXPECT_EQ(init_sim_load_kind_for(2), start_takeoff);
}

TEST_F(init_sim_test, StartOptionsReplaceAircraftAndAirport)
{
  veh.resize(veh_slots);
  veh[0].acf_path_rel = "Aircraft/A/a.acf";
  stls.start_apt = "KSEA";
  init_sim_apply_start_options();
  EXPECT_EQ(veh[0].acf_path_rel, "Aircraft/A/a.acf");
  EXPECT_EQ(stls.start_apt, "KSEA");

  const char* argv[] = {"Zarvex", "--load_acf=Aircraft/B/b.acf", "--load_apt=EGLL"};
  cmdline.init_unix(3, argv);
  init_sim_apply_start_options();
  EXPECT_EQ(veh[0].acf_path_rel, "Aircraft/B/b.acf");
  EXPECT_EQ(stls.start_apt, "EGLL");
}

TEST(StartPosition, ReadsLatitudeLongitudeElevationAndHeading)
{
  const struct {
    const char* text;
    bool ok;
    double lat, lon, ele;
    float psi;
  } cases[] = {
      {"47.441,-122.27,260,15.5", true, 47.441, -122.27, 260.0, 15.5f},
      {"47.441,-122.27,260", true, 47.441, -122.27, 260.0, 0.0f},
      {"-90,180,0,0", true, -90.0, 180.0, 0.0, 0.0f},
      {"47.441,-122.27", false, 0, 0, 0, 0},
      {"47,441,-122,27,260", false, 0, 0, 0, 0},  // decimal commas
      {"91,0,100", false, 0, 0, 0, 0},
      {"0,-181,100", false, 0, 0, 0, 0},
      {"47.4,-122.3,100,", false, 0, 0, 0, 0},
      {"47.4,-122.3,nan", false, 0, 0, 0, 0},
      {"47.4 -122.3 100", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    start_position p;
    ASSERT_EQ(init_sim_parse_start_position(c.text, p), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(p.lat, c.lat) << c.text;
    EXPECT_EQ(p.lon, c.lon) << c.text;
    EXPECT_EQ(p.ele_mtr, c.ele) << c.text;
    EXPECT_EQ(p.psi_true, c.psi) << c.text;
  }
}

TEST_F(init_sim_test, AnUnreadableStartPositionLeavesTheAircraftWhereItIs)
{
  const char* argv[] = {"Zarvex", "--start_lat_lon_ele=somewhere"};
  cmdline.init_unix(2, argv);
  init_sim_place_at_start_position();
  EXPECT_EQ(reset_flt.last_latlonele.slot, -1);
}

TEST(WeatherRegionStart, DefaultsFollowThePlanet)
{
  const struct {
    int planet;
    float temp_c, pressure_pa, rho;
  } cases[] = {{0, 15.0f, 101325.0f, 1.225f}, {1, -60.0f, 920.0f, 0.01505f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planet);
    const wxr_region_class r(c.planet);
    for (const wxr_envelope_class* cell : {&r.uniform_env, &r.wxr_grid[0][0], &r.wxr_grid[16][16]}) {
      EXPECT_EQ(cell->temperature_sealevel_c, c.temp_c);
      EXPECT_EQ(cell->barometer_sealevel_pa, c.pressure_pa);
      EXPECT_EQ(cell->rho_sealevel, c.rho);
      EXPECT_EQ(cell->visibility_sm, 50.0f);
      EXPECT_EQ(cell->cloud_base_msl_m[1], 5486.4f);
      EXPECT_EQ(cell->wave_length, 12.192f);
    }
    EXPECT_EQ(r.wxr_init_type, wxr_init_uniform);
    EXPECT_GE(r.wxr_seed, 0);
    EXPECT_LE(r.wxr_seed, 255 * 255 * 255);
  }
}

}  // namespace
