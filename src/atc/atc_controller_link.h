#pragma once
// The controllers an ATC aircraft and the traffic spawner talk to: found by
// frequency, role or airspace, asked for clearances, told when an aircraft
// goes. The controller registry installs its implementation in
// gATCControllerLink; while none is installed no controller listens, so the
// pilots' requests are not made and traffic is owned by nobody.
#include <cstdint>
#include <string>
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/geometry_3d.h"

class ATCAircraft;
class ATCController;
class ATCControllerCab;
class ATCVerbalTask;

// Controller roles, numbered as the controller definitions number them.
inline constexpr int atc_link_role_delivery = 1;
inline constexpr int atc_link_role_ground = 2;
inline constexpr int atc_link_role_tower = 3;
inline constexpr int atc_link_role_approach = 4;
inline constexpr int atc_link_role_centre = 5;

// What a pilot asks a controller for.
enum ATCPilotRequest : int {
  atc_req_ifr_clearance = 0,
  atc_req_taxi_dep = 1,
  atc_req_vis_app = 2,
  atc_req_checkin = 3,
  atc_req_cancel_ifr = 4,
};

// Answers of a request: accepted, not applicable in the aircraft's present
// state, or ask the controller given back in the redirect.
inline constexpr int atc_req_accepted = 0;
inline constexpr int atc_req_not_applicable = 1;
inline constexpr int atc_req_ask_other = 2;

class ATCControllerLink {
 public:
  virtual ~ATCControllerLink() = default;

  virtual ATCController* FindListeningController(ATCAircraft& aircraft) = 0;
  // The controller nearest to lonlatele (longitude, latitude, metres) that
  // works freq (10 kHz units).
  virtual ATCController* FindNearestControllerForFreq(const Point3& lonlatele, int freq) = 0;
  virtual ATCController* FindBestController(ATCAircraft& aircraft, int role) = 0;
  virtual ATCController* FindControllerForAirspace(ATCAircraft& aircraft) = 0;
  // The controller of role at the airport with identifier icao.
  virtual ATCController* FindControllerForFacility(const char* icao, int role) = 0;
  // Every controller drops every aircraft and starts afresh.
  virtual void ResetATC() = 0;
  // Every controller drops the aircraft.
  virtual void ForgetAircraft(ATCAircraft* aircraft) = 0;

  // A request to controller; redirect receives the controller that owns
  // the aircraft (or should be asked). Validate-only calls change nothing.
  virtual int Request(ATCController* controller, ATCPilotRequest request, ATCAircraft* aircraft,
                      ATCController** redirect, bool validate_only) = 0;
  // The controller answers a request it accepted earlier, or the check-in
  // of an aircraft handed to it (atc_req_checkin).
  virtual void HandleRequest(ATCController* controller, ATCPilotRequest request, ATCAircraft* aircraft) = 0;
  // The controller re-plans and issues the aircraft's taxi route.
  virtual void RerouteTaxi(ATCController* controller, ATCAircraft* aircraft) = 0;
  // The controller puts approach segments for the current runway into the
  // aircraft's route, inside the caller's edit.
  virtual void InsertApproachSegments(ATCController* controller, ATCAircraft* aircraft) = 0;
  // The aircraft no longer owes controller a readback.
  virtual void ForgetLastTxon(ATCController* controller, ATCAircraft* aircraft) = 0;
  virtual int GetFirstFreq(ATCController* controller) = 0;
  virtual int GetRole(ATCController* controller) = 0;
  virtual void AcceptOwnership(ATCController* controller, ATCAircraft* aircraft) = 0;
  virtual void AdvanceAircraftRouteSegment(ATCController* controller, ATCAircraft* aircraft, bool speak) = 0;
  // The aircraft joins the active runway queue of the controller's cab.
  virtual void InsertAircraftIntoActiveQueue(ATCController* controller, ATCAircraft* aircraft) = 0;

  // Transmissions, as the phrase calls they hold (".speed(250)..."). An
  // empty one is never sent; with readback the aircraft owes one and a
  // readback nag follows.
  virtual void CreateTxon(ATCController* controller, ATCAircraft* aircraft, const std::string& phrases,
                          bool readback) = 0;
  // The phrase calls of the aircraft's present altitude clearance.
  virtual std::string AltitudeClearancePhrases(ATCController* controller, ATCAircraft* aircraft) = 0;
  // The controller whose airspace holds lonlatele, or null.
  virtual ATCController* FindControllerForGeoPt(const Point3& lonlatele) = 0;
  // The next controller takes the aircraft over; this one lets go, speaks
  // the hand-off and expects the check-in.
  virtual void TransferOwnership(ATCController* from, ATCController* to, ATCAircraft* aircraft) = 0;
  // The controller lets go of the aircraft (and its cab with it).
  virtual void DropAircraft(ATCController* controller, ATCAircraft* aircraft, bool from_cab) = 0;
  // The facility identifier a controller is called by.
  virtual std::string GetFacilityId(ATCController* controller) = 0;
  // Queues a task on the controller; the controller's queue owns it.
  virtual void QueueTask(ATCController* controller, ATCVerbalTask* task) = 0;
  // Sends the controller's last transmission to the aircraft again and
  // makes it the pending readback; its length in seconds, 0 when there is
  // none or the radio did not send it, -1 when the controller holds none.
  virtual float RepeatLastTxon(ATCController* controller, ATCAircraft* aircraft) = 0;

  // Route progress. The vector lead: 0 time to turn (turn receives the
  // angle, degrees), 2 off course, anything else keep going.
  virtual int CalculateVectorLead(ATCController* controller, ATCAircraft* aircraft, float* turn) = 0;
  virtual void RevectorApproach(ATCController* controller, ATCAircraft* aircraft) = 0;
  virtual bool IsAircraftOnCourseTaxi(ATCController* controller, ATCAircraft* aircraft) = 0;
  // The controller a taxiing aircraft belongs to, or null.
  virtual ATCController* GetControllerForTaxi(ATCController* controller, ATCAircraft* aircraft) = 0;
  // The airport cab the controller works in, or null.
  virtual const ATCControllerCab* GetCab(ATCController* controller) = 0;
  virtual void IssueInitialTaxiClearance(ATCController* controller, ATCAircraft* aircraft) = 0;

  // Seconds a readback nag waits before repeating the transmission.
  virtual float GetNagTimerSec() = 0;

  // Brings the living controllers up to date: those whose airspace meets
  // one of the boxes (latitude, longitude corners) are made, distant ones
  // destroyed.
  virtual void CheckControllers(const std::vector<Bbox2>& boxes) = 0;
};

inline ATCControllerLink* gATCControllerLink = nullptr;
