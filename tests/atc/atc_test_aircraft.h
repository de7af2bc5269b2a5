#pragma once
// An ATC aircraft for tests: it stands where the test puts it.
#include "atc/atc_aircraft.h"

class test_aircraft : public ATCAircraft {
 public:
  // With a plan filed: ready to ask for a clearance.
  test_aircraft()
  {
    status = atc_status_plan_filed;
    name = "acf";
  }
  Point3 pos;  // longitude, latitude, elevation in metres
  Vector2 hdg{0.0, 1.0};
  Vector2 vel{0.0, 0.0};
  bool on_ground = true;
  float kias = 0.0f;
  float agl = 0.0f;
  std::int32_t ops = atc_ops_jets;
  int cleared_ifr = 0;
  float ldg_pt_nm = 0.0f;

  bool GetOnGround() const override { return on_ground; }
  float GetAirspeedKIAS() const override { return kias; }
  float GetAltitudeAGL() const override { return agl; }
  Point2 GetGeoPos2D() const override { return {pos.x, pos.y}; }
  Point3 GetGeoPos3D() const override { return pos; }
  Vector2 GetHdgVec2D() const override { return hdg; }
  Vector2 GetVelVec2D() const override { return vel; }
  std::int32_t GetOperationsType() const override { return ops; }
  void ClearedIFR() override { ++cleared_ifr; }
  float GetLdgPtDist() const override { return ldg_pt_nm; }
};
