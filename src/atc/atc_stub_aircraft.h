#pragma once
// The cheapest ATC aircraft: a point with a velocity, no flight model, no
// slot and no drawn model. Controllers clear, vector and land it like any
// other; each frame its own motion model moves it along its taxi points,
// down the runway and up, on a heading or through points within an
// altitude band, or straight down to a runway.
#include <set>
#include <vector>

#include "atc/atc_aircraft.h"

enum ATCStubMode : int {
  atc_StubMode_None = 0,
  atc_StubMode_Taxi = 1,
  atc_StubMode_Takeoff = 2,
  atc_StubMode_Land = 3,
  atc_StubMode_FlyHdg = 4,
  atc_StubMode_FlyToPoints = 5,
};

class ATC_stub_aircraft : public ATCAircraft {
 public:
  ATC_stub_aircraft();
  ~ATC_stub_aircraft() override;

  void Taxi(double* lons, double* lats, int count) override;
  void FlyToPoints(double* lons, double* lats, int count) override;
  void Takeoff(const vec_apt_struct*, const Point3& lonlatele, const ATCRunwayEnd& runway) override;
  void Land(const vec_apt_struct*, const ATCRunwayEnd& runway, ATCLandingType) override;
  void FlyHdg(int hdg, ATCTurnDir) override;
  void SetAlt(int low, int high) override;
  void SetTxdrCode(std::uint16_t code) override { txdrCode = code; }
  void CallFieldInSight() override {}

  float GetAirspeedKIAS() const override;
  float GetAirspeedMach() const override;
  Point3 GetGeoPos3D() const override;
  Point3 GetOGLPos3D() const override { return pos; }
  Point2 GetGeoPos2D() const override;
  Point2 GetOGLPos2D() const override { return {pos.x, -pos.z}; }
  Point3 GetNoseGearPos3D() const override { return GetOGLPos3D(); }
  float GetRadius() const override { return 10.0f; }
  Vector3 GetVelVec3D() const override { return vel; }
  Vector2 GetVelVec2D() const override { return {vel.dx, -vel.dz}; }
  Vector2 GetHdgVec2D() const override { return {0.0, 0.0}; }
  float GetAltitudeAGL() const override { return altAgl; }
  bool GetOnGround() const override { return onGround; }
  std::int32_t GetOperationsType() const override;
  float GetLdgPtDist() const override { return 2.0f; }
  int GetCom1Freq() const override { return comFreq & 0xffff; }
  int GetCom2Freq() const override { return comFreq & 0xffff; }
  int GetTxFreq() const override { return comFreq & 0xffff; }
  bool GetCom1TxEnabled() const override { return true; }
  bool GetCom2TxEnabled() const override { return false; }
  bool GetCom1RxEnabled() const override { return true; }
  bool GetCom2RxEnabled() const override { return false; }
  int GetTxdrMode() const override { return 2; }
  int GetTxdrCode() const override { return txdrCode; }
  wxr_envelope_class* GetWxrEnvelope() override;
  std::string GetLogName() const override;

  // Track, degrees true, 0 to 360.
  float GetHeading() const;
  const Point3* GetLastPt() const { return point(0); }
  const Point3* GetCurPt() const { return point(1); }
  const Point3* GetNextPt() const { return point(2); }

  // Placements. At start location i of airport a, ready to file and ask
  // for its clearance; on final, dist nm before the landing end's
  // threshold, alt_ft above it, at speed_kts; or at a free position.
  void init_at_ramp(int a, int i, int n);
  void init_on_final(const ATCRunwayEnd& runway, float dist_nm, int alt_ft, int speed_kts, int n);
  void init_at_loc(double lon, double lat, int ele, int speed_kts, int hdg, int n);

  // One step of the motion model.
  void do_work_per_frame();
  static void update_all_stub_AI();

  bool blocked = false;
  std::vector<Point3> pathPoints;
  bool onGround = true;
  float altAgl = 0.0f;
  Point3 pos;
  Vector3 vel;
  int comFreq = 11030;
  int txdrCode = 1234;
  bool autoRequests = false;
  int stubNumber = 0;
  ATCStubMode mode = atc_StubMode_None;
  ATCRunwayEnd rwy{nullptr, false};
  float targetHdg = 0.0f;
  int altMin = 0;
  int altMax = 0;

 private:
  const Point3* point(std::size_t i) const { return i < pathPoints.size() ? &pathPoints[i] : nullptr; }
  void set_path(double* lons, double* lats, int count);
  bool passed_current() const;
  void ground_step(float dt);
  void takeoff_roll(float dt);
  void land_step(float dt);
  void fly_hdg_step(float dt);
  void fly_points_step(float dt);
  void hold_band(double elevation);
  void check_parked_overlap();
  void auto_requests();
  void placed_as(int n);
};

// All live stubs, in pointer order; owns nothing. Never destroyed, so the
// stubs the debug commands leave stay reachable to the end.
inline std::set<ATC_stub_aircraft*>& all_dem_aircraft = *new std::set<ATC_stub_aircraft*>;

// The next stub number of the debug placements.
inline int gStubCount = 0;

// The debug commands that load ATC with stub traffic at the test airport.
void kill_oz();
void make_debug_zav();
void make_debug_zav10();
void make_debug_zav_land();
