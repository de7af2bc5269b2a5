#include "atc/atc_controller_cab.h"

#include "atc/atc_controller_db.h"
#include "atc/atc_network.h"
#include "atc/atc_routing.h"
#include "atc/atc_routing_db.h"
#include "atc/atc_taxi_cost.h"
#include "atc/atc_utils.h"
#include "sim/xtim.h"

namespace {
constexpr float wx_check_interval_sec = 60.0f;
}  // namespace

ATCControllerCab::ATCControllerCab(const std::string& icao) : icao_(icao)
{
  ATCUtilsGetAptByIcao(icao, &airport_);
  network_ = gRoutingDb.GetNetwork(ATCNetwork_Taxi, icao, "");
  if (airport_ == nullptr) return;
  GetAirportFlows();
  vec_apt_more_atc* flow = nullptr;
  GetActiveFlowByTimeAndWeather(&flow);
  // With no flow passing its rules the first flow stands in, so the cab
  // always names one.
  if (flow == nullptr && !flows_.empty()) flow = &flows_.front();
  if (flow != nullptr) current_flow_ = flow->name;
  next_wx_check_ = xtim.total_running_time + wx_check_interval_sec;
}

void ATCControllerCab::RelRef()
{
  if (--ref_count_ > 0) return;
  if (gControllerDb != nullptr) gControllerDb->CabDying(icao_);
  delete this;
}

bool ATCControllerCab::FindTaxiNetwork(const Point2& from, const Vector2& from_dir, const Point2& to,
                                       const Vector2& to_dir, std::vector<ATCNetwork_halfedge*>& path,
                                       ATCNetwork_halfedge** start_edge, ATCNetwork_halfedge** end_edge,
                                       Point2& start_pt, Point2& end_pt) const
{
  if (network_ == nullptr) return false;
  TaxiCostCalcSimple cost;
  ATCRouting routing;
  path.clear();
  return routing.FindRouting(*network_, from, from_dir, to, to_dir, &cost, path, start_edge, end_edge, start_pt,
                             end_pt);
}

bool ATCControllerCab::FindTaxiNetworkForLanding(const Point2& from, const Vector2& from_dir, const Point2& to,
                                                 const Vector2& to_dir, std::vector<ATCNetwork_halfedge*>& path,
                                                 ATCNetwork_halfedge** start_edge, ATCNetwork_halfedge** end_edge,
                                                 Point2& start_pt, Point2& end_pt, const ATCRunwayEnd&, float) const
{
  return FindTaxiNetwork(from, from_dir, to, to_dir, path, start_edge, end_edge, start_pt, end_pt);
}
