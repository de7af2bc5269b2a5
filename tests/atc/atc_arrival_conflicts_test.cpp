// The tower's arrival check at the default airport: an arrival close to
// its threshold goes around when another arrival will reach a conflicting
// runway first or an aircraft the tower does not talk to stands on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "atc/atc_arrival_conflicts.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_geometry.h"
#include "atc/atc_init.h"
#include "atc/atc_network.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "atc_default_area.h"

namespace {

constexpr float final_kias = 140.0f;
constexpr double mps_per_kt = 0.5144445;

struct arrivals : default_area {
  ATCController* twr = nullptr;
  ATCControllerCab* cab = nullptr;
  ATCRunwayEnd landing{nullptr, false};
  arrivals()
  {
    gControllerDb->Initialize();
    // The user flies well clear of the field, above it.
    acf.on_ground = false;
    acf.pos = {-122.30, 47.60, 3000.0};
    gUsersAircraft = gP0Aircraft = &acf;
    ATCPreloadControllers();
    twr = gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Twr, "KSEA");
    if (twr == nullptr || twr->GetCab() == nullptr) return;
    cab = twr->GetCab();
    std::set<ATCRunwayEnd> active;
    cab->GetActiveRwys(active);
    if (!active.empty()) landing = *active.begin();
  }
  // On final secs from the landing threshold, owned by the tower and in its
  // runway queue.
  void on_final(test_aircraft& a, const char* name, float secs)
  {
    const vec_rwy_struct& r = *landing.first;
    const Point2 t = ATCGeomLonLatToXZPt(landing.second ? Point2{r.end2_lon, r.end2_lat} : Point2{r.end1_lon, r.end1_lat});
    const Point2 f = ATCGeomLonLatToXZPt(landing.second ? Point2{r.end1_lon, r.end1_lat} : Point2{r.end2_lon, r.end2_lat});
    const Vector2 u = ATCGeomUnit(f - t);
    const double back = secs * final_kias * mps_per_kt;
    const Point2 at = ATCGeomXZToLonLat(Point2{t.x - u.dx * back, t.y - u.dy * back});
    a.name = name;
    a.destination_apt = "KSEA";
    a.on_ground = false;
    a.kias = final_kias;
    a.agl = 100.0f;
    a.pos = {at.x, at.y, 200.0};
    a.hdg = u;
    {
      ATCRouteEdit edit(a);
      a.route.Clear();
      a.route.InsertBack({at, ATCGeomXZToLonLat(t), ATCGeomXZToLonLat(f)});
      ATCFlightSegment* s = a.route.GetStart()->GetNextSeg();
      s->type = ATCSeg_Runway;
      s->rwy_subtype = ATCRwy_Landing;
      s->runway = landing;
    }
    twr->AcceptOwnership(&a);
    cab->InsertAircraftIntoActiveQueue(&a);
  }
  bool queued(ATCAircraft* a) const
  {
    const std::vector<ATCAircraft*>& q = cab->GetActiveQueue();
    return std::find(q.begin(), q.end(), a) != q.end();
  }
  static bool flies_missed_approach(const ATCAircraft& a)
  {
    for (const ATCWaypoint* w = a.route.GetStart(); w != nullptr; w = w->GetNextPt())
      if (w->name == "missed app point") return true;
    return false;
  }
  // Runs the check once; what it printed.
  std::string check()
  {
    ATCTaskCheckArrivalConflicts task(twr, xtim.total_running_time);
    testing::internal::CaptureStdout();
    EXPECT_EQ(task.RunTask(), 1.0f);
    return testing::internal::GetCapturedStdout();
  }
  static ATCController* owner(ATCAircraft* a)
  {
    for (ATCController* c : gControllers)
      if (c->IsOurAircraft(a)) return c;
    return nullptr;
  }
  int handoffs_to_approach() const { return debug_lines("SEA TWR: .contact(SEA APP|4|"); }
};

TEST(AtcArrivalConflicts, of_two_arrivals_close_in_the_one_farther_out_goes_around)
{
  struct final_case {
    float first_secs, second_secs;
    bool first_goes_around, second_goes_around;
  } cases[] = {
      {18.0f, 15.0f, true, false},
      {15.0f, 18.0f, false, true},
      {25.0f, 15.0f, false, false},  // still outside the window
      {18.0f, 21.0f, false, false},  // the other is not in the way yet
  };
  for (const final_case& c : cases) {
    arrivals f;
    ASSERT_NE(f.landing.first, nullptr);
    test_aircraft first, second;
    f.on_final(first, "first", c.first_secs);
    f.on_final(second, "second", c.second_secs);
    ASSERT_NEAR(ATCUtilsTimeUntilThreshold(first), c.first_secs, 0.01f);
    const std::string printed = f.check();
    for (auto [a, around, other] : {std::tuple{&first, c.first_goes_around, &second},
                                    std::tuple{&second, c.second_goes_around, &first}}) {
      EXPECT_EQ(f.queued(a), !around) << a->name << " " << c.first_secs << "/" << c.second_secs;
      EXPECT_EQ(f.twr->IsOurAircraft(a), !around) << a->name;
      EXPECT_EQ(f.flies_missed_approach(*a), around) << a->name;
      if (around) {
        EXPECT_EQ(printed, other->name + " in the way of landing!\n");
        ASSERT_NE(f.owner(a), nullptr) << a->name;
        EXPECT_EQ(f.owner(a)->GetRole(), atc_ControllerRole_Tracon);
      }
    }
    EXPECT_EQ(f.handoffs_to_approach(), c.first_goes_around || c.second_goes_around ? 1 : 0) << f.log.text();
    if (!c.first_goes_around && !c.second_goes_around) {
      EXPECT_EQ(printed, "");
    }
  }
}

TEST(AtcArrivalConflicts, an_aircraft_the_tower_does_not_talk_to_on_the_runway_sends_the_arrival_around_one_elsewhere_does_not)
{
  arrivals f;
  ASSERT_NE(f.landing.first, nullptr);
  // Parked at the next airport: the default airport's nearest runway is
  // its nearest half-edge, but it is not on it.
  test_aircraft elsewhere;
  elsewhere.name = "elsewhere";
  elsewhere.pos = {-122.303, 47.528, 5.0};
  test_aircraft first;
  f.on_final(first, "first", 18.0f);
  EXPECT_EQ(f.check(), "");
  EXPECT_TRUE(f.queued(&first));

  // Standing on the runway: the arrival goes around.
  const ATCNetwork_halfedge* on_runway = nullptr;
  for (const ATCNetwork_halfedge* e : f.cab->GetNetwork().GetEdges())
    if (e->is_active_for_rwy(f.landing)) on_runway = e;
  ASSERT_NE(on_runway, nullptr);
  test_aircraft standing;
  standing.name = "standing";
  standing.pos = {(on_runway->start->x + on_runway->end->x) / 2.0, (on_runway->start->y + on_runway->end->y) / 2.0,
                  130.0};
  standing.hdg = ATCGeomUnit(ATCGeomLonLatToXZPt(Point2{on_runway->end->x, on_runway->end->y}) -
                             ATCGeomLonLatToXZPt(Point2{on_runway->start->x, on_runway->start->y}));
  EXPECT_EQ(f.check(), "standing unknown Aircraft in the way of landing!\n");
  EXPECT_FALSE(f.queued(&first));
  EXPECT_TRUE(f.flies_missed_approach(first));
  EXPECT_EQ(f.handoffs_to_approach(), 1);

  // Once the tower talks to it, it is the tower's to hold.
  f.twr->AcceptOwnership(&standing);
  test_aircraft second;
  f.on_final(second, "second", 18.0f);
  EXPECT_EQ(f.check(), "");
  EXPECT_TRUE(f.queued(&second));
  EXPECT_FALSE(f.flies_missed_approach(second));
}

}  // namespace
