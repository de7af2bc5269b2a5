#pragma once
// The user's own aircraft (slot 0) as ATC sees it. The user flies it; ATC
// only watches it and talks to it, so its clearances are reported rather
// than flown, and a few move its dialogue status on.
#include "atc/atc_slot_aircraft.h"

class ATCUserAircraft : public ATCSlotAircraft {
 public:
  ATCUserAircraft() : ATCSlotAircraft(0) {}

  void Taxi(double* lons, double* lats, int count) override;
  void FlyToPoints(double*, double*, int) override;
  void Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd& rwy) override;
  void Land(const vec_apt_struct*, const ATCRunwayEnd& rwy, ATCLandingType) override;
  void FlyHdg(int hdg, ATCTurnDir) override;
  void SetAlt(int low, int high) override;
  void CrossAtAlt(double lon, double lat, int alt) override;
  void SetAltThenCrossAtAlt(int low, int high, double lon, double lat, int cross_low, int cross_high) override;
  void SetSpeed(int kts, bool a, bool b) override;
  void SetMach(float mach, bool, bool) override;
  void SetSpeedBetween(int low, int high) override;
  void ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd&) override;
  void ClearVisApproach(const vec_apt_struct*, const ATCRunwayEnd&) override;
  void ContactController(ATCController*, std::uint16_t freq) override;
  void ClearedIFR() override;
  void SetTxdrCode(std::uint16_t code) override;
  void CallFieldInSight() override;
  void MissionComplete() override;
  void InitFlightEnroute(const Point3& lonlatele, float hdg, float speed) override;
  void InitFlightAtGate(int apt, int start) override;

  float GetLdgPtDist() const override { return 3.0f; }
  bool GetCom1TxEnabled() const override;
  bool GetCom2TxEnabled() const override;
  bool GetCom1RxEnabled() const override;
  bool GetCom2RxEnabled() const override;
  std::string GetLogName() const override { return "p0(" + name + ")"; }
  bool WantCancelIFR() const override { return false; }
  virtual float GetHeading() const;

  // Once per frame: nothing is flown for the user.
  void DoWorkPerFrame() {}
};

// The designator of a runway end.
const char* ATCRunwayEndName(const ATCRunwayEnd& rwy);
// Feet from metres as clearances speak them: truncated.
int ATCFeetFromMtr(int mtr);
