#pragma once
// What ATC's routes, builders and lookups read of an aircraft that ATC
// handles; each kind of aircraft (the user's, computer-flown, stubs)
// answers for itself.
#include <cstdint>
#include <string>

#include "atc/atc_aircraft_controller_side.h"
#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/atc_voice.h"
#include "dsf/geometry_2d.h"

class wxr_envelope_class;

enum ATCAircraftPerfSpec : int {
  ATCPerf_Unknown = 0,
  ATCPerf_RunwayLength = 1,  // metres the aircraft needs
  ATCPerf_ClimbGradient = 2,  // metres gained per nautical mile
  ATCPerf_DescentGradient = 3,
  ATCPerf_Range = 4,  // metres
  ATCPerf_Reserved = 5,
  ATCPerf_MaxCruiseAlt = 6,  // metres
};

// Operations type: one bit each.
inline constexpr std::int32_t atc_ops_heavy = 4;
inline constexpr std::int32_t atc_ops_jets = 8;
inline constexpr std::int32_t atc_ops_turboprops = 16;
inline constexpr std::int32_t atc_ops_props = 32;
inline constexpr std::int32_t atc_ops_helos = 64;

class ATCAircraft : public ATCAircraftControllerSide {
 public:
  ATCAircraft() = default;
  ATCAircraft(const ATCAircraft&) = delete;
  ATCAircraft& operator=(const ATCAircraft&) = delete;
  ~ATCAircraft() override = default;

  virtual bool GetOnGround() const = 0;
  virtual float GetAirspeedKIAS() const = 0;
  virtual float GetAltitudeAGL() const = 0;
  virtual Point2 GetGeoPos2D() const = 0;  // longitude, latitude
  virtual Point3 GetGeoPos3D() const = 0;  // plus elevation, metres
  virtual Point2 GetOGLPos2D() const { return ATCGeomLonLatToXZPt(GetGeoPos2D()); }
  virtual Vector2 GetHdgVec2D() const = 0;
  virtual Vector2 GetVelVec2D() const = 0;
  virtual std::int32_t GetOperationsType() const = 0;
  virtual wxr_envelope_class* GetWxrEnvelope() { return nullptr; }
  // Nautical miles from the threshold at which the aircraft plans to be
  // established on final; 0 when it plans none.
  virtual float GetLdgPtDist() const { return 0.0f; }
  virtual void SetTxdrCode(std::uint16_t) {}
  virtual void ClearedIFR() {}
  // By operations type; -1 for an item without a value.
  virtual float GetPerformanceSpec(ATCAircraftPerfSpec item) const;

  // The segment the aircraft flies: its route's first one, or null.
  ATCFlightSegment* GetCurrentSegment();
  // Nautical miles along the route from the aircraft (projected onto its
  // current segment) to wpt.
  float GetDistToWpt(const ATCWaypoint* wpt) const;

  ATCVoice voice;  // the pilot's
  std::string callsign;  // empty when the aircraft has none
  ATCFlightRoute route;
  std::string departure_apt;
  std::string destination_apt;
  std::int32_t filed_cruise_alt_ft = 0;
  std::int32_t cleared_alt_ft = 0;
  std::uint16_t txdr_code = 1200;
};
