#pragma once
// An airport's controller cab: shared by the airport's delivery, ground
// and tower controllers, counted by reference. It holds the airport's taxi
// network, its traffic flows with the current one and the change-over to
// another when the weather asks, the runway queues, and the active zones
// that decide where aircraft hold short and who controls them.
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apt/apt_flows.h"
#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"
#include "utl/stats.h"

class ATCAircraft;
class ATCController;
class ATCNetwork;
struct ATCNetwork_halfedge;
struct vec_apt_struct;

extern UTL_stat atc_debug_flow;     // "atc/debug/rwy_flow"
extern UTL_stat atc_debug_network;  // "atc/debug/network"
extern UTL_stat atc_debug_rwy;      // "atc/debug/rwy_selection"

// Flow change-over states; clearances hold departures at the gate while
// a change is under way.
enum ATCCabState : int {
  atc_CabState_Steady = 0,
  atc_CabState_DrainDepartures = 1,
  atc_CabState_DrainArrivals = 2,
};

enum ATCRwyUseStatus : int {
  atc_RwyUse_None = 0,
  atc_RwyUse_Arrival = 1,
  atc_RwyUse_Departure = 2,
  atc_RwyUse_Taxiing = 3,
};

// The weather tests of flow rules at a station airport: visibility above
// vis (statute miles); the lowest wind layer inside the direction range
// (wrapping through north when from > to) and at most max_kts; the lowest
// cloud base (9999 with none) above ceiling.
bool hack_vis_func(const std::string& station, float vis);
bool hack_wind_func(const std::string& station, float from, float to, int max_kts);
bool hack_cloud_func(const std::string& station, float ceiling);

// Longest runway first; equal whole-metre lengths: the runway later in the
// airport's list first, and of one runway its second end first.
struct rwy_compare_by_length {
  const vec_apt_struct* airport = nullptr;
  bool operator()(const ATCRunwayEnd& a, const ATCRunwayEnd& b) const;
};

class ATCControllerCab {
 public:
  // network is not owned and must outlive the cab; the cab has no airport.
  explicit ATCControllerCab(const ATCNetwork& network) : network_(&network) {}
  // The cab of an airport: its record, taxi network and flows.
  explicit ATCControllerCab(const std::string& icao);
  ATCControllerCab(const ATCControllerCab&) = delete;
  ATCControllerCab& operator=(const ATCControllerCab&) = delete;

  ATCControllerCab* AddRef()
  {
    ++ref_count_;
    return this;
  }
  // The last release tells the registry and destroys the cab.
  void RelRef();
  int GetRefCount() const { return ref_count_; }
  const std::string& GetIcao() const { return icao_; }
  vec_apt_struct* GetAirport() const { return airport_; }
  ATCCabState GetCabState() const { return state_; }
  void SetCabState(ATCCabState s);
  // Every controller of the cab calls it; each step may repeat safely.
  void DoWorkPerFrame() { CheckAndHandleWxChanges(); }

  // ---- flows
  // Each output is untouched when no flow answers.
  bool GetFlowByName(const std::string& name, vec_apt_more_atc** out);
  void GetCurrentFlow(vec_apt_more_atc** out);
  void GetCurrentFlow(const vec_apt_more_atc** out) const;
  void GetActiveFlowByTimeAndWeather(vec_apt_more_atc** out);
  void GetActiveRwys(std::set<ATCRunwayEnd>& out) const;
  bool UpdateNonFlowActives();
  bool DoDeparturesExist() const;
  void CreateFakeFlows();
  void GetAirportFlows();
  void CheckAndHandleWxChanges();
  const std::string& GetCurrentFlowName() const { return current_flow_; }
  std::vector<vec_apt_more_atc>& Flows() { return flows_; }
  const std::set<ATCRunwayEnd>& GetNonFlowActives() const { return non_flow_actives_; }
  // Weather re-evaluation: the running time of the next check, -1 when
  // suspended.
  float GetNextWxCheckTime() const { return next_wx_check_; }
  void SetNextWxCheckTime(float t) { next_wx_check_ = t; }

  // ---- runways and queues
  // rule is null when the end came from the fallback; the end's runway is
  // null when nothing was picked.
  void GetBestRunway(ATCAircraft* aircraft, bool departure, ATCRunwayEnd* out, vec_runway_use_rule** rule);
  void InsertAircraftIntoActiveQueue(ATCAircraft* aircraft);
  void RemoveAircraftFromActiveQueue(ATCAircraft* aircraft);
  // The controller that clears aircraft from the hold point (may be null).
  ATCController* InsertAircraftIntoHoldQueue(ATCAircraft* aircraft, const ATCNetwork_halfedge* hold);
  void RemoveAircraftFromHoldQueue(ATCAircraft* aircraft);
  void DropAircraft(ATCAircraft* aircraft);
  void CleanupRunwayQueues();
  void RevectorArrivals();
  ATCRwyUseStatus GetAircraftRwyUseStatus(ATCAircraft* aircraft);
  bool IsArrival(ATCAircraft* a) { return GetAircraftRwyUseStatus(a) == atc_RwyUse_Arrival; }
  bool IsDeparture(ATCAircraft* a) { return GetAircraftRwyUseStatus(a) == atc_RwyUse_Departure; }
  bool IsTaxiing(ATCAircraft* a) { return GetAircraftRwyUseStatus(a) == atc_RwyUse_Taxiing; }
  const std::vector<ATCAircraft*>& GetActiveQueue() const { return active_queue_; }
  const std::map<const ATCNetwork_halfedge*, std::pair<ATCController*, std::list<ATCAircraft*>>>& GetHoldQueues()
      const
  {
    return hold_queues_;
  }

  // ---- taxi network
  // The shortest taxi path between two poses (geographic positions, plane
  // directions), as the routing search reports it.
  bool FindTaxiNetwork(const Point2& from, const Vector2& from_dir, const Point2& to, const Vector2& to_dir,
                       std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** start_edge,
                       ATCNetwork_halfedge** end_edge, Point2& start_pt, Point2& end_pt) const;
  // The same for an aircraft still on the runway it landed on.
  bool FindTaxiNetworkForLanding(const Point2& from, const Vector2& from_dir, const Point2& to, const Vector2& to_dir,
                                 std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** start_edge,
                                 ATCNetwork_halfedge** end_edge, Point2& start_pt, Point2& end_pt,
                                 const ATCRunwayEnd& landed, float ground_speed) const;

  // ---- active zones: the network within an active runway end's
  // protected area.
  bool IsActiveZone(const ATCNetwork_halfedge* edge, std::set<std::string>& names) const;
  bool IsActiveZone(const ATCNetwork_halfedge* edge) const;
  void GetActiveZoneNames(ATCFlightSegment* first, ATCFlightSegment* stop, std::set<std::string>& names) const;
  ATCFlightSegment* FindNextActiveZoneSeg(ATCFlightSegment* s) const;
  ATCFlightSegment* FindPrevActiveZoneSeg(ATCFlightSegment* s) const;
  ATCFlightSegment* FindPrevNonActiveZoneSeg(ATCFlightSegment* s) const;
  // Over ground-hold and taxi segments only; null at any other kind.
  ATCFlightSegment* FindNextNonActiveZoneSeg(ATCFlightSegment* s) const;
  bool IsAircraftOnCourseTaxi(ATCAircraft* aircraft) const;
  // True when the aircraft stands on the network edge nearest it (by
  // position and heading; within the edge's width of it) and that edge lies
  // in an active zone: it stands on a runway in use.
  bool IsInActiveZone(const ATCAircraft* aircraft) const;

  // Only for a cab that has a network (HasNetwork).
  const ATCNetwork& GetNetwork() const { return *network_; }
  bool HasNetwork() const { return network_ != nullptr; }

 private:
  const ATCNetwork* network_ = nullptr;
  std::map<const ATCNetwork_halfedge*, std::pair<ATCController*, std::list<ATCAircraft*>>> hold_queues_;
  std::vector<ATCAircraft*> active_queue_;
  std::string icao_;
  vec_apt_struct* airport_ = nullptr;
  float next_wx_check_ = -1.0f;
  int ref_count_ = 0;
  ATCCabState state_ = atc_CabState_Steady;
  std::string current_flow_;
  std::vector<vec_apt_more_atc> flows_;
  std::set<ATCRunwayEnd> non_flow_actives_;
};
