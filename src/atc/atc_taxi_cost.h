#pragma once
// The edge costs of route searches over a taxi network.
#include <unordered_map>

#include "dsf/geometry_2d.h"

struct ATCNetwork_halfedge;

class ATCNetwork_CostBase {
 public:
  virtual ~ATCNetwork_CostBase() = default;
  // The cost of driving candidate (at least 0), or -1 when it must not be
  // used. prev is the half-edge by which the search reached the candidate's
  // source; when it is null, prev_pt (local plane, metres) stands for the
  // point before the candidate.
  virtual float Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                          const ATCNetwork_halfedge* candidate) = 0;
  // The same, for a search that keeps every half-edge's length: length_mtr
  // is the candidate's as ATCNetworkEdgeLengthMtr measures it now.
  virtual float CalculateMeasured(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                                  const ATCNetwork_halfedge* candidate, float /*length_mtr*/)
  {
    return Calculate(prev_pt, prev, candidate);
  }
};

// Ordinary taxi routes: the length of the half-edge in metres, runway
// stretches weighted so that routes keep to the taxiways where they can.
// A half-edge whose twin a planned route uses, or the wrong-way half of a
// one-way edge, is refused.
//
// Each half-edge's length is measured once per cost object: a cost object
// serves the searches of one routing, over a network that does not change
// meanwhile.
class TaxiCostCalcSimple : public ATCNetwork_CostBase {
 public:
  static constexpr float runway_weight = 4.0f;
  float Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                  const ATCNetwork_halfedge* candidate) override;
  float CalculateMeasured(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                          const ATCNetwork_halfedge* candidate, float length_mtr) override;

 private:
  std::unordered_map<const ATCNetwork_halfedge*, float> lengths_;
};

// The plane length of a half-edge's whole polyline in metres (global frame).
float ATCNetworkEdgeLengthMtr(const ATCNetwork_halfedge* e);
