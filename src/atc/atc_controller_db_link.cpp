/*
 * Passes the calls of the traffic side on to the registry or to a given controller. Calls to the
 * registry first check gControllerDb and answer null or do nothing without it, whereas a
 * controller that is passed in is used unchecked and must be alive. Transmissions cross this
 * border as one string of phrases, which is split into an ATCTxon on the way in and joined again
 * on the way out.
 */
#include "atc/atc_controller_db_link.h"

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_utils.h"
#include "atc/atc_init.h"
#include "atc/atc_radio_channel.h"

namespace {

// ".speed(250).alt(3000)" as its phrases; a dot inside brackets is part of
// its phrase.
void add_phrases(ATCTxon& txon, const std::string& phrases)
{
  int depth = 0;
  std::string cur;
  for (char ch : phrases) {
    // Each phrase keeps its leading dot. In ".speed(2.5).alt(3000)" the first dot finds cur empty,
    // the second lies at depth 1, and only the third ends a phrase, ".speed(2.5)".
    if (ch == '.' && depth == 0 && !cur.empty()) {
      txon.mPhrases.push_back(cur);
      cur.clear();
    }
    if (ch == '(') ++depth;
    // A stray closing bracket must not take the depth below 0, or no later dot would split again.
    if (ch == ')' && depth > 0) --depth;
    cur += ch;
  }
  // The last phrase has no dot behind it to end it.
  if (!cur.empty()) txon.mPhrases.push_back(cur);
}

// Has no data of its own, so a single instance can serve any registry that gControllerDb points
// to.
class db_link : public ATCControllerLink {
 public:
  ATCController* FindListeningController(ATCAircraft& a) override
  {
    return gControllerDb != nullptr ? gControllerDb->FindListeningController(&a) : nullptr;
  }
  ATCController* FindNearestControllerForFreq(const Point3& lonlatele, int freq) override
  {
    // The link carries frequencies as int, the registry as 16 bits; values in units of 10 kHz,
    // such as 12190, fit.
    return gControllerDb != nullptr
               ? gControllerDb->FindNearestControllerForFreq(static_cast<std::uint16_t>(freq), lonlatele)
               : nullptr;
  }
  ATCController* FindBestController(ATCAircraft& a, int role) override
  {
    return gControllerDb != nullptr ? gControllerDb->FindBestController(&a, role) : nullptr;
  }
  ATCController* FindControllerForAirspace(ATCAircraft& a) override
  {
    return gControllerDb != nullptr ? gControllerDb->FindControllerForAirspace(&a) : nullptr;
  }
  ATCController* FindControllerForFacility(const char* icao, int role) override
  {
    // icao is tested first because a std::string must not be built from a null pointer. The two
    // arguments also change places on the way.
    return gControllerDb != nullptr && icao != nullptr ? gControllerDb->FindControllerForFacility(role, icao) : nullptr;
  }
  void ResetATC() override
  {
    if (gControllerDb != nullptr) gControllerDb->ResetATC();
  }
  void ForgetAircraft(ATCAircraft* a) override
  {
    if (gControllerDb != nullptr) gControllerDb->ForgetAircraft(a);
  }

  int Request(ATCController* c, ATCPilotRequest request, ATCAircraft* a, ATCController** redirect,
              bool validate_only) override
  {
    // The controllers' answers are numbered as the link's.
    switch (request) {
      case atc_req_ifr_clearance: return c->RequestIFRClearance(a, redirect, validate_only);
      case atc_req_taxi_dep: return c->RequestTaxiDep(a, redirect, validate_only);
      case atc_req_vis_app: return c->RequestVisAppClearance(a, redirect, validate_only);
      case atc_req_checkin: return c->CheckinWithATC(a, redirect, validate_only);
      case atc_req_cancel_ifr: return c->RequestCancelIFR(a, redirect, validate_only);
    }
    // Reached only by a value outside the five cases.
    return atc_req_not_applicable;
  }
  // Takes the same five requests as Request but returns no answer. Check-in goes to
  // PostHandoffCheckin, and cancelling IFR needs nothing here.
  void HandleRequest(ATCController* c, ATCPilotRequest request, ATCAircraft* a) override
  {
    switch (request) {
      case atc_req_ifr_clearance: c->HandleClearanceRequest(a); break;
      case atc_req_taxi_dep: c->HandleTaxiDepRequest(a); break;
      case atc_req_vis_app: c->HandleVisAppRequest(a); break;
      case atc_req_checkin: c->PostHandoffCheckin(a); break;
      case atc_req_cancel_ifr: break;
    }
  }
  void RerouteTaxi(ATCController* c, ATCAircraft* a) override { c->RerouteTaxi(a); }
  void InsertApproachSegments(ATCController* c, ATCAircraft* a) override { c->InsertApproachSegments(a); }
  void ForgetLastTxon(ATCController* c, ATCAircraft* a) override { c->ForgetLastTxon(a); }
  int GetFirstFreq(ATCController* c) override { return c->GetPrimaryFreq(); }
  int GetRole(ATCController* c) override { return c->GetRole(); }
  void AcceptOwnership(ATCController* c, ATCAircraft* a) override { c->AcceptOwnership(a); }
  void AdvanceAircraftRouteSegment(ATCController* c, ATCAircraft* a, bool advance) override
  {
    c->AdvanceAircraftRouteSegment(a, advance);
  }
  void InsertAircraftIntoActiveQueue(ATCController* c, ATCAircraft* a) override
  {
    // A controller without a cab has no queue to put the aircraft in, so the call is dropped.
    if (c->GetCab() != nullptr) c->GetCab()->InsertAircraftIntoActiveQueue(a);
  }

  void CreateTxon(ATCController* c, ATCAircraft* a, const std::string& phrases, bool readback) override
  {
    // An empty string makes no transmission at all, rather than one without phrases.
    if (phrases.empty()) return;
    ATCTxon txon(c, a);
    add_phrases(txon, phrases);
    c->CreateTxon(a, txon, readback);
  }
  // Lets the controller fill a local transmission and returns only its phrases. They are joined
  // without a separator, so add_phrases can split the text again only where each phrase brings its
  // own dot.
  std::string AltitudeClearancePhrases(ATCController* c, ATCAircraft* a) override
  {
    ATCTxon txon(c, a);
    c->IssueAltitudeClearance(a, txon);
    std::string out;
    for (const std::string& p : txon.mPhrases) out += p;
    return out;
  }
  ATCController* FindControllerForGeoPt(const Point3& lonlatele) override
  {
    return gControllerDb != nullptr ? gControllerDb->FindControllerForGeoPt(lonlatele) : nullptr;
  }
  void TransferOwnership(ATCController* from, ATCController* to, ATCAircraft* a) override
  {
    from->TransferOwnership(a, to);
  }
  void DropAircraft(ATCController* c, ATCAircraft* a, bool from_cab) override { c->DropAircraft(a, from_cab); }
  std::string GetFacilityId(ATCController* c) override { return c->GetFacilityId(); }
  void QueueTask(ATCController* c, ATCVerbalTask* task) override { c->AddTask(task); }
  // Returns the length in seconds, 0 if the radio channel did not take the transmission, and -1 if
  // this controller has none stored for the aircraft.
  float RepeatLastTxon(ATCController* c, ATCAircraft* a) override
  {
    const auto it = c->GetLastTxons().find(a);
    if (it == c->GetLastTxons().end()) return -1.0f;
    // A copy, so it stays valid whatever happens to the stored entry during Transmit.
    const ATCTxon txon = it->second;
    float secs = 0.0f;
    if (!gATCRadioChannel->Transmit(c, txon, &secs)) return 0.0f;
    // Set only after the channel has accepted the repeat; a refused one leaves the aircraft's
    // readback as it was.
    a->SetReadbackTxon(txon);
    return secs;
  }

  int CalculateVectorLead(ATCController* c, ATCAircraft* a, float* turn) override
  {
    return c->CalculateVectorLead(a, turn);
  }
  void RevectorApproach(ATCController* c, ATCAircraft* a) override { c->RevectorApproach(a); }
  bool IsAircraftOnCourseTaxi(ATCController* c, ATCAircraft* a) override
  {
    // Without a cab there is nothing to compare with, so the aircraft counts as on course.
    return c->GetCab() == nullptr || c->GetCab()->IsAircraftOnCourseTaxi(a);
  }
  // The controller passed in is not used; the answer depends on the aircraft alone.
  ATCController* GetControllerForTaxi(ATCController*, ATCAircraft* a) override
  {
    return ATCControllerUtils::GetControllerForTaxi(a);
  }
  const ATCControllerCab* GetCab(ATCController* c) override { return c->GetCab(); }
  void IssueInitialTaxiClearance(ATCController* c, ATCAircraft* a) override { c->IssueInitialTaxiClearance(a); }
  float GetNagTimerSec() override { return atc_txon_nag_timer.value; }
  void CheckControllers(const std::vector<Bbox2>& boxes) override { ATCCheckControllersIn(boxes); }
};

}  // namespace

ATCControllerLink& ATCControllerDbLink()
{
  // Created on the first call and the same object ever after. ATCControllerDb relies on that
  // address to recognise its own link when it is destroyed.
  static db_link link;
  return link;
}
