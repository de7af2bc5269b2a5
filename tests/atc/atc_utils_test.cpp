// ATC utilities: transponder codes, weather at airports, the choice of
// destinations and routings for computer-flown flights, step descents.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "atc_test_aircraft.h"
#include "files/nav_data.h"
#include "files/nav_hash.h"
#include "support/default_airports.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "weather/wxr_region.h"

namespace {

TEST(AtcTxdr, codes_are_octal_outside_the_reserved_ones_and_handed_out_in_turn)
{
  struct code_case {
    std::uint16_t code;
    bool valid;
  } cases[] = {{0, false},    {1200, false}, {7500, false}, {7600, false}, {7700, false}, {7777, false},
               {4450, false}, {7073, false}, {1208, false}, {1280, false}, {8000, false}, {1234, true},
               {4701, true},  {40, false},   {4500, true}};
  for (const code_case& c : cases) EXPECT_EQ(ATCUtilsIsValidTxdrCode(c.code), c.valid) << c.code;

  test_aircraft a;
  std::vector<std::uint16_t> got;
  for (int i = 0; i < 9; ++i) got.push_back(ATCUtilsAssignNewTxdrCode(a));
  EXPECT_EQ(got, (std::vector<std::uint16_t>{4700, 4701, 4702, 4703, 4704, 4705, 4706, 4707, 4710}));
  EXPECT_FALSE(ATCUtilsIsAvailTxdrCode(4710));
  ATCUtilsCancelTxdrCode(a);
  EXPECT_EQ(a.txdr_code, 1200);
  EXPECT_TRUE(ATCUtilsIsAvailTxdrCode(4710));
}

// After 4477 every code up to 4499 has a digit 8 or 9.
TEST(AtcTxdr, the_next_code_skips_non_octal_ones_and_a_full_pool_hands_out_the_vfr_code)
{
  test_aircraft a;
  ATCUtilsAssignNewTxdrCode(a, 4477);
  EXPECT_EQ(ATCUtilsCreateNewTxdrCode(), 4500);
  for (int c = 0; c <= 7777; ++c)
    if (ATCUtilsIsValidTxdrCode(static_cast<std::uint16_t>(c))) ATCUtilsAssignNewTxdrCode(a, static_cast<std::uint16_t>(c));
  EXPECT_EQ(ATCUtilsCreateNewTxdrCode(), 1200);
}

TEST(AtcOps, operations_type_from_weight_rotors_and_engines)
{
  struct ops_case {
    float m_max_kg;
    int props, prop_type, engines, engine_type;
    std::int32_t want;
  } cases[] = {
      {120000, 0, 0, 4, JET_HIB, atc_ops_heavy},     // over 255,000 lb
      {115000, 0, 0, 2, JET_HIB, atc_ops_jets},      // just under
      {3000, 1, 3, 1, TRB_FRE, atc_ops_helos},       // main rotor
      {3000, 1, 7, 1, TRB_FRE, atc_ops_helos},       // VTOL cyclic
      {3000, 0, 3, 1, TRB_FRE, atc_ops_turboprops},  // a rotor beyond the count
      {9000, 2, 0, 2, TRB_FIX, atc_ops_turboprops},
      {1100, 1, 0, 1, RCP_CRB, atc_ops_props},
      {600, 1, 0, 1, ELE, atc_ops_jets},
      {400, 0, 0, 0, RCP_CRB, atc_ops_jets},  // no engine
  };
  veh.resize(1);
  for (const ops_case& c : cases) {
    veh_class& v = veh[0];
    v.acf_m_max = c.m_max_kg;
    v.acf_num_prop = c.props;
    v.acf_num_engn = c.engines;
    for (auto& p : v.prop) p.prop_type = c.prop_type;
    for (auto& e : v.engn) e.type = c.engine_type;
    EXPECT_EQ(ATCUtilsGetOperationsType(0), c.want) << c.m_max_kg << " kg, engine " << c.engine_type;
  }
}

// Weather the same everywhere in the master region.
void set_weather(float vis_sm, std::initializer_list<std::pair<float, float>> layers, float baro_pa = 101325.0f)
{
  wxr_envelope_class env;
  env.visibility_sm = vis_sm;
  env.barometer_sealevel_pa = baro_pa;
  int k = 0;
  for (const auto& [type, base] : layers) {
    env.cloud_type[k] = type;
    env.cloud_base_msl_m[k] = base;
    env.cloud_tops_msl_m[k] = base + 500.0f;
    ++k;
  }
  for (auto& row : wxr_region_master_reference.wxr_grid)
    for (auto& cell : row) cell = env;
}

vec_apt_struct test_airport(const char* icao, double lon, double lat, float elev)
{
  vec_apt_struct apt;
  std::snprintf(apt.icao, sizeof apt.icao, "%s", icao);
  apt.apt_type = 1;
  apt.elevation_mtr = elev;
  vec_rwy_struct r;
  r.init_from_ctr(lat, lon, 0.0, 3000.0);
  r.encode(surf_asphalt, shoulder_none, 0.25f, edge_runway, 0, 0, 0, 0, 0, gls_none, gls_none, 3.0f, 3.0f, app_none,
           app_none, mark_visual, mark_visual, 0, 0, reil_none, reil_none);
  apt.runways.push_back(r);
  apt.freq_codes = {50, 54};
  apt.freqs = {12000, 11800};
  apt.freq_names = {"ATIS", "TWR"};
  apt.beacon_type = beacon_airport;
  return apt;
}

TEST(AtcWeather, ceilings_visibility_and_altimeter_at_airports)
{
  vec_apt.clear();
  vec_apt.push_back(test_airport("KAAA", -122.0, 47.0, 500.0f));
  apt_lcl_to_wrl = {0};

  struct wx_case {
    float vis;
    std::vector<std::pair<float, float>> layers;
    int ceiling;
    bool vfr;
  } cases[] = {
      {10, {{4, 3000}, {5, 1500}}, 3280, true},  // the lower of broken and overcast
      {10, {{4.6f, 800}}, 984, false},           // 4.6 is overcast; below 1000 ft
      {10, {{3, 600}, {3, 900}}, -1, true},      // scattered only: no ceiling
      {2.9f, {}, -1, false},                     // visibility alone
      {10, {{5, 805.0f}}, 1000, true},
  };
  for (const wx_case& c : cases) {
    wxr_envelope_class env;
    for (auto& row : wxr_region_master_reference.wxr_grid)
      for (auto& cell : row) cell = wxr_envelope_class();
    for (std::size_t k = 0; k < c.layers.size(); ++k) {
      env.cloud_type[k] = c.layers[k].first;
      env.cloud_base_msl_m[k] = c.layers[k].second;
    }
    env.visibility_sm = c.vis;
    for (auto& row : wxr_region_master_reference.wxr_grid)
      for (auto& cell : row) cell = env;
    EXPECT_EQ(ATCUtilsGetCeilingAGL("KAAA"), c.ceiling) << c.vis << " " << c.layers.size();
    EXPECT_EQ(ATCUtilsIsVFR("kaaa"), c.vfr) << c.vis << " " << c.layers.size();
  }

  // An unknown identifier leaves the envelope as it was and has no ceiling.
  wxr_envelope_class env;
  env.visibility_sm = 42.0f;
  ATCUtilsGetWxrNearApt("ZZZZ", env);
  EXPECT_EQ(env.visibility_sm, 42.0f);
  EXPECT_EQ(ATCUtilsGetCeilingAGL("ZZZZ"), -1);

  set_weather(10, {}, 101325.0f);
  test_aircraft a;
  a.pos = {-122.1, 47.1, 1000.0};
  std::string station = "none";
  int altim = 0;
  ATCUtilsGetNearestAltim(a, station, altim);
  EXPECT_EQ(station, "KAAA");
  EXPECT_EQ(altim, 2992);
  apt_lcl_to_wrl.clear();
  station = "none";
  ATCUtilsGetNearestAltim(a, station, altim);
  EXPECT_EQ(station, "none");
  EXPECT_EQ(altim, 2992);
}

// Jets draw a trip of 0.9 to 1.0 of their 1500-mile range and prefer
// 0.56 to 0.8 of it; unsuitable airports are never chosen.
TEST(AtcFlights, destinations_within_the_window_and_only_suitable_ones)
{
  set_earth_frame(-100.0f, 40.0f);
  vec_apt.clear();
  const Point2 origin{-100.0, 40.0};
  vec_apt.push_back(test_airport("KDEP", origin.x, origin.y, 0.0f));
  // Due north of the origin at given nautical miles (60 per degree).
  auto at_nm = [&](const char* icao, float nm) { return test_airport(icao, origin.x, origin.y + nm / 60.0, 0.0f); };
  vec_apt.push_back(at_nm("KNEA", 100.0f));   // too near
  vec_apt.push_back(at_nm("KWIN", 1000.0f));  // in the window
  vec_apt_struct grass = at_nm("KGRS", 1000.0f);
  grass.runways[0].common_flags = (grass.runways[0].common_flags & ~rwy_surface_mask) | surf_grass;
  vec_apt.push_back(grass);
  vec_apt_struct no_tower = at_nm("KNTW", 1001.0f);
  no_tower.freq_codes = {50};
  vec_apt.push_back(no_tower);
  vec_apt_struct sea = at_nm("KSPB", 1002.0f);
  sea.apt_type = 2;
  vec_apt.push_back(sea);

  test_aircraft jet;
  jet.ops = atc_ops_jets;
  EXPECT_TRUE(ATCUtilsIsAirportSuitable(jet, 2));
  for (int i : {3, 4, 5}) EXPECT_FALSE(ATCUtilsIsAirportSuitable(jet, i)) << vec_apt[static_cast<std::size_t>(i)].icao;
  for (int draw = 0; draw < 20; ++draw) {
    vec_apt_struct* out = nullptr;
    const float d = ATCUtilsChooseAirport(jet, origin, &out);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out->icao, "KWIN");
    EXPECT_NEAR(d, 1000.0f, 2.0f);
  }

  // None in the window: the nearest to the preferred distance, a tie going
  // to the later airport.
  {
    const std::vector<vec_apt_struct> saved = vec_apt;
    // East and west at one latitude are equally far, beyond the window.
    vec_apt = {vec_apt[0], at_nm("KNEA", 300.0f), test_airport("KEST", origin.x + 30.0, origin.y, 0.0f),
               test_airport("KWST", origin.x - 30.0, origin.y, 0.0f)};
    vec_apt_struct* out = nullptr;
    const float d = ATCUtilsChooseAirport(jet, origin, &out);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out->icao, "KWST");
    EXPECT_GT(d, 1500.0f * 0.8f);
    vec_apt = saved;
  }

  // Only the departure airport and unsuitable ones: no choice.
  vec_apt.erase(vec_apt.begin() + 1, vec_apt.begin() + 3);
  vec_apt_struct* out = nullptr;
  EXPECT_EQ(ATCUtilsChooseAirport(jet, origin, &out), -1.0f);
  EXPECT_EQ(out, nullptr);
}

TEST(AtcFlights, routings_step_through_fixes_ahead_and_nearer_the_destination)
{
  set_earth_frame(-100.0f, 40.0f);
  vec_fix.clear();
  fix_geo_hash.clear();
  vec_nav.clear();
  nav_geo_hash.clear();
  auto add_fix = [](const char* id, double lon, double lat) {
    vec_fix_struct f;
    f.lon = static_cast<float>(lon);
    f.lat = static_cast<float>(lat);
    std::snprintf(f.id, sizeof f.id, "%s", id);
    fix_geo_hash.emplace(form_geo_hash_key(f.lat, f.lon), static_cast<int>(vec_fix.size()));
    vec_fix.push_back(f);
  };
  const Point2 from{-100.0, 40.0}, to{-100.0, 45.0};  // 300 miles north
  add_fix("NEAR", -100.0, 40.0 + 9.9 / 60.0);          // under 10 miles out
  add_fix("SIDE", -100.0 + 1.0, 40.0 - 0.05);          // 95 degrees off course
  add_fix("BACK", -100.0, 39.0);                       // behind
  add_fix("ONE", -100.0, 41.5);                        // 90 miles on
  add_fix("TWO", -100.05, 43.0);                       // 90 more
  add_fix("END", -100.0, 44.0);                        // 60 short of the end
  test_aircraft a;
  std::string text;
  std::vector<Point2> pts;
  EXPECT_EQ(ATCUtilsChooseRouting(a, from, to, text, pts), 1);
  EXPECT_EQ(text, "ONE TWO END ");
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_FLOAT_EQ(static_cast<float>(pts[0].y), 41.5f);

  ATCUtilsChooseRouting(a, from, Point2{-100.0, 41.6}, text, pts);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(pts.empty());

  // A VOR 23 miles off the direct course wins over a fix right on it.
  vec_nav_struct vor;
  vor.type = nav_type_vor;
  vor.lon = -99.5f;
  vor.lat = 41.5f;
  std::snprintf(vor.id, sizeof vor.id, "%s", "VVV");
  nav_geo_hash.emplace(form_geo_hash_key(vor.lat, vor.lon), 0);
  vec_nav.push_back(vor);
  ATCUtilsChooseRouting(a, from, to, text, pts);
  EXPECT_EQ(text.substr(0, 4), "VVV ");
}

// The route ends 20 miles from the destination at 10000 feet: the descent
// at 300 feet a mile ends at 6000, with steps at 7000 and 10000 feet.
TEST(AtcStepDescent, steps_before_the_end_at_the_standard_altitudes)
{
  set_earth_frame(-100.0f, 40.0f);
  vec_apt.clear();
  vec_apt.push_back(test_airport("KARR", -100.0, 40.0, 0.0f));
  test_aircraft a;
  a.pos = {-100.0, 41.0, 3048.0};
  a.destination_apt = "KARR";
  a.filed_cruise_alt_ft = 10000;
  a.route.InsertBack({{-100.0, 41.0}, {-100.0, 40.0 + 20.0 / 60.0}});
  ATCUtilsMakeStepDescentPts(a);
  std::vector<std::string> names;
  for (const ATCWaypoint* w = a.route.GetStart(); w != nullptr; w = w->GetNextPt()) names.push_back(w->name);
  EXPECT_EQ(names, (std::vector<std::string>{"", "Step: 10.0k", "Step: 7.0k", ""}));
  const ATCWaypoint* ten = a.route.GetStart()->GetNextPt();
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(ten->GetGeoCoords(), a.route.GetEnd()->GetGeoCoords()), 13.33f, 0.2f);
  EXPECT_NEAR(ten->GetNextSeg()->alt_low, 6000.0f * 0.3048f, 0.01f);
}

}  // namespace
