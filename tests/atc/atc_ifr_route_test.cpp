// IFR routes over the install's navigation data: airway walks and radials,
// and a flight from Paine Field to Olympia over V23 whose estimates climb,
// cruise and descend.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "atc_test_aircraft.h"
#include "install_nav_data.h"
#include "files/airway_box_tree.h"
#include "files/airway_file.h"
#include "files/airway_graph_walk.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/default_airports.h"
#include "support/test_ground.h"

namespace {

// Loads the navigation data before each test. A fatal failure in SetUp keeps the test body from
// running, so no test works on missing tables.
class IfrRoute : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(load_install_nav_data());
  }

  // The pointer starts as null and stays so if the lookup sets nothing. Several callers
  // dereference the result directly, so the name must exist in the install's data.
  static vec_fix_struct* fix(const std::string& name)
  {
    vec_fix_struct* f = nullptr;
    ATCUtilsGetFixByName(name, {-122.3, 47.45}, &f);
    return f;
  }
  // A step pairs an edge with the node it leads to. The names therefore begin behind the starting
  // node, which is not part of the walk.
  static std::vector<std::string> names(const ATCAirwayWalk& walk)
  {
    std::vector<std::string> out;
    for (const auto& step : walk) out.emplace_back(step.second->name);
    return out;
  }
};

using names_t = std::vector<std::string>;

TEST_F(IfrRoute, airway_walks_stop_at_the_target_fix_radial_or_crossing_airway)
{
  awy_node_struct* whidb = ATCUtilsAirwayNodeFromFix(*fix("WHIDB"));
  ASSERT_NE(whidb, nullptr);
  EXPECT_EQ(whidb->name, "WHIDB");
  vec_nav_struct* sea = nullptr;
  ATCUtilsGetNavByName("SEA", nav_type_vor, {-122.3, 47.45}, &sea);
  ASSERT_NE(sea, nullptr);
  awy_node_struct* sea_node = ATCUtilsAirwayNodeFromNavaid(*sea);
  ASSERT_NE(sea_node, nullptr);

  // RAINR lies due south of the VORTAC: true course 180 less the VOR's
  // variation of 19 degrees is radial 161. The VORTAC itself lies on
  // every one of its radials.
  struct walk_case {
    // `want` holds the nodes after the start up to the one that meets the target. An empty list
    // means that the walk failed, either because the target is not on the airway or because the
    // start is not.
    awy_node_struct* start;
    const char* airway;
    const char* target;
    names_t want;
  } cases[] = {
      {whidb, "V23", "FIRGO", {"GULCH", "ALKAB", "SOUND", "SEA", "RAINR", "FIRGO"}},
      {whidb, "V23", "GULCH", {"GULCH"}},
      {whidb, "V23", "V4", {"GULCH", "ALKAB", "SOUND", "SEA"}},
      {whidb, "V23", "SEA161", {"GULCH", "ALKAB", "SOUND", "SEA"}},
      {sea_node, "V23", "SEA161", {"RAINR"}},
      {sea_node, "V23", "WHIDB", {"SOUND", "ALKAB", "GULCH", "WHIDB"}},
      {whidb, "V23", "NOWHERE", {}},
      {whidb, "V4", "SEA", {}},
  };
  for (const walk_case& c : cases) {
    // The V4 target ends the walk at SEA, where the two airways meet. SEA161 also ends there when
    // coming from WHIDB, but from SEA itself the start does not count and the walk goes on to
    // RAINR.
    ATCAirwayWalk walk;
    ATCUtilsWalkAwyTo(c.airway, c.target, c.start, walk);
    EXPECT_EQ(names(walk), c.want) << c.airway << " to " << c.target;
  }

  // The same airway name is near one position and not near another, so the answer depends on the
  // place and not just on the name.
  EXPECT_TRUE(ATCUtilsIsNearbyAirway("J70", {-122.3, 47.45}));
  EXPECT_FALSE(ATCUtilsIsNearbyAirway("J70", {-120.0, 45.0}));
  awy_node_struct* start = ATCUtilsGetAwyStart("V165", {-122.4, 47.85});
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->name, "HOLMS");
}

TEST_F(IfrRoute, radial_texts_and_points_on_radials)
{
  // A zero radial in a failing case means that the number is not checked. SEA360 and QQQ090 are
  // refused, one for its range and one for its navaid, yet the number read from the text is still
  // stored.
  struct parse_case {
    const char* text;
    bool ok;
    int radial;
  } cases[] = {{"SEA270", true, 270}, {"SEA360", false, 360}, {"SEA2X0", false, 0}, {"270", false, 0}, {"QQQ090", false, 90}};
  for (const parse_case& c : cases) {
    ATCRadial r;
    EXPECT_EQ(ATCUtilsParseVORRadial(c.text, {-122.3, 47.45}, r), c.ok) << c.text;
    if (c.ok || c.radial != 0) {
      EXPECT_EQ(r.radial, c.radial) << c.text;
    }
  }

  ATCRadial r;
  ASSERT_TRUE(ATCUtilsParseVORRadial("SEA090", {-122.3, 47.45}, r));
  const Point2 vor{r.vor->lon, r.vor->lat};
  EXPECT_TRUE(ATCUtilsFixIsOnRadial(r, vor));
  // Close to the station the bearing is ignored: this point lies 0.9 miles west, on the far side
  // from radial 90, and still counts.
  EXPECT_TRUE(ATCUtilsFixIsOnRadial(r, ATCUtilsFindPoint(vor, 270, 0.9f)));
  // Radial 90 magnetic is 109 true here; one degree either side is off it.
  EXPECT_TRUE(ATCUtilsFixIsOnRadial(r, ATCUtilsFindPoint(vor, 109, 30.0f)));
  // True 111 less the variation of 19 is 92, two degrees off the radial, and at 30 miles that is
  // refused.
  EXPECT_FALSE(ATCUtilsFixIsOnRadial(r, ATCUtilsFindPoint(vor, 111, 30.0f)));

  ATCRadial south;
  ASSERT_TRUE(ATCUtilsParseVORRadial("SEA161", vor, south));
  // A name alone is not enough, the fix must also lie on the radial: WHIDB exists but gives null.
  // Asking for the station's own name returns the same navaid record the radial holds.
  vec_fix_struct* rainr = ATCFindFixForRadial(south, "RAINR");
  ASSERT_NE(rainr, nullptr);
  EXPECT_STREQ(rainr->id, "RAINR");
  EXPECT_EQ(ATCFindFixForRadial(south, "WHIDB"), nullptr);
  EXPECT_EQ(ATCFindNavaidForRadial(south, "SEA"), south.vor);
  // Three nodes of V23 lie on this radial, so the test accepts whichever of them the search
  // returns.
  awy_node_struct* on = ATCFindAirwayForRadial(south, "V23");
  ASSERT_NE(on, nullptr);
  EXPECT_TRUE(on->name == "SEA" || on->name == "RAINR" || on->name == "FIRGO") << on->name;
}

// Paine Field to Olympia: runway 16R, direct WHIDB, V23 to FIRGO, a final
// approach fix ten miles north of runway 17 and the landing. The estimates
// climb at the aircraft's gradient to the cruise altitude, hold it, and
// descend to the field; every time of arrival follows the one before it.
TEST_F(IfrRoute, paine_to_olympia_over_v23_climbs_cruises_and_descends)
{
  // The indices are checked for being negative before they are cast and used on the airport table.
  // The references below point into that table and its runway lists.
  const int kpae = default_airport("KPAE"), kolm = default_airport("KOLM");
  ASSERT_GE(kpae, 0);
  ASSERT_GE(kolm, 0);
  vec_apt_struct& dep = vec_apt[static_cast<std::size_t>(kpae)];
  vec_apt_struct& arr = vec_apt[static_cast<std::size_t>(kolm)];
  vec_rwy_struct& r16 = dep.runways[0];
  vec_rwy_struct& r17 = arr.runways[0];

  test_aircraft a;
  a.ops = atc_ops_jets;
  a.pos = {r16.end1_lon, r16.end1_lat, dep.elevation_mtr};
  a.departure_apt = "KPAE";
  a.destination_apt = "KOLM";
  float trip = 0.0f, course = 0.0f;
  ATCUtilsGreatCircleLeg(ATCUtilsAptRefPoint(dep), ATCUtilsAptRefPoint(arr), &trip, &course);
  // The cruise altitude depends on the trip's length and course and comes in feet, while the route
  // works in metres. 6000 feet, for instance, would be 1828.8 metres.
  a.filed_cruise_alt_ft = ATCUtilsComputeCruiseAlt(a, trip, static_cast<int>(course));
  EXPECT_EQ(a.filed_cruise_alt_ft % 2000, 0) << "southbound cruise is an even thousand";
  const float cruise = a.filed_cruise_alt_ft * 0.3048f;

  ATCAirwayWalk walk;
  {
    // One bracket spans the whole construction, so the estimates are computed once, at the closing
    // brace. The walk is declared outside because its size is checked afterwards.
    ATCRouteEdit edit(a);
    ATCRouteUtils::AppendRunway(a, {r16.end1_lon, r16.end1_lat}, dep.elevation_mtr, ATCRwy_Takeoff, &dep, {&r16, false});
    ATCRouteUtils::AppendRunway(a, {r16.end2_lon, r16.end2_lat}, dep.elevation_mtr, ATCRwy_Takeoff, &dep, {&r16, false});
    vec_fix_struct* whidb = fix("WHIDB");
    ATCRouteUtils::AppendIFRFix(a, whidb, "DCT");
    // The walk leaves out its starting node, so WHIDB is appended on its own first and then each
    // step adds one segment and one waypoint, without a duplicate.
    ATCUtilsWalkAwyTo("V23", "FIRGO", ATCUtilsAirwayNodeFromFix(*whidb), walk);
    for (const auto& [edge, node] : walk) ATCRouteUtils::AppendIFRAirwaySegment(a, edge, node, "V23");
    // The assignment runs from the runway's far end to the route's end, which at this moment is
    // FIRGO. It has to come before the approach points are appended, or they would be given the
    // cruise altitude too.
    ATCAltUtils::AssignAlt(a, a.route.GetStart()->GetNextPt(), a.route.GetEnd(), cruise);
    const Point2 threshold{r17.end1_lon, r17.end1_lat};
    // The final fix lies on the reciprocal of the landing heading. The remainder keeps that in
    // range: a heading of 200 would give 380 and then 20.
    ATCRouteUtils::AppendApproach(a, ATCUtilsFindPoint(threshold, static_cast<int>(r17.heading + 180.0f) % 360, 10.0f),
                                  914.4f, &arr, {&r17, false});
    ATCRouteUtils::AppendApproach(a, threshold, arr.elevation_mtr + 15.0f, &arr, {&r17, false});
    ATCRouteUtils::AppendRunway(a, {r17.end2_lon, r17.end2_lat}, arr.elevation_mtr, ATCRwy_Landing, &arr, {&r17, false});
  }
  ASSERT_EQ(walk.size(), 6u);

  std::vector<std::string> wpts;
  for (const ATCWaypoint* w = a.route.GetStart(); w != nullptr; w = w->GetNextPt()) wpts.push_back(w->name);
  // Twelve waypoints: two for the takeoff runway, WHIDB with the six nodes of the walk, and three
  // for the approach and landing. Runway and approach points carry no name.
  EXPECT_EQ(wpts, (names_t{"", "", "WHIDB", "GULCH", "ALKAB", "SOUND", "SEA", "RAINR", "FIRGO", "", "", ""}));
  const ATCWaypoint* sea = a.route.GetStart();
  while (sea->name != "SEA") sea = sea->GetNextPt();
  EXPECT_EQ(sea->point_kind, nav_type_vor);
  EXPECT_EQ(sea->GetPrevSeg()->type, ATCSeg_IFR);
  EXPECT_EQ(sea->GetPrevSeg()->name, "V23");

  // Phases in order: climb, cruise, descent; no phase comes back.
  const float gradient = a.GetPerformanceSpec(ATCPerf_ClimbGradient);
  int phase = 0;  // 0 climb, 1 cruise, 2 descent
  int cruise_pts = 0;
  float total_nm = 0.0f;
  EXPECT_FLOAT_EQ(a.route.GetStart()->GetAltEst(), dep.elevation_mtr);
  EXPECT_FLOAT_EQ(a.route.GetStart()->GetETA(), 1000.0f);
  for (const ATCFlightSegment* s = a.route.GetStart()->GetNextSeg(); s != nullptr; s = s->GetNextSeg()) {
    const float from = s->GetSrcPt()->GetAltEst(), to = s->GetDstPt()->GetAltEst(), len = s->GetLength();
    total_nm += len;
    EXPECT_LE(std::fabs(to - from), gradient * len + 0.5f) << s->GetDstPt()->name;
    EXPECT_LE(to, cruise + 0.5f);
    // The order of the tests matters. Arriving at the cruise altitude counts as cruise even at the
    // end of a climb, and a level leg below it keeps the current phase, so a flat takeoff roll is
    // still phase 0.
    const int here = std::fabs(to - cruise) < 0.5f ? 1 : to > from + 0.5f ? 0 : to < from - 0.5f ? 2 : phase;
    EXPECT_GE(here, phase) << "at " << s->GetDstPt()->name << " " << to << " m after " << from << " m";
    phase = std::max(phase, here);
    if (here == 1) ++cruise_pts;
    EXPECT_GT(s->GetDstPt()->GetETA(), s->GetSrcPt()->GetETA());
    // Every leg is flown at 300 knots here, runways included: 10 miles take 120 seconds.
    EXPECT_NEAR(s->GetDstPt()->GetETA() - s->GetSrcPt()->GetETA(), 3600.0f * len / 300.0f, 0.5f);
  }
  EXPECT_EQ(phase, 2);
  EXPECT_GE(cruise_pts, 2);
  EXPECT_NEAR(a.route.GetEnd()->GetAltEst(), arr.elevation_mtr, 1.0f);
  EXPECT_NEAR(a.route.GetEnd()->GetETA() - 1000.0f, 3600.0f * total_nm / 300.0f, 2.0f);
  // The way over WHIDB and the airway must be longer than the direct leg between the two airports.
  EXPECT_GT(total_nm, trip);
}

}  // namespace

namespace {

// Seattle's 16L has a localizer and glide slope in the install's data; 16C
// has none. The ground is flat at the field's elevation.
TEST_F(IfrRoute, runways_with_an_ils_whose_path_crosses_the_threshold)
{
  const int ksea = default_airport("KSEA");
  ASSERT_GE(ksea, 0);
  vec_apt_struct& sea = vec_apt[static_cast<std::size_t>(ksea)];
  set_earth_frame(-122.31f, 47.45f);
  test_ground_set(sea.elevation_mtr, 1);
  ATCRunwayEnd l16, c16;
  ASSERT_TRUE(ATCUtilsGetRwyByIcao("KSEA", "16L", l16));
  ASSERT_TRUE(ATCUtilsGetRwyByIcao("KSEA", "16C", c16));
  // Starting at -2 tells an untouched output from the -1 that reports a missing part of the ILS.
  int loc = -2, gs = -2;
  ASSERT_TRUE(ATCUtilsRunwayHasILS("KSEA", l16, &loc, &gs));
  EXPECT_STREQ(vec_nav[static_cast<std::size_t>(loc)].id, "ISEA");
  EXPECT_EQ(vec_nav[static_cast<std::size_t>(gs)].type, nav_type_gs);
  // Both variables still hold the indices found for 16L, so this also shows that a runway without
  // an ILS overwrites them with -1 and does not leave old results behind.
  EXPECT_FALSE(ATCUtilsRunwayHasILS("KSEA", c16, &loc, &gs));
  EXPECT_EQ(loc, -1);
  EXPECT_EQ(gs, -1);
  loc = -2;
  // An unknown airport fails without writing, so `loc` keeps its -2. The glide slope pointer may
  // be null.
  EXPECT_FALSE(ATCUtilsRunwayHasILS("ZZZZ", l16, &loc, nullptr));
  EXPECT_EQ(loc, -2);
}

}  // namespace

namespace {

// A small airway graph of its own: names are views, so the texts live here.
struct tiny_airways {
  // Deques, because nodes and edges point at each other: push_back on a deque leaves existing
  // elements where they are, whereas a growing vector would move them.
  std::deque<awy_node_struct> nodes;
  std::deque<awy_edge_struct> edges;
  awy_node_struct* node(const char* name, float lat)
  {
    nodes.push_back({nullptr, lat, -100.0f, name});
    return &nodes.back();
  }
  // The new edge knows its two nodes but is in no ring yet. ring() must be called for both nodes
  // before a walk can use it.
  awy_edge_struct* edge(awy_node_struct* a, awy_node_struct* b, const char* names)
  {
    edges.push_back({});
    awy_edge_struct& e = edges.back();
    e.node_a = a;
    e.node_b = b;
    e.names = names;
    return &e;
  }
  // The ring of edges around n, in the order given.
  static void ring(awy_node_struct* n, std::initializer_list<awy_edge_struct*> around)
  {
    const std::vector<awy_edge_struct*> v(around);
    // The index wraps round, so the last edge leads back to the first and a lone edge leads to
    // itself. The link is stored for a given node because an edge belongs to the rings of both its
    // ends.
    for (std::size_t i = 0; i < v.size(); ++i) set_next_awy_edge(*v[i], *n, v[(i + 1) % v.size()]);
    n->first_edge = v.front();
  }
};

TEST(AirwayWalk, a_fork_ahead_fails_and_a_closed_ring_ends)
{
  tiny_airways g;
  awy_node_struct *a = g.node("AAA", 40.0f), *b = g.node("BBB", 40.5f), *c = g.node("CCC", 41.0f),
                  *d = g.node("DDD", 41.5f);
  awy_edge_struct *ab = g.edge(a, b, "V1"), *bc = g.edge(b, c, "V1"), *bd = g.edge(b, d, "V1");
  tiny_airways::ring(a, {ab});
  tiny_airways::ring(b, {ab, bc, bd});
  tiny_airways::ring(c, {bc});
  tiny_airways::ring(d, {bd});
  ATCAirwayWalk walk;
  testing::internal::CaptureStdout();
  // From A the walk reaches B, where V1 continues to both C and D. It reports the fork and returns
  // nothing, although the target CCC is one of the two branches.
  ATCUtilsWalkAwyTo("V1", "CCC", a, walk);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(walk.empty());
  EXPECT_EQ(said, "ERROR: Y junction in airway at node BBB with airways V1 and V1 from V1.\n");

  // V9 goes round A-B-C and back: no target on it, and the walk ends.
  tiny_airways r;
  awy_node_struct *p = r.node("PPP", 40.0f), *q = r.node("QQQ", 40.5f), *s = r.node("SSS", 41.0f);
  awy_edge_struct *pq = r.edge(p, q, "V9"), *qs = r.edge(q, s, "V9"), *sp = r.edge(s, p, "V9");
  tiny_airways::ring(p, {pq, sp});
  tiny_airways::ring(q, {pq, qs});
  tiny_airways::ring(s, {qs, sp});
  // Nothing on the ring matches ZZZ, so the walk must notice that it has come round or it would
  // never return.
  ATCUtilsWalkAwyTo("V9", "ZZZ", p, walk);
  EXPECT_TRUE(walk.empty());
  // P touches S directly through the closing edge, so the result is that single step and not the
  // two steps by way of Q.
  ATCUtilsWalkAwyTo("V9", "SSS", p, walk);
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_EQ(walk[0].second, s);
}

}  // namespace
