#pragma once
// What controllers read and tell of an aircraft: its ATC status, the
// frequency it transmits on, the readback it owes, check-ins, and the
// pilot's requests. ATCAircraft carries it; each kind of aircraft
// overrides the calls it answers in its own way.
#include <cstdint>
#include <memory>
#include <string>

#include "atc/atc_flight_route.h"
#include "atc/atc_txon.h"
#include "dsf/geometry_2d.h"

class ATCController;
class ATCPilotReadback;
struct vec_apt_struct;

// The kind of a filed flight plan.
enum ATCFlightType : std::int32_t { atc_flight_none = 0, atc_flight_vfr = 1, atc_flight_ifr = 2 };

// Stage of the aircraft's dialogue with ATC.
enum ATCAircraftStatus : int {
  atc_status_no_plan = 0,
  atc_status_plan_filed = 1,
  atc_status_ifr_requested = 2,
  atc_status_cleared_ifr = 3,
  atc_status_taxi_requested = 4,
  atc_status_under_way = 5,
  atc_status_field_in_sight = 6,
  atc_status_vis_app_requested = 7,
};

class ATCAircraftControllerSide {
 public:
  ATCAircraftControllerSide();
  virtual ~ATCAircraftControllerSide();

  // The frequency the aircraft transmits on, units of 10 kHz; 0 when none.
  virtual int GetTxFreq() const { return tx_freq; }
  virtual std::string GetLogName() const { return name; }

  // The controller's side of the conversation.
  virtual void SetReadbackTxon(const ATCTxon& txon) = 0;
  virtual void ContactController(ATCController* next, std::uint16_t freq);
  virtual void RejectIFRClearanceRequest() { status = atc_status_plan_filed; }
  virtual void RejectTaxiDepRequest() { status = atc_status_cleared_ifr; }
  virtual void RejectVisAppClearanceRequest() { status = atc_status_field_in_sight; }
  virtual void ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd&) {}
  virtual void ClearVisApproach(const vec_apt_struct*, const ATCRunwayEnd&) {}
  // Altitudes in whole metres, speeds in whole knots.
  virtual void SetAlt(int, int) {}
  virtual void CrossAtAlt(double, double, int) {}
  virtual void SetAltThenCrossAtAlt(int, int, double, double, int, int) {}
  virtual void SetSpeed(int, bool, bool) {}
  virtual void SetSpeedBetween(int, int) {}
  // Builds the route of the filed plan from start; false when it could not.
  virtual bool ActivateFlightplan(Point2 start) = 0;

  // The pilot's calls to the controller listening on GetTxFreq(); false
  // when nobody listens or the request was refused.
  virtual bool ReadbackCmd() = 0;
  virtual bool CheckinWithATC() = 0;
  virtual bool RequestIFRClearance() = 0;
  virtual bool RequestTaxiDep() = 0;
  virtual bool RequestVisAppClearance() = 0;
  virtual bool RequestCancelIFR() = 0;

  bool HasPendingReadback() const { return pending_readback != nullptr; }
  int GetStatus() const { return status; }

  int status = atc_status_no_plan;
  float checkin_due = 0.0f;  // running time; 0 when no check-in is awaited
  std::uint16_t tx_freq = 0;
  std::uint16_t dep_freq = 0;
  bool gate_hold_given = false;
  int flight_type = atc_flight_none;
  std::string route_text;  // words separated by single blanks
  std::string name;
  std::unique_ptr<ATCPilotReadback> pending_readback;
  std::uint16_t readback_freq = 0;  // the primary frequency of who sent it
};
