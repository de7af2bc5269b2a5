/*
 * Stands in for the controller side and the radio behind the pilot code. Each object puts itself
 * in a global pointer when built, so code under test reaches it through gATCControllerLink or
 * gATCPilotRadio. Calls then either record their arguments in public members or return values from
 * members that a test sets beforehand. A test therefore builds the fakes first, adjusts the
 * answers, runs the pilot code and compares the records.
 */
#pragma once
// Controllers and a radio for tests of the pilots: one delivery and one
// ground controller that accept every request, and a radio that counts
// what is said.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_pilot_radio.h"
#include "atc/atc_verbal_task.h"

// The controllers handed out are only addresses inside slots, with no ATCController behind them.
// They may be compared and passed back to this link, but never dereferenced.
class fake_controllers : public ATCControllerLink {
 public:
  // Keep one instance alive at a time: a later one replaces the pointer, and destroying either
  // sets it to null instead of restoring the other.
  fake_controllers() { gATCControllerLink = this; }
  ~fake_controllers() override { gATCControllerLink = nullptr; }

  // The role is the index into slots, so it must lie in 0 to 7.
  ATCController* ctl(int role) { return reinterpret_cast<ATCController*>(&slots[role]); }
  // Undoes ctl() by pointer distance: ctl(2) is slots + 2 and gives 2 again. Null or a pointer
  // from elsewhere has no meaningful role here.
  int role_of(ATCController* c) const { return static_cast<int>(reinterpret_cast<const char*>(c) - slots); }

  ATCController* FindListeningController(ATCAircraft&) override { return listening; }
  ATCController* FindNearestControllerForFreq(const Point3&, int) override { return listening; }
  ATCController* FindBestController(ATCAircraft&, int role) override { return have_roles ? ctl(role) : nullptr; }
  ATCController* FindControllerForAirspace(ATCAircraft&) override { return nullptr; }
  ATCController* FindControllerForFacility(const char*, int role) override { return have_roles ? ctl(role) : nullptr; }
  void ResetATC() override { ++resets; }
  void ForgetAircraft(ATCAircraft* a) override { forgotten.push_back(a); }
  int Request(ATCController* c, ATCPilotRequest r, ATCAircraft*, ATCController** redirect, bool validate) override
  {
    // A validating call only asks, so it leaves no record; it still gets the same redirect and
    // answer as a real one.
    if (!validate) requests.push_back({role_of(c), r});
    if (redirect != nullptr) *redirect = c;
    return answer;
  }
  void ForgetLastTxon(ATCController*, ATCAircraft*) override { ++forgot_txon; }
  void HandleRequest(ATCController* c, ATCPilotRequest r, ATCAircraft* a) override { handled.push_back({role_of(c), r, a}); }
  void RerouteTaxi(ATCController*, ATCAircraft*) override { ++reroutes; }
  // Notes whether the route was already empty at the moment of the call, since it may change
  // afterwards. A later call overwrites the note, and no segments are added.
  void InsertApproachSegments(ATCController*, ATCAircraft* a) override { approach_route_empty = a->route.IsEmpty(); ++approaches; }
  // Makes the frequency reveal the role: ctl(2) gives 12002.
  int GetFirstFreq(ATCController* c) override { return 12000 + role_of(c); }
  int GetRole(ATCController* c) override { return role_of(c); }
  void AcceptOwnership(ATCController* c, ATCAircraft* a) override { owned.push_back({c, a}); }
  void InsertAircraftIntoActiveQueue(ATCController* c, ATCAircraft* a) override { queued.push_back({c, a}); }
  void CheckControllers(const std::vector<Bbox2>&) override {}
  void CreateTxon(ATCController* c, ATCAircraft*, const std::string& phrases, bool readback) override
  {
    // Empty phrases are dropped, so txons holds only transmissions with something to say.
    if (!phrases.empty()) txons.push_back({role_of(c), phrases, readback});
  }
  std::string AltitudeClearancePhrases(ATCController*, ATCAircraft*) override { return ".alt(5000)"; }
  ATCController* FindControllerForGeoPt(const Point3&) override { return airspace_owner; }
  void TransferOwnership(ATCController* from, ATCController* to, ATCAircraft*) override
  {
    transfers.push_back({role_of(from), role_of(to)});
  }
  void DropAircraft(ATCController* c, ATCAircraft*, bool) override { drops.push_back(role_of(c)); }
  std::string GetFacilityId(ATCController* c) override { return "F" + std::to_string(role_of(c)); }
  // Takes ownership: the task must come from new, and the caller must not delete it. Tasks live
  // until the fake is destroyed or the test clears the list.
  void QueueTask(ATCController*, ATCVerbalTask* task) override { queued_tasks.emplace_back(task); }
  float RepeatLastTxon(ATCController*, ATCAircraft*) override { ++repeats; return last_txon_sec; }
  float GetNagTimerSec() override { return 20.0f; }
  // Writes through turn without a check, so callers must pass a valid pointer.
  int CalculateVectorLead(ATCController*, ATCAircraft*, float* turn) override
  {
    *turn = lead_turn;
    return lead;
  }
  void RevectorApproach(ATCController*, ATCAircraft*) override { ++revectors; }
  bool IsAircraftOnCourseTaxi(ATCController*, ATCAircraft*) override { return taxi_on_course; }
  ATCController* GetControllerForTaxi(ATCController* c, ATCAircraft*) override { return c; }
  const ATCControllerCab* GetCab(ATCController*) override { return nullptr; }
  void IssueInitialTaxiClearance(ATCController*, ATCAircraft*) override { ++taxi_clearances; }
  void AdvanceAircraftRouteSegment(ATCController*, ATCAircraft*, bool) override { ++advances; }

  struct txon {
    int role;
    std::string phrases;
    bool readback;
    // Lets a test compare a whole list of records with the expected one.
    bool operator==(const txon&) const = default;
  };
  std::vector<txon> txons;
  ATCController* airspace_owner = nullptr;
  std::vector<std::pair<int, int>> transfers;
  std::vector<int> drops;
  std::vector<std::unique_ptr<ATCVerbalTask>> queued_tasks;
  int repeats = 0;
  float last_txon_sec = -1.0f;
  int lead = 1;
  float lead_turn = 0.0f;
  int revectors = 0, taxi_clearances = 0, advances = 0;
  bool taxi_on_course = true;

  struct request {
    int role;
    ATCPilotRequest what;
    bool operator==(const request&) const = default;
  };
  char slots[8] = {};
  // Set to false, both lookups by role find nobody, as if no such controller existed.
  bool have_roles = true;
  // Null until a test sets it, so by default nobody is found on the tuned frequency.
  ATCController* listening = nullptr;
  int answer = atc_req_accepted;
  std::vector<request> requests;
  std::vector<ATCAircraft*> forgotten;
  std::vector<std::pair<ATCController*, ATCAircraft*>> owned, queued;
  int forgot_txon = 0;
  int resets = 0;
  struct handling {
    int role;
    ATCPilotRequest what;
    ATCAircraft* aircraft;
    bool operator==(const handling&) const = default;
  };
  std::vector<handling> handled;
  int reroutes = 0, approaches = 0;
  bool approach_route_empty = false;
};

class fake_radio : public ATCPilotRadio {
 public:
  fake_radio() { gATCPilotRadio = this; }
  ~fake_radio() override { gATCPilotRadio = nullptr; }

  bool IsFreqOpen(int, float) override { return open; }
  void TransmitCall(ATCAircraft&, ATCController*, ATCPilotCall call) override { calls.push_back(call); }
  std::unique_ptr<ATCPilotReadback> MakeAcfResponse(const ATCTxon&, ATCAircraft&) override
  {
    return std::make_unique<ATCPilotReadback>();
  }
  bool TransmitReadback(const ATCPilotReadback&, ATCAircraft&, ATCController*) override
  {
    // Counts attempts, including those refused when accept_readback is false.
    ++readbacks;
    return accept_readback;
  }

  bool open = true;
  bool accept_readback = true;
  std::vector<ATCPilotCall> calls;
  int readbacks = 0;
};
