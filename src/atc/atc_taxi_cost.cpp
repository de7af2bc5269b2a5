/*
 * Prices one half-edge at a time for a route search as metres times a direction weight times a
 * turn multiplier. The simple calculator gets length and turn either from the network's points or
 * from measures passed in, and both ways end in the same cost function. The runway-vacating
 * calculator prices the landing runway itself and hands other edges to a simple calculator it
 * owns. Weights are read from the stats on each call; lengths alone are cached.
 */
#include "atc/atc_taxi_cost.h"

#include <algorithm>
#include <cmath>

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"

// Weights are cost per metre, so with these defaults 100 m of open taxiway costs as much as 2 m
// against a closed direction.
UTL_stat atc_rt_txi_samedir_weight("atc/routing/taxiway_samedir_weight", stat_control, 1.0f);
UTL_stat atc_rt_txi_oppdir_weight("atc/routing/taxiway_oppdir_weight", stat_control, 50.0f);
UTL_stat atc_rt_txi_mult_shallow_min("atc/routing/taxiway_mult_shallow_min", stat_control, 1.0f);
UTL_stat atc_rt_txi_mult_shallow_max("atc/routing/taxiway_mult_shallow_max", stat_control, 1.0f);
UTL_stat atc_rt_txi_mult_steep_min("atc/routing/taxiway_mult_steep_min", stat_control, 1.0f);
UTL_stat atc_rt_txi_mult_steep_max("atc/routing/taxiway_mult_steep_max", stat_control, 50.0f);
UTL_stat atc_rt_txi_steep_angle("atc/routing/taxiway_steep_angle", stat_control, 120.0f);
UTL_stat atc_rt_rwy_active_samedir_weight("atc/routing/runway_active_samedir_weight", stat_control, 500.0f);
UTL_stat atc_rt_rwy_active_oppdir_weight("atc/routing/runway_active_oppdir_weight", stat_control, 2000.0f);
UTL_stat atc_rt_rwy_inactive_samedir_weight("atc/routing/runway_inactive_samedir_weight", stat_control, 50.0f);
UTL_stat atc_rt_rwy_ldg_samedir_weight("atc/routing/runway_ldg_samedir_weight", stat_control, 1.0f);
UTL_stat atc_rt_rwy_ldg_oppdir_weight("atc/routing/runway_ldg_oppdir_weight", stat_control, 99999.0f);
UTL_stat atc_rt_rwy_mult_shallow_min("atc/routing/runway_mult_shallow_min", stat_control, 0.8f);
UTL_stat atc_rt_rwy_mult_shallow_max("atc/routing/runway_mult_shallow_max", stat_control, 1.0f);
UTL_stat atc_rt_rwy_mult_steep_min("atc/routing/runway_mult_steep_min", stat_control, 1.5f);
UTL_stat atc_rt_rwy_mult_steep_max("atc/routing/runway_mult_steep_max", stat_control, 50.0f);
UTL_stat atc_rt_rwy_steep_angle("atc/routing/runway_steep_angle", stat_control, 120.0f);
UTL_stat atc_debug_taxi("atc/debug/taxi", stat_control, 0.0f);

namespace {

constexpr double rad_to_deg = 57.29577951308232;

// Degrees between the way in and the way out.
float turn_angle(const Vector2& in, const Vector2& out)
{
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
  // the clamp. A zero vector gives 0 and so counts as a 90 degree turn.
  return static_cast<float>(std::acos(std::clamp(dot(in, out), -1.0, 1.0)) * rad_to_deg);
}

// Measures from node to node, so shape points along either edge do not affect the turn.
float turn_angle(const Point2& prev_pt, const ATCNetwork_halfedge* prev, const ATCNetwork_halfedge* e)
{
  const Point2 a = prev != nullptr ? ATCGeomLonLatToXZPt(Point2{prev->start->x, prev->start->y}) : prev_pt;
  const Point2 b = ATCGeomLonLatToXZPt(Point2{e->start->x, e->start->y});
  const Point2 c = ATCGeomLonLatToXZPt(Point2{e->end->x, e->end->y});
  return turn_angle(ATCTaxiUnit(b.x - a.x, b.y - a.y), ATCTaxiUnit(c.x - b.x, c.y - b.y));
}

ATCRunwayEnd runway_end(const ATCNetwork_halfedge* e) { return {e->runway, e->end_flag}; }

}  // namespace

Vector2 ATCTaxiUnit(double dx, double dy)
{
  if (dx == 0.0) return {0.0, dy > 0.0 ? 1.0 : dy < 0.0 ? -1.0 : 0.0};
  if (dy == 0.0) return {dx > 0.0 ? 1.0 : -1.0, 0.0};
  const double l = std::hypot(dx, dy);
  return {dx / l, dy / l};
}

float ATCTaxiTurnMultiplier(float a, float steep, float shallow_min, float shallow_max, float steep_min,
                            float steep_max)
{
  // A turn of exactly the steep angle is still shallow. With the taxiway defaults, 150 degrees
  // gives 1 + 49 * 30 / 60 = 25.5.
  if (a > steep) {
    if (steep == 180.0f) return (steep_min + steep_max) / 2.0f;
    const float m = steep_min + (steep_max - steep_min) * (a - steep) / (180.0f - steep);
    // The bounds are tunable and may be set in falling order, which std::clamp does not allow, so
    // they are sorted first.
    return std::clamp(m, std::min(steep_min, steep_max), std::max(steep_min, steep_max));
  }
  if (steep == 0.0f) return (shallow_min + shallow_max) / 2.0f;
  const float m = shallow_min + (shallow_max - shallow_min) * a / steep;
  return std::clamp(m, std::min(shallow_min, shallow_max), std::max(shallow_min, shallow_max));
}

float ATCNetworkEdgeLengthMtr(const ATCNetwork_halfedge* e)
{
  double len = 0.0;
  Point2 prev = ATCGeomLonLatToXZPt(e->get_nth_pt(0));
  const int n = e->count_total_pts();
  for (int i = 1; i < n; ++i) {
    const Point2 p = ATCGeomLonLatToXZPt(e->get_nth_pt(i));
    len += std::hypot(p.x - prev.x, p.y - prev.y);
    prev = p;
  }
  return static_cast<float>(len);
}

float TaxiCostCalcSimple::cached_length(const ATCNetwork_halfedge* e)
{
  // try_emplace finds or inserts in one lookup, and the 0 it inserts is replaced at once by the
  // measured length.
  const auto [it, fresh] = lengths_.try_emplace(e, 0.0f);
  if (fresh) it->second = ATCNetworkEdgeLengthMtr(e);
  return it->second;
}

float TaxiCostCalcSimple::cost(const ATCNetwork_halfedge* e, bool runway_mult, float d, float a)
{
  const float m = runway_mult ? ATCTaxiTurnMultiplier(a, atc_rt_rwy_steep_angle.value, atc_rt_rwy_mult_shallow_min.value,
                                                      atc_rt_rwy_mult_shallow_max.value, atc_rt_rwy_mult_steep_min.value,
                                                      atc_rt_rwy_mult_steep_max.value)
                              : ATCTaxiTurnMultiplier(a, atc_rt_txi_steep_angle.value, atc_rt_txi_mult_shallow_min.value,
                                                      atc_rt_txi_mult_shallow_max.value, atc_rt_txi_mult_steep_min.value,
                                                      atc_rt_txi_mult_steep_max.value);
  if ((e->flags & atc_edge_runway) == 0) {
    // The test for traffic planned the other way covers taxiway edges only; runway edges go
    // straight to their weights.
    if (e->twin != nullptr && e->twin->get_ref_count() != 0) return -1.0f;
    return d * ((e->flags & atc_edge_one_way_closed) ? atc_rt_txi_oppdir_weight.value : atc_rt_txi_samedir_weight.value) *
           m;
  }
  const ATCRunwayEnd end = runway_end(e);
  // The edge's own end is tested first, so when both ends are active the same-direction weight
  // applies. With the default weights and a multiplier of 1, 100 m costs 50000 here, 200000
  // against the active end and 5000 on an inactive runway.
  if (activeRwys.count(end) != 0) return d * atc_rt_rwy_active_samedir_weight.value * m;
  if (activeRwys.count({end.first, !end.second}) != 0) return d * atc_rt_rwy_active_oppdir_weight.value * m;
  return d * atc_rt_rwy_inactive_samedir_weight.value * m;
}

float TaxiCostCalcSimple::Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                                    const ATCNetwork_halfedge* candidate)
{
  return cost(candidate, false, cached_length(candidate), turn_angle(prev_pt, prev, candidate));
}

float TaxiCostCalcSimple::CalculateMeasured(const Point2&, const ATCNetwork_halfedge*,
                                            const ATCNetwork_halfedge* candidate, const ATCNetworkEdgeMeasures& m)
{
  return cost(candidate, false, m.length_mtr, turn_angle(m.in_dir, m.out_dir));
}

float TaxiCostCalcSimple::CalculateTurningOff(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                                              const ATCNetwork_halfedge* candidate)
{
  return cost(candidate, true, cached_length(candidate), turn_angle(prev_pt, prev, candidate));
}

// CalculateMeasured is inherited and forwards here, so its measures go unused.
float TaxiCostCalcVacateRunway::Calculate(const Point2& prev_pt, const ATCNetwork_halfedge* prev,
                                          const ATCNetwork_halfedge* e)
{
  // Tested before the simple calculator sees the edge, which would apply the active-runway weight
  // if this runway is in use. No turn multiplier applies: with the defaults, 300 m costs 300
  // onward and 29999700 backward.
  if ((e->flags & atc_edge_runway) && e->runway == landingRwy.first) {
    const float c = ATCGeomDistBetweenLonLatPts({e->start->x, e->start->y}, {e->end->x, e->end->y}) * 1852.0f;
    return e->end_flag == landingRwy.second ? c * atc_rt_rwy_ldg_samedir_weight.value
                                            : c * atc_rt_rwy_ldg_oppdir_weight.value;
  }
  // An edge that follows one in the landing direction gets the turn-off multiplier; with no
  // previous edge the plain price applies.
  if (prev != nullptr && (prev->flags & atc_edge_runway) && runway_end(prev) == landingRwy)
    return simple.CalculateTurningOff(prev_pt, prev, e);
  return simple.Calculate(prev_pt, prev, e);
}
