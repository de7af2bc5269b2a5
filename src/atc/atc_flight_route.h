#pragma once
// An ATC aircraft's route: a doubly linked chain in which waypoints and
// segments alternate, waypoint first and last. The route owns them all.
// Every change sits inside StartEdit/FinishEdit; closing the outermost
// bracket re-estimates altitudes, then times, at every waypoint.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dsf/geometry_2d.h"

class ATCAircraft;
struct ATCNetwork_halfedge;
struct vec_apt_struct;
struct vec_rwy_struct;
struct vec_sta_struct;

enum ATCFlightSegmentType : std::int32_t {
  ATCSeg_Unspecified = 0,
  ATCSeg_GroundHold = 1,
  ATCSeg_Taxi = 2,
  ATCSeg_IFR = 3,
  ATCSeg_Uncontrolled = 4,
  ATCSeg_Vector = 5,
  ATCSeg_Runway = 6,
};

// Landing kinds 2 to 5: full stop, low approach, touch and go, stop and go.
// 6 is the arrival's hand-off point to the destination tower.
enum ATCRwySubtype : std::int32_t {
  ATCRwy_None = 0,
  ATCRwy_Takeoff = 1,
  ATCRwy_Landing = 2,
  ATCRwy_LowApproach = 3,
  ATCRwy_TouchAndGo = 4,
  ATCRwy_StopAndGo = 5,
  ATCRwy_Before = 6,
  ATCRwy_ArrivalHandoff = 6,
};
enum ATCVecSubtype : std::int32_t { ATCVec_None = 0, ATCVec_Departure = 1, ATCVec_ILS = 2, ATCVec_Visual = 3 };
using ATCVectorZoneType = std::int32_t;  // -1 none

inline constexpr std::int32_t atc_ifr_enroute = 1;
inline constexpr std::int32_t atc_ifr_approach = 2;
inline constexpr std::int32_t atc_ifr_pilot_nav = 3;

inline constexpr std::int32_t atc_point_made_up = 0;
inline constexpr std::int32_t atc_point_airport = 1;
inline constexpr std::int32_t atc_point_fix = 11;

inline constexpr float atc_no_restriction = -9999.0f;
inline constexpr float atc_no_estimate = -1.0f;

// Altitude assignment kinds.
inline constexpr std::int32_t atc_alt_hard = 0;
inline constexpr std::int32_t atc_alt_implicit_low = 2;
inline constexpr std::int32_t atc_alt_implicit_high = 3;
inline constexpr std::int32_t atc_alt_approach = 4;

using ATCRunwayEnd = std::pair<vec_rwy_struct*, bool>;  // true: the runway's second end

class ATCFlightSegment;

class ATCWaypoint {
 public:
  ATCWaypoint(double lon_, double lat_) : lon(lon_), lat(lat_) {}

  ATCFlightSegment* GetPrevSeg() { return prev; }
  const ATCFlightSegment* GetPrevSeg() const { return prev; }
  ATCFlightSegment* GetNextSeg() { return next; }
  const ATCFlightSegment* GetNextSeg() const { return next; }
  ATCWaypoint* GetPrevPt();
  const ATCWaypoint* GetPrevPt() const;
  ATCWaypoint* GetNextPt();
  const ATCWaypoint* GetNextPt() const;

  bool HasAltRestriction() const { return has_min_alt || has_max_alt; }
  bool HasSpeedRestriction() const { return has_min_speed || has_max_speed; }
  float GetETA() const { return eta; }
  float GetAltEst() const { return alt_est; }
  Point2 GetGeoCoords() const { return {lon, lat}; }
  Point2 GetOGLCoords() const;
  // True heading of the leg leaving here in the local plane, 0 to 360; -1
  // at the end.
  float GetTurnHdg() const;

  double lon;
  double lat;
  std::string name;
  vec_sta_struct* gate = nullptr;
  std::int32_t point_kind = atc_point_made_up;
  float eta = atc_no_estimate;
  float alt_est = atc_no_estimate;
  float min_alt = atc_no_restriction;
  bool has_min_alt = false;
  float max_alt = atc_no_restriction;
  bool has_max_alt = false;
  float min_speed = atc_no_restriction;
  bool has_min_speed = false;
  float max_speed = atc_no_restriction;
  bool has_max_speed = false;
  ATCFlightSegment* prev = nullptr;
  ATCFlightSegment* next = nullptr;
};

class ATCFlightSegment {
 public:
  ATCFlightSegment() = default;
  ATCFlightSegment(const ATCFlightSegment& o);
  ATCFlightSegment& operator=(const ATCFlightSegment& o);
  ~ATCFlightSegment();
  // Copies every field and takes a reference on the edge; releases nothing.
  static void Copy(ATCFlightSegment& dst, const ATCFlightSegment& src);

  ATCWaypoint* GetSrcPt() { return src; }
  const ATCWaypoint* GetSrcPt() const { return src; }
  ATCWaypoint* GetDstPt() { return dst; }
  const ATCWaypoint* GetDstPt() const { return dst; }
  ATCFlightSegment* GetPrevSeg() { return src != nullptr ? src->prev : nullptr; }
  const ATCFlightSegment* GetPrevSeg() const { return src != nullptr ? src->prev : nullptr; }
  ATCFlightSegment* GetNextSeg() { return dst != nullptr ? dst->next : nullptr; }
  const ATCFlightSegment* GetNextSeg() const { return dst != nullptr ? dst->next : nullptr; }

  ATCNetwork_halfedge* GetUnderlying() const { return edge; }
  void SetUnderlying(ATCNetwork_halfedge* e);

  bool IsClimb() const { return dst->alt_est > src->alt_est; }
  bool IsDescent() const { return src->alt_est > dst->alt_est; }
  // Planar length in nautical miles; magnetic course at the source, whole
  // degrees.
  float GetLength() const;
  std::int32_t GetHeading() const;

  ATCFlightSegmentType type = ATCSeg_Unspecified;
  std::int32_t vec_subtype = ATCVec_None;
  std::int32_t rwy_subtype = ATCRwy_None;
  std::int32_t ifr_kind = 0;
  std::int32_t hold_state = 0;
  std::string name;
  vec_apt_struct* airport = nullptr;
  ATCRunwayEnd runway{nullptr, false};
  ATCVectorZoneType vector_zone = -1;
  ATCWaypoint* dst = nullptr;
  ATCWaypoint* src = nullptr;
  std::int32_t alt_kind = atc_alt_hard;
  float alt_low = 0.0f;
  float alt_high = 0.0f;
  float min_speed = atc_no_restriction;
  bool has_min_speed = false;
  float max_speed = atc_no_restriction;
  bool has_max_speed = false;

 private:
  ATCNetwork_halfedge* edge = nullptr;
};

class ATCFlightRoute {
 public:
  ATCFlightRoute() = default;
  ATCFlightRoute(const ATCFlightRoute& o);
  ATCFlightRoute& operator=(const ATCFlightRoute& o);
  ~ATCFlightRoute();

  ATCWaypoint* GetStart() { return start_; }
  const ATCWaypoint* GetStart() const { return start_; }
  ATCWaypoint* GetEnd() { return end_; }
  const ATCWaypoint* GetEnd() const { return end_; }
  bool IsEmpty() const { return start_ == nullptr || end_ == nullptr; }
  bool IsEditing() const { return editing_; }

  ATCFlightRoute& StartEdit();
  void FinishEdit(ATCAircraft& aircraft);

  static void Attach(ATCWaypoint* w, ATCFlightSegment* s);
  static void Attach(ATCFlightSegment* s, ATCWaypoint* w);
  static void Detach(ATCWaypoint* w, ATCFlightSegment* s);
  static void Detach(ATCFlightSegment* s, ATCWaypoint* w);

  bool IsValidWaypoint(const ATCWaypoint* w) const;
  bool IsValidSegment(const ATCFlightSegment* s) const;

  static void CreateChain(const std::vector<Point2>& pts, ATCWaypoint*& first, ATCWaypoint*& last);
  void InsertBack(const std::vector<Point2>& pts);
  void InsertFront(const std::vector<Point2>& pts);
  void Replace(const std::vector<Point2>& pts);
  // Replaces everything between a and b; the new segment that ends at b.
  ATCFlightSegment* Splice(ATCWaypoint* a, ATCWaypoint* b, const std::vector<Point2>& pts);
  // A new waypoint inside s; both halves keep s's attributes.
  ATCWaypoint* Split(ATCFlightSegment* s, double lon, double lat);
  void TrimFront(ATCWaypoint* w);
  void TrimBack(ATCWaypoint* w);
  static void DeleteChain(ATCWaypoint* w);
  static void DeleteChain(ATCFlightSegment* s);
  void Clear();
  void Swap(ATCFlightRoute& other);
  static void Copy(ATCFlightRoute& dst, const ATCFlightRoute& src);

  void PrintRouting() const;
  void PrintAltEst() const;

  // Estimates (run by the outermost FinishEdit, altitude first).
  void UpdateAltEst(ATCAircraft& aircraft);
  void UpdateETAs(ATCAircraft& aircraft);
  void ResetInitialETA();
  void ResetInitialAltEst(float alt_mtr);

  bool FindSegByTime(float t, ATCFlightSegment*& out);
  bool FindGeoPtByTime(float t, Point2& out);
  bool FindSegByDist(const ATCAircraft& aircraft, float nm, ATCFlightSegment*& out);
  bool FindGeoPtByDist(const ATCAircraft& aircraft, float nm, Point2& out);
  // True when an existing waypoint within 3 nautical miles was chosen;
  // false when one was inserted (w set) or nothing was found (w untouched).
  bool InsertAtDistFromStart(float nm, ATCWaypoint*& w);
  bool InsertAtDistFromEnd(float nm, ATCWaypoint*& w);
  ATCWaypoint* InsertCurrentLocation(const ATCAircraft& aircraft);

 private:
  ATCWaypoint* start_ = nullptr;
  ATCWaypoint* end_ = nullptr;
  bool editing_ = false;
  std::int32_t depth_ = 0;
};

// The running-time clock ETAs count on, seconds.
float ATCRouteNow();

// Opens an edit bracket on the aircraft's route and closes it on every
// way out of the scope.
class ATCRouteEdit {
 public:
  explicit ATCRouteEdit(ATCAircraft& aircraft);
  ~ATCRouteEdit();
  ATCRouteEdit(const ATCRouteEdit&) = delete;
  ATCRouteEdit& operator=(const ATCRouteEdit&) = delete;

 private:
  ATCAircraft& aircraft_;
};
