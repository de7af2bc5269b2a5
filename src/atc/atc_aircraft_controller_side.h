#pragma once
// What controllers read and tell of an aircraft: its ATC status, the
// frequency it transmits on, the readback it owes, check-ins, and the
// pilot's requests. ATCAircraft carries it; each kind of aircraft
// overrides the calls it answers in its own way.
#include <cstdint>
#include <string>

#include "atc/atc_txon.h"
#include "dsf/geometry_2d.h"

class ATCController;
struct vec_apt_struct;
struct vec_rwy_struct;

// The kind of a filed flight plan.
enum ATCFlightType : std::int32_t { atc_flight_none = 0, atc_flight_vfr = 1, atc_flight_ifr = 2 };

// ATC status numbers the controllers test.
inline constexpr int atc_status_may_request_ifr = 1;
inline constexpr int atc_status_ifr_requested = 2;
inline constexpr int atc_status_cleared = 3;
inline constexpr int atc_status_taxi_requested = 4;
inline constexpr int atc_status_may_request_visual = 6;

class ATCAircraftControllerSide {
 public:
  virtual ~ATCAircraftControllerSide() = default;

  // The frequency the aircraft transmits on, units of 10 kHz; 0 when none.
  virtual int GetTxFreq() const { return tx_freq; }
  virtual std::string GetLogName() const { return log_name; }

  // The controller's side of the conversation.
  virtual void SetReadbackTxon(const ATCTxon& txon);
  virtual void ContactController(ATCController* next, std::uint16_t freq);
  virtual void RejectIFRClearanceRequest() { atc_status = atc_status_may_request_ifr; }
  virtual void RejectTaxiDepRequest() { atc_status = atc_status_cleared; }
  virtual void RejectVisAppClearanceRequest() { atc_status = atc_status_may_request_visual; }
  virtual void ClearVisApproach(vec_apt_struct*, vec_rwy_struct*, bool) {}
  // Altitudes in whole metres, speeds in whole knots.
  virtual void SetAlt(int, int) {}
  virtual void CrossAtAlt(double, double, int) {}
  virtual void SetAltThenCrossAtAlt(int, int, double, double, int, int) {}
  virtual void ClearILSApproach(vec_apt_struct*, vec_rwy_struct*, bool) {}
  virtual void SetSpeed(int, bool, bool) {}
  virtual void SetSpeedBetween(int, int) {}
  // Builds the route of the filed plan from start; false when it could not.
  virtual bool ActivateFlightplan(const Point2&) { return false; }

  // The pilot's calls to the controller listening on GetTxFreq(); false
  // when nobody listens or the request was refused.
  virtual bool ReadbackCmd();
  virtual bool CheckinWithATC();
  virtual bool RequestIFRClearance();
  virtual bool RequestTaxiDep();
  virtual bool RequestVisAppClearance();
  virtual bool RequestCancelIFR();

  bool HasPendingReadback() const { return readback_pending; }

  std::int32_t atc_status = atc_status_may_request_ifr;
  float checkin_due = 0.0f;  // running time; 0 when no check-in is awaited
  std::uint16_t tx_freq = 0;
  std::uint16_t dep_freq = 0;
  bool gate_hold_given = false;
  ATCFlightType flight_type = atc_flight_none;
  std::string route_text;
  std::string log_name = "acf";
  ATCTxon readback_txon;
  bool readback_pending = false;
  std::uint16_t readback_freq = 0;  // the primary frequency of who sent it
};
