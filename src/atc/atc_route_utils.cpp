/*
 * Builds and edits an aircraft's route: the altitude and speed helpers set limits on segments and
 * waypoints, and the route helpers add points and label the segments that result. A segment joins
 * two waypoints, so the first point of an empty route gives none, and the append methods then set
 * only what belongs to the waypoint. Methods that change the route hold an ATCRouteEdit for their
 * duration, and these nest when one helper calls another. Altitudes on segments are in metres,
 * while the aircraft's cleared altitude is in feet.
 */
#include "atc/atc_route_utils.h"

#include <algorithm>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_utils.h"
#include "files/airway_graph_types.h"
#include "files/nav_data.h"

namespace {

constexpr float mtr_per_ft = 0.3048f;

// The end waypoint and the last segment after appending one point (null
// segment when the route was empty).
ATCFlightSegment* append_point(ATCAircraft& a, const Point2& p)
{
  const bool was_empty = a.route.IsEmpty();
  a.route.InsertBack({p});
  // The new point is the route's end, so the segment leading to it is the one just made.
  return was_empty ? nullptr : a.route.GetEnd()->GetPrevSeg();
}

void name_point(ATCWaypoint* w, const std::string& name, std::int32_t kind)
{
  w->name = name;
  w->point_kind = kind;
}

}  // namespace

void ATCAltUtils::AssignAlt(ATCAircraft& a, ATCFlightSegment* seg, float alt)
{
  ATCRouteEdit edit(a);
  seg->alt_kind = atc_alt_hard;
  // A hard altitude is a band of no height: both limits are equal.
  seg->alt_low = seg->alt_high = alt;
}

void ATCAltUtils::AssignAlt(ATCAircraft& a, ATCWaypoint* from, ATCWaypoint* to, float alt)
{
  ATCRouteEdit edit(a);
  // Covers the segments between the two waypoints: from W0 to W2 it sets W0-W1 and W1-W2. If to is
  // null or not ahead of from, it runs on to the end of the route.
  for (ATCWaypoint* w = from; w != nullptr && w != to && w->GetNextSeg() != nullptr; w = w->GetNextPt())
    AssignAlt(a, w->GetNextSeg(), alt);
}

void ATCAltUtils::AssignAppAlt(ATCAircraft& a, ATCFlightSegment* seg, float alt)
{
  ATCRouteEdit edit(a);
  seg->alt_kind = atc_alt_approach;
  // An approach altitude is only a ceiling; the floor is 0, so the aircraft may descend below alt.
  seg->alt_low = 0.0f;
  seg->alt_high = alt;
}

void ATCAltUtils::AssignCrossingRestriction(ATCAircraft& a, ATCFlightSegment* seg, float low, float high,
                                            ATCWaypoint* wpt, float min_alt, float max_alt)
{
  ATCRouteEdit edit(a);
  // Equal crossing limits are hard. Otherwise, in a band of 2000 to 5000, a crossing at 3000 to
  // 5000 shares the top and gives implicit_low, while one at 2000 to 4000 gives implicit_high. The
  // comparison is exact, so callers should pass the very same value for a shared limit.
  const std::int32_t kind = min_alt == max_alt ? atc_alt_hard : max_alt == high ? atc_alt_implicit_low : atc_alt_implicit_high;
  for (ATCFlightSegment* s = seg; s != nullptr; s = s->GetNextSeg()) {
    s->alt_kind = kind;
    s->alt_low = low;
    s->alt_high = high;
    // The segment that ends at wpt is the last to be changed; if wpt does not lie ahead, the rest
    // of the route gets the band.
    if (s->GetDstPt() == wpt) break;
  }
  AdjustCrossingRestriction(a, wpt, min_alt, max_alt);
}

void ATCAltUtils::AdjustCrossingRestriction(ATCAircraft& a, ATCWaypoint* wpt, float min_alt, float max_alt)
{
  ATCRouteEdit edit(a);
  // The limits count together with their has_ flags, so both are set.
  wpt->min_alt = min_alt;
  wpt->has_min_alt = true;
  wpt->max_alt = max_alt;
  wpt->has_max_alt = true;
}

void ATCAltUtils::SquishImplicitBlockAltitude(ATCAircraft& a, ATCFlightSegment* seg)
{
  const float here = static_cast<float>(a.GetGeoPos3D().z);
  // Moves the implicit limit to between the other limit and the aircraft's altitude: with alt_high
  // 3000 and the aircraft at 1000, an alt_low of 0 becomes 1000 and one of 2000 stays. The min and
  // max keep the bounds in order when the aircraft is above alt_high, as std::clamp requires.
  if (seg->alt_kind == atc_alt_implicit_low)
    seg->alt_low = std::clamp(seg->alt_low, std::min(seg->alt_high, here), std::max(seg->alt_high, here));
  else if (seg->alt_kind == atc_alt_implicit_high)
    seg->alt_high = std::clamp(seg->alt_high, std::min(seg->alt_low, here), std::max(seg->alt_low, here));
}

void ATCSpeedUtils::AssignSpeed(ATCAircraft& a, ATCFlightSegment* seg, float knots)
{
  ATCRouteEdit edit(a);
  // Equal limits make this one exact speed, not a range.
  seg->min_speed = seg->max_speed = knots;
  seg->has_min_speed = seg->has_max_speed = true;
}

namespace {

void set_runway_leg(ATCAircraft& a, ATCFlightSegment* s, float alt, std::int32_t sub, vec_apt_struct* apt,
                    const ATCRunwayEnd& rwy)
{
  s->type = ATCSeg_Runway;
  s->rwy_subtype = sub;
  s->airport = apt;
  s->runway = rwy;
  ATCAltUtils::AssignAlt(a, s, alt);
}

}  // namespace

void ATCRouteUtils::PrependRunway(ATCAircraft& a, const Point2& p, float alt, std::int32_t sub, vec_apt_struct* apt,
                                  const ATCRunwayEnd& rwy)
{
  ATCRouteEdit edit(a);
  const bool was_empty = a.route.IsEmpty();
  a.route.InsertFront({p});
  // The new point is now the start, so the runway leg is the first segment, leading to the old
  // start.
  if (!was_empty) set_runway_leg(a, a.route.GetStart()->GetNextSeg(), alt, sub, apt, rwy);
}

void ATCRouteUtils::AppendRunway(ATCAircraft& a, const Point2& p, float alt, std::int32_t sub, vec_apt_struct* apt,
                                 const ATCRunwayEnd& rwy)
{
  ATCRouteEdit edit(a);
  if (ATCFlightSegment* s = append_point(a, p)) set_runway_leg(a, s, alt, sub, apt, rwy);
}

void ATCRouteUtils::AppendApproach(ATCAircraft& a, const Point2& p, float alt, vec_apt_struct* apt,
                                   const ATCRunwayEnd& rwy)
{
  ATCRouteEdit edit(a);
  if (ATCFlightSegment* s = append_point(a, p)) {
    s->type = ATCSeg_IFR;
    s->ifr_kind = atc_ifr_approach;
    s->airport = apt;
    s->runway = rwy;
    ATCAltUtils::AssignAlt(a, s, alt);
  }
}

void ATCRouteUtils::AppendZoneVector(ATCAircraft& a, const Point2& p, float alt, std::int32_t sub,
                                     ATCVectorZoneType zone, const ATCRunwayEnd& rwy)
{
  ATCRouteEdit edit(a);
  if (ATCFlightSegment* s = append_point(a, p)) {
    s->type = ATCSeg_Vector;
    s->vec_subtype = sub;
    s->vector_zone = zone;
    s->runway = rwy;
    ATCAltUtils::AssignAlt(a, s, alt);
  }
}

void ATCRouteUtils::AppendVectorFakePt(ATCAircraft& a, const Point2& p, float alt, const std::string& name)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = append_point(a, p);
  // Outside the test below, because the waypoint exists even when it is the route's first and has
  // no segment.
  name_point(a.route.GetEnd(), name, atc_point_made_up);
  if (s != nullptr) {
    s->type = ATCSeg_Vector;
    s->vec_subtype = ATCVec_Departure;
    ATCAltUtils::AssignAlt(a, s, alt);
  }
}

namespace {

void append_airway_node(ATCAircraft& a, awy_node_struct* node, ATCFlightSegment*& seg)
{
  seg = append_point(a, {node->lon, node->lat});
  const vec_nav_struct* nav = ATCUtilsNavaidFromAirwayNode(node);
  // The type comes from the navaid matching the node; a node without one is named as a plain fix.
  name_point(a.route.GetEnd(), std::string(node->name), nav != nullptr ? nav->type : atc_point_fix);
}

void make_enroute(ATCFlightSegment* s, const std::string& name, bool named)
{
  if (s == nullptr) return;
  s->type = ATCSeg_IFR;
  s->ifr_kind = atc_ifr_enroute;
  // With named false the segment keeps its name; AppendIFRFakePt uses this, as its name belongs to
  // the waypoint only.
  if (named) s->name = name;
}

}  // namespace

void ATCRouteUtils::AppendIFRAirwaySegment(ATCAircraft& a, awy_edge_struct*, awy_node_struct* node,
                                           const std::string& name)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = nullptr;
  append_airway_node(a, node, s);
  make_enroute(s, name, true);
}

void ATCRouteUtils::AppendIFRAirwayNode(ATCAircraft& a, awy_node_struct* node)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = nullptr;
  // The segment's type and name are not set here, unlike in AppendIFRAirwaySegment.
  append_airway_node(a, node, s);
}

void ATCRouteUtils::AppendIFRFix(ATCAircraft& a, vec_fix_struct* fix, const std::string& name)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = append_point(a, {fix->lon, fix->lat});
  name_point(a.route.GetEnd(), fix->id, atc_point_fix);
  make_enroute(s, name, true);
}

void ATCRouteUtils::AppendIFRNavaid(ATCAircraft& a, vec_nav_struct* nav, const std::string& name)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = append_point(a, {nav->lon, nav->lat});
  name_point(a.route.GetEnd(), nav->id, nav->type);
  make_enroute(s, name, true);
}

void ATCRouteUtils::AppendIFRFakePt(ATCAircraft& a, const Point2& p, const std::string& name)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = append_point(a, p);
  name_point(a.route.GetEnd(), name, atc_point_made_up);
  make_enroute(s, name, false);
}

void ATCRouteUtils::AppendIFRPilotNavApt(ATCAircraft& a, vec_apt_struct* apt)
{
  ATCRouteEdit edit(a);
  ATCFlightSegment* s = append_point(a, ATCUtilsAptRefPoint(*apt));
  name_point(a.route.GetEnd(), apt->icao, atc_point_airport);
  if (s != nullptr) {
    s->type = ATCSeg_IFR;
    s->ifr_kind = atc_ifr_pilot_nav;
  }
}

void ATCRouteUtils::AppendGate(ATCAircraft& a, vec_sta_struct* gate)
{
  ATCRouteEdit edit(a);
  append_point(a, {gate->lon, gate->lat});
  a.route.GetEnd()->name = gate->name;
  // Stores the pointer itself, so the gate must outlive the route's use of it.
  a.route.GetEnd()->gate = gate;
}

void ATCRouteUtils::InsertGroundHold(ATCAircraft& a, ATCFlightSegment* seg)
{
  ATCRouteEdit edit(a);
  ATCWaypoint* v = seg->GetSrcPt();
  const Point2 p = v->GetGeoCoords();
  if (ATCFlightSegment* before = seg->GetPrevSeg()) {
    a.route.Splice(before->GetSrcPt(), v, {p});
    seg->name = "Groundhold";
    seg->type = ATCSeg_GroundHold;
    seg->hold_state = 0;
    return;
  }
  // With no segment before seg, a copy of the first point goes in front, and the zero-length
  // segment between the two is the hold. It takes over seg's underlying value.
  a.route.InsertFront({p});
  ATCFlightSegment* hold = a.route.GetStart()->GetNextSeg();
  hold->name = "Groundhold";
  hold->type = ATCSeg_GroundHold;
  hold->hold_state = 0;
  hold->SetUnderlying(seg->GetUnderlying());
}

void ATCRouteUtils::PrependGateGroundHold(ATCAircraft& a)
{
  ATCRouteEdit edit(a);
  const Point2 here = a.GetGeoPos2D();
  // Two points at the aircraft's own position: the segment between them is the hold, and the
  // second joins on to the old start. HandleDepartureClearance counts on this when it takes the
  // second waypoint as the end of the hold.
  a.route.InsertFront({here, here});
  ATCWaypoint* first = a.route.GetStart();
  first->name = "gnd_hold";
  first->GetNextPt()->name = "gnd_hold";
  ATCFlightSegment* hold = first->GetNextSeg();
  hold->name = "Ground Hold";
  hold->type = ATCSeg_GroundHold;
  hold->hold_state = 0;
}

void ATCRouteUtils::HandlePopupClearance(ATCAircraft& a)
{
  ATCRouteEdit edit(a);
  a.cleared_alt_ft = a.filed_cruise_alt_ft;
  // Starts at the beginning of the segment being flown, so that segment gets the altitude too and
  // those already behind keep theirs. Without a current segment no altitudes are assigned, but the
  // clearance still goes through.
  if (ATCFlightSegment* cur = a.GetCurrentSegment())
    ATCAltUtils::AssignAlt(a, cur->GetSrcPt(), a.route.GetEnd(), static_cast<float>(a.cleared_alt_ft) * mtr_per_ft);
  ATCUtilsMakeStepDescentPts(a);
  a.ClearedIFR();
}
