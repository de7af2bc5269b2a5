#pragma once
// What the user's aircraft and computer-flown traffic share as ATC
// aircraft: both stand for an aircraft slot, and every question ATC asks
// about them is answered live from that slot's flight state and design.
#include "atc/atc_aircraft.h"

class flt_class;
class veh_class;

class ATCSlotAircraft : public ATCAircraft {
 public:
  explicit ATCSlotAircraft(int slot_) : slot(slot_) {}

  float GetAirspeedKIAS() const override;
  float GetAirspeedMach() const override;
  Point3 GetGeoPos3D() const override;
  Point3 GetOGLPos3D() const override;
  Point2 GetGeoPos2D() const override;
  Point2 GetOGLPos2D() const override;
  Point3 GetNoseGearPos3D() const override;
  float GetRadius() const override;
  Vector3 GetVelVec3D() const override;
  Vector2 GetVelVec2D() const override;
  Vector2 GetHdgVec2D() const override;
  float GetAltitudeAGL() const override;
  bool GetOnGround() const override;
  std::int32_t GetOperationsType() const override;
  int GetCom1Freq() const override;
  int GetCom2Freq() const override;
  int GetTxFreq() const override;
  int GetTxdrMode() const override;
  int GetTxdrCode() const override;
  wxr_envelope_class* GetWxrEnvelope() override;
  float GetPerformanceSpec(ATCAircraftPerfSpec item) const override;

  flt_class& slot_flt() const;
  veh_class& slot_veh() const;

  int slot;
};

// A heading vector made unit length; with one component exactly 0 the
// other becomes its sign, so the zero vector stays zero.
Vector2 ATCUnitHeading(double east, double north);

// Prints one command line to the standard output while the tunable
// "atc/debug/acfCmds" is not 0 (it is 0 unless a developer sets it).
void ATCPrintAcfCmd(const char* format, ...) __attribute__((format(printf, 1, 2)));
