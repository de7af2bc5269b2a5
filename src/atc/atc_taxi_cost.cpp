#include "atc/atc_taxi_cost.h"

#include <cmath>

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"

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

namespace {

bool refused(const ATCNetwork_halfedge* candidate)
{
  if (candidate->flags & atc_edge_one_way_closed) return true;
  return candidate->twin != nullptr && candidate->twin->get_ref_count() > 0;
}

float weighed(const ATCNetwork_halfedge* candidate, float len)
{
  return (candidate->flags & atc_edge_runway) ? len * TaxiCostCalcSimple::runway_weight : len;
}

}  // namespace

float TaxiCostCalcSimple::Calculate(const Point2&, const ATCNetwork_halfedge*, const ATCNetwork_halfedge* candidate)
{
  if (refused(candidate)) return -1.0f;
  const auto [it, fresh] = lengths_.try_emplace(candidate, 0.0f);
  if (fresh) it->second = ATCNetworkEdgeLengthMtr(candidate);
  return weighed(candidate, it->second);
}

float TaxiCostCalcSimple::CalculateMeasured(const Point2&, const ATCNetwork_halfedge*,
                                            const ATCNetwork_halfedge* candidate, float length_mtr)
{
  if (refused(candidate)) return -1.0f;
  return weighed(candidate, length_mtr);
}
