#pragma once
// The edge costs of route searches over a taxi network: metres driven,
// weighted by direction and by whether a runway in use is under the
// wheels, times a multiplier that grows with the turn onto the edge.
#include <set>
#include <unordered_map>

#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"
#include "utl/stats.h"

struct ATCNetwork_halfedge;

extern UTL_stat atc_rt_txi_samedir_weight;           // "atc/routing/taxiway_samedir_weight"
extern UTL_stat atc_rt_txi_oppdir_weight;            // "atc/routing/taxiway_oppdir_weight"
extern UTL_stat atc_rt_txi_mult_shallow_min;         // "atc/routing/taxiway_mult_shallow_min"
extern UTL_stat atc_rt_txi_mult_shallow_max;         // "atc/routing/taxiway_mult_shallow_max"
extern UTL_stat atc_rt_txi_mult_steep_min;           // "atc/routing/taxiway_mult_steep_min"
extern UTL_stat atc_rt_txi_mult_steep_max;           // "atc/routing/taxiway_mult_steep_max"
extern UTL_stat atc_rt_txi_steep_angle;              // "atc/routing/taxiway_steep_angle"
extern UTL_stat atc_rt_rwy_active_samedir_weight;    // "atc/routing/runway_active_samedir_weight"
extern UTL_stat atc_rt_rwy_active_oppdir_weight;     // "atc/routing/runway_active_oppdir_weight"
extern UTL_stat atc_rt_rwy_inactive_samedir_weight;  // "atc/routing/runway_inactive_samedir_weight"
extern UTL_stat atc_rt_rwy_ldg_samedir_weight;       // "atc/routing/runway_ldg_samedir_weight"
extern UTL_stat atc_rt_rwy_ldg_oppdir_weight;        // "atc/routing/runway_ldg_oppdir_weight"
extern UTL_stat atc_rt_rwy_mult_shallow_min;         // "atc/routing/runway_mult_shallow_min"
extern UTL_stat atc_rt_rwy_mult_shallow_max;         // "atc/routing/runway_mult_shallow_max"
extern UTL_stat atc_rt_rwy_mult_steep_min;           // "atc/routing/runway_mult_steep_min"
extern UTL_stat atc_rt_rwy_mult_steep_max;           // "atc/routing/runway_mult_steep_max"
extern UTL_stat atc_rt_rwy_steep_angle;              // "atc/routing/runway_steep_angle"
extern UTL_stat atc_debug_taxi;                      // "atc/debug/taxi"

// What a search already knows of a candidate half-edge: its length as
// ATCNetworkEdgeLengthMtr measures it now, and the unit directions
// (ATCTaxiUnit) from the point before it to its source and from its source
// to its target node, in the local plane.
struct ATCNetworkEdgeMeasures {
  float length_mtr;
  Vector2 in_dir;
  Vector2 out_dir;
};

class ATCNetwork_CostBase {
 public:
  virtual ~ATCNetwork_CostBase() = default;
  // The cost of driving candidate (at least 0), or -1 when it must not be
  // used. prev is the half-edge by which the search reached the candidate's
  // source; when it is null, prev_pt (local plane, metres) stands for the
  // point before the candidate.
  virtual float Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                          const ATCNetwork_halfedge* candidate) = 0;
  // The same, for a search that keeps the network's measures.
  virtual float CalculateMeasured(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                                  const ATCNetwork_halfedge* candidate, const ATCNetworkEdgeMeasures& /*measures*/)
  {
    return Calculate(prev_pt, prev, candidate);
  }
};

// Ordinary taxi routes over the runway ends in use at the time of the
// request. A half-edge whose twin a planned route uses is refused.
//
// Each half-edge's length is measured once per cost object: a cost object
// serves the searches of one routing, over a network that does not change
// meanwhile.
class TaxiCostCalcSimple : public ATCNetwork_CostBase {
 public:
  TaxiCostCalcSimple() = default;
  explicit TaxiCostCalcSimple(std::set<ATCRunwayEnd> active) : activeRwys(std::move(active)) {}
  float Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                  const ATCNetwork_halfedge* candidate) override;
  float CalculateMeasured(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                          const ATCNetwork_halfedge* candidate, const ATCNetworkEdgeMeasures& measures) override;
  // The same with the turn multiplier of runway turn-offs.
  float CalculateTurningOff(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                            const ATCNetwork_halfedge* candidate);

  std::set<ATCRunwayEnd> activeRwys;

 private:
  float cost(const ATCNetwork_halfedge* candidate, bool runway_mult, float length_mtr, float turn_deg);
  float cached_length(const ATCNetwork_halfedge* e);
  std::unordered_map<const ATCNetwork_halfedge*, float> lengths_;
};

// A landing aircraft leaving its runway: rolling on along the landing
// direction is cheap, backtracking on it dear, and the first turn off it
// is priced with the runway turn multipliers.
class TaxiCostCalcVacateRunway : public ATCNetwork_CostBase {
 public:
  TaxiCostCalcVacateRunway(const ATCRunwayEnd& landing, std::set<ATCRunwayEnd> active)
      : landingRwy(landing), simple(std::move(active))
  {
  }
  float Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                  const ATCNetwork_halfedge* candidate) override;

  ATCRunwayEnd landingRwy;
  TaxiCostCalcSimple simple;
};

// The multiplier of a turn of angle_deg (0 straight on, 180 reversing)
// with a steep angle and the bounds of the shallow and steep ranges.
float ATCTaxiTurnMultiplier(float angle_deg, float steep_angle, float shallow_min, float shallow_max, float steep_min,
                            float steep_max);

// The unit vector of (dx, dy); an axis-parallel one exactly, the zero
// vector for none.
Vector2 ATCTaxiUnit(double dx, double dy);

// The plane length of a half-edge's whole polyline in metres (global frame).
float ATCNetworkEdgeLengthMtr(const ATCNetwork_halfedge* e);
