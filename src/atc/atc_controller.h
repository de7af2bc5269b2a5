#pragma once
// One air traffic controller: a delivery, ground, tower, radar or centre
// position with its frequencies, airspace, the aircraft it controls and
// its queue of verbal tasks. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "atc/atc_controller_role.h"
#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/atc_txon.h"
#include "atc/atc_task_queue.h"
#include "atc/atc_verbal_task.h"
#include "atc/atc_voice.h"
#include "utl/stats.h"

class ATCAircraft;
class ATCControllerCab;
class ATCFlightSegment;
struct vec_apt_struct;
struct vec_runway_use_rule;

extern UTL_stat atc_debug_vectors;   // "atc/debug/vectors"
extern UTL_stat atc_txon_nag_timer;  // "atc/txon/nag_timer_sec"
extern UTL_stat atc_debug_airspace;  // "atc/debug/airspace"

// Request results.
inline constexpr int atc_request_ok = 0;
inline constexpr int atc_request_not_now = 1;
inline constexpr int atc_request_wrong_controller = 2;

class ATCController {
 public:
  explicit ATCController(std::int32_t identifier);
  ~ATCController();
  ATCController(const ATCController&) = delete;
  ATCController& operator=(const ATCController&) = delete;

  // Built from the definition's block of its controller file; null when the
  // definition has no valid byte range in the file.
  static ATCController* ParseController(std::int32_t definition_index);

  void Initialize();
  void DoWorkPerFrame();
  // The queue owns the task.
  void AddTask(ATCVerbalTask* task);

  bool IsOurAircraft(ATCAircraft* aircraft) const { return owned_.count(aircraft) != 0; }
  void AcceptOwnership(ATCAircraft* aircraft);
  void TransferOwnership(ATCAircraft* aircraft, ATCController* next);
  void DropAircraft(ATCAircraft* aircraft, bool cab_too = false);
  void PunchOut();
  void VerballyHandoff(ATCAircraft* aircraft, ATCController* next);
  // A transmission to the user's aircraft that the radio refuses is held
  // and said once the radio takes it; to any other it is dropped.
  void CreateTxon(ATCAircraft* aircraft, ATCTxon& txon, bool nag = true);
  // One try on the air: true when the radio took it, the readback then owed.
  bool SendTxon(ATCAircraft* aircraft, ATCTxon& txon, bool nag);
  void ForgetLastTxon(ATCAircraft* aircraft) { last_txons_.erase(aircraft); }
  void IssueAltimeterSetting(ATCAircraft* aircraft);
  // The first airspace polygon as yellow debug lines, 100 m up.
  void DrawDebugAirspace();

  // Pilot requests: atc_request_ok, _not_now or _wrong_controller; the
  // right controller goes into redirect once the state checks pass.
  int RequestIFRClearance(ATCAircraft* aircraft, ATCController** redirect, bool validate_only);
  int RequestTaxiDep(ATCAircraft* aircraft, ATCController** redirect, bool validate_only);
  int RequestVisAppClearance(ATCAircraft* aircraft, ATCController** redirect, bool validate_only);
  int CheckinWithATC(ATCAircraft* aircraft, ATCController** redirect, bool validate_only);
  int RequestCancelIFR(ATCAircraft* aircraft, ATCController** redirect, bool validate_only);
  int ValidateClearanceRequest(ATCAircraft* aircraft, ATCController** redirect);
  int ValidateTaxiDepRequest(ATCAircraft* aircraft, ATCController** redirect);

  // Altitude and speed clearances for a new segment; previous is a copy of
  // the segment just flown, or null for a route just given. The caller
  // sends the transmission.
  bool IsAltClearanceNeeded(ATCAircraft* aircraft, ATCFlightSegment* previous);
  void IssueAltitudeIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* previous, ATCTxon& txon);
  void IssueAltitudeClearance(ATCAircraft* aircraft, ATCTxon& txon);
  void IssueSpeedIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* previous, ATCTxon& txon);

  // Route progress: advance moves the aircraft onto its next segment,
  // without it the route just given is started; then what the new segment
  // needs is commanded and said.
  void AdvanceAircraftRouteSegment(ATCAircraft* aircraft, bool advance);
  void InsertApproachSegments(ATCAircraft* aircraft);
  void InsertILSApproachSegments(ATCAircraft* aircraft);
  void InsertVisualApproachSegments(ATCAircraft* aircraft);
  void InsertMissedApproachSegments(ATCAircraft* aircraft);
  void RevectorApproach(ATCAircraft* aircraft);
  void IssueInitialTaxiClearance(ATCAircraft* aircraft);
  void RerouteTaxi(ATCAircraft* aircraft);
  void IssueFlyToPoints(ATCAircraft* aircraft);

  // Vectoring. The tee builders append to a route the caller has opened
  // and begun at the aircraft; start is where the pattern begins
  // (longitude, latitude).
  void CreateILSVectorTee(ATCAircraft* aircraft, const Point2& start, vec_apt_struct* apt, const ATCRunwayEnd& rwy,
                          float landing_pt_dist);
  void CreateVisualVectorTee(ATCAircraft* aircraft, const Point2& start, vec_apt_struct* apt,
                             const ATCRunwayEnd& rwy, float landing_pt_dist);
  void IssueTurnIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* previous, ATCTxon& txon);
  // 0 turn now (turn_degrees receives the angle unless the aircraft is let
  // loose onto its own navigation), 1 not yet, 2 off course.
  unsigned char CalculateVectorLead(ATCAircraft* aircraft, float* turn_degrees);

  // The answers, run by the request tasks.
  void HandleClearanceRequest(ATCAircraft* aircraft);
  void HandleTaxiDepRequest(ATCAircraft* aircraft);
  // Trims the route to the landing runway and clears the visual approach
  // from where the aircraft is.
  void HandleVisAppRequest(ATCAircraft* aircraft);
  void PostHandoffCheckin(ATCAircraft* aircraft);

  std::int32_t GetIdentifier() const { return identifier_; }
  ATCControllerRole GetRole() const { return role_; }
  void SetRole(ATCControllerRole r) { role_ = r; }
  ATCControllerCab* GetCab() const { return cab_; }
  // Takes over a reference the caller already holds on cab.
  void SetCab(ATCControllerCab* cab);
  const std::vector<std::uint16_t>& GetFrequencies() const { return frequencies_; }
  std::vector<std::uint16_t>& Frequencies() { return frequencies_; }
  std::uint16_t GetPrimaryFreq() const { return frequencies_.empty() ? 0 : frequencies_.front(); }
  bool HasFreq(std::uint16_t f) const;
  const ATCAirspace& GetAirspace() const { return airspace_; }
  ATCAirspace& Airspace() { return airspace_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  const std::string& GetFacilityId() const { return facility_; }
  void SetFacilityId(const std::string& f) { facility_ = f; }
  ATCVoice& Voice() { return voice_; }
  const std::set<ATCAircraft*>& GetOwnedAircraft() const { return owned_; }
  ATCTaskQueue& GetTasks() { return tasks_; }
  const std::map<ATCAircraft*, ATCTxon>& GetLastTxons() const { return last_txons_; }

 private:
  // The owner, else the airport's controller for a taxi.
  ATCController* TaxiControllerFor(ATCAircraft* aircraft);
  // The departure frequency of the clearance: the rule's when an airspace
  // controller works it, else the one of the climb-out, written back into
  // the rule.
  std::uint16_t DepartureFreqFor(ATCAircraft* aircraft, const ATCRunwayEnd& runway, vec_runway_use_rule* rule);

  ATCControllerCab* cab_ = nullptr;
  ATCTaskQueue tasks_;
  ATCControllerRole role_ = atc_ControllerRole_Invalid;
  ATCVoice voice_;
  std::set<ATCAircraft*> owned_;
  std::vector<std::uint16_t> frequencies_;
  ATCAirspace airspace_;
  std::string name_;
  std::string facility_;
  std::map<ATCAircraft*, ATCTxon> last_txons_;
  std::int32_t identifier_;
};

// The aircraft's situation against its current and next leg, 1 to 9; 0
// for a route of fewer than three points.
int DetermineVectorZone(ATCAircraft* aircraft);
// A true heading as spoken: magnetic at the aircraft's position, 0 to 360.
float ATCMagneticHeading(const ATCAircraft& aircraft, float true_hdg);

// Inserts or assigns over the stored value.
template <typename M, typename K, typename V>
void insert_or_replace(M& map, const K& key, const V& value)
{
  map.insert_or_assign(key, value);
}
