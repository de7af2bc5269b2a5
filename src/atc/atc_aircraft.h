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

#include "atc/atc_aircraft_controller_side.h"
#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/atc_voice.h"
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

// Operations type: one bit each.
inline constexpr std::int32_t atc_ops_heavy = 4;
inline constexpr std::int32_t atc_ops_jets = 8;
inline constexpr std::int32_t atc_ops_turboprops = 16;
inline constexpr std::int32_t atc_ops_props = 32;
inline constexpr std::int32_t atc_ops_helos = 64;

inline constexpr std::uint16_t atc_vfr_code = 1200;

class ATCAircraft : public ATCAircraftControllerSide {
 public:
  ATCAircraft();
  ATCAircraft(const ATCAircraft&) = delete;
  ATCAircraft& operator=(const ATCAircraft&) = delete;
  ~ATCAircraft() override;

  // ---- commands from controllers; the kinds carry them out
  virtual void Taxi(double* lons, double* lats, int count);
  virtual void FlyToPoints(double*, double*, int) {}
  virtual void Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd&) {}
  virtual void Land(const vec_apt_struct*, const ATCRunwayEnd&, ATCLandingType) {}
  virtual void FlyHdg(int, ATCTurnDir) {}
  virtual void SetMach(float, bool, bool) {}
  virtual void ClearedIFR() { status = atc_status_cleared_ifr; }
  virtual void SetTxdrCode(std::uint16_t code) { txdr_code = code; }
  virtual void CallFieldInSight() { status = atc_status_field_in_sight; }
  virtual void CancelApproach() { status = atc_status_under_way; }
  virtual void MissionComplete() {}
  virtual void InitFlightEnroute(const Point3&, float, float) {}
  virtual void InitFlightAtGate(int, int) {}

  // ---- the pilot's requests; true when they took effect
  bool RequestIFRClearance() override;
  bool RequestTaxiDep() override;
  bool RequestVisAppClearance() override;
  bool CheckinWithATC() override;
  bool RequestCancelIFR() override;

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
  virtual bool GetCom1TxEnabled() const { return false; }
  virtual bool GetCom2TxEnabled() const { return false; }
  virtual bool GetCom1RxEnabled() const { return false; }
  virtual bool GetCom2RxEnabled() const { return false; }
  virtual int GetTxdrMode() const { return 0; }
  virtual int GetTxdrCode() const { return txdr_code; }
  virtual wxr_envelope_class* GetWxrEnvelope() { return nullptr; }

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
  bool ReadbackCmd() override;
  // Turns the filed plan into the route from start (longitude, latitude).
  bool ActivateFlightplan(Point2 start) override;

  ATCWaypoint* GetPrevWaypoint() { return route.GetStart(); }
  ATCWaypoint* GetNextWaypoint();
  ATCFlightSegment* GetCurrentSegment();
  const ATCFlightSegment* GetCurrentSegment() const;
  ATCFlightSegment* GetNextSegment();
  const ATCFlightSegment* GetNextSegment() const;
  // A controller has spoken to the aircraft: the pilot's reply to txon
  // becomes the pending readback.
  void SetReadbackTxon(const ATCTxon& txon) override;
  // Every living ATC aircraft, in no promised order.
  static void GetAll(std::vector<ATCAircraft*>& out);

  ATCVoice voice;  // the pilot's
  std::string callsign;  // empty when the aircraft has none
  ATCFlightRoute route;
  std::string departure_apt;  // empty for a pop-up plan
  std::string destination_apt;
  std::int32_t filed_cruise_alt_ft = 0;
  std::int32_t cleared_alt_ft = 0;
  std::uint16_t txdr_code = atc_vfr_code;
  float monitored_alt = 0.0f;
  float monitored_speed = 0.0f;
  float next_alt_check = 0.0f;
  float next_speed_check = 0.0f;
  float next_course_check = 0.0f;

 private:
  static std::set<ATCAircraft*>& registry();
};
