#pragma once
// The ATC aircraft of a slot the computer flies: every clearance goes to
// the slot's clearance follower, which flies it through the flight model,
// and each frame it is its own pilot, asking for its clearances, reading
// them back and checking in. When a flight is complete it files the next.
#include <set>

#include "atc/atc_controller_link.h"
#include "atc/atc_slot_aircraft.h"

class ATCAiAircraft : public ATCSlotAircraft {
 public:
  explicit ATCAiAircraft(int slot);
  ~ATCAiAircraft() override;

  void Taxi(double* lons, double* lats, int count) override;
  void FlyToPoints(double* lons, double* lats, int count) override;
  void Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd& rwy) override;
  void Land(const vec_apt_struct* apt, const ATCRunwayEnd& rwy, ATCLandingType) override;
  void FlyHdg(int hdg, ATCTurnDir dir) override;
  void SetAlt(int low, int high) override;
  void CrossAtAlt(double lon, double lat, int alt) override;
  void SetAltThenCrossAtAlt(int low, int high, double lon, double lat, int cross_low, int cross_high) override;
  void SetSpeed(int kts, bool a, bool b) override;
  void SetMach(float mach, bool a, bool b) override;
  void SetSpeedBetween(int low, int high) override;
  void ClearILSApproach(const vec_apt_struct* apt, const ATCRunwayEnd& rwy) override;
  void ClearVisApproach(const vec_apt_struct* apt, const ATCRunwayEnd& rwy) override;
  void ContactController(ATCController*, std::uint16_t freq) override;
  void ClearedIFR() override;
  void SetTxdrCode(std::uint16_t code) override;
  void CallFieldInSight() override;
  void MissionComplete() override;
  void InitFlightEnroute(const Point3& lonlatele, float hdg, float speed) override;
  void InitFlightAtGate(int apt, int start) override;

  float GetLdgPtDist() const override;
  bool GetCom1TxEnabled() const override { return true; }
  bool GetCom2TxEnabled() const override { return false; }
  bool GetCom1RxEnabled() const override { return true; }
  bool GetCom2RxEnabled() const override { return false; }
  std::string GetLogName() const override;

  // The pilot's work of one frame.
  void do_work_per_frame();
  // The clearance follower learns how far the landing runway is.
  void UpdateDistUntilLdg();
  static void update_all_AI();

  ATCLandingType landingType = atc_full_stop;

 private:
  natc_class& follower() const;
  // Tunes com1 to the controller of role that takes the request, then asks.
  void request_via(int role, ATCPilotRequest request);

  static std::set<ATCAiAircraft*>& all_ai();
};
