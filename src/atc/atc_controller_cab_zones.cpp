// The cab's active zones: the parts of the taxi network inside the
// protected area of a runway end in use, and the walks along a route that
// find where an aircraft enters or leaves them.
#include <cmath>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"

namespace {
constexpr double on_course_taxi_mtr = 90.0;
}  // namespace

bool ATCControllerCab::IsActiveZone(const ATCNetwork_halfedge* edge, std::set<std::string>& names) const
{
  if (edge == nullptr || edge->active_zones.empty()) return false;
  std::set<ATCRunwayEnd> ends = non_flow_actives_;
  GetActiveRwys(ends);
  bool any = false;
  for (const ATCRunwayEnd& e : ends)
    if (edge->is_active_for_rwy(e)) {
      names.insert(ATCRunwayEndName(e));
      any = true;
    }
  return any;
}

bool ATCControllerCab::IsActiveZone(const ATCNetwork_halfedge* edge) const
{
  std::set<std::string> names;
  return IsActiveZone(edge, names);
}

bool ATCControllerCab::IsInActiveZone(const ATCAircraft* aircraft) const
{
  if (network_ == nullptr) return false;
  ATCRouting routing;
  const ATCNetwork_halfedge* e =
      routing.FindNearestHalfEdge(*network_, aircraft->GetGeoPos2D(), aircraft->GetHdgVec2D());
  if (e == nullptr) return false;
  // The nearest half-edge is found however far off the aircraft is; one
  // parked at the next airport stands on none of this one's. It stands on
  // the half-edge within the half-edge's width of its line.
  const Point2 p = aircraft->GetOGLPos2D();
  const Point2 a = ATCGeomLonLatToXZPt(Point2{e->start->x, e->start->y});
  const Point2 b = ATCGeomLonLatToXZPt(Point2{e->end->x, e->end->y});
  if (ATCRoutingSegDist2(p, a, b) > static_cast<double>(e->width) * e->width) return false;
  return IsActiveZone(e);
}

void ATCControllerCab::GetActiveZoneNames(ATCFlightSegment* first, ATCFlightSegment* stop,
                                          std::set<std::string>& names) const
{
  for (ATCFlightSegment* s = first; s != nullptr && s != stop; s = s->GetNextSeg())
    IsActiveZone(s->GetUnderlying(), names);
}

ATCFlightSegment* ATCControllerCab::FindNextActiveZoneSeg(ATCFlightSegment* s) const
{
  for (; s != nullptr; s = s->GetNextSeg())
    if (IsActiveZone(s->GetUnderlying())) return s;
  return nullptr;
}

ATCFlightSegment* ATCControllerCab::FindPrevActiveZoneSeg(ATCFlightSegment* s) const
{
  for (; s != nullptr; s = s->GetPrevSeg())
    if (IsActiveZone(s->GetUnderlying())) return s;
  return nullptr;
}

ATCFlightSegment* ATCControllerCab::FindPrevNonActiveZoneSeg(ATCFlightSegment* s) const
{
  for (; s != nullptr; s = s->GetPrevSeg())
    if (!IsActiveZone(s->GetUnderlying())) return s;
  return nullptr;
}

ATCFlightSegment* ATCControllerCab::FindNextNonActiveZoneSeg(ATCFlightSegment* s) const
{
  for (; s != nullptr; s = s->GetNextSeg()) {
    if (s->type != ATCSeg_GroundHold && s->type != ATCSeg_Taxi) return nullptr;
    if (!IsActiveZone(s->GetUnderlying())) return s;
  }
  return nullptr;
}

bool ATCControllerCab::IsAircraftOnCourseTaxi(ATCAircraft* aircraft) const
{
  ATCWaypoint* w1 = aircraft->GetPrevWaypoint();
  ATCWaypoint* w2 = aircraft->GetNextWaypoint();
  if (w1 == nullptr || w2 == nullptr) return true;
  const Point2 p = aircraft->GetOGLPos2D();
  const Point2 a = w1->GetOGLCoords();
  const Point2 b = w2->GetOGLCoords();
  double d = 0.0;
  if (ATCGeomRatioAlong(Segment2{a, b}, p) > 0.0f) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    d = len > 0.0 ? std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / len : std::hypot(p.x - a.x, p.y - a.y);
  } else {
    d = std::hypot(p.x - a.x, p.y - a.y);
  }
  return d <= on_course_taxi_mtr;
}
