/*
 * Builds a taxi route backwards from a target waypoint. A search first gives a path of half-edges
 * and the partial edges at its two ends. The old front of the route is then trimmed and the path
 * prepended last edge first, followed by the start partial edge and the leg from the aircraft. The
 * end partial edge is split in after that, just before the target. A taxi to a runway is finally
 * shortened if it ends with a brief run along that runway.
 */
#include "atc/atc_taxi_route_utils.h"

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_network.h"
#include "atc/atc_route_utils.h"

namespace {

constexpr float mtr_per_nm = 1852.0f;
constexpr float back_taxi_limit_mtr = 300.0f;
constexpr float stub_leg_mtr = 1.0f;

// x is east and y north, so heading 90 gives about (1, 0).
Vector2 heading_vec(float hdg_deg)
{
  const double h = hdg_deg * 0.017453292519943278;
  return {std::sin(h), std::cos(h)};
}

void make_taxi(ATCFlightSegment* s, const std::string& name, ATCNetwork_halfedge* e)
{
  s->name = name;
  s->type = ATCSeg_Taxi;
  s->SetUnderlying(e);
}

bool on_runway(const ATCFlightSegment* s, const vec_rwy_struct* r)
{
  const ATCNetwork_halfedge* e = s->GetUnderlying();
  return e != nullptr && e->runway == r;
}

}  // namespace

bool ATCTaxiRouteUtils::GetTaxiRoutingToGate(const ATCControllerCab& cab, ATCAircraft& a, ATCWaypoint* target,
                                             std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** se,
                                             ATCNetwork_halfedge** ee, Point2& sp, Point2& ep)
{
  const vec_sta_struct* gate = target->gate;
  const Point2 to{gate->lon, gate->lat};
  const Vector2 to_dir = heading_vec(gate->heading);
  const ATCFlightSegment* cur = a.GetCurrentSegment();
  // An aircraft still on its landing runway uses the landing search, which also takes that runway
  // and the speed, computed as the length of the velocity vector.
  if (cur != nullptr && cur->type == ATCSeg_Runway && cur->rwy_subtype == ATCRwy_Landing) {
    const Vector2 v = a.GetVelVec2D();
    return cab.FindTaxiNetworkForLanding(a.GetGeoPos2D(), a.GetHdgVec2D(), to, to_dir, path, se, ee, sp, ep,
                                         cur->runway, static_cast<float>(std::hypot(v.dx, v.dy)));
  }
  return cab.FindTaxiNetwork(a.GetGeoPos2D(), a.GetHdgVec2D(), to, to_dir, path, se, ee, sp, ep);
}

bool ATCTaxiRouteUtils::GetTaxiRoutingToRunway(const ATCControllerCab& cab, ATCAircraft& a, ATCWaypoint* target,
                                               std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** se,
                                               ATCNetwork_halfedge** ee, Point2& sp, Point2& ep)
{
  // A taxi that ends at a gate, or a route whose runway is not chosen yet, has no runway end to reach.
  const ATCFlightSegment* next = target != nullptr ? target->GetNextSeg() : nullptr;
  if (next == nullptr || next->runway.first == nullptr) return false;
  const ATCRunwayEnd& rwy = next->runway;
  const Vector2 h = heading_vec(rwy.first->heading);
  // The flag picks the second end, whose direction is the reverse of the runway's heading: 40
  // degrees at the first end means 220 at the second.
  const Point2 to = rwy.second ? Point2{rwy.first->end2_lon, rwy.first->end2_lat}
                               : Point2{rwy.first->end1_lon, rwy.first->end1_lat};
  const Vector2 dir = rwy.second ? Vector2{-h.dx, -h.dy} : h;
  return cab.FindTaxiNetwork(a.GetGeoPos2D(), a.GetHdgVec2D(), to, dir, path, se, ee, sp, ep);
}

void ATCTaxiRouteUtils::CreateTaxiRouteToGate(const ATCControllerCab& cab, ATCAircraft& a, ATCWaypoint* target)
{
  std::vector<ATCNetwork_halfedge*> path;
  ATCNetwork_halfedge *se = nullptr, *ee = nullptr;
  Point2 sp, ep;
  // The search must run before the trim, because it reads the current segment to recognise a
  // landing roll. If it leaves the path empty and both edges null, the steps below still make one
  // direct leg.
  GetTaxiRoutingToGate(cab, a, target, path, &se, &ee, sp, ep);
  ATCRouteEdit edit(a);
  a.route.TrimFront(target);
  CreateTaxiRoute(cab, a, target, path, se, ee, sp, ep);
}

void ATCTaxiRouteUtils::CreateTaxiRouteToRunway(const ATCControllerCab& cab, ATCAircraft& a, ATCWaypoint* target)
{
  std::vector<ATCNetwork_halfedge*> path;
  ATCNetwork_halfedge *se = nullptr, *ee = nullptr;
  Point2 sp, ep;
  GetTaxiRoutingToRunway(cab, a, target, path, &se, &ee, sp, ep);
  ATCRouteEdit edit(a);
  a.route.TrimFront(target);
  CreateTaxiRoute(cab, a, target, path, se, ee, sp, ep);
}

void ATCTaxiRouteUtils::CreateTaxiRoute(const ATCControllerCab&, ATCAircraft& a, ATCWaypoint* target,
                                        const std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge* se,
                                        ATCNetwork_halfedge* ee, const Point2& sp, const Point2& ep)
{
  ATCRouteEdit edit(a);
  a.route.TrimFront(target);
  for (auto it = path.rbegin(); it != path.rend(); ++it) ATCRouteUtils::PrependTaxiEdge(a, *it);
  if (se != nullptr) ATCRouteUtils::PrependPartialStartTaxiEdge(a, sp, se);
  // This must come before the end edge is inserted: with an empty path and no start edge, it
  // supplies the waypoint before the target that GetPrevPt has to find.
  ATCRouteUtils::PrependBeginSlopSegment(a);
  if (ee != nullptr) ATCRouteUtils::InsertPartialEndTaxiEdge(a, target->GetPrevPt(), ep, ee);
  ATCRouteUtils::MakeEndSlopSegment(a, target->GetPrevSeg());
  const ATCFlightSegment* next = target->GetNextSeg();
  if (!path.empty() && next != nullptr && next->type == ATCSeg_Runway) CleanupBackTaxi(a, target);
}

void ATCTaxiRouteUtils::CleanupBackTaxi(ATCAircraft& a, ATCWaypoint* w)
{
  const vec_rwy_struct* r = w->GetNextSeg()->runway.first;
  ATCFlightSegment* last = w->GetPrevSeg();
  if (last == nullptr) return;
  float total = last->GetLength() * mtr_per_nm;
  ATCFlightSegment* cur = last;
  ATCFlightSegment* t = nullptr;
  // Walks back over the legs bound to the departure runway and adds up their metres; the final leg
  // is counted without a test. t becomes the first leg off the runway, or stays null when the walk
  // reaches the start of the route.
  while (ATCFlightSegment* before = cur->GetPrevSeg()) {
    if (!on_runway(before, r)) {
      t = before;
      break;
    }
    total += before->GetLength() * mtr_per_nm;
    cur = before;
  }
  // Joins the kept leg's source straight to the target and moves the target to where that leg
  // ended. The half-edge and end point are read first because the splice replaces the legs.
  auto splice_from = [&](ATCFlightSegment* keep) {
    ATCNetwork_halfedge* e = keep->GetUnderlying();
    const Point2 to = keep->GetDstPt()->GetGeoCoords();
    ATCFlightSegment* s = a.route.Splice(keep->GetSrcPt(), w, {});
    s->type = ATCSeg_Taxi;
    s->SetUnderlying(e);
    w->lon = to.x;
    w->lat = to.y;
  };
  // A final leg of 20 m after 220 m on the runway makes 240 m, under the limit, so the taxi ends
  // where it meets the runway. At 350 m the back-taxi stays, and just a final leg under 1 m is
  // folded away.
  if (t != nullptr && total < back_taxi_limit_mtr) {
    splice_from(t);
  } else if (last->GetLength() * mtr_per_nm < stub_leg_mtr && last->GetPrevSeg() != nullptr) {
    splice_from(last->GetPrevSeg());
  }
}

void ATCRouteUtils::PrependTaxiEdge(ATCAircraft& a, ATCNetwork_halfedge* e)
{
  ATCRouteEdit edit(a);
  ATCWaypoint* old_start = a.route.GetStart();
  std::vector<Point2> pts;
  const int n = e->count_total_pts();
  const bool on_taxi = old_start->GetNextSeg() != nullptr && old_start->GetNextSeg()->type == ATCSeg_Taxi;
  // A taxi leg already at the front starts at this edge's last point, so that point is left out. A
  // path of a 3-point and then a 2-point edge thus adds 2 points for each.
  for (int i = 0; i < n - (on_taxi ? 1 : 0); ++i) pts.push_back(e->get_nth_pt(i));
  a.route.InsertFront(pts);
  for (ATCWaypoint* w = a.route.GetStart(); w != old_start; w = w->GetNextPt()) {
    w->name = e->start->name;
    make_taxi(w->GetNextSeg(), e->name, e);
  }
}

void ATCRouteUtils::PrependPartialStartTaxiEdge(ATCAircraft& a, const Point2& p, ATCNetwork_halfedge* e)
{
  ATCRouteEdit edit(a);
  a.route.InsertFront({p});
  a.route.GetStart()->name = "partial_begin";
  make_taxi(a.route.GetStart()->GetNextSeg(), e->name, e);
}

void ATCRouteUtils::InsertPartialEndTaxiEdge(ATCAircraft& a, ATCWaypoint* v, const Point2& p,
                                             ATCNetwork_halfedge* e)
{
  ATCRouteEdit edit(a);
  ATCWaypoint* w;
  // Splitting v's outgoing leg binds the part up to p to the edge and leaves the rest, up to the
  // target, for the end slop.
  if (v->GetNextSeg() != nullptr) {
    w = a.route.Split(v->GetNextSeg(), p.x, p.y);
  } else {
    a.route.InsertBack({p});
    w = a.route.GetEnd();
  }
  w->name = "partial_end";
  make_taxi(w->GetPrevSeg(), e->name, e);
}

void ATCRouteUtils::PrependBeginSlopSegment(ATCAircraft& a)
{
  ATCRouteEdit edit(a);
  const bool was_empty = a.route.IsEmpty();
  a.route.InsertFront({a.GetGeoPos2D()});
  ATCWaypoint* w = a.route.GetStart();
  w->name = "begin_slop";
  if (was_empty) return;
  ATCFlightSegment* s = w->GetNextSeg();
  // The slop leg has no edge of its own and borrows that of the leg after it, if there is one.
  const ATCFlightSegment* after = s->GetNextSeg();
  make_taxi(s, "", after != nullptr ? after->GetUnderlying() : nullptr);
}

void ATCRouteUtils::MakeEndSlopSegment(ATCAircraft& a, ATCFlightSegment* s)
{
  ATCRouteEdit edit(a);
  if (s == nullptr) return;
  s->name.clear();
  s->type = ATCSeg_Taxi;
  if (const ATCFlightSegment* before = s->GetPrevSeg()) s->SetUnderlying(before->GetUnderlying());
}
