// Moving an aircraft along its route: what each new segment needs said and
// commanded, the hand-offs between ground, tower, departure and the
// destination's tower, the approach and missed-approach routes, and the
// first taxi clearance.
#include <set>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_geometry.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "utl/debug_log.h"

namespace {

constexpr float checkin_window_sec = 20.0f;
constexpr double ft_to_mtr = 0.3048;
constexpr double mtr_to_ft = 3.28084;
constexpr float approach_area_nm = 30.0f;
constexpr float route_end_near_nm = 5.0f;
constexpr int jumpoff_above_ft = 6000;
constexpr float missed_app_nm = 2.0f;
// 914.4 m is 3000 ft.
constexpr float missed_app_alt_mtr = 914.4f;

// Depends on the landing kinds standing next to each other in the enum, so a new kind must be
// placed with care.
bool is_landing(std::int32_t k) { return k >= ATCRwy_Landing && k <= ATCRwy_StopAndGo; }

// Anything that is not one of the three special kinds counts as a full stop.
ATCLandingType landing_type(std::int32_t k)
{
  switch (k) {
    case ATCRwy_LowApproach: return atc_low_approach;
    case ATCRwy_TouchAndGo: return atc_touch_and_go;
    case ATCRwy_StopAndGo: return atc_stop_and_go;
    default: return atc_full_stop;
  }
}

Point2 end_ll(const ATCRunwayEnd& e)
{
  return e.second ? Point2{e.first->end2_lon, e.first->end2_lat} : Point2{e.first->end1_lon, e.first->end1_lat};
}

// The next controller takes the aircraft; this one lets go (keeping it in
// the cab's queues) and tells the pilot whom to call.
void hand_over(ATCController& from, ATCController* to, ATCAircraft* aircraft)
{
  // With no target, or with itself as the target, nothing changes and the aircraft stays with its
  // present controller.
  if (to == nullptr || to == &from) return;
  to->AcceptOwnership(aircraft);
  from.DropAircraft(aircraft, false);
  from.VerballyHandoff(aircraft, to);
  // The pilot has 20 seconds from now to check in with the new controller.
  aircraft->checkin_due = ATCRouteNow() + checkin_window_sec;
}

}  // namespace

// With advance, the finished segment is taken off the route and handled as p, the one before n.
// Without it p stays null and the first segment is treated as newly begun, which is how a freshly
// built route gets its first instructions. The cases are tried in order: end of taxi, takeoff
// completed, active zone entered or left, runway ahead, and last the segments in flight.
void ATCController::AdvanceAircraftRouteSegment(ATCAircraft* aircraft, bool advance)
{
  if (aircraft->route.IsEmpty()) return;
  ATCRouteEdit edit(*aircraft);
  ATCFlightSegment prev_copy;
  ATCFlightSegment* p = nullptr;
  if (advance) {
    ATCFlightSegment* cur = aircraft->GetCurrentSegment();
    if (cur == nullptr) return;
    // A copy is needed because trimming removes the segment from the route, while the rest of the
    // method still compares it with the next one.
    prev_copy = *cur;
    p = &prev_copy;
    aircraft->route.TrimFront(aircraft->GetNextWaypoint());
    // The estimates restart from the aircraft's actual height and from now, since the part of the
    // route they were based on is gone.
    aircraft->route.ResetInitialAltEst(static_cast<float>(aircraft->GetGeoPos3D().z));
    aircraft->route.ResetInitialETA();
  }
  // Ground holds are passed over, so n is the first segment that really moves the aircraft.
  ATCFlightSegment* n = ATCUtilsGetFirstNonGroundHoldSeg(aircraft->route);

  // A taxi with nothing meaningful after it is the end of the trip: the code is cancelled, the
  // controller and its cab let go and the mission is closed.
  if ((n == nullptr || n->type == ATCSeg_Unspecified) && p != nullptr &&
      (p->type == ATCSeg_Taxi || p->type == ATCSeg_Uncontrolled)) {
    ATCUtilsCancelTxdrCode(*aircraft);
    DropAircraft(aircraft, true);
    aircraft->MissionComplete();
    return;
  }
  // A landing with nothing behind it: the landing task adds the taxi in.
  if (n == nullptr) return;

  if (p != nullptr && p->type == ATCSeg_Runway && p->rwy_subtype == ATCRwy_Takeoff) {
    // The route now begins where the aircraft really left the ground, not at the planned end of
    // the takeoff segment.
    if (ATCWaypoint* w = aircraft->route.GetStart()) {
      const Point2 here = aircraft->GetGeoPos2D();
      w->lon = here.x;
      w->lat = here.y;
    }
    if (cab_ != nullptr) cab_->RemoveAircraftFromActiveQueue(aircraft);
    ATCTxon txon(this, aircraft);
    IssueTurnIfNecessary(aircraft, p, txon);
    IssueAltitudeIfNecessary(aircraft, p, txon);
    IssueSpeedIfNecessary(aircraft, p, txon);
    ATCController* dep = nullptr;
    if (gControllerDb != nullptr) {
      // A departure frequency given to the aircraft takes precedence; zero means none was given.
      // If it leads to no controller, the best approach controller is used.
      if (aircraft->dep_freq != 0)
        dep = gControllerDb->FindNearestControllerForFreq(aircraft->dep_freq, aircraft->GetGeoPos3D());
      if (dep == nullptr) dep = gControllerDb->FindBestController(aircraft, atc_ControllerRole_Tracon);
    }
    if (dep != nullptr && dep != this) {
      // The departure instructions stand as commands; the pilot hears only
      // whom to call.
      hand_over(*this, dep, aircraft);
      return;
    }
    zarvex_log_write(zarvex_log_error, "ATC", "%s does not have a valid departure controller departing out of %s!",
                     aircraft->GetLogName().c_str(), aircraft->departure_apt.c_str());
  }

  if (p != nullptr && cab_ != nullptr) {
    const bool p_active = cab_->IsActiveZone(p->GetUnderlying());
    const bool n_active = cab_->IsActiveZone(n->GetUnderlying());
    // The aircraft has taxied out of an active zone. If another one lies ahead, the tower keeps
    // it; otherwise it goes to the airport's ground controller.
    if (role_ == atc_ControllerRole_Twr && p_active && !n_active && n->type != ATCSeg_Runway) {
      cab_->RemoveAircraftFromActiveQueue(aircraft);
      if (cab_->FindNextActiveZoneSeg(n) != nullptr) return;
      if (gControllerDb != nullptr)
        hand_over(*this, gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Gnd, cab_->GetIcao()),
                  aircraft);
      return;
    }
    // Before entering an active zone the aircraft joins the hold queue and gets a ground hold in
    // front of n. The queue names the controller that takes over, if there is one.
    if (!p_active && n_active) {
      ATCController* owner = cab_->InsertAircraftIntoHoldQueue(aircraft, n->GetUnderlying());
      ATCRouteUtils::InsertGroundHold(*aircraft, n);
      if (owner != nullptr) hand_over(*this, owner, aircraft);
      return;
    }
  }

  if (n->type == ATCSeg_Runway) {
    const char* rwy = ATCRunwayEndName(n->runway);
    if (n->rwy_subtype == ATCRwy_Takeoff) {
      const Point2 at = n->GetSrcPt()->GetGeoCoords();
      aircraft->Takeoff(n->airport, {at.x, at.y, 0.0}, n->runway);
    } else if (n->rwy_subtype == ATCRwy_Landing && p != nullptr && p->type == ATCSeg_Vector &&
               p->vec_subtype == ATCVec_Visual && p->vector_zone == ATCVecZone_Final) {
      // This case must stand before the general landing case, which would match too and clear the
      // landing. The call clears the route, so neither n nor anything else taken from the old
      // route may be used after it.
      RevectorApproach(aircraft);
    } else if (is_landing(n->rwy_subtype)) {
      aircraft->Land(n->airport, n->runway, landing_type(n->rwy_subtype));
      ATCTxon txon(this, aircraft);
      txon.ClearedLand(rwy);
      CreateTxon(aircraft, txon, true);
    } else if (n->rwy_subtype == ATCRwy_ArrivalHandoff) {
      // The approach controller gives the arrival to the destination's tower. Without a tower the
      // aircraft either cancels IFR and continues uncontrolled, or stays on its own navigation and
      // is told to leave the frequency.
      ATCController* twr = gControllerDb != nullptr
                               ? gControllerDb->FindControllerForFacility(atc_ControllerRole_Twr, aircraft->destination_apt)
                               : nullptr;
      if (twr != nullptr) {
        // The aircraft is put into the tower's landing queue before the hand-over, so the tower
        // already has it there when it becomes the owner.
        if (twr->GetCab() != nullptr) twr->GetCab()->InsertAircraftIntoActiveQueue(aircraft);
        hand_over(*this, twr, aircraft);
      } else if (aircraft->WantCancelIFR()) {
        // The segment is changed in place, so the rest of the route stays as it is.
        n->type = ATCSeg_Uncontrolled;
        ATCUtilsCancelTxdrCode(*aircraft);
        DropAircraft(aircraft, true);
      } else {
        n->type = ATCSeg_IFR;
        n->ifr_kind = atc_ifr_pilot_nav;
        ATCTxon txon(this, aircraft);
        txon.LeaveAirRdrTerm();
        CreateTxon(aircraft, txon, true);
      }
    }
    return;
  }

  // Turn, altitude, speed and the phrases below are gathered in one transmission, so the pilot
  // hears them together and owes one readback.
  ATCTxon txon(this, aircraft);
  IssueTurnIfNecessary(aircraft, p, txon);
  IssueAltitudeIfNecessary(aircraft, p, txon);
  IssueSpeedIfNecessary(aircraft, p, txon);
  if (n->type == ATCSeg_Vector && n->vec_subtype == ATCVec_Visual && n->vector_zone == ATCVecZone_Final) {
    aircraft->CallFieldInSight();
    txon.ReportFieldInSight();
  } else if (n->type == ATCSeg_IFR && n->ifr_kind == atc_ifr_approach &&
             (p == nullptr || p->type != ATCSeg_IFR || p->ifr_kind != atc_ifr_approach)) {
    // Reached when the approach begins, not between two approach segments in a row, so the
    // clearance is given once.
    aircraft->ClearILSApproach(n->airport, n->runway);
    txon.ClearedILSApp(ATCRunwayEndName(n->runway));
  } else if ((p == nullptr || p->type == ATCSeg_Unspecified || p->type == ATCSeg_Vector) && n->type == ATCSeg_IFR) {
    // Said when the aircraft goes from vectors, or from no known segment, to navigating by itself.
    // Between two IFR segments there is nothing to resume.
    txon.ResumeOwnNav();
  }
  CreateTxon(aircraft, txon, true);
}

void ATCController::InsertApproachSegments(ATCAircraft* aircraft)
{
  // The weather rules at the destination choose between a visual and an ILS approach.
  if (ATCUtilsIsVFR(aircraft->destination_apt))
    InsertVisualApproachSegments(aircraft);
  else
    InsertILSApproachSegments(aircraft);
}

namespace {

// The approach route of both kinds; ils picks the tee.
void insert_approach(ATCController& c, ATCAircraft* aircraft, bool ils)
{
  ATCFlightRoute& route = aircraft->route;
  const ATCWaypoint* last = route.GetEnd();
  const ATCFlightSegment* last_seg = last != nullptr ? last->GetPrevSeg() : nullptr;
  // A route that ends in anything but a vector or IFR segment already has its arrival, so it is
  // left alone.
  if (!route.IsEmpty() && last_seg != nullptr && last_seg->type != ATCSeg_Vector && last_seg->type != ATCSeg_IFR)
    return;
  if (aircraft->destination_apt.empty()) return;
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(aircraft->destination_apt, &apt) < 0 || apt == nullptr) return;
  const Point2 here = aircraft->GetGeoPos2D();
  // Within 30 nm of the airport the approach can begin. Farther out it still begins if the
  // aircraft is under 5 nm from the end of its route: at 40 nm with 4 nm of route left, it goes
  // on.
  if (ATCGeomDistBetweenLonLatPts(here, ATCUtilsAptRefPoint(*apt)) >= approach_area_nm) {
    if (route.IsEmpty() || ATCGeomDistBetweenLonLatPts(here, last->GetGeoCoords()) >= route_end_near_nm) return;
  }
  // Destinations without a cab have no runway to give.
  ATCControllerCab* cab = gControllerDb != nullptr ? gControllerDb->FindControllerCab(aircraft->destination_apt) : nullptr;
  if (cab == nullptr) return;
  ATCRunwayEnd rwy{nullptr, false};
  vec_runway_use_rule* rule = nullptr;
  cab->GetBestRunway(aircraft, false, &rwy, &rule);
  // This is the last test that can give up. All of them come before Clear, so a failed attempt
  // here leaves the route as it was found.
  if (rwy.first == nullptr) return;
  ATCRouteEdit edit(*aircraft);
  route.Clear();
  route.InsertCurrentLocation(*aircraft);
  Point2 start = here, jump;
  if (ATCUtilsGetJumpoffPoint(rwy, here, jump)) {
    // A field at 500 ft gives 500 + 6000 = 6500 ft, which the helper may then adjust; the route
    // takes it in metres.
    const int ft = ATCUtilsMassageAltFeet(static_cast<int>(apt->elevation_mtr * mtr_to_ft) + jumpoff_above_ft);
    ATCRouteUtils::AppendVectorFakePt(*aircraft, jump, static_cast<float>(ft * ft_to_mtr), "JumpOffPt");
    start = jump;
  }
  if (ils)
    c.CreateILSVectorTee(aircraft, start, apt, rwy, aircraft->GetLdgPtDist());
  else
    c.CreateVisualVectorTee(aircraft, start, apt, rwy, aircraft->GetLdgPtDist());
  // Passing false keeps p null, so the visual-final case that leads to RevectorApproach cannot
  // come up again from here.
  c.AdvanceAircraftRouteSegment(aircraft, false);
}

}  // namespace

void ATCController::InsertILSApproachSegments(ATCAircraft* aircraft) { insert_approach(*this, aircraft, true); }

void ATCController::InsertVisualApproachSegments(ATCAircraft* aircraft) { insert_approach(*this, aircraft, false); }

void ATCController::RevectorApproach(ATCAircraft* aircraft)
{
  aircraft->CancelApproach();
  ATCRouteEdit edit(*aircraft);
  // With an empty route, insert_approach passes its test of the last segment and the end-of-route
  // distance no longer counts: the aircraft has to be within 30 nm of the airport.
  aircraft->route.Clear();
  InsertApproachSegments(aircraft);
}

void ATCController::InsertMissedApproachSegments(ATCAircraft* aircraft)
{
  ATCFlightSegment* rs = ATCUtilsGetFirstSegOfType(aircraft->route, ATCSeg_Runway, nullptr);
  if (rs == nullptr || rs->runway.first == nullptr) return;
  // The runway is copied because clearing the route below destroys the segment that holds it.
  const ATCRunwayEnd rwy = rs->runway;
  vec_apt_struct* apt = nullptr;
  ATCUtilsGetAptByIcao(aircraft->destination_apt, &apt);
  // For the second end the heading is turned around: 270 becomes 450, which the next line brings
  // back to 90.
  const float h = rwy.second ? rwy.first->heading + 180.0f : rwy.first->heading;
  const int hdg = static_cast<int>(h >= 360.0f ? h - 360.0f : h);
  // The missed approach point lies 2 nm from the runway end along the landing direction, and the
  // jump-off point is worked out from there.
  const Point2 map = ATCUtilsFindPoint(end_ll(rwy), hdg, missed_app_nm);
  Point2 jump;
  const bool has_jump = ATCUtilsGetJumpoffPoint(rwy, map, jump);
  ATCRouteEdit edit(*aircraft);
  aircraft->route.Clear();
  aircraft->route.InsertCurrentLocation(*aircraft);
  ATCRouteUtils::AppendVectorFakePt(*aircraft, map, missed_app_alt_mtr, "missed app point");
  if (has_jump) ATCRouteUtils::AppendVectorFakePt(*aircraft, jump, missed_app_alt_mtr, "JumpOffPt");
  if (apt != nullptr) ATCRouteUtils::AppendIFRPilotNavApt(*aircraft, apt);
  // The whole new route gets the same altitude, so it is assigned after the last point has been
  // added.
  ATCAltUtils::AssignAlt(*aircraft, aircraft->route.GetStart(), aircraft->route.GetEnd(), missed_app_alt_mtr);
  AdvanceAircraftRouteSegment(aircraft, false);
}

// Plans the first stretch of a taxi and speaks it. z becomes the next active zone segment the
// aircraft must not enter yet, and z2 the first segment beyond that zone. The taxi points stop
// before z, while the spoken route covers every taxiway to the destination.
void ATCController::IssueInitialTaxiClearance(ATCAircraft* aircraft)
{
  ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  ATCFlightSegment* z = nullptr;
  if (cab_ != nullptr) {
    // An aircraft that starts inside an active zone must be allowed to leave it, so the search for
    // the zone to stop at begins after the first segment outside.
    if (cab_->IsActiveZone(c->GetUnderlying())) {
      cab_->InsertAircraftIntoActiveQueue(aircraft);
      if (role_ != atc_ControllerRole_Twr)
        zarvex_log_write(zarvex_log_error, "ATC", "Ground tried issuing a taxi clearance to someone in an active zone!");
      ATCFlightSegment* out = nullptr;
      for (ATCFlightSegment* s = c->GetNextSeg(); s != nullptr && out == nullptr; s = s->GetNextSeg())
        if (!cab_->IsActiveZone(s->GetUnderlying())) out = s;
      z = out != nullptr ? cab_->FindNextActiveZoneSeg(out->GetNextSeg()) : nullptr;
    } else {
      z = cab_->FindNextActiveZoneSeg(c->GetNextSeg());
    }
  }
  ATCFlightSegment* z2 = nullptr;
  if (z != nullptr)
    for (ATCFlightSegment* s = z->GetNextSeg(); s != nullptr && z2 == nullptr; s = s->GetNextSeg())
      if (!cab_->IsActiveZone(s->GetUnderlying())) z2 = s;

  std::vector<double> lons, lats;
  // If z is null the loop takes in every taxi segment to the end of the route.
  for (ATCFlightSegment* s = c; s != nullptr && s != z; s = s->GetNextSeg())
    if (s->type == ATCSeg_Taxi) {
      lons.push_back(s->GetDstPt()->lon);
      lats.push_back(s->GetDstPt()->lat);
    }
  std::string text;
  std::string last_name;
  for (ATCFlightSegment* s = c; s != nullptr; s = s->GetNextSeg()) {
    // Successive segments with the same name are spoken once: A, A, B becomes "A B". Unnamed ones
    // are skipped and do not break up such a run.
    if (s->type != ATCSeg_Taxi || s->name.empty() || s->name == last_name) continue;
    last_name = s->name;
    if (!text.empty()) text += ' ';
    text += s->name;
  }
  ATCTxon txon(this, aircraft);
  // A runway after the taxi makes this a departure; anything else is a taxi to the gate, named by
  // the last waypoint.
  ATCFlightSegment* first_non_taxi = ATCUtilsGetFirstNonTaxiSeg(aircraft->route);
  if (first_non_taxi != nullptr && first_non_taxi->type == ATCSeg_Runway)
    txon.TaxiRwy(ATCRunwayEndName(first_non_taxi->runway), text);
  else
    txon.TaxiGate(aircraft->route.GetEnd()->name, text);
  // z2 is null when the zone reaches the end of the route, and then no hold-short instruction is
  // given.
  if (z != nullptr && z2 != nullptr) {
    std::set<std::string> names;
    cab_->GetActiveZoneNames(z, z2, names);
    // The set is sorted, so with several names the first in alphabetical order is spoken.
    if (!names.empty()) txon.HoldShortRwy(*names.begin());
  }
  CreateTxon(aircraft, txon, true);
  aircraft->Taxi(lons.data(), lats.data(), static_cast<int>(lons.size()));
}

void ATCController::RerouteTaxi(ATCAircraft* aircraft)
{
  if (cab_ != nullptr) {
    // The aircraft leaves both queues first because its places there belong to the old route. The
    // clearance at the end puts it back into the active queue if it stands in an active zone.
    cab_->RemoveAircraftFromHoldQueue(aircraft);
    cab_->RemoveAircraftFromActiveQueue(aircraft);
    ATCRouteEdit edit(*aircraft);
    // The goal is read from the old route: the start of the first segment that is not taxi, or
    // else the gate at the route's end.
    if (ATCFlightSegment* s = ATCUtilsGetFirstNonTaxiSeg(aircraft->route))
      ATCTaxiRouteUtils::CreateTaxiRouteToRunway(*cab_, *aircraft, s->GetSrcPt());
    else if (aircraft->route.GetEnd() != nullptr && aircraft->route.GetEnd()->gate != nullptr)
      ATCTaxiRouteUtils::CreateTaxiRouteToGate(*cab_, *aircraft, aircraft->route.GetEnd());
    else
      zarvex_log_write(zarvex_log_error, "ATC", "Could not determine aircraft's taxi destination!");
  }
  // Runs after the edit above has gone out of scope, on the finished route. Without a cab the
  // present route is simply cleared again.
  IssueInitialTaxiClearance(aircraft);
}

void ATCController::IssueFlyToPoints(ATCAircraft* aircraft)
{
  ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  ATCFlightSegment* stop = ATCUtilsGetFirstNonFlyableSeg(aircraft->route);
  // Flying ends where the first segment that cannot be flown begins, or at the end of the route if
  // there is none.
  const ATCWaypoint* last = stop != nullptr ? stop->GetSrcPt() : aircraft->route.GetEnd();
  std::vector<double> lons, lats;
  for (const ATCWaypoint* w = c->GetDstPt(); w != nullptr; w = w->GetNextPt()) {
    lons.push_back(w->lon);
    lats.push_back(w->lat);
    // The test follows the two additions, so the last waypoint is part of the list.
    if (w == last) break;
  }
  aircraft->FlyToPoints(lons.data(), lats.data(), static_cast<int>(lons.size()));
}
