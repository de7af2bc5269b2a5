#pragma once
// The part of an airport's controller cab that plans taxi routes: the
// airport's taxi network and the shortest-path searches over it.
#include <vector>

#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"

class ATCNetwork;
struct ATCNetwork_halfedge;

class ATCControllerCab {
 public:
  // network is not owned and must outlive the cab.
  explicit ATCControllerCab(const ATCNetwork& network) : network_(network) {}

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

  const ATCNetwork& GetNetwork() const { return network_; }

 private:
  const ATCNetwork& network_;
};
