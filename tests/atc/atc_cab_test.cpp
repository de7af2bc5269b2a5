// The airport cab: its runway choice from the current flow, the flow's
// choice by time and weather, the change-over to another flow and the
// runway queues.
#include <gtest/gtest.h>

#include "atc/atc_controller_cab.h"
#include "atc/atc_network.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "weather/wxr_region.h"

namespace {

// Drives ATCControllerCab at a made-up airport through changes of weather, time and traffic.
// set_weather fills the whole shared weather grid with one wind and visibility, and has to run
// before the cab is made, since the cab picks its first flow from it. Tests then put their own
// flows into the cab and either ask it for a runway or call CheckAndHandleWxChanges step by step,
// moving the shared clock past the next check. The clearance test instead uses a cab from the
// controller database, which is where the clearance code finds it.
void set_weather(float wind_from, float wind_kt, float vis_sm)
{
  for (auto& row : wxr_region_master_reference.wxr_grid)
    for (auto& cell : row) {
      cell = wxr_envelope_class();
      cell.visibility_sm = vis_sm;
      cell.wind_direction_degt[0] = wind_from;
      cell.wind_speed_kt[0] = wind_kt;
    }
}

// KAAA with runways 09/27 (3000 m) and 18/36 (2000 m).
struct cab_fixture : atc_fixture {
  test_aircraft acf;
  ATCControllerCab* cab = nullptr;
  // The order matters: time and weather first, then the airport, and the cab last, because making
  // the cab reads them all.
  cab_fixture()
  {
    xtim.total_running_time = 100.0f;
    set_weather(270.0f, 10.0f, 10.0f);
    vec_apt_struct a = make_airport("KAAA", -120.0, 45.0, apt_type_land, {});
    a.runways.front().init_from_ctr(45.0, -120.0, 90.0, 3000.0);
    // The first end is the one landed on heading 090, the western threshold; the second end, 27,
    // is the eastern one.
    std::snprintf(a.runways[0].end1_id, rwy_id_size, "09");
    std::snprintf(a.runways[0].end2_id, rwy_id_size, "27");
    vec_rwy_struct r;
    r.init_from_ctr(45.0, -120.01, 180.0, 2000.0);
    std::snprintf(r.end1_id, rwy_id_size, "18");
    std::snprintf(r.end2_id, rwy_id_size, "36");
    a.runways.push_back(r);
    add_airport(a);
    cab = (new ATCControllerCab("KAAA"))->AddRef();
  }
  // Deletes the cab outright, whatever its reference count, so a test must not release this one
  // itself.
  ~cab_fixture() { delete cab; }
  // False names the first end and true the second: end(0, true) is 27 and end(1, false) is 18. The
  // result points into the airport's runway list, so it holds only while that list is not resized.
  ATCRunwayEnd end(int runway, bool second) { return {&vec_apt[0].runways[static_cast<std::size_t>(runway)], second}; }
  // Fills in only the first heading range. The second, which gives the heading to fly after
  // takeoff, is set by the clearance test itself.
  vec_runway_use_rule rule(int runway, bool second, std::int32_t flags, int lo = 0, int hi = 0)
  {
    vec_runway_use_rule r;
    r.runway = end(runway, second).first;
    r.end = second;
    r.flags = flags;
    r.range_a_lo = lo;
    r.range_a_hi = hi;
    return r;
  }
  // Replaces all the cab's flows with one. The cab still remembers the name of the flow it made
  // for itself, so a caller that wants this one used has to give it that name.
  void use_flow(std::vector<vec_runway_use_rule> rules)
  {
    vec_apt_more_atc f;
    f.name = "Test flow";
    f.runway_rules = rules;
    cab->Flows() = {f};
    cab->SetNextWxCheckTime(-1.0f);
  }
};

TEST(AtcCab, an_airport_without_flows_makes_one_into_the_wind)
{
  cab_fixture f;
  // The test adds no flow, so this one was made with the cab, from 270 degrees at 10 knots.
  ASSERT_EQ(f.cab->Flows().size(), 1u);
  EXPECT_EQ(f.cab->GetCurrentFlowName(), "AUTOGEN: 27") << "the longest runway, facing a westerly wind";
  std::set<ATCRunwayEnd> ends;
  f.cab->GetActiveRwys(ends);
  EXPECT_EQ(ends, (std::set<ATCRunwayEnd>{f.end(0, true)}));
}

TEST(AtcCab, the_best_runway_relaxes_heading_then_type_then_operation)
{
  cab_fixture f;
  const std::int32_t jets = rule_jets, props = rule_props;
  // Three rules that share no case: 09 for jets departing on 100 to 200, 36 for departing props
  // and 18 for arriving jets. No rule covers a helicopter arrival, so it reaches 18 only when the
  // aircraft type is no longer asked for.
  f.use_flow({f.rule(0, false, rule_departures | jets, 100, 200), f.rule(1, true, rule_departures | props),
              f.rule(1, false, rule_arrivals | jets)});
  // The cab looks up its current flow by name, so the new flow takes over the name of the one it
  // replaced.
  f.cab->Flows()[0].name = f.cab->GetCurrentFlowName();
  struct pick {
    const char* what;
    bool departure;
    std::int32_t ops;
    float length_need;  // metres; 0 leaves the aircraft's own
    const char* want;
    bool with_rule;
  } cases[] = {
      {"a jet within the heading range", true, atc_ops_jets, 0.0f, "09", true},
      {"a prop: its own rule", true, atc_ops_props, 0.0f, "36", true},
      {"a jet arrival", false, atc_ops_jets, 0.0f, "18", true},
      {"a helicopter arrival: type dropped", false, atc_ops_helos, 0.0f, "18", true},
  };
  for (const pick& c : cases) {
    f.acf.ops = c.ops;
    ATCRunwayEnd got{nullptr, false};
    // Starts as null so that a rule must really be handed back. A runway found by relaxing the
    // conditions still comes with its rule; a null rule marks the fallback in the next test.
    vec_runway_use_rule* r = nullptr;
    f.cab->GetBestRunway(&f.acf, c.departure, &got, &r);
    EXPECT_STREQ(ATCRunwayEndName(got), c.want) << c.what;
    EXPECT_EQ(r != nullptr, c.with_rule) << c.what;
  }
}

TEST(AtcCab, no_runway_long_enough_falls_back_to_the_longest_without_a_rule)
{
  cab_fixture f;
  // Both rules allow departing jets, so only the length keeps the aircraft off these runways.
  for (vec_rwy_struct& r : vec_apt[0].runways) r.length_mtr = 600.0f;
  f.use_flow({f.rule(1, false, rule_departures | rule_jets), f.rule(0, true, rule_departures | rule_jets)});
  f.cab->Flows()[0].name = f.cab->GetCurrentFlowName();
  // One metre more makes 18/36 the longest, although 09/27 was by far the longer at first.
  vec_apt[0].runways[1].length_mtr = 601.0f;
  ATCRunwayEnd got{nullptr, false};
  vec_runway_use_rule* r = nullptr;
  f.cab->GetBestRunway(&f.acf, true, &got, &r);
  EXPECT_STREQ(ATCRunwayEndName(got), "18") << "the longest of the flow's runways";
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(f.debug_lines("acf: No suitable runway found. Condition VFR, Aircraft Type is 8"), 1);
}

TEST(AtcCab, weather_rules_of_the_flows)
{
  cab_fixture f;
  // The allowed sector runs clockwise from 300 through north to 60, so 330 and 30 are inside and
  // 90 is outside. The speed limit includes its own value: 20 knots pass and 21 do not.
  struct wind_case {
    float from, kt;
    bool pass;
  } cases[] = {{330.0f, 10.0f, true}, {30.0f, 10.0f, true}, {90.0f, 10.0f, false}, {330.0f, 20.0f, true},
               {330.0f, 21.0f, false}};
  for (const wind_case& c : cases) {
    set_weather(c.from, c.kt, 10.0f);
    EXPECT_EQ(hack_wind_func("KAAA", 300.0f, 60.0f, 20), c.pass) << c.from << " at " << c.kt;
  }
  set_weather(0.0f, 0.0f, 5.0f);
  EXPECT_FALSE(hack_vis_func("KAAA", 5.0f)) << "equal visibility fails";
  EXPECT_TRUE(hack_vis_func("KAAA", 4.9f));
  EXPECT_TRUE(hack_cloud_func("KAAA", 9998.0f)) << "a clear sky has no ceiling";

  // Time rules in zulu HHMM; one that wraps past midnight never passes.
  vec_apt_more_atc night, any, fallback;
  night.name = "night";
  night.time_rules = {{2200, 600}};
  any.name = "day";
  any.time_rules = {{0, 2359}};
  fallback.name = "fallback";
  // The first flow whose rules all pass wins. Night comes first but cannot pass, and fallback has
  // no rules and would pass at any time, so day wins only because it stands before it.
  f.cab->Flows() = {night, any, fallback};
  vec_apt_more_atc* win = nullptr;
  f.cab->GetActiveFlowByTimeAndWeather(&win);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->name, "day");
}

TEST(AtcCab, a_flow_change_waits_for_the_departures_to_go)
{
  cab_fixture f;
  vec_apt_more_atc west, east;
  west.name = "West";
  // Allows winds from 180 to 359 degrees up to 99 knots. East has no weather rule, so it takes
  // over whenever West fails, and loses to West otherwise because it is listed second.
  west.wind_rules = {{"KAAA", 180, 359, 99}};
  west.runway_rules = {f.rule(0, true, rule_departures | rule_arrivals | rule_jets)};
  east.name = "East";
  east.runway_rules = {f.rule(0, false, rule_departures | rule_arrivals | rule_jets)};
  f.cab->Flows() = {west, east};
  vec_apt_more_atc* win = nullptr;
  f.cab->GetActiveFlowByTimeAndWeather(&win);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->name, "West");

  // A departure still to take off from here.
  test_aircraft dep;
  // The cab counts this aircraft as a departure while it has this airport and a takeoff still in
  // its route. The test clears and restores the airport to let it go and bring it back.
  dep.departure_apt = "KAAA";
  {
    ATCRouteEdit edit(dep);
    dep.route.InsertBack({{-120.02, 45.0}, {-120.0, 45.0}, {-119.98, 45.0}});
    // Three points make two legs, and the second is the takeoff roll.
    ATCFlightSegment* roll = dep.route.GetStart()->GetNextSeg()->GetNextSeg();
    roll->type = ATCSeg_Runway;
    roll->rwy_subtype = ATCRwy_Takeoff;
  }
  // Adopt West as the current flow through a steady check.
  f.cab->SetNextWxCheckTime(50.0f);
  f.cab->CheckAndHandleWxChanges();
  ASSERT_EQ(f.cab->GetCabState(), atc_CabState_DrainDepartures) << "the made-up flow gives way to West";
  dep.departure_apt.clear();
  // The clock has not moved, yet the change goes on: draining is looked at on each call and does
  // not wait for the next weather check. With no traffic left, this one call passes through both
  // drain stages to steady.
  f.cab->CheckAndHandleWxChanges();
  ASSERT_EQ(f.cab->GetCurrentFlowName(), "West");
  ASSERT_EQ(f.cab->GetCabState(), atc_CabState_Steady);
  dep.departure_apt = "KAAA";

  set_weather(90.0f, 10.0f, 10.0f);
  // A steady cab looks at the weather only when its check is due, so the clock is put just past
  // that time.
  xtim.total_running_time = f.cab->GetNextWxCheckTime() + 1.0f;
  f.cab->CheckAndHandleWxChanges();
  EXPECT_EQ(f.cab->GetCabState(), atc_CabState_DrainDepartures);
  EXPECT_EQ(f.cab->GetCurrentFlowName(), "West") << "departures first";
  // The wind backs again: the change is called off.
  set_weather(270.0f, 10.0f, 10.0f);
  // Just over a minute later the weather is due to be looked at again, while the departure is
  // still holding up the change.
  xtim.total_running_time += 61.0f;
  f.cab->CheckAndHandleWxChanges();
  EXPECT_EQ(f.cab->GetCabState(), atc_CabState_Steady);
  EXPECT_EQ(f.debug_lines("Airport flow at KAAA changed BACK to West."), 1);

  // An arrival still to land on West's runway, and one rolling out on it.
  test_aircraft inbound, rolling;
  for (test_aircraft* a : {&inbound, &rolling}) {
    a->name = a == &inbound ? "inbound" : "rolling";
    a->destination_apt = "KAAA";
    ATCRouteEdit edit(*a);
    a->route.InsertBack({{-120.1, 45.0}, {-120.02, 45.0}, {-119.98, 45.0}});
    ATCFlightSegment* land = a->route.GetStart()->GetNextSeg()->GetNextSeg();
    land->type = ATCSeg_Runway;
    land->rwy_subtype = ATCRwy_Landing;
    land->runway = f.end(0, true);
  }
  // Dropping the first leg leaves the aircraft on its landing segment, while inbound still has a
  // leg to fly before its own. This is the only difference between their routes.
  rolling.route.TrimFront(rolling.route.GetStart()->GetNextPt());

  set_weather(90.0f, 10.0f, 10.0f);
  xtim.total_running_time += 61.0f;
  f.cab->CheckAndHandleWxChanges();
  EXPECT_EQ(f.cab->GetCabState(), atc_CabState_DrainDepartures);
  dep.departure_apt.clear();  // gone
  // One call ends the wait for departures, adopts East and sends inbound to be revectored, then
  // stops at the arrivals because rolling is still on 27.
  f.cab->CheckAndHandleWxChanges();
  EXPECT_EQ(f.cab->GetCurrentFlowName(), "East");
  // One for the first change to West and one for this change. The change that was called off never
  // got that far.
  EXPECT_EQ(f.debug_lines("All departures are done at KAAA. Advancing..."), 2);
  EXPECT_EQ(f.debug_lines("Creating a revector task for inbound who was previously assigned runway 27 at KAAA"), 1);
  EXPECT_EQ(f.debug_lines("Creating a revector task for rolling"), 0) << "already on its landing segment";
  EXPECT_EQ(f.cab->GetCabState(), atc_CabState_DrainArrivals) << "27 is still in use";
  EXPECT_EQ(f.cab->GetNonFlowActives(), (std::set<ATCRunwayEnd>{f.end(0, true)}));
  // The test leaves inbound's destination alone, so an arrival given a revector task does not hold
  // up the change; the one on the runway did.
  rolling.destination_apt.clear();  // landed and gone
  f.cab->CheckAndHandleWxChanges();
  EXPECT_EQ(f.cab->GetCabState(), atc_CabState_Steady);
  EXPECT_EQ(f.debug_lines("All arrivals are done at KAAA. Advancing..."), 2);
}

TEST(AtcCab, queues_keep_the_active_queue_unique_and_the_hold_queue_as_entered)
{
  cab_fixture f;
  f.cab->InsertAircraftIntoActiveQueue(&f.acf);
  f.cab->InsertAircraftIntoActiveQueue(&f.acf);
  EXPECT_EQ(f.cab->GetActiveQueue().size(), 1u);
  EXPECT_EQ(f.debug_lines("Adding acf into Active Queue"), 1);
  // Hold queues are kept by the address of the half-edge, so an empty one is enough as a key.
  ATCNetwork_halfedge hold;
  EXPECT_EQ(f.cab->InsertAircraftIntoHoldQueue(&f.acf, &hold), nullptr) << "no tower at KAAA";
  // Entered a second time on purpose: unlike the active queue, this one keeps both entries. The
  // aircraft is queued even though no tower was returned.
  f.cab->InsertAircraftIntoHoldQueue(&f.acf, &hold);
  f.cab->RemoveAircraftFromHoldQueue(&f.acf);
  EXPECT_EQ(f.cab->GetHoldQueues().at(&hold).second.size(), 1u) << "one removal takes one entry";
  f.cab->DropAircraft(&f.acf);
  EXPECT_TRUE(f.cab->GetActiveQueue().empty());
  // The entry for the half-edge stays with an empty list; at() would throw if it had been removed.
  EXPECT_TRUE(f.cab->GetHoldQueues().at(&hold).second.empty());
}

}  // namespace

namespace {

TEST(AtcCab, the_departure_clearance_lays_the_route_out_to_the_flows_runway)
{
  // The heading is the one the runway rule gives after takeoff. With 0 the pilot navigates
  // straight from the takeoff, and with 270 a vector leg comes first, followed by the pilot's own
  // navigation on course.
  struct departure_case {
    int heading;
    std::vector<std::string> legs;
  } cases[] = {
      {0, {"Ground Hold", "Taxi", "Takeoff", "Pilot Nav Departure"}},
      {270, {"Ground Hold", "Taxi", "Takeoff", "Vector Departure", "Pilot Nav on course"}},
  };
  for (const departure_case& c : cases) {
    cab_fixture f;
    ATCControllerCab* cab = gControllerDb->FindOrCreateControllerCab("KAAA");  // holds a reference
    ASSERT_NE(cab, nullptr);
    vec_runway_use_rule rule = f.rule(0, true, rule_departures | rule_jets);
    // Equal ends of the range leave a single heading to assign.
    rule.range_b_lo = rule.range_b_hi = c.heading;
    vec_apt_more_atc flow;
    flow.name = cab->GetCurrentFlowName();
    flow.runway_rules = {rule};
    cab->Flows() = {flow};
    f.acf.pos = {-119.99, 45.0, 300.0};
    f.acf.departure_apt = "KAAA";
    f.acf.filed_cruise_alt_ft = 6000;
    {
      ATCRouteEdit edit(f.acf);
      f.acf.route.InsertBack({{-119.99, 45.0}, {-120.5, 45.5}});
      f.acf.route.GetStart()->GetNextSeg()->type = ATCSeg_IFR;
    }
    ATCRunwayEnd runway{nullptr, false};
    vec_runway_use_rule* used = nullptr;
    ATCRouteUtils::HandleDepartureClearance(f.acf, runway, used);
    EXPECT_STREQ(ATCRunwayEndName(runway), "27");
    // The flow was copied into the cab, so this must be the cab's own rule and not the local one
    // it was built from.
    EXPECT_EQ(used, &cab->Flows()[0].runway_rules[0]);
    std::vector<std::string> legs;
    // The last waypoint has no leg after it, which ends the walk.
    for (const ATCWaypoint* w = f.acf.route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
      legs.push_back(w->GetNextSeg()->name);
    EXPECT_EQ(legs, c.legs) << c.heading;
    EXPECT_EQ(f.acf.route.GetStart()->name, "gnd_hold");
    EXPECT_EQ(f.acf.route.GetStart()->GetNextPt()->name, "gnd_hold");
    EXPECT_EQ(f.acf.cleared_alt_ft, 6000);
    EXPECT_EQ(f.acf.cleared_ifr, 1);
    if (c.heading != 0) {
      // 2.5 nm west of the far end (09's threshold) on 270.
      const ATCFlightSegment* vec = ATCUtilsGetFirstSegOfType(f.acf.route, ATCSeg_Vector, nullptr);
      ASSERT_NE(vec, nullptr);
      const vec_rwy_struct& r = vec_apt[0].runways[0];
      EXPECT_NEAR(ATCGeomDistBetweenLonLatPts(vec->GetDstPt()->GetGeoCoords(), {r.end1_lon, r.end1_lat}), 2.5, 0.01);
      // The distance alone would also fit a point on the wrong side of the threshold.
      EXPECT_LT(vec->GetDstPt()->lon, r.end1_lon);
    }
    // Gives back the reference from the database before the next case builds a new airport.
    cab->RelRef();
  }
}

}  // namespace
