#include "atc/atc_aircraft.h"

#include <cmath>

namespace {

// Values per operations type, heaviest first: heavy, jets, turboprops,
// props, helos.
int ops_index(std::int32_t ops)
{
  switch (ops) {
    case atc_ops_heavy: return 0;
    case atc_ops_turboprops: return 2;
    case atc_ops_props: return 3;
    case atc_ops_helos: return 4;
    default: return 1;
  }
}

constexpr float runway_length_mtr[] = {1828.8f, 1371.6f, 609.6f, 365.76f, 0.0f};
constexpr float gradient_mtr_per_nm[] = {121.92f, 121.92f, 91.44f, 60.96f, 121.92f};
constexpr float range_mtr[] = {9260000.0f, 2778000.0f, 926000.0f, 370400.0f, 185200.0f};
constexpr float max_cruise_mtr[] = {11887.2f, 11887.2f, 7315.2f, 3048.0f, 3048.0f};

}  // namespace

float ATCAircraft::GetPerformanceSpec(ATCAircraftPerfSpec item) const
{
  const int i = ops_index(GetOperationsType());
  switch (item) {
    case ATCPerf_RunwayLength: return runway_length_mtr[i];
    case ATCPerf_ClimbGradient:
    case ATCPerf_DescentGradient: return gradient_mtr_per_nm[i];
    case ATCPerf_Range: return range_mtr[i];
    case ATCPerf_MaxCruiseAlt: return max_cruise_mtr[i];
    default: return -1.0f;
  }
}

ATCFlightSegment* ATCAircraft::GetCurrentSegment()
{
  return route.GetStart() != nullptr ? route.GetStart()->GetNextSeg() : nullptr;
}

float ATCAircraft::GetDistToWpt(const ATCWaypoint* wpt) const
{
  const ATCWaypoint* start = route.GetStart();
  if (start == nullptr || start->GetNextSeg() == nullptr || wpt == start) return 0.0f;
  const ATCFlightSegment* cur = start->GetNextSeg();
  const Point2 a = cur->GetSrcPt()->GetOGLCoords(), b = cur->GetDstPt()->GetOGLCoords();
  const Point2 here = GetOGLPos2D();
  const Point2 foot = ATCGeomProjectPoint({a, b}, here);
  float nm = static_cast<float>(std::hypot(b.x - foot.x, b.y - foot.y) * 0.0005399568);
  for (const ATCWaypoint* w = cur->GetDstPt(); w != wpt && w != nullptr && w->GetNextSeg() != nullptr;
       w = w->GetNextPt())
    nm += w->GetNextSeg()->GetLength();
  return nm;
}
