/*
 * Runs one controller: the aircraft it owns, its queue of timed tasks and what it says on the
 * radio. A pilot's Request call only checks and queues a task; the Handle methods give the answer,
 * repeating the checks because the aircraft may have moved or changed hands in between. Answers
 * are built as a transmission and go through CreateTxon, which sends them or, for the user, holds
 * them for another try. DoWorkPerFrame drives the queue. Ownership changes go through
 * AcceptOwnership and DropAircraft, which keep tasks and remembered transmissions in step with the
 * owned set.
 */
#include "atc/atc_controller.h"

#include <algorithm>

#include "apt/apt_flows.h"
#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_arrival_conflicts.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_utils.h"
#include "atc/atc_departure_conflicts.h"
#include "atc/atc_held_txon_task.h"
#include "atc/atc_monitor_tasks.h"
#include "atc/atc_radio_channel.h"
#include "atc/atc_request_tasks.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc/atc_globals.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "utl/debug_log.h"

UTL_stat atc_debug_vectors("atc/debug/vectors", stat_control, 0.0f);
// Counted from the end of the speech, as SendTxon adds the transmission's duration to it.
UTL_stat atc_txon_nag_timer("atc/txon/nag_timer_sec", stat_control, 20.0f);
UTL_stat atc_debug_airspace("atc/debug/airspace", stat_control, 0.0f);

namespace {

// Seconds after a hand-off by which the aircraft should have checked in.
constexpr float checkin_window_sec = 20.0f;
// The first run of the airborne monitoring tasks after taking an aircraft.
constexpr float monitor_delay_sec = 10.0f;

}  // namespace

ATCController::ATCController(std::int32_t identifier) : identifier_(identifier) {}

// Each DropAircraft erases its aircraft from owned_, so the loop takes the first element afresh
// and holds no iterator.
ATCController::~ATCController()
{
  while (!owned_.empty()) DropAircraft(*owned_.begin(), true);
  // Released last, because dropping the aircraft still calls the cab.
  if (cab_ != nullptr) cab_->RelRef();
}

// Stores cab without adding a reference, yet the destructor or the next SetCab releases one, so
// the caller must hand over a reference.
void ATCController::SetCab(ATCControllerCab* cab)
{
  if (cab_ != nullptr) cab_->RelRef();
  cab_ = cab;
}

bool ATCController::HasFreq(std::uint16_t f) const
{
  return std::find(frequencies_.begin(), frequencies_.end(), f) != frequencies_.end();
}

// Needs the role and the cab already set: without a cab, or in a role other than Twr, no runway
// conflict tasks are added.
void ATCController::Initialize()
{
  if (role_ != atc_ControllerRole_Twr || cab_ == nullptr) return;
  AddTask(new ATCTaskCheckDepartureConflicts(this, ATCRouteNow()));
  AddTask(new ATCTaskCheckArrivalConflicts(this, ATCRouteNow()));
}

void ATCController::AddTask(ATCVerbalTask* task)
{
  if (task != nullptr) tasks_.Insert(task);
}

void ATCController::DoWorkPerFrame()
{
  if (cab_ != nullptr) cab_->DoWorkPerFrame();
  if (atc_debug_airspace.value > 0.0f) DrawDebugAirspace();
  const std::uint16_t freq = GetPrimaryFreq();
  // The queue passes in the seconds of silence wanted, and the lambda asks about this controller's
  // primary frequency, read once for the frame.
  tasks_.RunTasks(ATCRouteNow(), [freq](float secs) { return gATCRadioChannel->IsFreqOpen(freq, secs); });
}

// Adds a new set of monitoring tasks at every call, even for an aircraft already owned, so test
// IsOurAircraft first where that is possible.
void ATCController::AcceptOwnership(ATCAircraft* aircraft)
{
  owned_.insert(aircraft);
  const float now = ATCRouteNow();
  // Airspace roles also watch hand-offs, compliance and the squawk code, first after ten seconds;
  // course progress starts at once for every role.
  if (ATCIsAirspaceRole(role_)) {
    AddTask(new ATCTaskCheckForInAirHandoff(this, aircraft, now + monitor_delay_sec));
    AddTask(new ATCTaskCheckBasicCompliance(this, aircraft, now + monitor_delay_sec));
    AddTask(new ATCTaskCheckSquawkCodeNag(this, aircraft, now + monitor_delay_sec));
  }
  AddTask(new ATCTaskCheckCourseProgress(this, aircraft, now));
  if (aircraft == gUsersAircraft) AddTask(new ATCTaskCheckForContactNag(this, aircraft, now + monitor_delay_sec));
  // Forgets what was said to the aircraft during an earlier ownership.
  last_txons_.erase(aircraft);
}

// The order matters. The next controller accepts before this one drops, so the aircraft is never
// without an owner. The hand-off is spoken after the drop, because DropAircraft clears this
// controller's tasks and last transmission for the aircraft and would take the new readback or
// held-transmission task with them.
void ATCController::TransferOwnership(ATCAircraft* aircraft, ATCController* next)
{
  if (next == nullptr) return;
  next->AcceptOwnership(aircraft);
  DropAircraft(aircraft, false);
  VerballyHandoff(aircraft, next);
  // Nonzero means a check-in is awaited: at 500 s it is due by 520. CheckinWithATC refuses while
  // this is 0.
  aircraft->checkin_due = ATCRouteNow() + checkin_window_sec;
}

// With cab_too false the cab keeps its record of the aircraft, as in a hand-off or a cancelled IFR
// plan; true removes it there as well.
void ATCController::DropAircraft(ATCAircraft* aircraft, bool cab_too)
{
  tasks_.QueueAircraftTasksForDelete(aircraft);
  owned_.erase(aircraft);
  if (cab_too && cab_ != nullptr) cab_->DropAircraft(aircraft);
  last_txons_.erase(aircraft);
}

// Gives up all aircraft but, unlike the destructor, keeps the cab and the controller usable.
void ATCController::PunchOut()
{
  while (!owned_.empty()) DropAircraft(*owned_.begin(), true);
}

void ATCController::VerballyHandoff(ATCAircraft* aircraft, ATCController* next)
{
  if (aircraft == nullptr || next == nullptr) return;
  ATCTxon txon(this, aircraft);
  txon.ContactController(next->GetFacilityId(), next->GetRole(), next->GetPrimaryFreq());
  CreateTxon(aircraft, txon, true);
  // Done whether the words went out or were only held, so the aircraft's side of the hand-off
  // doesn't wait for a free frequency.
  aircraft->ContactController(next, next->GetPrimaryFreq());
}

void ATCController::CreateTxon(ATCAircraft* aircraft, ATCTxon& txon, bool nag)
{
  if (txon.IsEmpty()) return;
  // Both ends are set before the attempt, so a held transmission carries them too.
  txon.from = this;
  txon.to = aircraft;
  if (SendTxon(aircraft, txon, nag)) return;
  // Only the user hears the radio: words to other traffic that were not
  // heard need no second try.
  if (aircraft != nullptr && txon.mIsUser) AddTask(new ATCTaskSayHeldTxon(this, aircraft, ATCRouteNow(), txon, nag));
}

// Returns false only when the radio didn't take the words, and then nothing is recorded, so the
// same transmission can be tried again. Without an aircraft there is nobody to read it back and
// sending is all that happens.
bool ATCController::SendTxon(ATCAircraft* aircraft, ATCTxon& txon, bool nag)
{
  float duration = 0.0f;
  if (!gATCRadioChannel->Transmit(this, txon, &duration)) return false;
  if (aircraft == nullptr) return true;
  aircraft->SetReadbackTxon(txon);
  if (!nag) return true;
  // Six seconds of speech with the timer at 20 puts the check 26 seconds from now, so the pilot
  // isn't nagged while the controller is still talking.
  AddTask(new ATCTaskCheckForReadbackNag(this, aircraft, ATCRouteNow() + duration + atc_txon_nag_timer.value));
  // Only nagged transmissions are remembered; others leave the earlier entry in place.
  insert_or_replace(last_txons_, aircraft, txon);
  return true;
}

void ATCController::IssueAltimeterSetting(ATCAircraft* aircraft)
{
  std::string station;
  int setting = 0;
  ATCUtilsGetNearestAltim(*aircraft, station, setting);
  ATCTxon txon(this, aircraft);
  // The station stays empty when none is supplied; the setting is then given without a name.
  if (!station.empty())
    txon.IssueAltimeter(station, setting);
  else
    txon.IssueAltimeter(setting);
  CreateTxon(aircraft, txon, true);
}

// ---- requests

ATCController* ATCController::TaxiControllerFor(ATCAircraft* aircraft)
{
  if (gControllerDb == nullptr) return nullptr;
  // An owner takes precedence over the controller chosen by position.
  if (ATCController* owner = gControllerDb->FindOwningController(aircraft)) return owner;
  return ATCControllerUtils::GetControllerForTaxi(aircraft);
}

// Looks for the owner first. An aircraft nobody owns is matched by airspace when flying and by the
// best Del controller when on the ground. redirect, where given, receives the controller found,
// even when the answer is ok.
int ATCController::ValidateClearanceRequest(ATCAircraft* aircraft, ATCController** redirect)
{
  ATCController* right = gControllerDb != nullptr ? gControllerDb->FindOwningController(aircraft) : nullptr;
  if (right == nullptr && gControllerDb != nullptr) {
    if (ATCUtilsAcfIsFlying(*aircraft)) {
      right = gControllerDb->FindControllerForAirspace(aircraft);
    } else {
      right = gControllerDb->FindBestController(aircraft, atc_ControllerRole_Del);
      if (redirect != nullptr) *redirect = right;
      if (right != nullptr && right->GetCab() != nullptr &&
          right->GetCab()->GetIcao() == ATCUtilsGetNearestAptIcao(*aircraft))
        return atc_request_ok;
      // Without a cab at the nearest airport there is nobody to send the pilot to, so redirect is
      // emptied and callers stay silent.
      if (redirect != nullptr) *redirect = nullptr;
      return atc_request_wrong_controller;
    }
  }
  if (redirect != nullptr) *redirect = right;
  return right == this ? atc_request_ok : atc_request_wrong_controller;
}

int ATCController::RequestIFRClearance(ATCAircraft* aircraft, ATCController** redirect, bool validate_only)
{
  // Tested before the controller is looked up, so redirect keeps the caller's value on this
  // return.
  if (aircraft->status != atc_status_plan_filed) return atc_request_not_now;
  const int r = ValidateClearanceRequest(aircraft, redirect);
  // validate_only gives the same answer without queuing anything, so it can be asked repeatedly.
  if (r != atc_request_ok || validate_only) return r;
  AddTask(new ATCTaskRequestIFRClearance(this, aircraft, ATCRouteNow()));
  return atc_request_ok;
}

int ATCController::ValidateTaxiDepRequest(ATCAircraft* aircraft, ATCController** redirect)
{
  if (ATCUtilsAcfIsFlying(*aircraft)) return atc_request_not_now;
  ATCController* right = TaxiControllerFor(aircraft);
  if (redirect != nullptr) *redirect = right;
  return right == this ? atc_request_ok : atc_request_wrong_controller;
}

int ATCController::RequestTaxiDep(ATCAircraft* aircraft, ATCController** redirect, bool validate_only)
{
  // Needs an IFR clearance already given, which ValidateTaxiDepRequest doesn't check.
  if (aircraft->status != atc_status_cleared_ifr || ATCUtilsAcfIsFlying(*aircraft)) return atc_request_not_now;
  ATCController* right = TaxiControllerFor(aircraft);
  if (redirect != nullptr) *redirect = right;
  if (right == this) {
    if (!validate_only) AddTask(new ATCTaskRequestTaxiDep(this, aircraft, ATCRouteNow()));
    return atc_request_ok;
  }
  // With nobody to name, the pilot only hears nothing.
  if (!validate_only && right != nullptr) AddTask(new ATCTaskVerballyHandoff(right, this, aircraft, ATCRouteNow()));
  return atc_request_wrong_controller;
}

int ATCController::RequestVisAppClearance(ATCAircraft* aircraft, ATCController** redirect, bool validate_only)
{
  ATCFlightSegment* seg = aircraft->GetCurrentSegment();
  // The request makes sense only on a visual vector with the field in sight; the segment is tested
  // for null before its type is read.
  if (aircraft->status != atc_status_field_in_sight || !ATCUtilsAcfIsFlying(*aircraft) || seg == nullptr ||
      seg->type != ATCSeg_Vector || seg->vec_subtype != ATCVec_Visual)
    return atc_request_not_now;
  ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(aircraft) : nullptr;
  if (redirect != nullptr) *redirect = owner;
  // An aircraft without an owner is refused here as well, with redirect null.
  if (owner == nullptr || owner != this) return atc_request_wrong_controller;
  if (!validate_only) AddTask(new ATCTaskRequestVisAppClearance(this, aircraft, ATCRouteNow()));
  return atc_request_ok;
}

int ATCController::CheckinWithATC(ATCAircraft* aircraft, ATCController** redirect, bool validate_only)
{
  if (aircraft->checkin_due == 0.0f) return atc_request_not_now;
  ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(aircraft) : nullptr;
  if (redirect != nullptr) *redirect = owner;
  if (owner == nullptr || owner != this) return atc_request_wrong_controller;
  if (!validate_only) {
    // Cleared when the task is queued, not when it runs, so a second call in between is refused
    // and can't queue a second check-in.
    aircraft->checkin_due = 0.0f;
    AddTask(new ATCTaskHandleCheckin(this, aircraft, ATCRouteNow()));
  }
  return atc_request_ok;
}

int ATCController::RequestCancelIFR(ATCAircraft* aircraft, ATCController** redirect, bool validate_only)
{
  if (aircraft->status <= 4 || !ATCUtilsAcfIsFlying(*aircraft)) return atc_request_not_now;
  ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(aircraft) : nullptr;
  if (redirect != nullptr) *redirect = owner;
  if (owner == nullptr || owner != this) return atc_request_wrong_controller;
  // Takes effect at once, with no task and no transmission.
  if (!validate_only) DropAircraft(aircraft, false);
  return atc_request_ok;
}

// ---- answers

std::uint16_t ATCController::DepartureFreqFor(ATCAircraft* aircraft, const ATCRunwayEnd& runway,
                                              vec_runway_use_rule* rule)
{
  vec_apt_struct* apt = nullptr;
  // An unknown departure airport gives frequency 0, and the rule stays unchanged.
  if (ATCUtilsGetAptByIcao(aircraft->departure_apt, &apt) < 0 || apt == nullptr) return 0;
  if (rule != nullptr && rule->frequency != 0 && gControllerDb != nullptr && !apt->runways.empty()) {
    const vec_rwy_struct& first = apt->runways.front();
    const ATCController* c = gControllerDb->FindNearestControllerForFreq(
        static_cast<std::uint16_t>(rule->frequency), {first.end1_lon, first.end1_lat, apt->elevation_mtr});
    // The flow's frequency is trusted only when the nearest controller using it, searched from the
    // first runway's end at field elevation, works airspace. One that leads to a tower, or to
    // nobody, is replaced below.
    if (c != nullptr && ATCIsAirspaceRole(c->GetRole())) return static_cast<std::uint16_t>(rule->frequency);
  }
  const std::uint16_t freq = ATCUtilsGetDepFreq(*apt, runway);
  // With no rule there is nothing to mend or log.
  if (rule == nullptr) return freq;
  const vec_apt_more_atc* flow = nullptr;
  if (cab_ != nullptr) cab_->GetCurrentFlow(&flow);
  zarvex_log_write(zarvex_log_warning, "ATC", "Frequency %d for flow %s runway %s at %s seemed invalid and was overwriten!\n",
                   rule->frequency, flow != nullptr ? flow->name.c_str() : "", ATCRunwayEndName(runway),
                   aircraft->departure_apt.c_str());
  // Later clearances from the flow use the mended frequency directly.
  rule->frequency = freq;
  return freq;
}

void ATCController::HandleClearanceRequest(ATCAircraft* aircraft)
{
  ATCController* redirect = nullptr;
  const int r = ValidateClearanceRequest(aircraft, &redirect);
  if (r != atc_request_ok) {
    // The right controller is named to the pilot only when one was found; the request is rejected
    // either way.
    if (r == atc_request_wrong_controller && redirect != nullptr)
      AddTask(new ATCTaskVerballyHandoff(redirect, this, aircraft, ATCRouteNow()));
    aircraft->RejectIFRClearanceRequest();
    return;
  }
  ATCTxon txon(this, aircraft);
  if (cab_ != nullptr && cab_->GetCabState() != atc_CabState_Steady) {
    // The hold is spoken once. Later requests return silently until the cab is steady, neither
    // cleared nor rejected.
    if (!aircraft->gate_hold_given) {
      aircraft->gate_hold_given = true;
      txon.GateHold();
      CreateTxon(aircraft, txon);
    }
    return;
  }
  // A departure airport means planning from its runway; without one the aircraft is cleared where
  // it is.
  if (!aircraft->departure_apt.empty()) {
    ATCRunwayEnd runway{nullptr, false};
    vec_runway_use_rule* rule = nullptr;
    ATCRouteUtils::HandleDepartureClearance(*aircraft, runway, rule);
    // Without a cab at the departure airport there is no runway to plan
    // from; the plan stands and the clearance is still given.
    if (runway.first == nullptr) {
      aircraft->cleared_alt_ft = aircraft->filed_cruise_alt_ft;
      aircraft->ClearedIFR();
    }
    // Follows HandleDepartureClearance, which supplies the runway and rule it reads.
    aircraft->dep_freq = DepartureFreqFor(aircraft, runway, rule);
  } else {
    // The pop-up aircraft is taken over here, while the departure branch makes no ownership change
    // of its own. The test avoids a second set of monitoring tasks.
    if (!IsOurAircraft(aircraft)) AcceptOwnership(aircraft);
    ATCRouteUtils::HandlePopupClearance(*aircraft);
  }
  const std::uint16_t code = ATCUtilsAssignNewTxdrCode(*aircraft);
  // Read after both branches, since they settle the cleared altitude and route. The code goes into
  // the same transmission, so the pilot hears and reads back one message.
  txon.ClearedIFR(aircraft->destination_apt, aircraft->route_text, aircraft->cleared_alt_ft);
  txon.Squawk(code);
  CreateTxon(aircraft, txon);
}

void ATCController::HandleTaxiDepRequest(ATCAircraft* aircraft)
{
  if (ATCUtilsAcfIsFlying(*aircraft)) {
    aircraft->RejectTaxiDepRequest();
    return;
  }
  ATCController* right = TaxiControllerFor(aircraft);
  if (right != this) {
    if (right != nullptr) AddTask(new ATCTaskVerballyHandoff(right, this, aircraft, ATCRouteNow()));
    aircraft->RejectTaxiDepRequest();
    return;
  }
  ATCRouteEdit edit(*aircraft);
  // Inserted directly rather than through AcceptOwnership, so only course progress is watched,
  // starting a second later.
  owned_.insert(aircraft);
  AddTask(new ATCTaskCheckCourseProgress(this, aircraft, ATCRouteNow() + 1.0f));
  ATCFlightSegment* rwy = ATCUtilsGetFirstSegOfType(aircraft->route, ATCSeg_Runway, nullptr);
  // The taxi route needs a runway segment and a cab with a taxi network; lacking either, the
  // clearance is still issued on the route as it stands.
  if (rwy != nullptr && cab_ != nullptr && cab_->HasNetwork())
    ATCTaxiRouteUtils::CreateTaxiRouteToRunway(*cab_, *aircraft, rwy->GetSrcPt());
  IssueInitialTaxiClearance(aircraft);
}

void ATCController::HandleVisAppRequest(ATCAircraft* aircraft)
{
  ATCFlightSegment* seg = aircraft->GetCurrentSegment();
  if (!ATCUtilsAcfIsFlying(*aircraft) || seg == nullptr || seg->type != ATCSeg_Vector || seg->vec_subtype != ATCVec_Visual) {
    aircraft->RejectVisAppClearanceRequest();
    return;
  }
  ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(aircraft) : nullptr;
  if (owner != this) {
    if (owner != nullptr) AddTask(new ATCTaskVerballyHandoff(owner, this, aircraft, ATCRouteNow()));
    aircraft->RejectVisAppClearanceRequest();
    return;
  }
  ATCFlightSegment* landing = nullptr;
  // Searches from the current segment onward, so the first landing still ahead is the one cleared.
  for (ATCFlightSegment* s = seg; s != nullptr; s = s->GetNextSeg())
    if (s->type == ATCSeg_Runway && s->rwy_subtype == ATCRwy_Landing) {
      landing = s;
      break;
    }
  if (landing == nullptr || landing->runway.first == nullptr) {
    aircraft->RejectVisAppClearanceRequest();
    return;
  }
  // Runway, airport and, below, altitude are copied out first, so nothing reads the landing
  // segment once the route has been cut.
  const ATCRunwayEnd runway = landing->runway;
  vec_apt_struct* apt = landing->airport;
  {
    // The block ends the edit before the approach is cleared and spoken.
    ATCRouteEdit edit(*aircraft);
    const float alt = landing->alt_high;
    // Cuts the route to begin at the landing runway, then joins it to the aircraft's present
    // position with a new leg, replacing the vectors in between.
    aircraft->route.TrimFront(landing->GetSrcPt());
    ATCRouteUtils::PrependRunway(*aircraft, aircraft->GetGeoPos2D(), alt, ATCRwy_Before, apt, runway);
  }
  aircraft->ClearVisApproach(apt, runway);
  ATCTxon txon(this, aircraft);
  // The pair's second member tells which end of the runway is meant: true for end2, false for
  // end1.
  txon.ClearedVisApp(runway.second ? runway.first->end2_id : runway.first->end1_id);
  CreateTxon(aircraft, txon);
}

void ATCController::PostHandoffCheckin(ATCAircraft* aircraft)
{
  aircraft->checkin_due = 0.0f;
  // Only roles numbered above Twr give the altimeter setting at check-in.
  if (role_ > atc_ControllerRole_Twr) IssueAltimeterSetting(aircraft);
}
