/*
 * Watches the aircraft a controller owns through tasks that run again and again. RunTask returns
 * the seconds until its next run, or -1 when the task is finished. What must last between runs
 * sits in the aircraft: the next check times, the last altitude and speed samples and checkin_due.
 * The monitors compare a new sample with the last one, so a pilot already correcting is left
 * alone. Speech and hand-offs go through gATCControllerLink, which may be null and is tested
 * before each use.
 */
#include "atc/atc_monitor_tasks.h"

#include <cmath>
#include <cstdio>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "sim/xtim.h"

namespace {

constexpr float check_period_sec = 10.0f;
constexpr float alt_slack_mtr = 91.44f;       // 300 ft
constexpr float alt_correcting_mtr = 15.24f;  // 50 ft
constexpr float speed_slack_kts = 10.0f;
constexpr float speed_correcting_kts = 1.0f;
constexpr float handoff_lookahead_sec = 30.0f;
constexpr float contact_wait_sec = 30.0f;
constexpr float finished = -1.0f;

// Formats take integers only; with a single %d the extra b is ignored. Text beyond 63 characters
// is cut off.
std::string phrase(const char* format, int a, int b = 0)
{
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

bool on_route_in_air(const ATCFlightSegment* s)
{
  return s != nullptr && (s->type == ATCSeg_IFR || s->type == ATCSeg_Vector);
}

ATCControllerLink* link() { return gATCControllerLink; }

}  // namespace

bool ATCCheckGate(float& next, float now)
{
  // Zero means no check has been made yet. Later times step from next, not from now, so the beat
  // does not drift: first passed at 100, next is 110; a call at 113 passes and sets 120, not 123.
  if (next == 0.0f) {
    next = now + check_period_sec;
    return true;
  }
  if (now < next) return false;
  next += check_period_sec;
  return true;
}

bool ATCMonitorAltitude(ATCController* controller, ATCAircraft& a, float now)
{
  ATCFlightSegment* s = a.GetCurrentSegment();
  // The segment is tested first, so an aircraft without one does not use up its check.
  if (s == nullptr || !ATCCheckGate(a.next_alt_check, now)) return false;
  const float alt = static_cast<float>(a.GetGeoPos3D().z);
  const float was = a.monitored_alt;
  // Stored before any return, so the next check measures the change since this one. A previous
  // value of 0 means no sample yet, and the first check only records.
  a.monitored_alt = alt;
  if (was == 0.0f) return false;
  // An approach has a ceiling but no floor. Otherwise a block of 3000 to 3000 m allows 2908.56 to
  // 3091.44 m.
  const bool within = s->alt_kind == atc_alt_approach
                          ? alt < s->alt_high + alt_slack_mtr
                          : s->alt_low - alt_slack_mtr <= alt && alt <= s->alt_high + alt_slack_mtr;
  if (within) {
    if (s->alt_kind == atc_alt_implicit_low || s->alt_kind == atc_alt_implicit_high)
      ATCAltUtils::SquishImplicitBlockAltitude(a, s);
    return false;
  }
  const bool too_high = alt > s->alt_high;
  // Moving back by more than 15.24 m since the last sample counts as correcting. With alt_high
  // 3000 and alt 3200, a last sample of 3220 keeps ATC silent, while 3210 repeats the clearance.
  if ((!too_high && alt - was > alt_correcting_mtr) || (too_high && was - alt > alt_correcting_mtr)) return false;
  if (link() == nullptr) return false;
  link()->CreateTxon(controller, &a, link()->AltitudeClearancePhrases(controller, &a), true);
  return true;
}

bool ATCMonitorSpeed(ATCAircraft& a, float now, std::string& phrases)
{
  const ATCFlightSegment* s = a.GetCurrentSegment();
  if (s == nullptr || !ATCCheckGate(a.next_speed_check, now)) return false;
  const float kts = a.GetAirspeedKIAS();
  const float was = a.monitored_speed;
  a.monitored_speed = kts;
  if (was == 0.0f) return false;
  const bool slow = s->has_min_speed && kts < s->min_speed - speed_slack_kts;
  const bool fast = s->has_max_speed && kts > s->max_speed + speed_slack_kts;
  if (!slow && !fast) return false;
  // With a minimum of 200 knots, 185 now and 183 before is a gain of 2, so nothing is said; 184.5
  // before would bring the phrase.
  if ((slow && kts - was > speed_correcting_kts) || (fast && was - kts > speed_correcting_kts)) return false;
  const int lo = static_cast<int>(s->min_speed), hi = static_cast<int>(s->max_speed);
  // Slow or fast needs its own limit to be set, so the last branch can only be a maximum without a
  // minimum.
  if (s->has_min_speed && s->has_max_speed)
    phrases += lo == hi ? phrase(".speed(%d)", hi) : phrase(".speedBetween(%d|%d)", lo, hi);
  else if (s->has_min_speed)
    phrases += phrase(".speedFastAbove(%d)", lo);
  else
    phrases += phrase(".speedSlowBelow(%d)", hi);
  return true;
}

bool ATCIsAircraftOnCourse(ATCAircraft& a, float max_nm, float now)
{
  if (!ATCCheckGate(a.next_course_check, now)) return true;
  const ATCWaypoint* from = a.GetPrevWaypoint();
  const ATCWaypoint* to = a.GetNextWaypoint();
  if (from == nullptr || to == nullptr) return true;
  const Point2 pa = ATCGeomLonLatToXZPt(from->GetGeoCoords()), pb = ATCGeomLonLatToXZPt(to->GetGeoCoords());
  const Point2 c = ATCGeomLonLatToXZPt(a.GetGeoPos2D());
  Vector2 u{pb.x - pa.x, pb.y - pa.y};
  const Vector2 h = a.GetVelVec2D();
  const double ulen = std::hypot(u.dx, u.dy);
  // A leg of zero length keeps u at zero, which avoids the division and makes the forward test
  // below fail.
  if (ulen > 0.0) u = {u.dx / ulen, u.dy / ulen};
  // Positive to the left of the course.
  const double cross_track_nm = (u.dx * (c.y - pa.y) - u.dy * (c.x - pa.x)) / 1852.0;
  // On a northbound leg, 1 nm to the east gives cross track -1; a north-west heading gives a
  // positive turn, and the opposite signs mean converging.
  const double turn = u.dx * h.dy - u.dy * h.dx;  // positive: heading turned left of the course
  const bool converging = turn == 0.0 || (turn > 0.0) != (cross_track_nm > 0.0);
  // Flying square to the leg or back along it is off course however close the aircraft is.
  if (u.dx * h.dx + u.dy * h.dy <= 0.0) return false;
  if (std::fabs(cross_track_nm) <= max_nm) return true;
  return converging;
}

bool ATCIsAircraftPastCurrentSegment(ATCAircraft& a)
{
  const ATCWaypoint* from = a.GetPrevWaypoint();
  const ATCWaypoint* to = a.GetNextWaypoint();
  if (from == nullptr || to == nullptr) return false;
  const Point2 pa = from->GetGeoCoords(), pb = to->GetGeoCoords(), here = a.GetGeoPos2D();
  // The waypoint after the leg's end goes into the test as well; on the last leg null stands in
  // its place.
  if (const ATCWaypoint* after = to->GetNextPt()) {
    const Point2 pc = after->GetGeoCoords();
    return ATCUtilsIsPtPastSeg(&pa, &pb, &pc, &here);
  }
  return ATCUtilsIsPtPastSeg(&pa, &pb, nullptr, &here);
}

float ATCTaskCheckBasicCompliance::RunTask()
{
  std::string phrases;
  const float now = xtim.total_running_time;
  if (on_route_in_air(aircraft->GetCurrentSegment())) {
    // Altitude sends its own transmission, while speed only adds to phrases, which is sent below
    // and is still empty when speed needs no word.
    ATCMonitorAltitude(controller, *aircraft, now);
    ATCMonitorSpeed(*aircraft, now, phrases);
  }
  if (link() != nullptr) link()->CreateTxon(controller, aircraft, phrases, true);
  return check_period_sec;
}

int ATCTaskCheckBasicCompliance::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::basic_compliance_user, atc_task_priority::basic_compliance);
}

float ATCTaskCheckForInAirHandoff::RunTask()
{
  const ATCFlightSegment* s = aircraft->GetCurrentSegment();
  const bool on_ground_leg =
      s != nullptr && (s->type == ATCSeg_Runway || s->type == ATCSeg_Taxi || s->type == ATCSeg_GroundHold);
  if (on_ground_leg || link() == nullptr) return 3.0f;
  // Looks up who controls the point 30 seconds ahead, so the transfer starts before the boundary
  // is reached.
  ATCController* target =
      link()->FindControllerForGeoPt(aircraft->GetGeoPositionAtT(static_cast<int>(handoff_lookahead_sec)));
  if (target == controller) return 3.0f;
  if (target != nullptr) {
    link()->TransferOwnership(controller, target, aircraft);
    return finished;
  }
  // No controller lies ahead: the closing words go out while the aircraft is still owned, then it
  // is dropped.
  link()->CreateTxon(controller, aircraft, ".leaveAirRdrTerm()", true);
  link()->DropAircraft(controller, aircraft, true);
  return finished;
}

int ATCTaskCheckForInAirHandoff::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::in_air_handoff_user, atc_task_priority::in_air_handoff);
}

float ATCTaskVerballyHandoff::RunTask()
{
  if (link() == nullptr) return finished;
  char text[128];
  // The phrase names targetController, but controller is the one who says it.
  std::snprintf(text, sizeof text, ".contact(%s|%d|%d)", link()->GetFacilityId(targetController).c_str(),
                link()->GetRole(targetController), link()->GetFirstFreq(targetController));
  link()->CreateTxon(controller, aircraft, text, false);
  return finished;
}

float ATCTaskCheckForContactNag::RunTask()
{
  const float now = xtim.total_running_time;
  // checkin_due of 0 means no check-in is awaited, which ends the nagging.
  if (aircraft->checkin_due == 0.0f) return finished;
  if (now < aircraft->checkin_due) return check_period_sec;
  if (link() != nullptr) {
    ATCController* listening = link()->FindListeningController(*aircraft);
    // If the pilot is on this controller's frequency, he is asked directly. If another controller
    // hears him, that one is given a task to send him here. If no one does, only the due time
    // moves on.
    if (listening == controller)
      link()->CreateTxon(controller, aircraft, ".withMe()", false);
    else if (listening != nullptr)
      link()->QueueTask(listening, new ATCTaskVerballyHandoff(controller, listening, aircraft, now));
  }
  // The task runs every 10 seconds but speaks at most every 30: after a nag at 100 the runs at 110
  // and 120 stay silent.
  aircraft->checkin_due = now + contact_wait_sec;
  return check_period_sec;
}

float ATCTaskCheckForReadbackNag::RunTask()
{
  if (!aircraft->HasPendingReadback() || link() == nullptr) return finished;
  // A negative result ends the task. Otherwise it lengthens the wait: a nag timer of 20 and a
  // result of 4 give 24 seconds.
  const float sec = link()->RepeatLastTxon(controller, aircraft);
  if (sec < 0.0f) return finished;
  return link()->GetNagTimerSec() + sec;
}

int ATCTaskCheckForReadbackNag::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::readback_nag_user, atc_task_priority::readback_nag);
}

float ATCTaskCheckSquawkCodeNag::RunTask()
{
  const std::uint16_t assigned = aircraft->txdr_code;
  // No reminder is due for atc_vfr_code, nor once the transponder shows the assigned code; the
  // task still looks again every 20 seconds.
  if (assigned != atc_vfr_code && assigned != aircraft->GetTxdrCode() && link() != nullptr) {
    link()->CreateTxon(controller, aircraft, phrase(".sqwk(%d)", assigned), true);
    ATCUtilsAssignNewTxdrCode(*aircraft, assigned);
  }
  return 20.0f;
}

int ATCTaskCheckSquawkCodeNag::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::squawk_nag_user, atc_task_priority::squawk_nag);
}
