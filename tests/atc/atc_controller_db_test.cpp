// The controller registry: generated airport positions, frequency clash
// repair, and the finders over the living controllers.
#include <gtest/gtest.h>

#include <set>

#include "atc/atc_controller_cab.h"
#include "atc/atc_utils.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"

namespace {

// Lists the roles defined for one airport in the order they stand in vec_atc, so comparing the
// result with a vector checks the order as well as the set.
std::vector<int> roles_of(int airport)
{
  std::vector<int> r;
  for (const vec_atc_struct& d : vec_atc)
    if (d.airport_index == airport) r.push_back(d.role);
  return r;
}

TEST(AtcControllerDefs, airports_with_a_tower_get_their_unshared_positions)
{
  atc_fixture f;
  // Delivery on the ground frequency is worked by ground.
  f.add_airport(make_airport("KAAA", -120.0, 45.0, apt_type_land, {{52, 12190}, {53, 12190}, {54, 11930}}));
  // This airport has no 54 entry, which is where the tower frequency comes from in the others, so
  // its two remaining frequencies give no positions at all.
  f.add_airport(make_airport("KBBB", -118.0, 45.0, apt_type_land, {{52, 12800}, {53, 12100}}));
  f.add_airport(make_airport("KCCC", -116.0, 45.0, apt_type_land, {{52, 12800}, {53, 12100}, {54, 11800}}));
  gControllerDb->BuildDefinitions();
  EXPECT_EQ(roles_of(0), (std::vector<int>{atc_ControllerRole_Gnd, atc_ControllerRole_Twr}));
  EXPECT_TRUE(roles_of(1).empty()) << "no tower, no positions";
  EXPECT_EQ(roles_of(2), (std::vector<int>{1, 2, 3}));
  // Index 1 is KAAA's tower, since its ground position is stored first.
  const vec_atc_struct& twr = vec_atc[1];
  EXPECT_TRUE(twr.IsGenerated());
  EXPECT_EQ(twr.frequencies, (std::vector<std::uint16_t>{11930}));
  // 5 nautical miles each way.
  EXPECT_NEAR(twr.north - 45.0, 5.0 / 60.0, 1e-3);
  EXPECT_NEAR(twr.south - 45.0, -5.0 / 60.0, 1e-3);
  // A degree of longitude shrinks with the cosine of the latitude, so 5 miles is 0.083 degrees
  // north or south but about 0.118 degrees east at latitude 45.
  EXPECT_NEAR(twr.east + 120.0, 5.0 / 60.0 / std::cos(45.0 * M_PI / 180.0), 2e-3);
}

TEST(AtcControllerDefs, clashes_between_neighbours_are_repaired)
{
  atc_fixture f;
  // A land airport and a heliport beside it on one tower frequency.
  f.add_airport(make_airport("KLND", -120.0, 45.0, apt_type_land, {{54, 11930}}));
  f.add_airport(make_airport("ZHEL", -120.01, 45.01, apt_type_heliport, {{54, 11930}}));
  // Two land airports on one ground frequency, their boxes overlapping.
  f.add_airport(make_airport("KONE", -110.0, 40.0, apt_type_land, {{53, 12190}, {54, 11850}}));
  // The centres are 0.02 degrees apart, while each box reaches about 0.11 degrees east and west,
  // so the boxes overlap widely.
  f.add_airport(make_airport("KTWO", -110.02, 40.0, apt_type_land, {{53, 12190}, {54, 12000}}));
  // Far apart: no clash.
  f.add_airport(make_airport("KFAR", -100.0, 40.0, apt_type_land, {{54, 11930}}));
  gControllerDb->BuildDefinitions();

  EXPECT_TRUE(roles_of(1).empty()) << "the heliport's tower goes";
  EXPECT_EQ(roles_of(0), (std::vector<int>{atc_ControllerRole_Twr}));
  EXPECT_EQ(f.debug_lines("Found overlapping airports with overlapping controller freqs at KONE and KTWO!"), 1);
  // A set drops duplicates, so finding two values proves that the two grounds no longer share one.
  std::set<std::uint16_t> grounds;
  for (const vec_atc_struct& d : vec_atc)
    if (d.role == atc_ControllerRole_Gnd) grounds.insert(d.frequencies.front());
  EXPECT_EQ(grounds, (std::set<std::uint16_t>{11800, 12190})) << "the first ground moves to the first free channel";
  EXPECT_EQ(f.debug_lines("Rewrote KONE atc_ControllerRole_Gnd's freq: 12190 to 11800 for being in conflict!"), 1);
  // KFAR uses the same 11930 as KLND but lies 20 degrees away, so it keeps its frequency. A clash
  // needs nearby airspace as well as an equal number.
  for (const vec_atc_struct& d : vec_atc)
    if (d.AirportIcao() == "KFAR") EXPECT_EQ(d.frequencies, (std::vector<std::uint16_t>{11930}));
}

TEST(AtcControllerDefs, a_radar_with_spare_frequencies_gives_the_shared_one_up)
{
  atc_fixture f;
  f.add_airport(make_airport("KTWR", -120.0, 45.0, apt_type_land, {{54, 12000}}));
  vec_atc_struct app;
  app.role = atc_ControllerRole_Tracon;
  app.file_path = "x";
  app.west = -121.0f;
  app.east = -119.0f;
  app.south = 44.0f;
  app.north = 46.0f;
  app.frequencies = {11900, 12000};
  // The radar is in vec_atc before the build, and the tower is appended behind it. That is why
  // index 0 is the radar and index 1 the tower in the checks below.
  vec_atc.push_back(app);
  gControllerDb->BuildDefinitions();
  ASSERT_EQ(vec_atc.size(), 2u);
  EXPECT_EQ(vec_atc[0].frequencies, (std::vector<std::uint16_t>{11900}));
  EXPECT_EQ(vec_atc[1].frequencies, (std::vector<std::uint16_t>{12000}));
  EXPECT_EQ(f.debug_lines("Removing conflicting frequency 12000 from - and KTWR"), 1);

  // With nothing to spare the tower is given a new frequency.
  vec_atc.clear();
  app.frequencies = {12000};
  vec_atc.push_back(app);
  gControllerDb->BuildDefinitions();
  EXPECT_EQ(vec_atc[0].frequencies, (std::vector<std::uint16_t>{12000}));
  // 12000 is the radar's only frequency and stays with it, so the tower moves to 11800, the lowest
  // free channel.
  EXPECT_EQ(vec_atc[1].frequencies, (std::vector<std::uint16_t>{11800}));
}

TEST(AtcControllerDefs, the_first_free_channel_of_the_raster)
{
  ATCControllerDb db;
  std::set<std::uint16_t> taken;
  EXPECT_EQ(db.GetUnallocatedFreq(taken), 11800);
  // Frequencies are stored in units of 10 kHz with the rest cut off, while channels lie 25 kHz
  // apart: 118.000, 118.025 and 118.050 MHz become 11800, 11802 and 11805.
  taken = {11800, 11802};
  EXPECT_EQ(db.GetUnallocatedFreq(taken), 11805);
  // Takes each channel up to 136.950 MHz. With none left, the search returns 11800 although it is
  // in use, so a result of 11800 does not prove that the channel is free.
  for (int khz = 118000; khz <= 136950; khz += 25) taken.insert(static_cast<std::uint16_t>(khz / 10));
  EXPECT_EQ(db.GetUnallocatedFreq(taken), 11800);
  EXPECT_EQ(taken.count(13695), 1u);
}

// Living controllers made straight from definitions.
struct living_fixture : atc_fixture {
  // Adds a definition and brings its controller to life at once. A null icao gives airport index
  // -1, for roles that belong to no airport. The airport has to be added beforehand for its code
  // to be found. The returned pointer belongs to the registry and must not be used once
  // DestroyDistantControllers has removed that controller.
  ATCController* add(int role, const char* icao, std::vector<std::uint16_t> freqs, Bbox2 box = {}, const char* name = "")
  {
    vec_atc_struct d;
    d.role = static_cast<ATCControllerRole>(role);
    d.airport_index = icao != nullptr ? ATCUtilsGetAptByIcao(icao, nullptr) : -1;
    d.frequencies = freqs;
    d.west = static_cast<float>(box.p1.x);
    d.south = static_cast<float>(box.p1.y);
    d.east = static_cast<float>(box.p2.x);
    d.north = static_cast<float>(box.p2.y);
    vec_atc.push_back(d);
    // The controller is made from an index into vec_atc, so the definition has to be pushed first;
    // the new controller is then the last in gControllers.
    gControllerDb->CreateAutoGenController(static_cast<int>(vec_atc.size() - 1));
    ATCController* c = gControllers.back();
    c->SetName(name);
    if (ATCIsAirspaceRole(role)) {
      // Gives the airspace a height range that contains the 1000 m used by the point searches
      // below.
      c->Airspace().polygons.front().floor = 0.0f;
      c->Airspace().polygons.front().ceiling = 20000.0f;
    }
    return c;
  }
};

TEST(AtcControllerRegistry, finders_pick_the_controller_that_serves)
{
  living_fixture f;
  f.add_airport(make_airport("KAAA", -120.0, 45.0, apt_type_land, {{54, 11930}}));
  f.add_airport(make_airport("KBBB", -120.3, 45.0, apt_type_land, {{54, 11930}}));
  // The order of these calls matters: KBBB's tower becomes controller 0 and KAAA's controller 1,
  // and the checks on living controllers use those indexes.
  ATCController* twr_b = f.add(atc_ControllerRole_Twr, "KBBB", {11930}, {{-120.4, 44.9}, {-120.2, 45.1}});
  ATCController* twr_a = f.add(atc_ControllerRole_Twr, "KAAA", {11930}, {{-120.1, 44.9}, {-119.9, 45.1}});
  ATCController* gnd_a = f.add(atc_ControllerRole_Gnd, "KAAA", {12190}, {{-120.1, 44.9}, {-119.9, 45.1}});
  ATCController* top = f.add(atc_ControllerRole_Ctr, nullptr, {13000}, {{-130, 40}, {-110, 50}}, "TopLevel");
  ATCController* ctr = f.add(atc_ControllerRole_Ctr, nullptr, {12500}, {{-125, 42}, {-115, 48}});
  ATCController* app = f.add(atc_ControllerRole_Tracon, nullptr, {11950}, {{-121, 44}, {-119, 46}});

  // Neither airport has a delivery position. KAAA falls back to its ground and KBBB, which has no
  // ground, to its tower. The plain FindControllerForFacility does not fall back and returns null.
  EXPECT_EQ(gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Del, "KAAA"), gnd_a);
  EXPECT_EQ(gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Del, "KBBB"), twr_b);
  EXPECT_EQ(gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Twr, "KAAA"), twr_a);
  EXPECT_EQ(gControllerDb->FindControllerForFacility(atc_ControllerRole_Del, "KBBB"), nullptr);

  // The ordinary centre found first stays best over a later radar; a
  // top-level centre is only a fallback.
  EXPECT_EQ(gControllerDb->FindControllerForGeoPt({-120.0, 45.0, 1000.0}), ctr);
  // At longitude -128 the point is outside the ordinary centre, which starts at -125, so only the
  // top-level box contains it.
  EXPECT_EQ(gControllerDb->FindControllerForGeoPt({-128.0, 45.0, 1000.0}), top);
  (void)app;

  test_aircraft a;
  // The aircraft is 0.01 degrees from KBBB and 0.29 from KAAA, and both towers work 11930.
  a.pos = {-120.29, 45.0, 100.0};
  a.tx_freq = 11930;
  EXPECT_EQ(gControllerDb->FindListeningController(&a), twr_b) << "the nearer of two on one frequency";
  a.tx_freq = 12345;
  EXPECT_EQ(gControllerDb->FindListeningController(&a), nullptr);

  // Controllers far from the aircraft go; their cab goes with the last.
  ASSERT_NE(gControllerDb->FindControllerCab("KAAA"), nullptr);
  // The kept area lies around KAAA. KBBB's box ends at -120.2 and falls outside it, while KAAA's
  // controllers remain and keep their cab alive.
  gControllerDb->DestroyDistantControllers(ATCGeomCreatePoleSafeBBoxes({-119.9, 45.0}, 5.0));
  EXPECT_FALSE(gControllerDb->IsControllerAlive(0)) << "KBBB's tower is 20 miles away";
  EXPECT_TRUE(gControllerDb->IsControllerAlive(1));
  EXPECT_NE(gControllerDb->FindControllerCab("KAAA"), nullptr);
  // This area is far from even the large centre boxes, so no controller survives, and KAAA's cab
  // goes too.
  gControllerDb->DestroyDistantControllers(ATCGeomCreatePoleSafeBBoxes({-80.0, 30.0}, 5.0));
  EXPECT_TRUE(gControllers.empty());
  EXPECT_EQ(gControllerDb->FindControllerCab("KAAA"), nullptr);
}

}  // namespace
