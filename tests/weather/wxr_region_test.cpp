// The region grid: interpolated queries, its upkeep around the aircraft and
// the fills of each weather source.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "shell/fixed_tables.h"
#include "weather/wxr_real_weather.h"
#include "weather/wxr_region.h"
#include "weather/wxr_resolution.h"

namespace {

// Gives each test a fresh master region. Its edges are chosen so that the 16 steps between grid
// points measure 0.24 degrees of longitude and 0.16 of latitude, which lets a test aim a query at
// a grid point or a known fraction between two.
class WeatherRegion : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    wxr_region_master_reference = wxr_region_class(0);
    r().lon_min = 0.0f;
    r().lon_max = 3.84f;
    r().lat_min = 0.0f;
    r().lat_max = 2.56f;
  }
  void TearDown() override
  {
    wxr_region_master_reference = wxr_region_class(0);
    // The station list is global too, and would carry over into the next test that uses real
    // weather.
    metar_lines.clear();
  }
  static wxr_region_class& r() { return wxr_region_master_reference; }
  static constexpr float dlon = 0.24f, dlat = 0.16f;
};

TEST_F(WeatherRegion, WindDirectionsBlendTheShortWayRound)
{
  r().wxr_grid[3][5].wind_direction_degt[0] = 350.0f;
  r().wxr_grid[4][5].wind_direction_degt[0] = 10.0f;
  r().wxr_grid[3][5].shear_direction_degt[0] = 170.0f;
  r().wxr_grid[4][5].shear_direction_degt[0] = 10.0f;
  wxr_envelope_class e;
  // Half way between columns 3 and 4 and exactly on row 5, so just these two points count, with
  // equal weight.
  r().get_env_in_region(3.5f * dlon, 5.0f * dlat, &e);
  const float d = e.wind_direction_degt[0];
  // A plain average of 350 and 10 would point south at 180. The short way round gives north, which
  // may come out as 0 or 360.
  EXPECT_TRUE(std::fabs(d) < 0.01f || std::fabs(d - 360.0f) < 0.01f) << d;
  // 170 and 10 are less than 180 apart, so here the plain average is right.
  EXPECT_NEAR(e.shear_direction_degt[0], 90.0f, 0.01f);
}

TEST_F(WeatherRegion, TheEastEdgeAndBeyondTakeTheLastColumn)
{
  // Just the last column is set to 40, so any weight given to column 15 would show in the result.
  for (int j = 0; j < wxr_grid_size; ++j) r().wxr_grid[16][j].temperature_sealevel_c = 40.0f;
  wxr_envelope_class at, beyond;
  r().get_env_in_region(3.84f, 1.0f, &at);
  r().get_env_in_region(9.0f, 1.0f, &beyond);
  EXPECT_FLOAT_EQ(at.temperature_sealevel_c, 40.0f);
  EXPECT_FLOAT_EQ(beyond.temperature_sealevel_c, 40.0f);
}

TEST_F(WeatherRegion, CloudsComeFromTheNearerPointAndNeverBlend)
{
  r().wxr_grid[6][2].cloud_type[0] = 5.0f;
  r().wxr_grid[7][2].cloud_type[0] = 0.0f;
  r().wxr_grid[6][2].visibility_sm = 10.0f;
  r().wxr_grid[7][2].visibility_sm = 20.0f;
  const struct {
    float t;
    float type;
  } cases[] = {{0.3f, 5.0f}, {0.7f, 0.0f}, {0.5f, 0.0f}};  // half way: the eastern one
  // At 0.3 the visibility blends to 13, while the cloud type is 5 from the western point; a
  // blended type would be 3.5, which neither point has.
  for (const auto& c : cases) {
    wxr_envelope_class e;
    r().get_env_in_region((6.0f + c.t) * dlon, 2.0f * dlat, &e);
    EXPECT_FLOAT_EQ(e.cloud_type[0], c.type) << c.t;
    EXPECT_NEAR(e.visibility_sm, 10.0f + 10.0f * c.t, 1e-3);
  }
}

TEST_F(WeatherRegion, AnEmptyGridAnswersFromItsCentre)
{
  // With no width or height a position cannot be turned into a fraction of the grid, so any query,
  // however far away, gets the centre point.
  r().lon_max = r().lon_min;
  r().lat_max = r().lat_min;
  r().wxr_grid[8][8].temperature_sealevel_c = -5.0f;
  wxr_envelope_class e;
  r().get_env_in_region(100.0f, -20.0f, &e);
  EXPECT_FLOAT_EQ(e.temperature_sealevel_c, -5.0f);
}

TEST_F(WeatherRegion, UpkeepFillsAllFirstThenShiftsOneCoarseCell)
{
  r().uniform_env.temperature_sealevel_c = 20.0f;
  // The coarsest cloud grid's window places the region's edges.
  wxr_resolution_class coarse;
  coarse.res_level = 5;
  int start[3];
  coarse.find_res_bound_at(10.3f, 14.2f, 100.0f, &start[0], &start[1], &start[2]);
  EXPECT_EQ(start[0], 9);
  EXPECT_EQ(start[2], 20);
  // The window is four coarse cells wide from its start index. In latitude it runs from 20 to 24
  // cells of 0.64 degrees, so the northern edge is at 15.36.
  r().lon_min = static_cast<float>(start[0]) * coarse.cell_lon_deg;
  r().lon_max = r().lon_min + 4.0f * coarse.cell_lon_deg;
  r().lat_min = static_cast<float>(start[2]) * coarse.cell_lat_deg;
  r().lat_max = r().lat_min + 4.0f * coarse.cell_lat_deg;
  // A previous start that no real window matches makes the first upkeep count as a jump and fill
  // every point.
  const int never[3] = {INT_MAX, INT_MAX, INT_MAX};
  wxr_region_upkeep(r(), start, never);
  EXPECT_FLOAT_EQ(r().lat_max, 24.0f * 0.64f);
  EXPECT_FLOAT_EQ(r().wxr_grid[0][0].temperature_sealevel_c, 20.0f);
  EXPECT_FLOAT_EQ(r().wxr_grid[16][16].temperature_sealevel_c, 20.0f);
  // Cleared so that the check after the shift shows whether the shift itself raised it.
  r().wxr_regen_all = 0;

  // Mark every column by its index, then move one coarse cell east.
  for (int i = 0; i < wxr_grid_size; ++i)
    for (int j = 0; j < wxr_grid_size; ++j) r().wxr_grid[i][j].visibility_sm = static_cast<float>(i + 1);
  // Changed after the marking, so 99 can only appear in points that were filled anew.
  r().uniform_env.visibility_sm = 99.0f;
  const int east[3] = {start[0] + 1, start[1], start[2]};
  wxr_region_upkeep(r(), east, start);
  // One coarse cell is four grid columns, so column i takes over old column i + 4, which was
  // marked i + 5. Columns 13 to 16 have no old column to take from and are filled from the uniform
  // weather.
  for (int i = 0; i <= 12; ++i) EXPECT_FLOAT_EQ(r().wxr_grid[i][7].visibility_sm, static_cast<float>(i + 5)) << i;
  for (int i = 13; i <= 16; ++i) EXPECT_FLOAT_EQ(r().wxr_grid[i][7].visibility_sm, 99.0f) << i;
  EXPECT_EQ(r().wxr_regen_all, 0);

  // A jump of two cells refills everything.
  const int jump[3] = {east[0], east[1], east[2] + 2};
  // Two cells along the third index are too far for a shift, so even the points that could have
  // been kept are filled again.
  wxr_region_upkeep(r(), jump, east);
  EXPECT_EQ(r().wxr_regen_all, 1);
  EXPECT_FLOAT_EQ(r().wxr_grid[0][0].visibility_sm, 99.0f);
}

TEST_F(WeatherRegion, PaintedAndMasterCellsAreOnlyLimited)
{
  for (int mode : {wxr_init_paint, wxr_init_master}) {
    r().wxr_init_type = mode;
    wxr_envelope_class e = r().uniform_env;
    e.temperature_sealevel_c = 33.0f;
    e.wind_speed_kt[1] = 300.0f;
    e.wxr_env_fill_env(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.temperature_sealevel_c, 33.0f);
    // 300 kt is cut to the limit of 100, while the 33 C lies within limits and is not replaced by
    // the uniform weather.
    EXPECT_FLOAT_EQ(e.wind_speed_kt[1], 100.0f);
  }
}

TEST_F(WeatherRegion, RealWeatherTakesTheNearestStationTheLaterOnATie)
{
  r().wxr_init_type = wxr_init_real;
  wxr_envelope_class e = r().uniform_env;
  e.wxr_env_fill_env(1.0f, 1.0f);  // no stations: unchanged but limited
  EXPECT_FLOAT_EQ(e.temperature_sealevel_c, 15.0f);
  // The first and third numbers are the position and the middle one the elevation. At elevation 0
  // the reported temperatures reach sea level unchanged, so each value tells which station was
  // used. AAAA is 2 square degrees from the first query.
  metar_lines = {{0.0f, 0.0f, 0.0f, "AAAA 121850Z 09010KT 9999 01/M01 Q1000"},
                 {2.0f, 0.0f, 1.0f, "BBBB 121850Z 09010KT 9999 22/10 Q1000"},
                 {1.0f, 0.0f, 2.0f, "CCCC 121850Z 09010KT 9999 33/10 Q1000"},
                 {5.0f, 0.0f, 5.0f, "DDDD 121850Z 09010KT 9999 05/01 Q1000"}};
  e.wxr_env_fill_env(1.0f, 1.0f);  // BBBB and CCCC are both 1 square degree away
  // CCCC comes after BBBB in the list, so an equal distance has to replace the station found so
  // far.
  EXPECT_FLOAT_EQ(e.temperature_sealevel_c, 33.0f);
  e.wxr_env_fill_env(0.1f, 0.0f);
  EXPECT_FLOAT_EQ(e.temperature_sealevel_c, 1.0f);
}

TEST_F(WeatherRegion, RandomWeatherRepeatsForTheSameSeed)
{
  r().wxr_init_type = wxr_init_random;
  r().wxr_seed = 4242;
  wxr_envelope_class a, b, c;
  a.wxr_env_fill_env(7.3f, 45.1f);
  // The same seed and place must give the same weather, whatever was filled in between, or a point
  // filled again would change.
  b.wxr_env_fill_env(7.3f, 45.1f);
  EXPECT_FLOAT_EQ(a.visibility_sm, b.visibility_sm);
  EXPECT_FLOAT_EQ(a.temperature_sealevel_c, b.temperature_sealevel_c);
  EXPECT_FLOAT_EQ(a.barometer_sealevel_pa, b.barometer_sealevel_pa);
  EXPECT_GE(a.barometer_sealevel_pa, 0.95f * 101325.0f);
  EXPECT_LE(a.barometer_sealevel_pa, 1.05f * 101325.0f);
  // 18000 ft in metres.
  EXPECT_FLOAT_EQ(a.wind_altitude_msl_m[2], 5486.4f);
  r().wxr_seed = 4243;
  bool differs = false;
  // Two seeds could agree at one place by chance, so up to 20 longitudes are tried until the
  // pressures differ.
  for (float lon = 0.0f; lon < 10.0f && !differs; lon += 0.5f) {
    a.wxr_env_fill_env(lon, 45.1f);
    r().wxr_seed = 4242;
    c.wxr_env_fill_env(lon, 45.1f);
    // Back to the second seed before the next round fills a.
    r().wxr_seed = 4243;
    differs = a.barometer_sealevel_pa != c.barometer_sealevel_pa;
  }
  EXPECT_TRUE(differs);
}

TEST_F(WeatherRegion, PublicationFreezesACopyForWorkers)
{
  wxr_region_create(0);
  r().uniform_env.temperature_sealevel_c = 1.0f;
  wxr_region_publish();
  const wxr_region_class* first = wxr_region_threaded_access.load();
  // Changes the master after publication; the copy that workers read must not follow.
  r().uniform_env.temperature_sealevel_c = 2.0f;
  EXPECT_FLOAT_EQ(first->uniform_env.temperature_sealevel_c, 1.0f);
  wxr_region_publish();
  const wxr_region_class* second = wxr_region_threaded_access.load();
  // The second publication goes to another copy, so a worker still holding the first pointer can
  // finish with unchanged data.
  EXPECT_NE(first, second);
  EXPECT_NE(second, &wxr_region_master_reference);
  // The first copy stays whole until the publication after next.
  EXPECT_FLOAT_EQ(first->uniform_env.temperature_sealevel_c, 1.0f);
  EXPECT_FLOAT_EQ(second->uniform_env.temperature_sealevel_c, 2.0f);
}

TEST_F(WeatherRegion, RainAndSnowShareTheBandAroundFreezing)
{
  // One overcast layer everywhere, raining, and a point inside it at 0 C.
  wxr_envelope_class e = r().uniform_env;
  e.cloud_type[0] = 6.0f;
  e.cloud_base_msl_m[0] = 0.0f;
  e.cloud_tops_msl_m[0] = 4000.0f;
  e.cloud_type[1] = e.cloud_type[2] = 0.0f;
  e.rain_percent = 1.0f;
  e.thunderstorm_percent = 1.0f;
  r().fill_all(e);
  for (int k = 0; k < wxr_octaves; ++k) r().octave_amp[k] = 0.0f;  // no noise: full depth
  const float h = 1000.0f;
  // Shifts the whole profile by its value at h. If it reads 8.5 C there with 15 C at sea level,
  // the new sea-level value is 6.5 C and h comes to 0. This works only while e still holds 15 C.
  e.temperature_sealevel_c = 15.0f - e.temperature_at(h, 0);  // 0 C at h
  ASSERT_NEAR(e.temperature_at(h, 0), 0.0f, 1e-3);
  float cloud, point, precip, rain, snow, hail;
  e.get_wxr_rats(1.0f, 1.0f, h, 0.0f, &cloud, &point, &precip, &rain, &snow, &hail);
  EXPECT_GT(cloud, 0.0f);
  EXPECT_GT(precip, 0.0f);
  // Exactly at freezing the two share equally; together with the hail they must use up the whole
  // precipitation.
  EXPECT_NEAR(rain, snow, 1e-5);
  EXPECT_NEAR(rain + snow + hail, precip, 1e-5);
  // Clear air: nothing at all.
  wxr_envelope_class clear = r().uniform_env;
  for (float& t : clear.cloud_type) t = 0.0f;
  r().fill_all(clear);
  clear.get_wxr_rats(1.0f, 1.0f, h, 0.0f, &cloud, &point, &precip, &rain, &snow, &hail);
  // The variables still hold the positive results of the first query, so this also shows that
  // clear air writes zeros and does not leave the outputs alone.
  EXPECT_EQ(cloud + point + precip + rain + snow + hail, 0.0f);
}

}  // namespace

namespace {

// Two cloud layers whose bases and tops differ from corner to corner, so a
// point query passes a different set of corners at different heights.
void uneven_layers(wxr_region_class& region)
{
  // The lower layer's bases run from 900 to 1140 m and its tops from 1800 to 1980 m; the upper
  // one's bases run from 3000 to 3120 m below a common top. At 1000 m, for example, some corners
  // are inside the cloud and others still below it.
  for (int i = 0; i < wxr_grid_size; ++i)
    for (int j = 0; j < wxr_grid_size; ++j) {
      wxr_envelope_class& e = region.wxr_grid[i][j];
      e.cloud_type[0] = 4.0f;
      e.cloud_base_msl_m[0] = 900.0f + 60.0f * static_cast<float>((i * 7 + j * 3) % 5);
      e.cloud_tops_msl_m[0] = 1800.0f + 90.0f * static_cast<float>((i + j) % 3);
      e.cloud_type[1] = 2.0f;
      e.cloud_base_msl_m[1] = 3000.0f + 40.0f * static_cast<float>(i % 4);
      e.cloud_tops_msl_m[1] = 3400.0f;
      e.rain_percent = 0.1f * static_cast<float>(j % 4);
    }
  // Each octave doubles the frequency and has three quarters of the previous amplitude, so noise
  // takes part in the comparison.
  for (int k = 0; k < wxr_octaves; ++k) {
    region.octave_lon_freq[k] = region.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f;
    region.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f;
    region.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
}

}  // namespace

TEST_F(WeatherRegion, APlaceAskedAgainAnswersAsAFreshQuery)
{
  uneven_layers(r());
  const float lon = 1.37f, lat = 0.93f, ground = 120.0f;
  // One object answers all the questions in turn, so anything it wrongly carried over from an
  // earlier one would differ from the fresh region query beside it.
  wxr_puf_place place(r(), lon, lat);
  // The column first, as a cloud build asks, then points up and down
  // through both layers and back again, and the column once more.
  std::vector<std::pair<int, float>> asks = {{wxr_puf_layers, 500.0f}};
  // The two steps, 37 m up and 113 m down, meet the layer edges and the gap between the layers at
  // different heights and from both sides.
  for (float alt = 700.0f; alt < 3700.0f; alt += 37.0f) asks.push_back({wxr_puf_point, alt});
  for (float alt = 3650.0f; alt > 800.0f; alt -= 113.0f) asks.push_back({wxr_puf_point, alt});
  asks.push_back({wxr_puf_column, 0.0f});
  asks.push_back({wxr_puf_layers, 500.0f});
  for (const auto& [kind, alt] : asks) {
    float c1, t1, p1, c2, t2, p2, h1[6] = {}, h2[6] = {};
    int k1 = 0, k2 = 0;
    // Points pass no height array; the column and layer questions allow up to six heights.
    const int max = kind == wxr_puf_point ? 0 : 6;
    const int n1 = place.num_pufs(kind, alt, ground, &c1, &t1, &p1, &k1, max ? h1 : nullptr, max);
    const int n2 = r().num_pufs_from_region(kind, lon, lat, alt, ground, &c2, &t2, &p2, &k2, max ? h2 : nullptr, max);
    // Has to stop the test on a mismatch, because n1 bounds the comparison of both height arrays
    // below.
    ASSERT_EQ(n1, n2) << kind << " at " << alt;
    // Compared exactly, without a tolerance: the reused place must give the very same numbers, not
    // just close ones.
    EXPECT_EQ(c1, c2) << kind << " at " << alt;
    EXPECT_EQ(t1, t2) << kind << " at " << alt;
    EXPECT_EQ(p1, p2) << kind << " at " << alt;
    EXPECT_EQ(k1, k2) << kind << " at " << alt;
    for (int i = 0; i < n1; ++i) EXPECT_EQ(h1[i], h2[i]) << kind << " at " << alt;
  }
}
