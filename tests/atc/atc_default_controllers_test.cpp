// The install's controller file over the default airports: it reads
// without a report, and a departure from the default airport is cleared
// by its delivery and sent on to ground.
#include <gtest/gtest.h>

#include "atc/atc_controller_cab.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_network.h"
#include "atc/atc_globals.h"
#include "atc/atc_init.h"
#include "atc/atc_pilot_menu.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_geometry.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "atc/atc_voice.h"
#include "files/library.h"
#include "files/library_file.h"
#include "prefs/stls.h"
#include "atc_controller_fixture.h"
#include "atc_default_area.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "weather/wxr_region.h"
#include "support/default_airports.h"
#include "support/default_arrival_stops.h"
#include "support/repo_install.h"

namespace {

TEST(AtcDefaultControllers, the_install_file_covers_the_default_area)
{
  default_area f;
  gControllerDb->Initialize();
  EXPECT_EQ(f.log.text().find("atc.dat"), std::string::npos) << f.log.text();
  EXPECT_TRUE(f.alerts.alerts().empty());
  struct position {
    const char* icao;
    int role;
    std::uint16_t freq;
  } positions[] = {{"KSEA", 1, 12800}, {"KSEA", 2, 12190}, {"KSEA", 3, 11930}, {"KBFI", 2, 12190}, {"KBFI", 3, 12060},
                   {"KRNT", 3, 12490}, {"KPAE", 3, 12020}, {"KTIW", 3, 11850}, {"KOLM", 3, 12440}};
  for (const position& p : positions) {
    const vec_atc_struct* d = f.def(p.icao, p.role);
    ASSERT_NE(d, nullptr) << p.icao << " " << p.role;
    EXPECT_FALSE(d->IsGenerated()) << p.icao;
    EXPECT_EQ(d->frequencies, (std::vector<std::uint16_t>{p.freq})) << p.icao << " " << p.role;
  }
  EXPECT_EQ(f.debug_lines("Rewrote"), 0);
  EXPECT_EQ(f.debug_lines("Removing conflicting"), 0);
}

// The radio refuses a transmission in a voice without words or samples, so
// a controller of the install file with no voice is never heard: each
// names the library's voice, which the built install folder's generated
// voices fill.
TEST(AtcDefaultControllers, every_controller_of_the_install_file_has_a_voice)
{
  default_area f;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  DSF_ReadLibraryFile(0);
  gControllerDb->Initialize();
  f.acf.pos = {-122.3005, 47.4445, 130.0};
  gUsersAircraft = gP0Aircraft = &f.acf;
  ATCPreloadControllers();
  ASSERT_FALSE(gControllers.empty());
  for (ATCController* c : gControllers) {
    if (vec_atc[static_cast<std::size_t>(c->GetIdentifier())].IsGenerated()) continue;
    EXPECT_FALSE(c->Voice().textAliases.empty()) << c->GetName();
    EXPECT_FALSE(c->Voice().waveAliases.empty()) << c->GetName();
  }
}

TEST(AtcDefaultControllers, a_departure_from_the_default_airport)
{
  default_area f;
  gControllerDb->Initialize();
  // At a gate of the default airport, on delivery's frequency.
  f.acf.pos = {-122.3005, 47.4445, 130.0};
  f.acf.tx_freq = 12800;
  gUsersAircraft = gP0Aircraft = &f.acf;
  ATCFileFlightPlan(&f.acf, 1, "KSEA", "KPAE", 5000.0f, "SEA PAE");
  ATCPreloadControllers();
  ASSERT_FALSE(gControllers.empty());
  ATCController* del = gControllerDb->FindListeningController(&f.acf);
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->GetName(), "Seattle Clearance");

  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA DEL: .clrIFR(KPAE|SEA PAE|5000) .sqwk("), 1);
  EXPECT_EQ(f.acf.dep_freq, 11950) << "Seattle Approach works the climb-out";

  f.acf.status = atc_status_cleared_ifr;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA DEL: .contact(SEA GND|2|12190)"), 1);
  f.acf.tx_freq = 12190;  // the pilot tunes as told
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA GND: .taxiRwy("), 1);
}

}  // namespace

namespace {

TEST(AtcDefaultControllers, the_default_voice_words_what_is_logged)
{
  default_area f;
  gControllerDb->Initialize();
  f.acf.pos = {-122.3005, 47.4445, 130.0};
  f.acf.tx_freq = 12800;
  gUsersAircraft = gP0Aircraft = &f.acf;
  ATCPreloadControllers();
  ATCController* del = gControllerDb->FindListeningController(&f.acf);
  ASSERT_NE(del, nullptr);
  // The library is not scanned here: the voice is read from its file.
  ASSERT_TRUE(ATC_parse_voice(app_path + "Resources/default scenery/default apt dat/atc/default.voc", del->Voice()));
  ATCTxon t(del, &f.acf);
  t.Squawk(4701);
  del->CreateTxon(&f.acf, t);
  EXPECT_EQ(f.debug_lines("SEA DEL: squawk 4701"), 1);
  EXPECT_EQ(stls.spoken_text, "Seattle Clearance: squawk 4701");
}

}  // namespace

namespace {

// The user's aircraft for a whole flight: it goes where the test puts it
// and remembers what the controllers told it to do.
class flight_aircraft : public test_aircraft {
 public:
  void Taxi(double* lons, double* lats, int count) override
  {
    taxi_points.assign(count, {});
    for (int i = 0; i < count; ++i) taxi_points[static_cast<std::size_t>(i)] = {lons[i], lats[i]};
    ++taxi_cmds;
  }
  void Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd& rwy) override { takeoff_rwy = rwy; }
  void FlyHdg(int h, ATCTurnDir) override { heading_cmd = h; }
  void ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd& rwy) override { ils_rwy = rwy; }
  void Land(const vec_apt_struct*, const ATCRunwayEnd& rwy, ATCLandingType) override { land_rwy = rwy; }

  std::vector<Point2> taxi_points;
  int taxi_cmds = 0;
  ATCRunwayEnd takeoff_rwy{nullptr, false}, ils_rwy{nullptr, false}, land_rwy{nullptr, false};
  int heading_cmd = -1;
};

// Instrument weather at the field: a mile and a half in mist.
void instrument_weather()
{
  for (auto& row : wxr_region_master_reference.wxr_grid)
    for (auto& cell : row) {
      cell = wxr_envelope_class();
      cell.visibility_sm = 1.5f;
    }
}

struct default_flight : default_area {
  flight_aircraft user;
  default_flight()
  {
    gControllerDb->Initialize();
    gUsersAircraft = gP0Aircraft = &user;
  }
  // Runs the controllers for secs of simulated time, reading every
  // instruction back.
  void run(float secs)
  {
    for (float t = 0.0f; t < secs; t += 0.5f) {
      xtim.total_running_time += 0.5f;
      gControllerDb->DoWorkForAllControllers();
      if (user.HasPendingReadback()) ATCDoPilotMenuCmd(atc_menu_readback);
    }
  }
  // Flies secs at speed (m/s) with the controllers running: on a vector
  // the heading last given, else straight at the current segment's end.
  void fly(float secs, float speed)
  {
    const ATCFlightSegment* s = user.GetCurrentSegment();
    if (s == nullptr) return;
    const Point2 here = ATCGeomLonLatToXZPt(user.GetGeoPos2D());
    const Point2 to = ATCGeomLonLatToXZPt(s->GetDstPt()->GetGeoCoords());
    const Vector2 d = to - here;
    const double len = std::hypot(d.dx, d.dy), step = speed * secs;
    Vector2 u = len > 0.0 ? Vector2{d.dx / len, d.dy / len} : Vector2{0.0, 1.0};
    const bool on_heading = s->type == ATCSeg_Vector && user.heading_cmd >= 0;
    if (on_heading) u = {std::sin(user.heading_cmd * M_PI / 180.0), std::cos(user.heading_cmd * M_PI / 180.0)};
    const Point2 next{here.x + u.dx * step, here.y + u.dy * step};
    user.vel = {u.dx * speed, u.dy * speed};
    place(ATCGeomXZToLonLat(next), user.pos.z);
    run(secs);
  }
  void place(const Point2& ll, double ele_m)
  {
    user.pos = {ll.x, ll.y, ele_m};
  }
  // The last line a controller said that holds text, or empty.
  std::string said(const std::string& text) const
  {
    std::string found;
    for (const std::string& l : gVecDebugLog)
      if (l.find(text) != std::string::npos) found = l;
    return found;
  }
};

TEST(AtcDefaultControllers, a_flight_from_the_gate_to_departure_control)
{
  default_flight f;
  f.user.pos = {-122.3005, 47.4445, 130.0};
  f.user.tx_freq = 12800;
  ATCFileFlightPlan(&f.user, 1, "KSEA", "KPAE", 5000.0f, "SEA PAE");
  ATCPreloadControllers();
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
  f.run(5.0f);
  EXPECT_NE(f.said("SEA DEL: .clrIFR(KPAE|SEA PAE|5000)"), "");
  f.user.status = atc_status_cleared_ifr;
  // The departure leaves from the north flow's runway, on its heading.
  ATCFlightSegment* roll = ATCUtilsGetFirstSegOfType(f.user.route, ATCSeg_Runway, nullptr);
  ASSERT_NE(roll, nullptr);
  EXPECT_STREQ(ATCRunwayEndName(roll->runway), "34R");
  ASSERT_NE(roll->GetNextSeg(), nullptr);
  EXPECT_EQ(roll->GetNextSeg()->name, "Vector Departure");

  // Ground gives the taxi route to the runway and where to hold short.
  f.user.tx_freq = 12190;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  f.run(5.0f);
  EXPECT_NE(f.said("SEA GND: .taxiRwy(34R|A C) .hsRwy(34R)"), "") << f.log.text();
  EXPECT_GT(f.user.taxi_cmds, 0);

  // Taxiing to the hold-short line: ground hands the aircraft to tower.
  for (int leg = 0; leg < 12 && f.user.GetCurrentSegment() != nullptr &&
                    f.user.GetCurrentSegment()->type == ATCSeg_Taxi && f.said(".contact(SEA TWR") == "";
       ++leg) {
    f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
    f.run(2.0f);
  }
  ASSERT_NE(f.said("SEA GND: .contact(SEA TWR|3|11930)"), "") << f.log.text();
  // Traffic on a short final for the same runway holds the departure.
  test_aircraft arrival;
  arrival.name = "arrival";
  arrival.on_ground = false;
  arrival.kias = 140.0f;
  arrival.agl = 150.0f;
  arrival.vel = {0.0, 72.0};
  arrival.pos = {roll->GetSrcPt()->lon, roll->GetSrcPt()->lat - 1.0 / 60.0, 300.0};
  {
    ATCRouteEdit edit(arrival);
    arrival.route.InsertBack({{arrival.pos.x, arrival.pos.y}, roll->GetSrcPt()->GetGeoCoords()});
    ATCFlightSegment* final_leg = arrival.route.GetStart()->GetNextSeg();
    final_leg->type = ATCSeg_Runway;
    final_leg->rwy_subtype = ATCRwy_Landing;
    final_leg->runway = roll->runway;
  }
  ATCController* twr = gControllerDb->FindControllerForFacility(atc_ControllerRole_Twr, "KSEA");
  ASSERT_NE(twr, nullptr);
  twr->GetCab()->InsertAircraftIntoActiveQueue(&arrival);
  f.user.tx_freq = 11930;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(5.0f);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("acf cannot depart because arrival is ARRIVING in the way."),
            std::string::npos);
  EXPECT_EQ(f.said(".clrTO(34R)"), "");
  twr->GetCab()->RemoveAircraftFromActiveQueue(&arrival);
  f.run(3.0f);
  // Cleared for take-off with the departure heading, magnetic.
  EXPECT_NE(f.said("SEA TWR: .flyHdg(324.3"), "");
  EXPECT_NE(f.said(".clrTO(34R)"), "") << f.log.text();

  // Lined up and rolling, then climbing out: tower hands over to departure.
  for (int leg = 0; leg < 6 && f.user.takeoff_rwy.first == nullptr; ++leg) {
    f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
    f.run(2.0f);
  }
  EXPECT_STREQ(ATCRunwayEndName(f.user.takeoff_rwy), "34R");
  f.user.on_ground = false;
  f.user.kias = 160.0f;
  f.user.agl = 400.0f;
  f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 600.0);
  f.run(5.0f);
  EXPECT_NE(f.said("SEA TWR: .contact(SEA APP|4|11950)"), "") << f.log.text();
  EXPECT_GE(f.user.heading_cmd, 0) << "the departure heading is commanded, not spoken";
}

}  // namespace

namespace {

TEST(AtcDefaultControllers, an_arrival_is_vectored_to_the_ils_cleared_to_land_and_taxied_in)
{
  default_flight f;
  instrument_weather();
  // Twelve miles south of the default airport and three east, inbound.
  f.user.departure_apt = "KOLM";
  f.user.destination_apt = "KSEA";
  f.user.status = atc_status_under_way;
  f.user.on_ground = false;
  f.user.kias = 160.0f;
  f.user.agl = 1000.0f;
  f.user.ldg_pt_nm = 5.0f;
  f.user.pos = {-122.235, 47.2315, 900.0};
  f.user.vel = {0.0, 80.0};
  f.user.tx_freq = 11950;
  ATCPreloadControllers();
  ATCController* app = gControllerDb->FindListeningController(&f.user);
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(app->GetRole(), atc_ControllerRole_Tracon);
  app->AcceptOwnership(&f.user);
  f.run(2.0f);
  // The route became the approach tee, ending on the landing runway.
  ATCFlightSegment* land = ATCUtilsGetFirstSegOfType(f.user.route, ATCSeg_Runway, nullptr);
  ASSERT_NE(land, nullptr) << f.log.text();
  EXPECT_STREQ(ATCRunwayEndName(land->runway), "34R");
  const vec_rwy_struct* runway = land->runway.first;
  ASSERT_NE(f.user.GetCurrentSegment(), nullptr);
  EXPECT_EQ(f.user.GetCurrentSegment()->vec_subtype, ATCVec_ILS);
  EXPECT_NE(f.said("SEA APP: .flyHdg("), "") << f.log.text();

  // Fly the legs: the approach clearance at the intercept point, then the
  // hand-off to tower.
  std::vector<ATCVectorZoneType> zones;
  for (int i = 0; i < 4000 && f.said("SEA APP: .contact(SEA TWR") == ""; ++i) {
    f.fly(0.5f, 80.0f);
    const ATCFlightSegment* s = f.user.GetCurrentSegment();
    if (s != nullptr && s->type == ATCSeg_Vector && (zones.empty() || zones.back() != s->vector_zone))
      zones.push_back(s->vector_zone);
  }
  EXPECT_EQ(zones, (std::vector<ATCVectorZoneType>{0, 1, 2, 3})) << "out, downwind, base and the intercept";
  EXPECT_NE(f.said("SEA APP: .clearILSApp(34R)"), "") << f.log.text();
  ASSERT_NE(f.said("SEA APP: .contact(SEA TWR|3|11930)"), "") << f.log.text();
  EXPECT_EQ(f.user.ils_rwy.first, runway);

  // Tower on the final: cleared to land at the hand-off point.
  f.user.tx_freq = 11930;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(3.0f);
  for (int i = 0; i < 400 && f.user.land_rwy.first == nullptr; ++i) f.fly(0.5f, 70.0f);
  EXPECT_NE(f.said("SEA TWR: .clrLdg(34R)"), "") << f.log.text();
  EXPECT_STREQ(ATCRunwayEndName(f.user.land_rwy), "34R");

  // Slowed on the runway: tower gives the way to a gate, and ground takes
  // over once the aircraft is off the runway's zone.
  f.user.on_ground = true;
  f.user.agl = 0.0f;
  f.user.kias = 20.0f;
  f.user.vel = {0.0, 0.0};
  f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
  f.run(6.0f);
  ASSERT_NE(f.said("SEA TWR: .taxiGate("), "") << f.log.text();
  for (int leg = 0; leg < 12 && f.said("SEA TWR: .contact(SEA GND") == "" && f.user.GetCurrentSegment() != nullptr;
       ++leg) {
    f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
    f.run(3.0f);
  }
  EXPECT_NE(f.said("SEA TWR: .contact(SEA GND|2|12190)"), "") << f.log.text();
}

}  // namespace

namespace {

TEST(AtcDefaultControllers, taxiing_inside_the_runways_zone_up_to_it_counts_as_departing)
{
  default_area f;
  gControllerDb->Initialize();
  ATCControllerCab* cab = gControllerDb->FindOrCreateControllerCab("KSEA");
  ASSERT_TRUE(cab->HasNetwork());
  // Taxiway B: its stretch at the runway lies in 34R's zone, the rest not.
  ATCNetwork_halfedge *near_runway = nullptr, *off_runway = nullptr;
  for (ATCNetwork_halfedge* e : cab->GetNetwork().GetEdges()) {
    if (e->name != "B" || e->runway != nullptr) continue;
    if (cab->IsActiveZone(e))
      near_runway = e;
    else
      off_runway = e;
  }
  ASSERT_NE(near_runway, nullptr);
  ASSERT_NE(off_runway, nullptr);
  struct use_case {
    ATCNetwork_halfedge* edge;
    ATCRwyUseStatus want;
  } cases[] = {{near_runway, atc_RwyUse_Departure}, {off_runway, atc_RwyUse_Taxiing}};
  for (const use_case& c : cases) {
    test_aircraft a;
    {
      ATCRouteEdit edit(a);
      a.route.InsertBack({{c.edge->start->x, c.edge->start->y}, {c.edge->end->x, c.edge->end->y}, {-122.308, 47.43}});
      ATCFlightSegment* taxi = a.route.GetStart()->GetNextSeg();
      taxi->type = ATCSeg_Taxi;
      taxi->SetUnderlying(c.edge);
      taxi->GetNextSeg()->type = ATCSeg_Runway;
      taxi->GetNextSeg()->rwy_subtype = ATCRwy_Takeoff;
    }
    EXPECT_EQ(cab->GetAircraftRwyUseStatus(&a), c.want) << c.edge->start->name;
  }
  cab->RelRef();
}

}  // namespace

namespace {

// From the gate to the take-off roll on 34R, as the end-to-end run flies
// it: a plan from the default airport back to it, delivery's clearance,
// ground's taxi along A and C through the points the run moves the
// aircraft through, and tower's take-off clearance.
void gate_to_takeoff(default_flight& f)
{
  instrument_weather();
  f.user.pos = {-122.30121, 47.44310, 130.0};
  f.user.tx_freq = 12800;
  ATCFileFlightPlan(&f.user, 1, "KSEA", "KSEA", 3000.0f, "SEA");
  ATCPreloadControllers();
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
  f.run(5.0f);
  EXPECT_NE(f.said("SEA DEL: .clrIFR(KSEA|SEA|3000)"), "");
  f.user.status = atc_status_cleared_ifr;

  f.user.tx_freq = 12190;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  f.run(5.0f);
  EXPECT_NE(f.said("SEA GND: .taxiRwy(34R|A C) .hsRwy(34R)"), "");
  ASSERT_EQ(f.user.taxi_points.size(), 3u);
  const Point2 taxi[] = {{-122.304497, 47.44310}, {-122.30450, 47.44000}, {-122.30700, 47.44000}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.user.taxi_points[i].x, taxi[i].x, 2e-6) << i;
    EXPECT_NEAR(f.user.taxi_points[i].y, taxi[i].y, 2e-6) << i;
  }
  for (int leg = 0; leg < 12 && f.said(".contact(SEA TWR") == "" && f.user.GetCurrentSegment() != nullptr; ++leg) {
    f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
    f.run(2.0f);
  }
  ASSERT_NE(f.said("SEA GND: .contact(SEA TWR|3|11930)"), "");

  f.user.tx_freq = 11930;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(5.0f);
  EXPECT_NE(f.said(".clrTO(34R)"), "");
  for (int leg = 0; leg < 6 && f.user.takeoff_rwy.first == nullptr; ++leg) {
    f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 130.0);
    f.run(2.0f);
  }
  EXPECT_STREQ(ATCRunwayEndName(f.user.takeoff_rwy), "34R");
}

// Once round the default airport, as the end-to-end run flies it: a plan
// from the default airport back to it, so departure control turns the
// climb-out into the vectors to the ILS of the runway it left from.
TEST(AtcDefaultControllers, a_flight_from_the_gate_round_the_airport_and_back_onto_its_runway)
{
  default_flight f;
  gate_to_takeoff(f);
  if (HasFatalFailure()) return;
  f.user.on_ground = false;
  f.user.kias = 160.0f;
  f.user.agl = 400.0f;
  f.place(f.user.GetCurrentSegment()->GetDstPt()->GetGeoCoords(), 320.0);
  f.run(5.0f);
  ASSERT_NE(f.said("SEA TWR: .contact(SEA APP|4|11950)"), "");

  // Departure control: the altimeter at the check-in, then vectors round
  // to the ILS of 34R and the hand-off back to tower.
  f.user.tx_freq = 11950;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(5.0f);
  EXPECT_NE(f.said("SEA APP: .altimeterICAO(KSEA|"), "");
  for (int i = 0; i < 4000 && f.said("SEA APP: .contact(SEA TWR") == ""; ++i) f.fly(0.5f, 80.0f);
  EXPECT_NE(f.said("SEA APP: .clearILSApp(34R)"), "");
  ASSERT_NE(f.said("SEA APP: .contact(SEA TWR|3|11930)"), "") << "no hand-off back to tower";
  EXPECT_STREQ(ATCRunwayEndName(f.user.ils_rwy), "34R");

  f.user.tx_freq = 11930;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(3.0f);
  for (int i = 0; i < 400 && f.user.land_rwy.first == nullptr; ++i) f.fly(0.5f, 70.0f);
  EXPECT_NE(f.said("SEA TWR: .clrLdg(34R)"), "");
  EXPECT_STREQ(ATCRunwayEndName(f.user.land_rwy), "34R");
}

}  // namespace

namespace {

// The end-to-end flight's arrival: after the climb-out it is placed at
// each stop and the controllers must answer at their next look, within the
// time they give a turn they ordered to be flown.
TEST(AtcDefaultControllers, each_stop_of_the_end_to_end_arrival_brings_the_next_clearance_at_the_next_look)
{
  default_flight f;
  gate_to_takeoff(f);
  if (HasFatalFailure()) return;
  const double variation = ATCMagneticHeading(f.user, 0.0f) - 360.0;
  const auto head = [&](double mag, double speed) {
    const double h = (mag - variation) * M_PI / 180.0;
    f.user.vel = {std::sin(h) * speed, std::cos(h) * speed};
    f.user.kias = static_cast<float>(speed * 1.9438);
  };
  // Climbing out past the far end as the end-to-end run does, a little
  // west of the centreline: departure turns it west to the jump-off point.
  f.user.on_ground = false;
  f.user.agl = 400.0f;
  f.place({-122.30811, 47.46448}, 320.0);
  head(324.0, 90.0);
  f.run(1.0f);
  ASSERT_NE(f.said("SEA TWR: .contact(SEA APP|4|11950)"), "");
  EXPECT_NE(f.said("SEA APP: .flyHdg(254."), "");
  const float handed_off = xtim.total_running_time;
  f.user.tx_freq = 11950;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
  f.run(29.0f - (xtim.total_running_time - handed_off));
  // Flies on as placed, the controllers looking every half second.
  const auto fly_on = [&](const char* said, float within_s) {
    float t = 0.0f;
    for (; t < within_s && f.said(said) == ""; t += 0.5f) {
      const Point2 p = ATCGeomLonLatToXZPt(f.user.GetGeoPos2D());
      f.place(ATCGeomXZToLonLat({p.x + f.user.vel.dx * 0.5, p.y + f.user.vel.dy * 0.5}), f.user.pos.z);
      f.run(0.5f);
    }
    return f.said(said) != "";
  };
  using default_arrival::stop;
  struct step {
    const stop& at;
    const char* said;
    float within_s;
  } steps[] = {{default_arrival::jump_off_leg, "SEA APP: .flyHdg(164.", 12.0f},
               {default_arrival::base, "SEA APP: .flyHdg(74.", 18.0f},
               {default_arrival::intercept, "SEA APP: .flyHdg(14.", 11.0f},
               {default_arrival::final_approach, "SEA APP: .clearILSApp(34R)", 1.5f},
               {default_arrival::localizer, "SEA APP: .contact(SEA TWR|3|11930)", 1.5f},
               {default_arrival::threshold, "SEA TWR: .clrLdg(34R)", 1.5f},
               {default_arrival::rollout, "SEA TWR: .taxiGate(", 1.5f}};
  for (const step& s : steps) {
    const bool landed = &s.at == &default_arrival::rollout;
    f.user.on_ground = landed;
    f.user.agl = landed ? 0.0f : static_cast<float>(s.at.elevation_m);
    f.place({s.at.lon, s.at.lat}, landed ? 130.0 : 320.0);
    head(s.at.heading_mag, s.at.speed_mps);
    ASSERT_TRUE(fly_on(s.said, s.within_s)) << s.said << "\n" << f.log.text();
    if (f.user.tx_freq == 11950 && f.said("SEA APP: .contact(SEA TWR") != "") {
      f.user.tx_freq = 11930;
      ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_checkin));
    }
  }
  EXPECT_STREQ(ATCRunwayEndName(f.user.land_rwy), "34R");
  f.user.vel = {0.0, 0.0};
  f.user.kias = 0.0f;
  for (const default_arrival::where& w : default_arrival::runway_exit) {
    if (f.said("SEA TWR: .contact(SEA GND|2|12190)") != "") break;
    f.place({w.lon, w.lat}, 130.0);
    f.run(2.0f);
  }
  EXPECT_NE(f.said("SEA TWR: .contact(SEA GND|2|12190)"), "") << f.log.text();
}

}  // namespace
