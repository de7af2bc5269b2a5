/*
 * Builds an airport's cab, ends it with its last reference and answers its taxi path searches.
 * Construction looks up the airport record and taxi network, then settles on a current flow and
 * starts the weather timer. Both searches gather the active runway ends afresh, wrap them in a
 * cost object and hand that to a temporary router, so they keep no state in the cab. They differ
 * in the cost used and in where the path starts.
 */
#include "atc/atc_controller_cab.h"

#include "apt/apt_tables.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"
#include "atc/atc_routing_db.h"
#include "atc/atc_taxi_cost.h"
#include "atc/atc_utils.h"
#include "sim/xtim.h"
#include "tiles/ren_debug.h"
#include "utl/geoid.h"
#include "world/yter.h"

namespace {
constexpr float wx_check_interval_sec = 60.0f;
constexpr float mps_per_kt = 0.5144445f;
// A landing aircraft is routed from where it will be this much later.
constexpr double landing_lead_sec = 7.0;
// The debug drawing of the network floats this high over the ground.
constexpr float debug_network_lift_mtr = 2.0f;

// The terrain height under a local-plane point.
double terrain_height(const Point2& p) { return yter.ret_ter_y_hs(p.x, -p.y, yter_checker_general); }
}  // namespace

ATCControllerCab::ATCControllerCab(const std::string& icao) : icao_(icao)
{
  ATCUtilsGetAptByIcao(icao, &airport_);
  network_ = gRoutingDb.GetNetwork(ATCNetwork_Taxi, icao, "");
  // An unknown airport leaves the cab without flows and the next check at -1, which means
  // suspended; the network, looked up first, is kept if there is one.
  if (airport_ == nullptr) return;
  GetAirportFlows();
  vec_apt_more_atc* flow = nullptr;
  GetActiveFlowByTimeAndWeather(&flow);
  // With no flow passing its rules the first flow stands in, so the cab
  // always names one.
  if (flow == nullptr && !flows_.empty()) flow = &flows_.front();
  if (flow != nullptr) current_flow_ = flow->name;
  next_wx_check_ = xtim.total_running_time + wx_check_interval_sec;
  if (atc_debug_network.value != 0.0f && network_ != nullptr && g_ren_debug != nullptr)
    network_->debug_plot(*g_ren_debug, geoid, debug_network_lift_mtr);
}

void ATCControllerCab::RelRef()
{
  // The count starts at zero, so a creator must call AddRef before any release. The registry is
  // told while icao_ still exists, and no member may be touched after the delete.
  if (--ref_count_ > 0) return;
  if (gControllerDb != nullptr) gControllerDb->CabDying(icao_);
  delete this;
}

bool ATCControllerCab::FindTaxiNetwork(const Point2& from, const Vector2& from_dir, const Point2& to,
                                       const Vector2& to_dir, std::vector<ATCNetwork_halfedge*>& path,
                                       ATCNetwork_halfedge** start_edge, ATCNetwork_halfedge** end_edge,
                                       Point2& start_pt, Point2& end_pt) const
{
  // Cleared before the network test, so a failure there never leaves the caller an old path.
  path.clear();
  if (network_ == nullptr) return false;
  std::set<ATCRunwayEnd> active;
  GetActiveRwys(active);
  TaxiCostCalcSimple cost(active);
  ATCRouting routing;
  return routing.FindRouting(*network_, from, from_dir, to, to_dir, &cost, path, start_edge, end_edge, start_pt,
                             end_pt);
}

// The passed direction is ignored: the heading comes from the landing runway, threshold to far
// end.
bool ATCControllerCab::FindTaxiNetworkForLanding(const Point2& from, const Vector2&, const Point2& to,
                                                 const Vector2& to_dir, std::vector<ATCNetwork_halfedge*>& path,
                                                 ATCNetwork_halfedge** start_edge, ATCNetwork_halfedge** end_edge,
                                                 Point2& start_pt, Point2& end_pt, const ATCRunwayEnd& landed,
                                                 float ground_speed) const
{
  path.clear();
  if (network_ == nullptr || landed.first == nullptr) return false;
  std::set<ATCRunwayEnd> active;
  GetActiveRwys(active);
  TaxiCostCalcVacateRunway cost(landed, active);
  const vec_rwy_struct& r = *landed.first;
  const Point2 p = ATCGeomLonLatToXZPt(from);
  // The flag picks the landing threshold: when true, t is end 2 and f is end 1.
  const Point2 t = ATCGeomLonLatToXZPt(landed.second ? Point2{r.end2_lon, r.end2_lat} : Point2{r.end1_lon, r.end1_lat});
  const Point2 f = ATCGeomLonLatToXZPt(landed.second ? Point2{r.end1_lon, r.end1_lat} : Point2{r.end2_lon, r.end2_lat});
  const Vector2 u = ATCGeomUnit(f - t);
  const double mps = ground_speed * mps_per_kt;
  const Vector2 v{u.dx * mps, u.dy * mps};
  // At 60 knots, about 30.9 m/s, the lead point lies some 216 m further down the runway.
  Point2 lead{p.x + v.dx * landing_lead_sec, p.y + v.dy * landing_lead_sec};
  if (atc_debug_taxi.value > 0.0f && g_ren_debug != nullptr) {
    g_ren_debug->point_temp(static_cast<float>(p.x), static_cast<float>(terrain_height(p) + 1.0), static_cast<float>(-p.y), 1, 0, 0);
    // Drawn before the far-end test, so this point can differ from the start actually used.
    g_ren_debug->point_temp(static_cast<float>(lead.x), static_cast<float>(terrain_height(lead) + 1.0), static_cast<float>(-lead.y), 1, 0, 1);
  }
  // Past the far end the aircraft is routed from where it is.
  if (ATCGeomRatioAlong(Segment2{t, f}, lead) > 1.0f) lead = p;
  ATCRouting routing;
  // The direction passed here has the speed in m/s as its length, not one.
  return routing.FindRouting(*network_, ATCGeomXZToLonLat(lead), v, to, to_dir, &cost, path, start_edge, end_edge,
                             start_pt, end_pt);
}
