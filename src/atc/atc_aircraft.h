#pragma once
// An aircraft as air traffic control sees it. Controllers, tasks, routes
// and the spawner talk to aircraft only through this interface; the user's
// aircraft, computer-flown traffic and stubs each answer for themselves.
// The base keeps what all kinds share: the route, the filed plan, the
// transponder code, the monitors' bookkeeping, the dialogue status and the
// pending readback, and it makes the pilot's requests to ATC.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/natc.h"
#include "dsf/geometry_2d.h"

class ATCController;
class ATCTxon;
class ATCPilotReadback;
class wxr_envelope_class;
struct vec_apt_struct;

enum ATCAircraftPerfSpec : int {
  ATCPerf_Unknown = 0,
  ATCPerf_RunwayLength = 1,  // metres the aircraft needs
  ATCPerf_ClimbGradient = 2,  // metres gained per nautical mile
  ATCPerf_DescentGradient = 3,
  ATCPerf_Range = 4,  // metres
  ATCPerf_Reserved = 5,  // ground turning radius, metres
  ATCPerf_MaxCruiseAlt = 6,  // metres
};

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

// Kind of a filed flight plan.
enum ATCFlightType : int { atc_flight_none = 0, atc_flight_vfr = 1, atc_flight_ifr = 2 };

// Operations type: one bit each.
inline constexpr std::int32_t atc_ops_heavy = 4;
inline constexpr std::int32_t atc_ops_jets = 8;
inline constexpr std::int32_t atc_ops_turboprops = 16;
inline constexpr std::int32_t atc_ops_props = 32;
inline constexpr std::int32_t atc_ops_helos = 64;

inline constexpr std::uint16_t atc_vfr_code = 1200;

class ATCAircraft {
 public:
  ATCAircraft();
  ATCAircraft(const ATCAircraft&) = delete;
  ATCAircraft& operator=(const ATCAircraft&) = delete;
  virtual ~ATCAircraft();

  // ---- commands from controllers; the kinds carry them out
  virtual void Taxi(double* lons, double* lats, int count);
  virtual void FlyToPoints(double*, double*, int) {}
  virtual void Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd&) {}
  virtual void Land(const vec_apt_struct*, const ATCRunwayEnd&, ATCLandingType) {}
  virtual void FlyHdg(int, ATCTurnDir) {}
  virtual void SetAlt(int, int) {}
  virtual void CrossAtAlt(double, double, int) {}
  virtual void SetAltThenCrossAtAlt(int, int, double, double, int, int) {}
  virtual void SetSpeed(int, bool, bool) {}
  virtual void SetMach(float, bool, bool) {}
  virtual void SetSpeedBetween(int, int) {}
  virtual void ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd&) {}
  virtual void ClearVisApproach(const vec_apt_struct*, const ATCRunwayEnd&) {}
  virtual void ContactController(ATCController*, int) {}
  virtual void ClearedIFR() { status = atc_status_cleared_ifr; }
  virtual void SetTxdrCode(std::uint16_t code) { txdr_code = code; }
  virtual void CallFieldInSight() { status = atc_status_field_in_sight; }
  virtual void CancelApproach() { status = atc_status_under_way; }
  virtual void MissionComplete() {}
  virtual void InitFlightEnroute(const Point3&, float, float) {}
  virtual void InitFlightAtGate(int, int) {}

  // ---- the pilot's requests; true when they took effect
  virtual bool RequestIFRClearance();
  virtual bool RequestTaxiDep();
  virtual bool RequestVisAppClearance();
  virtual bool CheckinWithATC();
  virtual bool RequestCancelIFR();
  virtual void RejectIFRClearanceRequest() { status = atc_status_plan_filed; }
  virtual void RejectTaxiDepRequest() { status = atc_status_cleared_ifr; }
  virtual void RejectVisAppClearanceRequest() { status = atc_status_field_in_sight; }

  // ---- where it is and what it can do
  virtual float GetAirspeedKIAS() const = 0;
  virtual float GetAirspeedMach() const { return 0.0f; }
  virtual Point3 GetGeoPos3D() const = 0;  // longitude, latitude, elevation in metres
  virtual Point3 GetOGLPos3D() const { return ATCGeomLonLatEleToXYZPt(GetGeoPos3D()); }
  virtual Point2 GetGeoPos2D() const = 0;  // longitude, latitude
  virtual Point2 GetOGLPos2D() const { return ATCGeomLonLatToXZPt(GetGeoPos2D()); }
  virtual Point3 GetNoseGearPos3D() const { return GetOGLPos3D(); }
  virtual float GetRadius() const { return 0.0f; }
  virtual Vector3 GetVelVec3D() const { return {0.0, 0.0, 0.0}; }
  virtual Vector2 GetVelVec2D() const = 0;
  virtual Vector2 GetHdgVec2D() const = 0;
  virtual float GetAltitudeAGL() const = 0;
  virtual bool GetOnGround() const = 0;
  virtual std::int32_t GetOperationsType() const = 0;
  // Nautical miles from the threshold at which the aircraft plans to be
  // established on final; 0 when it plans none.
  virtual float GetLdgPtDist() const { return 0.0f; }
  virtual int GetCom1Freq() const { return 0; }
  virtual int GetCom2Freq() const { return 0; }
  // The frequency it transmits on; 0 when none.
  virtual int GetTxFreq() const { return 0; }
  virtual bool GetCom1TxEnabled() const { return false; }
  virtual bool GetCom2TxEnabled() const { return false; }
  virtual bool GetCom1RxEnabled() const { return false; }
  virtual bool GetCom2RxEnabled() const { return false; }
  virtual int GetTxdrMode() const { return 0; }
  virtual int GetTxdrCode() const { return txdr_code; }
  virtual wxr_envelope_class* GetWxrEnvelope() { return nullptr; }
  virtual std::string GetLogName() const { return name; }

  // ---- estimates from the route
  // Where the aircraft will be t seconds from now along its route.
  virtual Point3 GetGeoPositionAtT(int t) const;
  // Nautical miles along the route from the aircraft (projected onto its
  // current segment) to wpt.
  virtual float GetDistToWpt(const ATCWaypoint* wpt) const;
  // By operations type; -1 for an item without a value.
  virtual float GetPerformanceSpec(ATCAircraftPerfSpec item) const;
  // Bearing from the departure airport to the start of the pilot's own
  // navigation, whole degrees.
  virtual int GetDepHeading() const;
  virtual bool WantCancelIFR() const { return true; }
  // Reads the pending readback back; true when it went on the air.
  virtual bool ReadbackCmd();
  // Turns the filed plan into the route from start (longitude, latitude).
  virtual bool ActivateFlightplan(Point2 start);

  int GetStatus() const { return status; }
  ATCWaypoint* GetPrevWaypoint() { return route.GetStart(); }
  ATCWaypoint* GetNextWaypoint();
  ATCFlightSegment* GetCurrentSegment();
  const ATCFlightSegment* GetCurrentSegment() const;
  ATCFlightSegment* GetNextSegment();
  const ATCFlightSegment* GetNextSegment() const;
  // A controller has spoken to the aircraft: the pilot's reply to txon
  // becomes the pending readback.
  void SetReadbackTxon(const ATCTxon& txon);
  bool HasPendingReadback() const { return pending_readback != nullptr; }
  // Every living ATC aircraft, in no promised order.
  static void GetAll(std::vector<ATCAircraft*>& out);

  std::string voice;  // the voice the pilot speaks with; chosen by the speech
  ATCFlightRoute route;
  std::string name;
  int flight_type = atc_flight_none;
  std::string departure_apt;  // empty for a pop-up plan
  std::string destination_apt;
  std::string route_text;  // words separated by single blanks
  std::int32_t filed_cruise_alt_ft = 0;
  std::int32_t cleared_alt_ft = 0;
  std::uint16_t txdr_code = atc_vfr_code;
  float monitored_alt = 0.0f;
  float monitored_speed = 0.0f;
  float next_alt_check = 0.0f;
  float next_speed_check = 0.0f;
  float next_course_check = 0.0f;
  float checkin_due = 0.0f;  // 0: no check-in expected
  bool gate_hold_given = false;
  int status = atc_status_no_plan;
  std::uint16_t dep_freq = 0;
  std::unique_ptr<ATCPilotReadback> pending_readback;
  std::uint16_t readback_freq = 0;

 private:
  static std::set<ATCAircraft*>& registry();
};
