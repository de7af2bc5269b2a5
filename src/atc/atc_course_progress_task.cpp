// The course-progress task: an owned aircraft moved along its route, segment by segment.
#include <algorithm>
#include <cmath>
#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_monitor_tasks.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"

namespace {

constexpr float default_delay_sec = 0.5f;
constexpr float off_course_delay_sec = 10.0f;
constexpr float off_course_nm = 2.0f;
constexpr float taxi_lookahead_sec = 3.0f;
constexpr double taxi_end_near_mtr = 50.0;
constexpr float hold_line_slack_mtr = 50.0f;
constexpr float landed_kts = 30.0f;
constexpr float takeoff_handoff_ft = 400.0f;

ATCControllerLink& link() { return *gATCControllerLink; }

// Whole turns are added or removed until the angle lies from -180 to 180, both ends included. A
// heading change from 350 to 10 arrives as -340 and leaves as 20, so the turn is measured the
// short way round.
float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

}  // namespace

float ATCTurnDelaySec(float angle)
{
  if (angle < 60.0f) return default_delay_sec;
  // Each degree beyond 60 adds a third of a second: a 90 degree turn waits (90 - 60) / 360 * 120 =
  // 10 seconds. The floor matters between 60 and 61.5 degrees, where the formula gives less than
  // the default.
  return std::max(default_delay_sec, (angle - 60.0f) / 360.0f * 120.0f);
}

// Handles a segment flown on vectors and returns the seconds until the next check. Approach
// vectors are judged by zones around the runway, other vectors by the lead that the controller
// link calculates. Without a runway an approach cannot be judged, so the check is merely repeated
// later.
float ATCTaskCheckCourseProgress::vectors(ATCFlightSegment& s, std::string& phrases)
{
  if (s.vec_subtype == ATCVec_ILS || s.vec_subtype == ATCVec_Visual) {
    if (s.runway.first == nullptr) return default_delay_sec;
    // The heading stored with the runway belongs to its first end, so the second end needs the
    // reciprocal: 270 + 180 = 450, brought back to 90.
    float hdg = s.runway.first->heading + (s.runway.second ? 180.0f : 0.0f);
    if (hdg >= 360.0f) hdg -= 360.0f;
    // Two tees are built for the same approach, one for deciding to go forward and one for
    // deciding to go back. Testing each direction against its own tee keeps the two decisions
    // independent.
    ATCVectorTeeParams near_params, far_params;
    if (s.vec_subtype == ATCVec_ILS) {
      ATCUtilsCreateILSVectorTeeParams(*aircraft, true, near_params);
      ATCUtilsCreateILSVectorTeeParams(*aircraft, false, far_params);
    } else {
      ATCUtilsCreateVisualVectorTeeParams(*aircraft, true, near_params);
      ATCUtilsCreateVisualVectorTeeParams(*aircraft, false, far_params);
    }
    float turn = 0.0f, unused = 0.0f;
    // The tee's zones are measured in the local plane.
    const Point2 pos = aircraft->GetOGLPos2D();
    const Vector2 vel = aircraft->GetVelVec2D();
    const int h = static_cast<int>(hdg);
    const ATCVectorZoneType ahead =
        ATCUtilsDetermineEffectiveAppVectorZone(pos, vel, s.runway, near_params, h, &turn);
    const ATCVectorZoneType behind =
        ATCUtilsDetermineEffectiveAppVectorZone(pos, vel, s.runway, far_params, h, &unused);
    // Zones are compared by their enum order, so that order must follow the progress of the
    // approach. Moving forward is tested first and wins if both tests would hold; the delay then
    // grows with the turn just ordered, giving the aircraft time to fly it.
    if (ahead > s.vector_zone) {
      link().AdvanceAircraftRouteSegment(controller, aircraft, true);
      return ATCTurnDelaySec(turn);
    }
    if (behind < s.vector_zone) link().RevectorApproach(controller, aircraft);
    return default_delay_sec;
  }
  float turn = 0.0f;
  switch (link().CalculateVectorLead(controller, aircraft, &turn)) {
    case 0:
      link().AdvanceAircraftRouteSegment(controller, aircraft, true);
      return ATCTurnDelaySec(turn);
    // An off-course call is followed by the longer delay, so that the aircraft has time to correct
    // before it is judged again.
    case 2: phrases += ".offCourse()"; return off_course_delay_sec;
    default: return default_delay_sec;
  }
}

void ATCTaskCheckCourseProgress::taxi(ATCFlightSegment& s)
{
  // An aircraft off its taxi route gets a new one and the method ends at once, because the tests
  // below measure against s, a segment of the route it has left. If a tower is responsible for the
  // taxi, the aircraft joins that tower's active queue, and ownership moves only when the tower is
  // not already this controller.
  if (!link().IsAircraftOnCourseTaxi(controller, aircraft)) {
    zarvex_log_write(zarvex_log_info, "ATC", "%s is not taxiing properly...rerouting them.",
                     aircraft->GetLogName().c_str());
    ATCController* taxi_ctl = link().GetControllerForTaxi(controller, aircraft);
    if (taxi_ctl != nullptr && link().GetRole(taxi_ctl) == atc_link_role_tower) {
      link().InsertAircraftIntoActiveQueue(taxi_ctl, aircraft);
      if (taxi_ctl != controller) link().TransferOwnership(controller, taxi_ctl, aircraft);
    } else {
      link().RerouteTaxi(controller, aircraft);
    }
    return;
  }
  const Point3 nose3 = aircraft->GetNoseGearPos3D();
  const Vector2 v = aircraft->GetVelVec2D();
  const double ahead = taxi_lookahead_sec * xtim.ground_speed;
  // The nose gear is projected ahead along the velocity, so the next segment is issued before the
  // aircraft reaches the turn. The local plane's y is the negated z of the 3D position, hence the
  // sign.
  const Point2 nose{nose3.x + v.dx * ahead, -nose3.z + v.dy * ahead};
  const Point2 end = s.GetDstPt()->GetOGLCoords();
  const double d = std::hypot(end.x - nose.x, end.y - nose.y);
  const ATCFlightSegment* next = s.GetNextSeg();
  bool advance = false;
  if (next == nullptr) {
    // The last segment has no following leg to turn onto, so plain distance to its end decides.
    advance = d < taxi_end_near_mtr;
  } else {
    const float turn = wrap180(s.GetDstPt()->GetTurnHdg() - s.GetSrcPt()->GetTurnHdg());
    // Sharper turns are started earlier. A 30 degree turn gives 0.4 of the performance value and
    // 90 degrees or more gives all of it; with a value of 60 m, the 30 degree turn begins within
    // 24 m of the point. The threshold never drops under 10 m.
    const float f = std::clamp(std::fabs(turn) * 0.01f + 0.1f, 0.1f, 1.0f);
    const float threshold = std::max(10.0f, f * aircraft->GetPerformanceSpec(ATCPerf_Reserved));
    if (d <= threshold) {
      advance = true;
    } else {
      const Point2 a = s.GetSrcPt()->GetOGLCoords(), b = end, c = next->GetDstPt()->GetOGLCoords();
      // Catches a nose that has gone by the corner without coming within the threshold, which
      // would otherwise leave the aircraft on this segment.
      advance = ATCUtilsIsPtPastSeg(&a, &b, &c, &nose);
    }
  }
  if (advance) link().AdvanceAircraftRouteSegment(controller, aircraft, true);
}

void ATCTaskCheckCourseProgress::runway(ATCFlightSegment& s)
{
  switch (s.rwy_subtype) {
    case ATCRwy_Landing: {
      // Nothing is planned until the roll-out has slowed below 30 knots. When no gate is found the
      // route stays as it is, so the next run tries again.
      if (aircraft->GetAirspeedKIAS() >= landed_kts) return;
      vec_sta_struct* gate = nullptr;
      if (!ATCUtilsGetRandGate(ATCUtilsGetNearestApt(*aircraft), &gate) || gate == nullptr) return;
      // The gate has to be appended first, since the taxi route is built to whatever point ends
      // the route.
      ATCRouteUtils::AppendGate(*aircraft, gate);
      if (const ATCControllerCab* cab = link().GetCab(controller))
        ATCTaxiRouteUtils::CreateTaxiRouteToGate(*cab, *aircraft, aircraft->route.GetEnd());
      link().IssueInitialTaxiClearance(controller, aircraft);
      return;
    }
    case ATCRwy_Takeoff: {
      // Height is taken above the airport; without an airport the field counts as zero and the
      // height is above sea level. The handoff at 400 ft is about 122 m of climb.
      const float field = s.airport != nullptr ? s.airport->elevation_mtr : 0.0f;
      if ((static_cast<float>(aircraft->GetGeoPos3D().z) - field) * 3.2808399f > takeoff_handoff_ft)
        link().AdvanceAircraftRouteSegment(controller, aircraft, true);
      return;
    }
    case 3:
    case ATCRwy_Before:
      if (ATCIsAircraftPastCurrentSegment(*aircraft)) link().AdvanceAircraftRouteSegment(controller, aircraft, true);
      return;
    default: return;
  }
}

float ATCTaskCheckCourseProgress::RunTask()
{
  // This test must precede every use of link(), which dereferences the global pointer unchecked.
  if (gATCControllerLink == nullptr) return default_delay_sec;
  float delay = default_delay_sec;
  std::string phrases;
  ATCFlightSegment* s = aircraft->GetCurrentSegment();
  if (s != nullptr) {
    switch (s->type) {
      case ATCSeg_IFR:
        // Being on course is tested first, so an aircraft that has strayed is told so and is not
        // advanced, even if it has passed the end of the segment.
        if (!ATCIsAircraftOnCourse(*aircraft, off_course_nm, xtim.total_running_time))
          phrases += ".offCourse()";
        else if (ATCIsAircraftPastCurrentSegment(*aircraft))
          link().AdvanceAircraftRouteSegment(controller, aircraft, true);
        break;
      case ATCSeg_Vector: delay = vectors(*s, phrases); break;
      case ATCSeg_Taxi: taxi(*s); break;
      // A ground hold is only logged here and does not advance. Aircraft in a tower's hold queue
      // are released by ATCTaskCheckDepartureConflicts, which advances the route itself.
      case ATCSeg_GroundHold: {
        const Point2 hold = s->GetSrcPt()->GetOGLCoords(), here = aircraft->GetOGLPos2D();
        const float d = static_cast<float>(std::hypot(hold.x - here.x, hold.y - here.y));
        zarvex_log_write(zarvex_log_debug, "ATC", "%s is %f meters from the Hold line",
                         aircraft->GetLogName().c_str(), d);
        if (d > hold_line_slack_mtr) zarvex_log_write(zarvex_log_info, "ATC", "You're past your hold short line!");
        break;
      }
      case ATCSeg_Runway: runway(*s); break;
      default: break;
    }
  }
  // The role is read after the segment work and for every segment type, even when there is no
  // current segment.
  const int role = link().GetRole(controller);
  if (role == atc_link_role_approach || role == atc_link_role_centre)
    link().InsertApproachSegments(controller, aircraft);
  link().CreateTxon(controller, aircraft, phrases, true);
  return delay;
}

int ATCTaskCheckCourseProgress::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::course_progress_user, atc_task_priority::course_progress);
}
