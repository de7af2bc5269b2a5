// A controller moving aircraft along their routes: the turn onto the next
// leg of a vector, the heading as spoken, the approach tee laid into the
// route, the end of a taxi and the words of a taxi clearance.
#include <gtest/gtest.h>

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_radio_channel.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_txon.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

constexpr double route_progress_lon0 = -122.0, route_progress_lat0 = 47.0;
constexpr double deg_per_nm_lat = 1.0 / 60.0;

// Takes the place of the global radio channel for as long as it lives and keeps the text of each
// transmission. It accepts everything and reports every frequency open, so a controller's words
// arrive at once and in order.
struct recording_radio : ATCRadioChannel {
  std::vector<std::string> said;
  // This initialiser runs before the constructor body, so it still sees the previous channel,
  // which the destructor puts back.
  ATCRadioChannel* saved = gATCRadioChannel;
  recording_radio() { gATCRadioChannel = this; }
  ~recording_radio() override { gATCRadioChannel = saved; }
  bool Transmit(ATCController*, const ATCTxon& txon, float* duration) override
  {
    said.push_back(txon.Text());
    *duration = 3.0f;
    return true;
  }
  bool IsFreqOpen(std::uint16_t, float) override { return true; }
};

// An aircraft that notes the commands it is given instead of flying them, so that a test can read
// them afterwards.
struct commanded : test_aircraft {
  int heading = -1;
  int missions = 0;
  std::vector<Point2> taxi;
  void FlyHdg(int h, ATCTurnDir) override { heading = h; }
  void MissionComplete() override { ++missions; }
  // Keeps just the latest taxi path, as points with longitude in x and latitude in y.
  void Taxi(double* lons, double* lats, int n) override
  {
    taxi.clear();
    for (int i = 0; i < n; ++i) taxi.push_back({lons[i], lats[i]});
  }
};

struct progress : ::testing::Test {
  // Declared before the controller, so the recording channel is in place before the controller is
  // made and outlives it.
  recording_radio radio;
  commanded acf;
  ATCController ctl{0};
  void SetUp() override
  {
    set_earth_frame(static_cast<float>(route_progress_lon0), static_cast<float>(route_progress_lat0));
    // Makes a degree 60 nm of 1852 m, so that deg_per_nm_lat places aircraft at the distances the
    // tests name.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    xtim.total_running_time = 100.0f;
  }
  void route(const std::vector<Point2>& pts)
  {
    // The edit object spans both the clearing and the refilling, so the old route is replaced
    // within one edit.
    ATCRouteEdit edit(acf);
    acf.route.Clear();
    acf.route.InsertBack(pts);
  }
};

TEST_F(progress, the_turn_onto_the_next_leg_is_called_inside_the_turn_lead)
{
  // North to W1, then east; 150 kt north along the first leg: a 90 degree
  // turn needs 0.796 nm plus 0.208 nm for 5 s.
  route({{route_progress_lon0, route_progress_lat0 - 0.1}, {route_progress_lon0, route_progress_lat0}, {route_progress_lon0 + 0.1, route_progress_lat0}});
  acf.on_ground = false;
  acf.kias = 150.0f;
  acf.vel = {0.0, 77.0};
  // The two leads add up to about 1.004 nm, and the cases lie on either side of it. At 1.10 nm the
  // answer is 1, not yet; at 0.95 nm it is 0, turn now, and the size of the turn is given as well.
  struct lead_case {
    double nm_before;
    unsigned char want;
  } cases[] = {{1.10, 1}, {0.95, 0}};
  for (const lead_case& c : cases) {
    acf.pos = {route_progress_lon0, route_progress_lat0 - c.nm_before * deg_per_nm_lat, 1000.0};
    float turn = -1.0f;
    EXPECT_EQ(ctl.CalculateVectorLead(&acf, &turn), c.want) << c.nm_before;
    if (c.want == 0) {
      EXPECT_NEAR(turn, 90.0f, 0.5f);
    }
  }
  // Flying away from the leg needs a correction.
  acf.vel = {0.0, -77.0};
  // The aircraft is still where the last case left it, 0.95 nm short of W1. By distance alone it
  // would be told to turn, so the answer 2 comes from its direction of flight.
  float turn = 0.0f;
  EXPECT_EQ(ctl.CalculateVectorLead(&acf, &turn), 2);
  EXPECT_EQ(DetermineVectorZone(&acf), 6);
}

TEST_F(progress, headings_are_spoken_magnetic_within_a_circle)
{
  // Easterly variation near Seattle: north true is spoken past 340.
  acf.pos = {-122.0, 47.0, 1000.0};
  const float north = ATCMagneticHeading(acf, 0.0f);
  EXPECT_GT(north, 340.0f);
  EXPECT_LT(north, 360.0f);
  // With an easterly variation v, true north reads 360 - v and true east 90 - v, which is 270
  // less. At 15 degrees, for example, that is 345 and 75; without the wrap the first would come
  // out as -15.
  EXPECT_NEAR(ATCMagneticHeading(acf, 90.0f), north - 270.0f, 0.001f);
}

TEST_F(progress, the_ils_tee_ends_with_approach_hand_off_and_landing_at_one_altitude)
{
  vec_apt_struct apt;
  apt.elevation_mtr = 433.0f * 0.3048f;
  vec_rwy_struct r;
  r.init_from_ctr(route_progress_lat0, route_progress_lon0, 0.0, 3000.0);
  const ATCRunwayEnd end{&r, false};  // landing north from end 1
  const Point2 threshold{r.end1_lon, r.end1_lat};
  // The landing point lies 5 nm before the threshold. The hand-off leg ends there, and the
  // approach leg ends one mile further out.
  acf.ldg_pt_nm = 5.0f;
  acf.on_ground = false;
  atc_debug_w1.value = atc_debug_w2.value = atc_debug_w3.value = 0.0f;  // no extra widths
  struct tee_case {
    const char* what;
    Point2 start;
    Vector2 vel;
    // The vector zones expected in order. The first start is about 12 nm east of the field and
    // needs three legs to come round; the second is already lined up 12 nm out and needs just the
    // last of them.
    std::vector<ATCVectorZoneType> zones;
  } cases[] = {
      {"from the east, abeam: joins the downwind", {route_progress_lon0 + 0.3, route_progress_lat0}, {-80.0, 0.0}, {1, 2, 3}},
      {"on the centreline, inbound", {route_progress_lon0, threshold.y - 12.0 * deg_per_nm_lat}, {0.0, 80.0}, {3}},
  };
  for (const tee_case& c : cases) {
    acf.pos = {c.start.x, c.start.y, 1500.0};
    acf.vel = c.vel;
    {
      // The block closes the edit before the route is read below. The current position goes in
      // first because the tee is laid on from there.
      ATCRouteEdit edit(acf);
      acf.route.Clear();
      acf.route.InsertCurrentLocation(acf);
      ctl.CreateILSVectorTee(&acf, c.start, &apt, end, acf.GetLdgPtDist());
    }
    std::vector<ATCVectorZoneType> zones;
    std::vector<const ATCFlightSegment*> tail;
    // Vector legs give their zones and the others are gathered in tail, so the two parts of the
    // tee can be checked separately whatever the number of vectors.
    for (const ATCWaypoint* w = acf.route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt()) {
      const ATCFlightSegment* s = w->GetNextSeg();
      if (s->type == ATCSeg_Vector) zones.push_back(s->vector_zone);
      else tail.push_back(s);
      // 433 ft + 2,000 ft rounds to 2,000 ft: 609 m for every leg.
      EXPECT_FLOAT_EQ(s->alt_high, 609.0f) << c.what;
    }
    EXPECT_EQ(zones, c.zones) << c.what;
    // Has to stop the test on failure, since the lines below index three legs.
    ASSERT_EQ(tail.size(), 3u) << c.what;
    EXPECT_EQ(tail[0]->type, ATCSeg_IFR);
    EXPECT_EQ(tail[0]->ifr_kind, atc_ifr_approach);
    EXPECT_EQ(tail[1]->rwy_subtype, ATCRwy_ArrivalHandoff);
    EXPECT_EQ(tail[2]->rwy_subtype, ATCRwy_Landing);
    // Distance from the threshold at which each of the three closing legs ends: approach, arrival
    // hand-off, landing.
    const double nm[] = {6.0, 5.0, 0.0};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(tail[static_cast<std::size_t>(k)]->GetDstPt()->GetGeoCoords(), threshold),
                  nm[k], 0.05)
          << c.what << " " << k;
  }
}

TEST_F(progress, the_end_of_the_last_taxi_leg_completes_the_mission)
{
  acf.pos = {route_progress_lon0, route_progress_lat0, 0.0};
  route({{route_progress_lon0, route_progress_lat0}, {route_progress_lon0, route_progress_lat0 + 0.001}});
  acf.route.GetStart()->GetNextSeg()->type = ATCSeg_Taxi;
  // A discrete code, so that the return to the VFR code at the end shows.
  acf.txdr_code = 4701;
  ctl.AcceptOwnership(&acf);
  // No leg follows this one, so advancing finishes the trip: the pilot is told once, the
  // controller lets the aircraft go and its code is reset.
  ctl.AdvanceAircraftRouteSegment(&acf, true);
  EXPECT_EQ(acf.missions, 1);
  EXPECT_FALSE(ctl.IsOurAircraft(&acf));
  EXPECT_EQ(acf.txdr_code, atc_vfr_code);
}

TEST_F(progress, the_taxi_clearance_names_each_taxiway_once_per_run)
{
  acf.pos = {route_progress_lon0, route_progress_lat0, 0.0};
  route({{route_progress_lon0, route_progress_lat0}, {route_progress_lon0, route_progress_lat0 + 0.001}, {route_progress_lon0, route_progress_lat0 + 0.002}, {route_progress_lon0, route_progress_lat0 + 0.003}, {route_progress_lon0, route_progress_lat0 + 0.004},
         {route_progress_lon0, route_progress_lat0 + 0.02}});
  // Neighbouring legs with the same name are spoken once, but a taxiway met again after another
  // one is repeated: A, A, B, A becomes A B A.
  const char* names[] = {"A", "A", "B", "A"};
  ATCFlightSegment* s = acf.route.GetStart()->GetNextSeg();
  for (const char* n : names) {
    s->type = ATCSeg_Taxi;
    s->name = n;
    s = s->GetNextSeg();
  }
  vec_rwy_struct r;
  std::snprintf(r.end1_id, rwy_id_size, "16L");
  // The loop has moved s past the four taxi legs, so it now stands on the fifth and last, the
  // runway leg that gives the clearance its 16L.
  s->type = ATCSeg_Runway;
  s->rwy_subtype = ATCRwy_Takeoff;
  s->runway = {&r, false};
  ctl.IssueInitialTaxiClearance(&acf);
  ASSERT_EQ(radio.said.size(), 1u);
  EXPECT_EQ(radio.said[0], ".taxiRwy(16L|A B A)");
  EXPECT_EQ(acf.taxi.size(), 4u) << "the end of every taxi leg";
}

}  // namespace

namespace {

// KAAA with one runway north-south, its cab in the registry.
struct arrival_fixture : atc_fixture {
  recording_radio radio;
  commanded acf;
  ATCController ctl{0};
  ATCControllerCab* cab = nullptr;
  // Starts the aircraft southbound at 200 kt with KAAA as its destination. The elevation is a
  // parameter because the altitudes of an approach are worked out from it.
  explicit arrival_fixture(float elevation_ft)
  {
    xtim.total_running_time = 100.0f;
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    set_earth_frame(static_cast<float>(route_progress_lon0), static_cast<float>(route_progress_lat0));
    vec_apt_struct a = make_airport("KAAA", route_progress_lon0, route_progress_lat0, apt_type_land, {});
    // The elevation and runway names are filled in before the airport is added, and the cab is
    // looked up by its code after that.
    a.elevation_mtr = elevation_ft * 0.3048f;
    std::snprintf(a.runways[0].end1_id, rwy_id_size, "36");
    std::snprintf(a.runways[0].end2_id, rwy_id_size, "18");
    add_airport(a);
    cab = gControllerDb->FindOrCreateControllerCab("KAAA");
    acf.destination_apt = "KAAA";
    acf.on_ground = false;
    acf.kias = 200.0f;
    acf.vel = {0.0, -100.0};
  }
  // Lets go of the reference taken in the constructor, so that a test making one fixture per case
  // does not carry a cab over to the next.
  ~arrival_fixture() { cab->RelRef(); }
  // At nm north of the field with route_nm of pilot navigation left ahead
  // (none: an empty route).
  void inbound(double nm, double route_nm)
  {
    acf.pos = {route_progress_lon0, route_progress_lat0 + nm * deg_per_nm_lat, 3000.0};
    ATCRouteEdit edit(acf);
    acf.route.Clear();
    // Leaves the route cleared, the state of an aircraft with no navigation of its own left.
    if (route_nm <= 0.0) return;
    acf.route.InsertBack({{route_progress_lon0, acf.pos.y}, {route_progress_lon0, acf.pos.y - route_nm * deg_per_nm_lat}});
    acf.route.GetStart()->GetNextSeg()->type = ATCSeg_IFR;
  }
  const ATCWaypoint* jump_off() const
  {
    for (const ATCWaypoint* w = acf.route.GetStart(); w != nullptr; w = w->GetNextPt())
      if (w->name == "JumpOffPt") return w;
    return nullptr;
  }
};

TEST(RouteProgress, approach_segments_only_near_the_field_or_the_routes_end)
{
  // Either condition is enough: 40 nm out passes with 3 nm of route left, and 20 nm out passes
  // with no route at all. An empty route does not count as a short one, or the third case would
  // pass too.
  struct gate_case {
    double nm, route_nm;
    bool approach;
  } cases[] = {{40.0, 3.0, true}, {40.0, 10.0, false}, {40.0, 0.0, false}, {20.0, 0.0, true}};
  for (const gate_case& c : cases) {
    // A new fixture for each case, because inserting the approach changes the route.
    arrival_fixture f(433.0f);
    f.inbound(c.nm, c.route_nm);
    f.ctl.InsertApproachSegments(&f.acf);
    // Any runway leg in the route shows that the approach was laid in.
    const bool landing = ATCUtilsGetFirstSegOfType(f.acf.route, ATCSeg_Runway, nullptr) != nullptr;
    EXPECT_EQ(landing, c.approach) << c.nm << " nm out, " << c.route_nm << " nm of route";
  }
}

TEST(RouteProgress, the_jump_off_point_is_six_thousand_feet_above_the_field_rounded)
{
  // The sum is rounded to whole thousands of feet: 433 + 6000 = 6433 gives 6000, and 600 + 6000 =
  // 6600 gives 7000.
  struct jump_case {
    float elevation_ft, want_mtr;
  } cases[] = {{433.0f, 6000 * 0.3048f}, {600.0f, 7000 * 0.3048f}};
  for (const jump_case& c : cases) {
    arrival_fixture f(c.elevation_ft);
    // 20 nm out is near enough for the approach to be inserted even with an empty route.
    f.inbound(20.0, 0.0);
    f.ctl.InsertApproachSegments(&f.acf);
    const ATCWaypoint* j = f.jump_off();
    ASSERT_NE(j, nullptr) << c.elevation_ft;
    // The altitude belongs to the leg that leads to the point, not to the point itself.
    EXPECT_FLOAT_EQ(j->GetPrevSeg()->alt_high, c.want_mtr) << c.elevation_ft;
  }
}

TEST(RouteProgress, an_arrival_hand_off_without_a_tower_leaves_radar_service)
{
  // A pilot who cancels IFR is dropped without a word, on an uncontrolled leg and with the VFR
  // code. One who does not is told that radar service ends, but keeps an IFR leg, the controller
  // and the code.
  struct handoff_case {
    bool cancel_ifr;
    ATCFlightSegmentType becomes;
    std::vector<std::string> said;
  } cases[] = {{true, ATCSeg_Uncontrolled, {}}, {false, ATCSeg_IFR, {".leaveAirRdrTerm()"}}};
  for (const handoff_case& c : cases) {
    arrival_fixture f(0.0f);
    // This aircraft is used instead of the fixture's own one, because the pilot's choice about IFR
    // has to differ between the cases.
    struct keeps_ifr : commanded {
      bool cancel = true;
      bool WantCancelIFR() const override { return cancel; }
    } acf;
    acf.cancel = c.cancel_ifr;
    acf.destination_apt = "KAAA";
    acf.pos = {route_progress_lon0, route_progress_lat0 - 0.1, 500.0};
    {
      ATCRouteEdit edit(acf);
      acf.route.InsertBack({{route_progress_lon0, route_progress_lat0 - 0.1}, {route_progress_lon0, route_progress_lat0 - 0.09}, {route_progress_lon0, route_progress_lat0 - 0.08}});
      ATCFlightSegment* s = acf.route.GetStart()->GetNextSeg();
      s->type = ATCSeg_IFR;
      s->ifr_kind = atc_ifr_approach;
      // The hand-off leg follows the approach leg, so the single advance below lands on it, and it
      // is this leg whose type is expected to change.
      s->GetNextSeg()->type = ATCSeg_Runway;
      s->GetNextSeg()->rwy_subtype = ATCRwy_ArrivalHandoff;
    }
    acf.txdr_code = 4701;
    f.ctl.AcceptOwnership(&acf);
    f.ctl.AdvanceAircraftRouteSegment(&acf, true);
    ASSERT_NE(acf.GetCurrentSegment(), nullptr);
    EXPECT_EQ(acf.GetCurrentSegment()->type, c.becomes);
    EXPECT_EQ(f.radio.said, c.said);
    EXPECT_EQ(f.ctl.IsOurAircraft(&acf), !c.cancel_ifr);
    // Compares two truths: the code is the VFR one exactly when IFR was cancelled, and otherwise
    // it is still 4701.
    EXPECT_EQ(acf.txdr_code == atc_vfr_code, c.cancel_ifr);
  }
}

}  // namespace

namespace {

TEST(RouteProgress, the_visual_tee_asks_for_the_field_on_its_last_leg)
{
  arrival_fixture f(0.0f);
  atc_debug_w1.value = atc_debug_w2.value = atc_debug_w3.value = 0.0f;
  f.acf.ldg_pt_nm = 2.0f;  // the final fix stays 3 nm out, the intercept 4
  // 18 nm south of the field on the runway's line and flying north, so no downwind or base leg is
  // needed.
  f.acf.pos = {route_progress_lon0, route_progress_lat0 - 0.3, 1000.0};
  f.acf.vel = {0.0, 80.0};
  const vec_rwy_struct& r = vec_apt[0].runways[0];
  const Point2 threshold{r.end1_lon, r.end1_lat};
  {
    ATCRouteEdit edit(f.acf);
    f.acf.route.InsertCurrentLocation(f.acf);
    f.ctl.CreateVisualVectorTee(&f.acf, f.acf.GetGeoPos2D(), &vec_apt[0], {&vec_apt[0].runways[0], false}, 2.0f);
  }
  // Each leg's zone with the distance of its end from the threshold. Rounding to a tenth of a mile
  // lets the pairs be compared exactly.
  std::vector<std::pair<ATCVectorZoneType, double>> legs;
  for (const ATCWaypoint* w = f.acf.route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
    legs.push_back({w->GetNextSeg()->vector_zone,
                    std::round(ATCGeomDistBetweenLonLatPts(w->GetNextPt()->GetGeoCoords(), threshold) * 10.0) / 10.0});
  // The last leg runs from the 3 nm fix to the threshold and has -1 where the vectors have a zone.
  EXPECT_EQ(legs, (std::vector<std::pair<ATCVectorZoneType, double>>{{3, 4.0}, {4, 3.0}, {-1, 0.0}}));

  // Onto the final leg: the pilot is asked to report the field.
  f.ctl.AcceptOwnership(&f.acf);
  // Leaves the leg to the 4 nm intercept for the one to the 3 nm fix, and this step changes the
  // status and makes the call.
  f.ctl.AdvanceAircraftRouteSegment(&f.acf, true);
  EXPECT_EQ(f.acf.status, atc_status_field_in_sight);
  ASSERT_FALSE(f.radio.said.empty());
  // A search and not an exact match, so other phrases may share the transmission.
  EXPECT_NE(f.radio.said.back().find(".reportFieldInSight()"), std::string::npos) << f.radio.said.back();
}

}  // namespace

namespace {

TEST(RouteProgress, a_missed_approach_climbs_out_to_three_thousand_feet_and_back)
{
  arrival_fixture f(0.0f);
  const vec_rwy_struct& r = vec_apt[0].runways[0];
  // Over the threshold at 60 m, at the end of a landing leg about 0.6 nm long.
  f.acf.pos = {r.end1_lon, r.end1_lat, 60.0};
  {
    ATCRouteEdit edit(f.acf);
    f.acf.route.InsertBack({{r.end1_lon, r.end1_lat - 0.01}, {r.end1_lon, r.end1_lat}});
    ATCFlightSegment* s = f.acf.route.GetStart()->GetNextSeg();
    s->type = ATCSeg_Runway;
    s->rwy_subtype = ATCRwy_Landing;
    s->runway = {&vec_apt[0].runways[0], false};
  }
  // The controller takes the aircraft on before it changes the route.
  f.ctl.AcceptOwnership(&f.acf);
  f.ctl.InsertMissedApproachSegments(&f.acf);
  const ATCWaypoint* map = nullptr;
  for (const ATCWaypoint* w = f.acf.route.GetStart(); w != nullptr; w = w->GetNextPt())
    if (w->name == "missed app point") map = w;
  ASSERT_NE(map, nullptr);
  // Two miles on along runway 36 from its threshold.
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(map->GetGeoCoords(), {r.end1_lon, r.end1_lat}), 2.0, 0.01);
  // Two miles south of the threshold would pass the distance check as well; the latitude shows
  // that the climb-out goes ahead, along the landing direction.
  EXPECT_GT(map->lat, r.end1_lat);
  // With the field at sea level, 3000 ft is 914.4 m, and it must hold on each leg left in the
  // route, the return included.
  for (const ATCWaypoint* w = f.acf.route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
    EXPECT_FLOAT_EQ(w->GetNextSeg()->alt_high, 914.4f);
  // The way back ends at an airport point, reached on an IFR leg.
  const ATCFlightSegment* last = f.acf.route.GetEnd()->GetPrevSeg();
  EXPECT_EQ(last->type, ATCSeg_IFR);
  EXPECT_EQ(f.acf.route.GetEnd()->point_kind, atc_point_airport);
}

}  // namespace
