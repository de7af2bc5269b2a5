#pragma once
// Taxi clearances become taxi segments: the cab's shortest path over its
// taxi network, one waypoint per node and shape point, each taxi segment
// bound to its half-edge, slop legs joining the aircraft and the target,
// and a pointless back-taxi along the departure runway trimmed.
#include <vector>

#include "dsf/geometry_2d.h"

class ATCAircraft;
class ATCControllerCab;
class ATCWaypoint;
class ATCFlightSegment;
struct ATCNetwork_halfedge;

class ATCTaxiRouteUtils {
 public:
  static bool GetTaxiRoutingToGate(const ATCControllerCab& cab, ATCAircraft& aircraft, ATCWaypoint* target,
                                   std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** start_edge,
                                   ATCNetwork_halfedge** end_edge, Point2& start_pt, Point2& end_pt);
  static bool GetTaxiRoutingToRunway(const ATCControllerCab& cab, ATCAircraft& aircraft, ATCWaypoint* target,
                                     std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge** start_edge,
                                     ATCNetwork_halfedge** end_edge, Point2& start_pt, Point2& end_pt);
  static void CreateTaxiRouteToGate(const ATCControllerCab& cab, ATCAircraft& aircraft, ATCWaypoint* target);
  static void CreateTaxiRouteToRunway(const ATCControllerCab& cab, ATCAircraft& aircraft, ATCWaypoint* target);
  static void CreateTaxiRoute(const ATCControllerCab& cab, ATCAircraft& aircraft, ATCWaypoint* target,
                              const std::vector<ATCNetwork_halfedge*>& path, ATCNetwork_halfedge* start_edge,
                              ATCNetwork_halfedge* end_edge, const Point2& start_pt, const Point2& end_pt);
  static void CleanupBackTaxi(ATCAircraft& aircraft, ATCWaypoint* target);
};
