// The departure clearance's route: the gate hold, the taxi to the runway
// the departure airport's cab chooses, the take-off roll and the departure
// leg, by the pilot's own navigation or on the flow's departure heading.
#include "apt/apt_flows.h"
#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"

namespace {

// Length of the first vectored leg, measured from the far end of the runway.
constexpr float vector_leg_nm = 2.5f;
constexpr float mtr_per_ft = 0.3048f;

Point2 end_ll(const vec_rwy_struct& r, bool second)
{
  return second ? Point2{r.end2_lon, r.end2_lat} : Point2{r.end1_lon, r.end1_lat};
}

void set_departure_leg(ATCAircraft& a, ATCFlightSegment* s, bool vectored, const char* pilot_name,
                       const char* vector_name, float alt)
{
  if (s == nullptr) return;
  s->name = vectored ? vector_name : pilot_name;
  s->type = vectored ? ATCSeg_Vector : ATCSeg_IFR;
  if (vectored)
    s->vec_subtype = ATCVec_Departure;
  else
    s->ifr_kind = atc_ifr_pilot_nav;
  ATCAltUtils::AssignAlt(a, s, alt);
}

}  // namespace

// Chooses the runway first and changes the route's shape only once there is one. The hold goes in
// front, the part up to the end of the first IFR segment is replaced, and the new segments are
// then labelled in order along the chain.
void ATCRouteUtils::HandleDepartureClearance(ATCAircraft& a, ATCRunwayEnd& runway, vec_runway_use_rule*& rule)
{
  // Reset first, so that a return for want of a cab or an IFR segment leaves both null. By then
  // cleared_alt_ft already holds the filed altitude, but the route keeps its segments and
  // ClearedIFR is not called.
  runway = {nullptr, false};
  rule = nullptr;
  ATCRouteEdit edit(a);
  a.cleared_alt_ft = a.filed_cruise_alt_ft;
  ATCControllerCab* cab = gControllerDb != nullptr ? gControllerDb->FindControllerCab(a.departure_apt) : nullptr;
  ATCFlightSegment* first_ifr = ATCUtilsGetFirstSegOfType(a.route, ATCSeg_IFR, nullptr);
  if (cab == nullptr || first_ifr == nullptr) return;
  cab->GetBestRunway(&a, true, &runway, &rule);
  if (runway.first == nullptr) return;
  PrependGateGroundHold(a);

  // A range of 0 to 0 means the rule gives no departure heading, so the pilot navigates; 90 to 120
  // gives a vector on 90, the low end.
  const bool vectored = rule != nullptr && !(rule->range_b_lo == 0 && rule->range_b_hi == 0);
  const Point2 near_end = end_ll(*runway.first, runway.second);
  const Point2 far_end = end_ll(*runway.first, !runway.second);
  std::vector<Point2> pts{near_end, far_end};
  if (vectored) pts.push_back(ATCUtilsFindPoint(far_end, rule->range_b_lo, vector_leg_nm));
  // The hold was just put in front as two points, so the second waypoint is its end and the start
  // of the taxi.
  ATCWaypoint* hold_end = a.route.GetStart()->GetNextPt();
  a.route.Splice(hold_end, first_ifr->GetDstPt(), pts);

  vec_apt_struct* apt = nullptr;
  ATCUtilsGetAptByIcao(a.departure_apt, &apt);
  const float alt = static_cast<float>(a.cleared_alt_ft) * mtr_per_ft;
  // From hold_end the chain is taxi to the near end, roll to the far end, then the departure leg;
  // a vectored departure has one more leg, from the 2.5 nm point back to the route.
  ATCFlightSegment* taxi = hold_end->GetNextSeg();
  taxi->name = "Taxi";
  taxi->type = ATCSeg_Taxi;
  ATCFlightSegment* roll = taxi->GetNextSeg();
  roll->name = "Takeoff";
  roll->type = ATCSeg_Runway;
  roll->rwy_subtype = ATCRwy_Takeoff;
  roll->airport = apt;
  roll->runway = runway;
  roll->GetSrcPt()->name = ATCRunwayEndName(runway);
  roll->GetDstPt()->name = ATCRunwayEndName({runway.first, !runway.second});
  ATCFlightSegment* dep = roll->GetNextSeg();
  set_departure_leg(a, dep, vectored, "Pilot Nav Departure", "Vector Departure", alt);
  ATCFlightSegment* last = dep;
  if (vectored && dep != nullptr) {
    ATCFlightSegment* on_course = dep->GetNextSeg();
    const ATCFlightSegment* after = on_course != nullptr ? on_course->GetNextSeg() : nullptr;
    // The leg after the vector is the pilot's own when the route ends there or goes on under pilot
    // navigation; otherwise it is a vector too.
    const bool pilot = after == nullptr || (after->type == ATCSeg_IFR && after->ifr_kind == atc_ifr_pilot_nav);
    set_departure_leg(a, on_course, !pilot, "Pilot Nav on course", "Vector on course", alt);
    if (on_course != nullptr) last = on_course;
  }
  // The legs up to here have their altitude; this covers the rest of the route, if there is any.
  if (last != nullptr && last->GetDstPt() != a.route.GetEnd())
    ATCAltUtils::AssignAlt(a, last->GetDstPt(), a.route.GetEnd(), alt);
  ATCUtilsMakeStepDescentPts(a);
  a.ClearedIFR();
}
