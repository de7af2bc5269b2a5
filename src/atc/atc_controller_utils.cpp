/*
 * Answers two questions about airport traffic: how the runways of two aircraft relate, and which
 * controller clears an aircraft to taxi. The first compares the runway segments of both routes by
 * identity, then by heading, and last by where the centre lines meet and whether both aircraft
 * still have that point ahead. The second looks up the ground and tower controllers, then tries a
 * taxi route to see whether it starts inside an active runway zone. Both only read the routes and
 * controllers they look at and leave the result to the caller.
 */
#include "atc/atc_controller_utils.h"

#include <algorithm>
#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_network.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc/atc_utils.h"
#include "utl/debug_log.h"

namespace {

// Brings a heading difference into -180 to 180, so that 350 - 10 = 340 becomes -20.
float fold180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// The end's threshold and the opposite end, in the flat frame.
void end_points(const ATCRunwayEnd& e, Point2& t, Point2& f)
{
  const vec_rwy_struct& r = *e.first;
  const Point2 one = ATCGeomLonLatToXZPt(Point2{r.end1_lon, r.end1_lat});
  const Point2 two = ATCGeomLonLatToXZPt(Point2{r.end2_lon, r.end2_lat});
  // A set second picks end 2 as the threshold, so t to f points the way the runway is used.
  t = e.second ? two : one;
  f = e.second ? one : two;
}

// The stored heading belongs to end 1; end 2 is its reverse, so 350 becomes 530 and then 170.
float end_heading(const ATCRunwayEnd& e)
{
  float h = e.first->heading + (e.second ? 180.0f : 0.0f);
  while (h >= 360.0f) h -= 360.0f;
  return h;
}

// Distance from p to the endless line through a and b, not to the stretch between them. If a and b
// coincide there is no line, and the distance to a is used instead of dividing by zero.
double line_distance(const Point2& p, const Point2& a, const Point2& b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (len == 0.0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

// A take-off runway segment marks a departure; the runway queues that
// would say so come with the cab's runway choice.
bool is_departure(const ATCFlightSegment* s) { return s->rwy_subtype == ATCRwy_Takeoff; }

}  // namespace

// The tests run from the most specific to the most general: same runway, parallels, then
// crossings. The crossing code can therefore count on headings at least atc_parallel_deg away from
// parallel.
ATCRwySepType ATCControllerUtils::DetermineRwySepType(ATCController*, ATCAircraft* a, ATCAircraft* b)
{
  ATCFlightSegment* sa = ATCUtilsGetFirstSegOfType(a->route, ATCSeg_Runway, nullptr);
  ATCFlightSegment* sb = ATCUtilsGetFirstSegOfType(b->route, ATCSeg_Runway, nullptr);
  if (sa == nullptr || sb == nullptr || sa->runway.first == nullptr || sb->runway.first == nullptr)
    return atc_RwySep_CrossingClear;
  const ATCRunwayEnd& ra = sa->runway;
  const ATCRunwayEnd& rb = sb->runway;
  if (ra.first == rb.first) return ra.second == rb.second ? atc_RwySep_SameRwySameDir : atc_RwySep_SameRwyOppDir;
  Point2 ta, fa, tb, fb;
  end_points(ra, ta, fa);
  end_points(rb, tb, fb);
  const float ha = end_heading(ra), hb = end_heading(rb);
  // Folding makes this work across north: 355 and 3 differ by 352, which folds to -8 and counts as
  // parallel.
  if (std::fabs(fold180(ha - hb)) < atc_parallel_deg)
    return line_distance(tb, ta, fa) < atc_parallel_close_mtr ? atc_RwySep_ParallelSameDirClose
                                                              : atc_RwySep_ParallelSameDirFar;
  // Adding 180 turns opposite headings into a difference near zero: 90 and 275 give -185 + 180 =
  // -5.
  if (std::fabs(fold180(ha - hb + 180.0f)) < atc_parallel_deg)
    return line_distance(tb, ta, fa) < atc_parallel_close_mtr ? atc_RwySep_ParallelOppDirClose
                                                              : atc_RwySep_ParallelOppDirFar;

  // Where the two centre lines meet.
  const double d1x = fa.x - ta.x, d1y = fa.y - ta.y, d2x = fb.x - tb.x, d2y = fb.y - tb.y;
  const double den = d1x * d2y - d1y * d2x;
  Point2 p{0.0, 0.0};
  if (den != 0.0) {
    // Fraction of a's runway, from its threshold, at which the lines meet. With a from (0,0) to
    // (2000,0) and b from (1000,-500) to (1000,500), den is 2000000 and s is 0.5, so p is
    // (1000,0).
    const double s = ((tb.x - ta.x) * d2y - (tb.y - ta.y) * d2x) / den;
    p = {ta.x + s * d1x, ta.y + s * d1y};
  }
  const bool da = is_departure(sa), db = is_departure(sb);
  const float qa = ATCGeomRatioAlong(Segment2{ta, fa}, p), qb = ATCGeomRatioAlong(Segment2{tb, fb}, p);
  // Two departures whose lines meet behind both thresholds fly apart.
  if (da && db && qa < 0.0f && qb < 0.0f) return atc_RwySep_CrossingClear;
  // Two arrivals whose lines meet beyond both far ends do not reach that point on the runway.
  if (!da && !db && qa > 1.0f && qb > 1.0f) return atc_RwySep_CrossingClear;
  auto ref = [](ATCAircraft* x, bool dep, ATCFlightSegment* s) {
    // A departure that has not reached its runway segment is measured from where that segment
    // starts, since its taxi position says nothing about the take-off path.
    if (dep && x->GetCurrentSegment() != s) return ATCGeomLonLatToXZPt(s->GetSrcPt()->GetGeoCoords());
    return x->GetOGLPos2D();
  };
  const Point2 pa = ref(a, da, sa), pb = ref(b, db, sb);
  // A negative dot product means the meeting point lies behind the aircraft. One aircraft being
  // past it is enough to clear the pair.
  if (d1x * (p.x - pa.x) + d1y * (p.y - pa.y) < 0.0) return atc_RwySep_CrossingClear;
  if (d2x * (p.x - pb.x) + d2y * (p.y - pb.y) < 0.0) return atc_RwySep_CrossingClear;
  return atc_RwySep_CrossingConverge;
}

// Null unless both a ground and a tower controller are found with a cab at the airport nearest the
// aircraft. After that the answer is one of these two, with ground as the fallback.
ATCController* ATCControllerUtils::GetControllerForTaxi(ATCAircraft* aircraft)
{
  if (gControllerDb == nullptr || aircraft == nullptr) return nullptr;
  ATCController* g = gControllerDb->FindBestController(aircraft, atc_ControllerRole_Gnd);
  ATCController* w = gControllerDb->FindBestController(aircraft, atc_ControllerRole_Twr);
  if (g == nullptr || w == nullptr) return nullptr;
  const std::string here = ATCUtilsGetNearestAptIcao(*aircraft);
  if (g->GetCab() == nullptr || g->GetCab()->GetIcao() != here || w->GetCab() == nullptr ||
      w->GetCab()->GetIcao() != here)
    return nullptr;
  if (w->GetRole() != atc_ControllerRole_Gnd && w->GetRole() != atc_ControllerRole_Twr) return nullptr;
  const std::vector<ATCAircraft*>& active = w->GetCab()->GetActiveQueue();
  // An aircraft already in the tower's active queue stays with the tower, whatever its taxi route.
  if (std::find(active.begin(), active.end(), aircraft) != active.end()) return w;

  // The taxi goal is where the first non-taxi segment starts, such as a departure's runway. A
  // route with taxi segments alone must end at a gate.
  ATCWaypoint* target = nullptr;
  if (ATCFlightSegment* s = ATCUtilsGetFirstNonTaxiSeg(aircraft->route))
    target = s->GetSrcPt();
  else if (ATCWaypoint* last = aircraft->route.GetEnd(); last != nullptr && last->gate != nullptr)
    target = last;
  if (target == nullptr) {
    zarvex_log_write(zarvex_log_error, "ATC", "Could not determine aircraft's taxi destination!");
    return g;
  }
  if (!w->GetCab()->HasNetwork()) return g;
  std::vector<ATCNetwork_halfedge*> path;
  ATCNetwork_halfedge *start = nullptr, *end = nullptr;
  Point2 sp, ep;
  // The route is worked out only to look at its first edge; the path and end points are dropped on
  // return. An empty path leaves the aircraft with ground.
  ATCTaxiRouteUtils::GetTaxiRoutingToRunway(*w->GetCab(), *aircraft, target, path, &start, &end, sp, ep);
  // A first edge inside a runway's zone is the tower's.
  if (!path.empty() && w->GetCab()->IsActiveZone(path.front())) return w;
  return g;
}
