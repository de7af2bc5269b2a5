// Where each start kind places an aircraft: runway thresholds and finals,
// ramps, the nearest airport or surface, and the special starts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "place_world.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "veh/veh_part_enums.h"
#include "sim/stuf.h"
#include "weapons/boat.h"
#include "weather/wxr_region.h"
#include "world/yter.h"

namespace {

// These tests start aircraft by every route the placement offers here and compare where they end
// up with positions worked out independently. init_flt_p_apt is given an airport and runway, while
// init_flt_p_any takes a start kind and finds the place itself. Both leave the request in
// reset_flt and the placed aircraft in flt. When a kind cannot be met, the tests expect a takeoff
// from the runway already held in reset_flt, so they fill in apt and rwy before the call.
// Airports, ships, fire, weather and flight plans are globals that must also be set up first.
constexpr double nm = 1852.0;
// Multiplying degrees by this gives radians; dividing radians by it, as from() does, gives
// degrees.
constexpr double deg = 3.14159265358979323846 / 180.0;

// Slot 1 is the aircraft most tests place, and slot 0 supplies the user's position that searches
// and formation starts work from. The resting height of 3 m and the reference speed of 70 m/s
// return in the expected heights, speeds and distances.
class PlaceStartKinds : public ::testing::Test {
 protected:
  PlaceStartKinds()
  {
    // A computer-flown twin jet in slot 1; the user's aircraft in slot 0
    // sits at Seattle-Tacoma.
    veh_class& v = veh[1];
    v.acf_h_eqlbm = 3.0f;
    v.acf_the_eqlbm = 1.5f;
    v.acf_V_ref_ms = 70.0f;
    v.acf_num_engn = 2;
    v.engn[0].type = JET_HIB;
    v.acf_Vs_kts = 120.0f;
    v.acf_Vne_kts = 350.0f;
    flt[0].lat_deg = 47.45f;
    flt[0].lon_deg = -122.31f;
    flt[1].update_type = 3;
    sea = place_world::apt_index("KSEA");
  }

  // The checked at() throws on a bad index, so a wrong airport or runway fails the test instead of
  // reading stray memory. The reference is good until vec_apt or its runways change.
  const vec_rwy_struct& runway(int apt, int rwy) const
  {
    return vec_apt.at(static_cast<std::size_t>(apt)).runways.at(static_cast<std::size_t>(rwy));
  }

  // Distance (m) and true bearing from (lat0, lon0) to the record's position.
  static void from(double lat0, double lon0, double& dist, double& bearing)
  {
    const double n = place_world::north_m(lat0, reset_flt.lat);
    const double e = place_world::east_m(lat0, lon0, reset_flt.lon);
    dist = std::hypot(n, e);
    // Taking east before north makes the angle run clockwise from north. A point due west gives
    // -90, which the next line turns into 270.
    bearing = std::atan2(e, n) / deg;
    if (bearing < 0.0) bearing += 360.0;
  }

  place_world world;
  // An index into vec_apt, so it has to be looked up again after an airport is erased.
  int sea = -1;
};

TEST_F(PlaceStartKinds, RunwayStartsAndFinals)
{
  ASSERT_GE(sea, 0);
  const vec_rwy_struct& r16L = runway(sea, 0);
  const float apt_ele = vec_apt[static_cast<std::size_t>(sea)].elevation_mtr;
  const struct {
    int kind, backwards, engines;
    // Takeoffs stand 0.01 nm, about 18.5 m, past the threshold. The finals are measured from that
    // same point, which is why 3 nm out is 2.99 nm before the threshold.
    double inside_m;  // along the heading from the threshold (negative: before it)
    // For the 3 nm final the path is 2.99 * 1852 = 5537 m, so 3 degrees gives about 290 m. Without
    // engines the angle doubles to 6 degrees and the height is about 579 m.
    double height_m;  // above the airport elevation plus the resting height
    float speed;
  } cases[] = {
      {start_takeoff, 0, 2, 0.01 * nm, 0.0, 0.0f},
      {start_takeoff, 1, 2, 0.01 * nm, 0.0, 0.0f},
      {start_final_3nm, 0, 2, -2.99 * nm, 2.99 * nm * std::sin(3.0 * deg), 87.5f},
      {start_final_3nm, 0, 0, -2.99 * nm, 2.99 * nm * std::sin(6.0 * deg), 87.5f},
      {start_final_10nm, 1, 2, -9.99 * nm, 9.99 * nm * std::sin(2.0 * deg), 87.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " backwards " << c.backwards << " engines " << c.engines);
    // Set before the placement, which picks the steeper glide angle when the count is zero.
    veh[1].acf_num_engn = c.engines;
    reset_flt.init_flt_p_apt(1, c.kind, sea, 0, c.backwards, true);
    const float heading = c.backwards ? std::fmod(r16L.heading + 180.0f, 360.0f) : r16L.heading;
    EXPECT_NEAR(reset_flt.psi, heading, 1e-3);
    double dist = 0.0, bearing = 0.0;
    // A backwards start uses the runway's second end as its threshold, matching the reversed
    // heading above.
    from(c.backwards ? r16L.end2_lat : r16L.end1_lat, c.backwards ? r16L.end2_lon : r16L.end1_lon, dist, bearing);
    EXPECT_NEAR(dist, std::fabs(c.inside_m), 0.02 * std::fabs(c.inside_m));
    // A point before the threshold is seen from it in the opposite direction to the landing
    // heading.
    const double expected = c.inside_m > 0 ? heading : std::fmod(heading + 180.0, 360.0);
    // The remainder folds the difference into -180 to 180, so bearings of 359.5 and 0.5 count as
    // one degree apart and not 359.
    EXPECT_NEAR(std::remainder(bearing - expected, 360.0), 0.0, 1.0);
    EXPECT_NEAR(reset_flt.ele, apt_ele + 3.0 + c.height_m, 0.5);
    EXPECT_FLOAT_EQ(reset_flt.spd, c.speed);
  }
}

TEST_F(PlaceStartKinds, RampStartTakesTheStartLocation)
{
  // For a ramp start the runway argument is an index into the airport's starts list.
  reset_flt.init_flt_p_apt(1, start_ramp, sea, 2, 0, true);
  const vec_sta_struct& s = vec_apt[static_cast<std::size_t>(sea)].starts[2];
  EXPECT_FLOAT_EQ(reset_flt.lat, static_cast<float>(s.lat));
  EXPECT_FLOAT_EQ(reset_flt.lon, static_cast<float>(s.lon));
  EXPECT_FLOAT_EQ(reset_flt.psi, s.heading);
  EXPECT_FLOAT_EQ(reset_flt.spd, 0.0f);
  // An index past the list is brought to its last entry.
  reset_flt.init_flt_p_apt(1, start_ramp, sea, 99, 0, true);
  EXPECT_EQ(reset_flt.rwy, static_cast<int>(vec_apt[static_cast<std::size_t>(sea)].starts.size()) - 1);
}

TEST_F(PlaceStartKinds, NearestSurfaceAndAirportSearches)
{
  const struct {
    int kind;
    const char* airport;
  } cases[] = {{start_grass, "ZG01"}, {start_dirt, "ZD01"}, {start_gravel, "ZR01"}, {start_water, "ZW01"},
               {start_helipad, "ZH01"}, {start_nearest_apt, "KSEA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.airport);
    // Starting each case from an airport that no case expects shows that the search itself chose
    // the result.
    reset_flt.apt = place_world::apt_index("KEDW");
    reset_flt.init_flt_p_any(1, c.kind);
    EXPECT_EQ(reset_flt.apt, place_world::apt_index(c.airport));
    // The search kinds are resolved to a runway and then flown as an ordinary takeoff start, so
    // the search kind is not what the flight record keeps.
    EXPECT_EQ(flt[1].start_type, start_takeoff);
  }
  // A helipad start stands at the pad's centre.
  reset_flt.init_flt_p_any(1, start_helipad);
  const vec_rwy_struct& pad = runway(reset_flt.apt, reset_flt.rwy);
  EXPECT_NEAR(reset_flt.lat, pad.ctr_lat, 1e-5);
  EXPECT_NEAR(reset_flt.lon, pad.ctr_lon, 1e-5);
}

TEST_F(PlaceStartKinds, WithoutAMatchingSurfaceTheRecordsRunwayIsKept)
{
  vec_apt.erase(vec_apt.begin() + place_world::apt_index("ZG01"));
  // Erasing an airport moves the later ones down by one, so the index taken in the constructor may
  // be out of date.
  sea = place_world::apt_index("KSEA");
  reset_flt.apt = sea;
  reset_flt.rwy = 2;
  reset_flt.init_flt_p_any(1, start_grass);
  EXPECT_EQ(reset_flt.apt, sea);
  EXPECT_EQ(reset_flt.rwy, 2);
  double dist = 0.0, bearing = 0.0;
  from(runway(sea, 2).end1_lat, runway(sea, 2).end1_lon, dist, bearing);
  EXPECT_NEAR(dist, 0.01 * nm, 0.5);
}

TEST_F(PlaceStartKinds, SeaplaneAskedForALandRunwayStartsOnWater)
{
  // The request below still names a land runway at KSEA; this flag alone makes the placement look
  // for a sealane instead.
  veh[1].acf_start_on_water = 1;
  reset_flt.init_flt_p_apt(1, start_takeoff, sea, 0, 0, true);
  EXPECT_EQ(reset_flt.apt, place_world::apt_index("ZW01"));
  EXPECT_TRUE(runway(reset_flt.apt, reset_flt.rwy).is_sealane());
}

TEST_F(PlaceStartKinds, AirborneStartsBesideASecondAircraft)
{
  stg.ref_v_ktas = 300.0f;
  stg.ref_alt_ft = 0.0f;
  stg.ref_psi_true = 90.0f;
  reset_flt.init_flt_p_any(0, start_refuel_boom);
  EXPECT_NEAR(reset_flt.spd, 154.40f, 0.05f);
  EXPECT_FLOAT_EQ(reset_flt.psi, 90.0f);

  // The lead of a formation starts 0.005 degrees ahead along the user's heading.
  flt[0].psi = 90.0f;
  // Read after the refuelling start, because that start placed slot 0 itself, and before the
  // formation start that uses this position.
  const float lat0 = flt[0].lat_deg, lon0 = flt[0].lon_deg;
  reset_flt.init_flt_p_any(1, start_formation);
  EXPECT_NEAR(reset_flt.lat, lat0, 1e-5);
  // Heading 90 puts the whole offset into longitude. It is added in plain degrees, with no
  // correction for latitude.
  EXPECT_NEAR(reset_flt.lon, lon0 + 0.005f, 1e-5);
  EXPECT_FLOAT_EQ(stg.for_v_ktas, (veh[0].acf_Vs_kts + veh[0].acf_Vne_kts) * 0.5f * stg.for_v_rat);
}

TEST_F(PlaceStartKinds, ReentryStartsDownrangeOfTheDesertBase)
{
  const std::size_t before = world.alerts.alerts().size();
  reset_flt.init_flt_p_any(1, start_shuttle_full_reentry);
  EXPECT_FLOAT_EQ(reset_flt.lat, 34.927f);
  // At 60 nautical miles to a degree, shrunk by the cosine of the latitude, 5340 miles is about
  // 108.55 degrees. West of -117.84 that is -226.39, and adding 360 brings it back into range as
  // 133.61.
  EXPECT_NEAR(reset_flt.lon, -117.84 - 5340.0 / (60.0 * std::cos(34.927 * deg)) + 360.0, 1e-3);
  EXPECT_EQ(reset_flt.apt, place_world::apt_index("KEDW"));
  // Runway 22/04 names both ends searched for; the later match, its second
  // end 04, is the one remembered.
  EXPECT_STREQ(runway(reset_flt.apt, reset_flt.rwy).end2_id, "04");
  EXPECT_EQ(reset_flt.backwards, 1);
  ASSERT_EQ(world.alerts.alerts().size(), before + 1);
  EXPECT_NE(world.alerts.alerts().back().lines[0].find("5,340 miles"), std::string::npos);
  EXPECT_NEAR(flt[1].local_vy, -171.20616f, 1e-3);
  EXPECT_NEAR(flt[1].m_fixed, 9071.85f, 0.01f);
}

// Every new flight, of any slot, empties both flight plans; a re-entry
// start then makes each a leg from the user's aircraft to the desert base
// and turns GPS 1 and the followed HSI to it.
TEST_F(PlaceStartKinds, NewFlightsEmptyThePlansAndReentryStartsFlyToTheDesertBase)
{
  const int kedw = place_world::apt_index("KEDW");
  ASSERT_GE(kedw, 0);
  // The leg starts from slot 0 even though slot 1 is being placed, so this position must come back
  // as the text, and the height as the elevation, of plan entry 0.
  flt[0].lat_deg = 47.5f;
  flt[0].lon_deg = -122.25f;
  flt[0].ele_mtr = 120.0f;
  for (int kind : {start_takeoff, start_shuttle_full_reentry, start_shuttle_final_appr}) {
    SCOPED_TRACE(kind);
    const bool reentry = kind != start_takeoff;
    for (xfms_class& plan : xfms) {
      plan.clear_plan();
      // Stale data in an entry that no new plan uses, so the checks on entry 7 prove the plan was
      // emptied and not just overwritten at the front.
      plan.fms_type[7] = plan.fms_found_type[7] = 3;
      std::snprintf(plan.fms_id[7], fms_text_size, "SEA");
      plan.fms_lat[7] = 47.4f;
      plan.dest_entry = plan.disp_entry = 7;
    }
    // Side 1 makes hsi_selector[1] the one that is followed; selector 0 must stay as it was.
    navi.instrument_side = 1;
    navi.hsi_selector[0] = navi.hsi_selector[1] = 0;
    std::snprintf(navi.navaid_id[navi_gps1], navi_id_chars, "SEA");
    reset_flt.apt = sea;
    reset_flt.rwy = 0;
    reset_flt.init_flt_p_any(1, kind);

    for (const xfms_class& plan : xfms) {
      EXPECT_EQ(plan.dest_entry, 1);
      EXPECT_EQ(plan.disp_entry, 1);
      EXPECT_EQ(plan.fms_type[7], 0);
      EXPECT_EQ(plan.fms_found_type[7], 0);
      EXPECT_STREQ(plan.fms_id[7], "");
      EXPECT_EQ(plan.fms_lat[7], 0.0f);
      EXPECT_EQ(plan.fms_type[1], 1);
      if (!reentry) {
        // An ordinary start leaves entry 1 as a blank destination: its type is set, but it has no
        // identifier and its reference is zero.
        EXPECT_EQ(plan.fms_found_type[1], 1);
        EXPECT_EQ(plan.fms_ref[1], 0);
        EXPECT_STREQ(plan.fms_id[1], "");
        EXPECT_EQ(plan.fms_type[0], 0);
        continue;
      }
      EXPECT_EQ(plan.fms_type[0], 28);
      EXPECT_EQ(plan.fms_found_type[0], 28);
      EXPECT_STREQ(plan.fms_id[0], "+47.500 -122.250");
      EXPECT_STREQ(plan.fms_name[0], "+47.500 -122.250");
      EXPECT_FLOAT_EQ(plan.fms_ele[0], 120.0f);
      EXPECT_STREQ(plan.fms_id[1], "KEDW");
      EXPECT_EQ(plan.fms_found_type[1], 1);
      EXPECT_EQ(plan.fms_ref[1], kedw);
      EXPECT_STREQ(plan.fms_name[1], "Edwards AFB");
      EXPECT_NEAR(plan.fms_lat[1], 34.9f, 0.05f);
      EXPECT_NEAR(plan.fms_lon[1], -117.88f, 0.05f);
    }
    EXPECT_STREQ(navi.navaid_id[navi_gps1], reentry ? "KEDW" : "SEA");
    EXPECT_EQ(navi.hsi_selector[1], reentry ? navi_gps1 : 0);
    EXPECT_EQ(navi.hsi_selector[0], 0);
  }
}

TEST_F(PlaceStartKinds, ShipStartsWithNoShipFallBackToTheRunway)
{
  const std::size_t before = world.alerts.alerts().size();
  reset_flt.apt = sea;
  // Runway 1, not the default 0, so the check at the end shows that the fallback kept the request.
  reset_flt.rwy = 1;
  reset_flt.init_flt_p_any(1, start_carrier_appr);
  ASSERT_EQ(world.alerts.alerts().size(), before + 1);
  EXPECT_EQ(world.alerts.alerts().back().lines[0], "I can't find one in the area!");
  EXPECT_EQ(flt[1].start_type, start_takeoff);
  EXPECT_EQ(reset_flt.rwy, 1);
}

TEST_F(PlaceStartKinds, NoAirportsLeavesTheRecordAndDoesNotCrash)
{
  vec_apt.clear();
  reset_flt.lat = 10.0f;
  reset_flt.lon = 20.0f;
  for (int kind : {start_nearest_apt, start_ramp, start_takeoff, start_grass, start_helipad}) {
    // The index is stale as well as the list empty, so every kind must check it before reading an
    // airport.
    reset_flt.apt = 5;
    reset_flt.init_flt_p_any(1, kind);
    EXPECT_FLOAT_EQ(reset_flt.lat, 10.0f) << kind;
  }
}

}  // namespace

namespace {

// The ship objects from the install folder, as the library would give them.
void load_ship_objects()
{
  // The object files are found relative to app_path, so it points to the install folder during
  // loading and is put back afterwards.
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  for (int i = 0; i < boat_count; ++i) {
    const std::string lib = boat_class::object_path[i];
    // The object table is shared by all boats and outlives a test, so a later call loads just what
    // is still absent.
    if (lib.empty() || boat_class::obj[i] != nullptr) continue;
    // Keeps what follows the last slash. Without a slash rfind returns npos, and adding one wraps
    // to zero, which keeps the whole name.
    const std::string file = "Resources/default scenery/airport objects/objects/" + lib.substr(lib.rfind('/') + 1);
    const bool small = i == boat_first_sail || (i >= boat_first_balloon && i < boat_oil_rig);
    boat_class::obj[i] = build_obs(file, 0, tex_load_later, tex_fail_quiet, small ? 2 : 34);
    ASSERT_NE(boat_class::obj[i], nullptr) << file;
  }
  app_path = saved;
}

}  // namespace

TEST_F(PlaceStartKinds, TheCatapultStartPutsTheAircraftOnTheShuttleHookedUp)
{
  if (THREAD_is_inited() == 0) THREAD_init();  // the deck is probed on the main thread
  load_ship_objects();
  boat[boat_carrier].afloat = true;
  boat[boat_carrier].x = 3000.0f;
  boat[boat_carrier].z = 4000.0f;
  boat[boat_carrier].psi = 200.0f;
  double x = 0.0, y = 0.0, z = 0.0;
  float heading = 0.0f;
  // The expected spot comes from the ship's own catapult calculation for slot 1, taken before the
  // placement. The track lies 2 degrees off the ship's heading, hence 202 below for a ship heading
  // 200.
  boat[boat_carrier].current_cat_loc_for_acf(1, &x, &y, &z, &heading);
  const std::size_t alerts = world.alerts.alerts().size();
  reset_flt.init_flt_p_any(1, start_catshot);
  EXPECT_EQ(world.alerts.alerts().size(), alerts);
  const flt_class& f = flt[1];
  EXPECT_NEAR(f.local_x, x, 1.5);
  EXPECT_NEAR(f.local_z, z, 1.5);
  // The deck height plus the 3 m at which the aircraft rests on its gear.
  EXPECT_NEAR(f.local_y, 20.2247 + veh[1].acf_h_eqlbm, 0.3) << "standing on the deck";
  EXPECT_NEAR(f.psi, 202.0f, 0.01f);
  EXPECT_EQ(ren.cat_attached, 1);
  EXPECT_EQ(ren.carrier_ops, 1);
}

// A region load that found no open water left the carrier where it stood,
// on land: its starts give way like those with no ship at all.
TEST_F(PlaceStartKinds, ACarrierThatFoundNoOpenWaterIsNotStartedOn)
{
  if (THREAD_is_inited() == 0) THREAD_init();
  load_ship_objects();
  // The object is loaded and the position is the same as in the catapult test, so this flag is
  // what rules the ship out.
  boat[boat_carrier].afloat = false;
  boat[boat_carrier].x = 3000.0f;
  boat[boat_carrier].z = 4000.0f;
  reset_flt.apt = sea;
  reset_flt.rwy = 1;
  for (int kind : {start_catshot, start_carrier_appr}) {
    const std::size_t alerts = world.alerts.alerts().size();
    reset_flt.init_flt_p_any(1, kind);
    ASSERT_EQ(world.alerts.alerts().size(), alerts + 1) << kind;
    EXPECT_EQ(world.alerts.alerts().back().lines[0], "I can't find one in the area!");
    EXPECT_EQ(flt[1].start_type, start_takeoff) << kind;
    EXPECT_EQ(ren.cat_attached, 0) << kind;
  }
}

TEST_F(PlaceStartKinds, AShipApproachStartsNinetySecondsOutOnTheLandingCourse)
{
  if (THREAD_is_inited() == 0) THREAD_init();
  load_ship_objects();
  boat[boat_carrier].afloat = boat[boat_oil_rig].afloat = true;
  boat[boat_carrier].x = 3000.0f;
  boat[boat_carrier].z = 4000.0f;
  boat[boat_carrier].psi = 100.0f;
  boat[boat_oil_rig].x = -3000.0f;
  boat[boat_oil_rig].z = 2000.0f;
  const float vref = veh[1].acf_V_ref_ms;
  ASSERT_GT(vref, 0.0f);
  struct ship_case {
    int kind, ship;
    // The carrier's landing course is 8 degrees left of its heading, 100 - 8 = 92. The rig is
    // approached due north, with no deck height added.
    float course, deck;
  } cases[] = {{start_carrier_appr, boat_carrier, 92.0f, 20.2247f}, {start_rig_appr, boat_oil_rig, 0.0f, 0.0f}};
  for (const ship_case& c : cases) {
    const std::size_t alerts = world.alerts.alerts().size();
    reset_flt.init_flt_p_any(1, c.kind);
    EXPECT_EQ(world.alerts.alerts().size(), alerts) << c.kind;
    const flt_class& f = flt[1];
    const boat_class& b = boat[static_cast<std::size_t>(c.ship)];
    // Ninety seconds at 70 m/s is 6300 m. Forward along a course is (sin, -cos) in x and z, so the
    // start behind the ship subtracts the sine from x and adds the cosine to z.
    const float d = 90.0f * vref, rad = c.course * 0.017453293f;
    EXPECT_NEAR(f.local_x, b.x - d * std::sin(rad), 2.0) << c.kind;
    EXPECT_NEAR(f.local_z, b.z + d * std::cos(rad), 2.0) << c.kind;
    // Here sea is the surface height under the ship, hiding the fixture's airport index of the
    // same name. The path adds 6300 * sin(3.5 degrees), about 385 m, to it.
    const float sea = yter.ret_ter_y_hs(b.x, b.z, yter_checker_general);
    EXPECT_NEAR(f.local_y, sea + d * std::sin(3.5f * 0.017453293f) + c.deck, 2.0) << "on a 3.5 degree path to the deck";
    EXPECT_NEAR(f.psi, c.course, 0.5f);
    EXPECT_EQ(f.start_type, c.kind) << "no fallback to a runway";
  }
}

namespace {

// A forest-fire start flies in two minutes out from the first fire,
// crosswind, at 1.5 times the reference speed; cold, rain or no fire gives
// the no-fire alert and a runway start; an aircraft with nothing to drop
// is warned and started all the same.
TEST_F(PlaceStartKinds, AForestFireStartApproachesTheFirstFireAcrossTheWind)
{
  stuf = stuf_record{};
  stuf.fire_found = 1;
  // Cleared so that the first case shows the placement setting it; the check below expects it even
  // when no fire start is possible.
  stuf.draw_fire_ball = 0;
  const float fire[3] = {2000.0f, 300.0f, -1500.0f};
  for (int a = 0; a < 3; ++a) stuf.fire_pts[0][a] = fire[a];
  const float vref = veh[1].acf_V_ref_ms;
  struct fire_case {
    float temp_c, rain;
    int found;
    float jett_kg;
    const char* alert;  // null: none
    bool placed;
  } cases[] = {
      {25.0f, 0.0f, 1, 2000.0f, nullptr, true},
      {25.0f, 0.0f, 1, 0.0f, "I could not help but notice that you are going after a forest fire with no water to "
                             "drop on it.",
       true},
      {15.0f, 0.0f, 1, 2000.0f, "I can't find any forest fires in the area!", false},
      {25.0f, 0.1f, 1, 2000.0f, "I can't find any forest fires in the area!", false},
      {25.0f, 0.0f, 0, 2000.0f, "I can't find any forest fires in the area!", false},
  };
  for (const fire_case& c : cases) {
    // The weather that decides whether there can be a fire is read from the user's slot 0,
    // although slot 1 is placed.
    flt[0].wxr.temperature_sealevel_c = c.temp_c;
    flt[0].wxr.rain_percent = c.rain;
    stuf.fire_found = c.found;
    veh[1].acf_m_jett = c.jett_kg;
    reset_flt.apt = sea;
    reset_flt.rwy = 1;
    const std::size_t before = world.alerts.alerts().size();
    reset_flt.init_flt_p_any(1, start_forest_fire);
    EXPECT_EQ(stuf.draw_fire_ball, 1);
    ASSERT_EQ(world.alerts.alerts().size(), before + (c.alert ? 1 : 0)) << c.temp_c << " " << c.rain;
    if (c.alert) {
      EXPECT_EQ(world.alerts.alerts().back().lines[0], c.alert);
    }
    const flt_class& f = flt[1];
    if (!c.placed) {
      EXPECT_EQ(f.start_type, start_takeoff);
      EXPECT_EQ(reset_flt.rwy, 1);
      continue;
    }
    EXPECT_EQ(f.start_type, start_forest_fire);
    wxr_envelope_class env;
    double lon = 0, lat = 0, ele = 0;
    geoid.xyz_to_lle(fire[0], fire[1], fire[2], lon, lat, ele);
    // The wind is sampled at the fire's own longitude and latitude, since the approach is laid out
    // around the wind there.
    wxr_region_master_reference.get_env_in_region(static_cast<float>(lon), static_cast<float>(lat), &env);
    const float dir = env.wind_direction_degt[0];
    // The start lies 120 * 70 = 8400 m from the fire, at 120 degrees clockwise from the wind
    // direction. For a wind of 0 degrees that is about 7275 m east and 4200 m south, flying
    // heading 270, with the height about 1459 m above the fire.
    const float a = std::fmod(dir + 120.0f, 360.0f) * 0.017453293f, d = 120.0f * vref;
    EXPECT_NEAR(f.local_x, fire[0] + d * std::sin(a), 2.0);
    EXPECT_NEAR(f.local_z, fire[2] - d * std::cos(a), 2.0);
    EXPECT_NEAR(f.local_y, fire[1] + d * std::sin(10.0f * 0.017453293f), 2.0);
    EXPECT_NEAR(f.psi, std::fmod(dir + 270.0f, 360.0f), 0.5f);
  }
  // Put back by hand so the fire, the user's weather and the drop load do not carry over into a
  // later test.
  stuf = stuf_record{};
  flt[0].wxr = wxr_envelope_class{};
  veh[1].acf_m_jett = 0.0f;
}

}  // namespace
