#pragma once
// Clearances become routes: altitude and speed assignments, and the pieces
// of a flight appended to or put in front of an aircraft's route. Each
// builder opens and closes its own edit bracket.
#include <string>

#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"

class ATCAircraft;
struct awy_edge_struct;
struct awy_node_struct;
struct vec_fix_struct;
struct vec_nav_struct;
struct vec_runway_use_rule;

class ATCAltUtils {
 public:
  static void AssignAlt(ATCAircraft& aircraft, ATCFlightSegment* seg, float alt_mtr);
  static void AssignAlt(ATCAircraft& aircraft, ATCWaypoint* from, ATCWaypoint* to, float alt_mtr);
  static void AssignAppAlt(ATCAircraft& aircraft, ATCFlightSegment* seg, float alt_mtr);
  static void AssignCrossingRestriction(ATCAircraft& aircraft, ATCFlightSegment* seg, float low, float high,
                                        ATCWaypoint* wpt, float min_alt, float max_alt);
  static void AdjustCrossingRestriction(ATCAircraft& aircraft, ATCWaypoint* wpt, float min_alt, float max_alt);
  static void SquishImplicitBlockAltitude(ATCAircraft& aircraft, ATCFlightSegment* seg);
};

class ATCSpeedUtils {
 public:
  static void AssignSpeed(ATCAircraft& aircraft, ATCFlightSegment* seg, float knots);
};

class ATCRouteUtils {
 public:
  static void PrependRunway(ATCAircraft& aircraft, const Point2& pt, float alt_mtr, std::int32_t rwy_subtype,
                            vec_apt_struct* apt, const ATCRunwayEnd& runway);
  static void AppendRunway(ATCAircraft& aircraft, const Point2& pt, float alt_mtr, std::int32_t rwy_subtype,
                           vec_apt_struct* apt, const ATCRunwayEnd& runway);
  static void AppendApproach(ATCAircraft& aircraft, const Point2& pt, float alt_mtr, vec_apt_struct* apt,
                             const ATCRunwayEnd& runway);
  static void AppendZoneVector(ATCAircraft& aircraft, const Point2& pt, float alt_mtr, std::int32_t vec_subtype,
                               ATCVectorZoneType zone, const ATCRunwayEnd& runway);
  static void AppendVectorFakePt(ATCAircraft& aircraft, const Point2& pt, float alt_mtr, const std::string& name);
  static void AppendIFRAirwaySegment(ATCAircraft& aircraft, awy_edge_struct* edge, awy_node_struct* node,
                                     const std::string& name);
  static void AppendIFRAirwayNode(ATCAircraft& aircraft, awy_node_struct* node);
  static void AppendIFRFix(ATCAircraft& aircraft, vec_fix_struct* fix, const std::string& name);
  static void AppendIFRNavaid(ATCAircraft& aircraft, vec_nav_struct* nav, const std::string& name);
  static void AppendIFRFakePt(ATCAircraft& aircraft, const Point2& pt, const std::string& name);
  static void AppendIFRPilotNavApt(ATCAircraft& aircraft, vec_apt_struct* apt);
  static void AppendGate(ATCAircraft& aircraft, vec_sta_struct* gate);
  static void InsertGroundHold(ATCAircraft& aircraft, ATCFlightSegment* seg);
  static void PrependGateGroundHold(ATCAircraft& aircraft);
  static void HandlePopupClearance(ATCAircraft& aircraft);
  // The departure route from the active flow of the departure airport's
  // cab: gate hold, taxi, take-off and the departure leg. rule is null when
  // the runway came from no runway-use rule; runway's record is null (and
  // the route unchanged) when the airport has no cab or no runway.
  static void HandleDepartureClearance(ATCAircraft& aircraft, ATCRunwayEnd& runway, vec_runway_use_rule*& rule);

  // Taxi steps.
  static void PrependTaxiEdge(ATCAircraft& aircraft, ATCNetwork_halfedge* edge);
  static void PrependPartialStartTaxiEdge(ATCAircraft& aircraft, const Point2& pt, ATCNetwork_halfedge* edge);
  static void InsertPartialEndTaxiEdge(ATCAircraft& aircraft, ATCWaypoint* wpt, const Point2& pt,
                                       ATCNetwork_halfedge* edge);
  static void PrependBeginSlopSegment(ATCAircraft& aircraft);
  static void MakeEndSlopSegment(ATCAircraft& aircraft, ATCFlightSegment* seg);
};
