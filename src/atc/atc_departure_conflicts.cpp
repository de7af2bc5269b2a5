/*
 * Decides on each run whether one waiting aircraft may enter the runway area. Aircraft in the
 * active queue that have left their taxi route are rerouted first, then the front aircraft of one
 * hold queue is considered. If its route never leaves the active zones again it is a take-off,
 * checked against the active queue and against aircraft of other controllers; otherwise it is a
 * crossing, checked against taxiing traffic. A cleared aircraft is given taxi points and a
 * transmission, advanced, and moved from the hold queue to the active queue, where later runs see
 * it as traffic.
 */
#include "atc/atc_departure_conflicts.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_utils.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "utl/random_int.h"

namespace {

constexpr float run_interval_sec = 0.3f;
constexpr float arrival_window_sec = 45.0f;
constexpr float taxi_arrival_window_sec = 30.0f;
constexpr float nordo_agl_ft = 500.0f;
constexpr float nordo_agl_mtr = 500.0f;
constexpr double nordo_radius_mtr = 1852.0;
constexpr float nordo_lookahead_sec = 10.0f;
constexpr double mtr_to_ft = 3.28084;

Point2 end_ll(const ATCRunwayEnd& e, bool far)
{
  // Asking for the far end flips the choice, so the pair of calls gives the threshold and the
  // opposite end for either direction of use.
  const bool second = far ? !e.second : e.second;
  return second ? Point2{e.first->end2_lon, e.first->end2_lat} : Point2{e.first->end1_lon, e.first->end1_lat};
}

}  // namespace

ATCControllerCab& ATCTaskCheckDepartureConflicts::cab() { return *controller->GetCab(); }

bool ATCTaskCheckDepartureConflicts::IsTaxiConflict(ATCAircraft* m, ATCAircraft* t)
{
  // The roles are not interchangeable: the second aircraft must be taxiing and the first must not,
  // otherwise there is no conflict of this kind.
  if (!cab().IsTaxiing(t) || cab().IsTaxiing(m)) return false;
  const ATCFlightSegment* rs = ATCUtilsGetFirstSegOfType(m->route, ATCSeg_Runway, nullptr);
  if (rs == nullptr || rs->runway.first == nullptr) return false;
  const ATCRunwayEnd end = rs->runway;
  const bool m_dep = cab().IsDeparture(m), m_arr = cab().IsArrival(m);
  ATCFlightSegment* s = t->GetCurrentSegment();
  // A taxiing aircraft still at its hold is judged by the segments after the hold. The scan stops
  // at the segment found next, or runs to the end of the route when there is none.
  if (s != nullptr && s->type == ATCSeg_GroundHold) s = s->GetNextSeg();
  ATCFlightSegment* stop = cab().FindNextNonActiveZoneSeg(s);
  for (; s != nullptr && s != stop; s = s->GetNextSeg()) {
    const ATCNetwork_halfedge* e = s->GetUnderlying();
    if (e == nullptr) continue;
    if (m_dep && e->is_active_for_dep(end)) {
      const Point2 th = ATCGeomLonLatToXZPt(end_ll(end, false)), fa = ATCGeomLonLatToXZPt(end_ll(end, true));
      const Point2 pm = m->GetOGLPos2D(), pt = t->GetOGLPos2D();
      // The dot product with the runway direction tells whether the taxiing aircraft is level with
      // or ahead of the departing one. On a runway pointing along (0, 3000), with the departure at
      // y = 100, traffic at y = 50 gives -150000 and is behind, so it does not block.
      if ((fa.x - th.x) * (pt.x - pm.x) + (fa.y - th.y) * (pt.y - pm.y) >= 0.0) return true;
    } else if (m_arr && e->is_active_for_arr(end)) {
      // An arrival is blocked only when it is less than 30 seconds from the threshold; before that
      // the taxiing aircraft may still be clear in time.
      if (ATCUtilsTimeUntilThreshold(*m) < taxi_arrival_window_sec) return true;
    }
  }
  return false;
}

bool ATCTaskCheckDepartureConflicts::ActiveQueueConflict(ATCAircraft* d)
{
  for (ATCAircraft* x : cab().GetActiveQueue()) {
    if (x == d) continue;
    const char* why = nullptr;
    // The tests fall through: a taxiing aircraft found to be no taxi conflict is still tried as a
    // departure and then as an arrival. Arrivals count only within 45 seconds of the threshold.
    if (cab().IsTaxiing(x) && IsTaxiConflict(d, x))
      why = "TAXIING";
    else if (cab().IsDeparture(x) && ATCRwySepConflicts(ATCControllerUtils::DetermineRwySepType(controller, d, x)))
      why = "DEPARTING";
    else if (cab().IsArrival(x) && ATCRwySepConflicts(ATCControllerUtils::DetermineRwySepType(controller, d, x)) &&
             ATCUtilsTimeUntilThreshold(*x) <= arrival_window_sec)
      why = "ARRIVING";
    if (why != nullptr) {
      std::printf("%s cannot depart because %s is %s in the way.\n", d->GetLogName().c_str(),
                  x->GetLogName().c_str(), why);
      return true;
    }
  }
  return false;
}

bool ATCTaskCheckDepartureConflicts::NordoConflict(ATCAircraft* d)
{
  const vec_apt_struct* apt = cab().GetAirport();
  if (apt == nullptr || apt->runways.empty()) return false;
  const vec_rwy_struct& r0 = apt->runways.front();
  // Distances are measured from the first end of the airport's first runway, so one circle of 1852
  // m serves the whole airport whichever runway is used.
  const Point2 ref = ATCGeomLonLatToXZPt(Point2{r0.end1_lon, r0.end1_lat});
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* y : all) {
    if (y == d || controller->IsOurAircraft(y)) continue;
    if (ATCUtilsAcfIsFlying(*y)) {
      const Point2 p = y->GetOGLPos2D();
      if (y->GetAltitudeAGL() * mtr_to_ft < nordo_agl_ft && std::hypot(p.x - ref.x, p.y - ref.y) < nordo_radius_mtr) {
        std::printf("%s cannot depart because %s is NORDO in the way in the air.\n", d->GetLogName().c_str(),
                    y->GetLogName().c_str());
        return true;
      }
      const Vector3 v = y->GetVelVec3D();
      const Point3 g = y->GetGeoPos3D();
      // The position is carried 10 seconds ahead at the present velocity, with z negated to match
      // the local plane. An aircraft 600 m above the field sinking at 15 m/s is predicted at 450
      // m, under the 500 m limit, and blocks if it is also within the circle.
      const Point2 q{p.x + v.dx * nordo_lookahead_sec, p.y - v.dz * nordo_lookahead_sec};
      if (g.z + v.dy * nordo_lookahead_sec < apt->elevation_mtr + nordo_agl_mtr &&
          std::hypot(q.x - ref.x, q.y - ref.y) < nordo_radius_mtr) {
        std::printf("%s cannot depart because %s is NORDO will be in the way in the air soon.\n",
                    d->GetLogName().c_str(), y->GetLogName().c_str());
        return true;
      }
    } else if (cab().IsInActiveZone(y)) {
      std::printf("%s cannot depart because %s is NORDO in the way on the ground.\n", d->GetLogName().c_str(),
                  y->GetLogName().c_str());
      return true;
    }
  }
  return false;
}

float ATCTaskCheckDepartureConflicts::RunTask()
{
  if (controller->GetCab() == nullptr) return run_interval_sec;
  // A copy of the queue is walked, so a reroute that alters the queue cannot upset the loop.
  const std::vector<ATCAircraft*> active = cab().GetActiveQueue();
  for (ATCAircraft* a : active) {
    const ATCFlightSegment* s = a->GetCurrentSegment();
    if (s != nullptr && s->type != ATCSeg_Runway && !cab().IsAircraftOnCourseTaxi(a)) controller->RerouteTaxi(a);
  }
  const auto& queues = cab().GetHoldQueues();
  if (queues.empty()) return run_interval_sec;
  auto it = queues.begin();
  // One queue is drawn at random, offsets 0 to 2 for three queues, so no hold point is favoured by
  // its place in the container. Only its front aircraft can be released, which keeps the order
  // within the queue.
  std::advance(it, int_rand(0, static_cast<int>(queues.size()) - 1));
  if (it->second.second.empty()) return run_interval_sec;
  ATCAircraft* d = it->second.second.front();
  // A nonzero check-in time holds the aircraft back until a later run.
  if (d->checkin_due != 0.0f) return run_interval_sec;
  ATCFlightSegment* cur = d->GetCurrentSegment();
  ATCFlightSegment* n = cur != nullptr ? cur->GetNextSeg() : nullptr;
  ATCFlightSegment* e = cab().FindNextNonActiveZoneSeg(n);
  std::vector<double> lons, lats;
  ATCTxon txon(controller, d);
  if (e == nullptr) {
    ATCFlightSegment* roll = nullptr;
    // Taxi points are gathered up to the take-off segment, which ends the list because the roll
    // itself is not taxied.
    for (ATCFlightSegment* s = n; s != nullptr; s = s->GetNextSeg()) {
      if (s->type == ATCSeg_Runway && s->rwy_subtype == ATCRwy_Takeoff) {
        roll = s;
        break;
      }
      if (s->type == ATCSeg_Taxi) {
        lons.push_back(s->GetDstPt()->lon);
        lats.push_back(s->GetDstPt()->lat);
      }
    }
    // Both checks come before any order or transmission, so a refused aircraft keeps its place in
    // the queue and its route.
    if (ActiveQueueConflict(d) || NordoConflict(d)) return run_interval_sec;
    d->Taxi(lons.data(), lats.data(), static_cast<int>(lons.size()));
    if (roll != nullptr) {
      const ATCFlightSegment* after = roll->GetNextSeg();
      // A heading is given with the clearance only when vectors follow the roll. It is the
      // take-off segment's end heading converted to magnetic.
      if (after != nullptr && after->type == ATCSeg_Vector)
        txon.FlyHdg(ATCMagneticHeading(*d, roll->GetDstPt()->GetTurnHdg()));
      txon.ClearedTakeoff(ATCRunwayEndName(roll->runway));
    }
    controller->CreateTxon(d, txon, true);
  } else {
    // After the crossing, f is the next active zone on the route and g the first segment beyond
    // it. Together they bound the stretch whose names are used for the hold-short instruction.
    ATCFlightSegment* f = cab().FindNextActiveZoneSeg(e);
    ATCFlightSegment* g = nullptr;
    if (f != nullptr)
      for (ATCFlightSegment* s = f->GetNextSeg(); s != nullptr && g == nullptr; s = s->GetNextSeg())
        if (!cab().IsActiveZone(s->GetUnderlying())) g = s;
    // The points stop before f, so the aircraft taxies across and halts short of the next active
    // zone. Without such a zone they cover the rest of the route.
    for (ATCFlightSegment* s = n; s != nullptr && s != f; s = s->GetNextSeg())
      if (s->type == ATCSeg_Taxi) {
        lons.push_back(s->GetDstPt()->lon);
        lats.push_back(s->GetDstPt()->lat);
      }
    for (ATCAircraft* x : cab().GetActiveQueue()) {
      if (x == d) continue;
      std::printf("%s (hs to cross) vs. %s: ", d->GetLogName().c_str(), x->GetLogName().c_str());
      if (IsTaxiConflict(d, x)) {
        std::printf("Taxiing...IN CONFLICT\n");
        return run_interval_sec;
      }
      std::printf("\n");
    }
    std::set<std::string> cross;
    cab().GetActiveZoneNames(n, e, cross);
    // The set is sorted as text, so if several names are found the lowest is spoken: 09L before
    // 27R.
    if (!cross.empty()) txon.CrossRwy(*cross.begin());
    if (f != nullptr && g != nullptr) {
      std::set<std::string> hs;
      cab().GetActiveZoneNames(f, g, hs);
      if (!hs.empty()) txon.HoldShortRwy(*hs.begin());
    }
    controller->CreateTxon(d, txon, true);
    d->Taxi(lons.data(), lats.data(), static_cast<int>(lons.size()));
  }
  // Both branches end here, and only for a cleared aircraft. The segment is advanced before the
  // queues change, and d remains usable after its removal because it was copied out of the queue.
  controller->AdvanceAircraftRouteSegment(d, true);
  // Logs the removal.
  cab().RemoveAircraftFromHoldQueue(d);
  cab().InsertAircraftIntoActiveQueue(d);
  return run_interval_sec;
}
