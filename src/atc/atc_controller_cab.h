#pragma once
// An airport's controller cab: shared by the airport's delivery, ground
// and tower controllers, counted by reference, with the airport's taxi
// network and the shortest-path searches over it.
#include <string>
#include <vector>

#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"

class ATCNetwork;
struct ATCNetwork_halfedge;
struct vec_apt_struct;

// Flow change-over states; clearances hold departures at the gate while
// a change is under way.
enum ATCCabState : int {
  atc_CabState_Steady = 0,
  atc_CabState_DrainDepartures = 1,
  atc_CabState_DrainArrivals = 2,
};

class ATCControllerCab {
 public:
  // network is not owned and must outlive the cab.
  explicit ATCControllerCab(const ATCNetwork& network) : network_(&network) {}
  // The cab of an airport: the airport's record and taxi network, if any.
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
  void SetCabState(ATCCabState s) { state_ = s; }
  void DoWorkPerFrame() {}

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

  // Only for a cab that has a network (HasNetwork).
  const ATCNetwork& GetNetwork() const { return *network_; }
  bool HasNetwork() const { return network_ != nullptr; }

 private:
  const ATCNetwork* network_ = nullptr;
  std::string icao_;
  vec_apt_struct* airport_ = nullptr;
  int ref_count_ = 0;
  ATCCabState state_ = atc_CabState_Steady;
};
