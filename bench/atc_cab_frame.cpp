// The airport cab's share of a frame: the steady step every controller of
// the cab makes, the minute's weather check that picks the flow, and the
// arrivals' drain during a flow change, over a busy airport.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_route_utils.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"
#include "utl/geoid.h"

namespace {

constexpr int aircraft_count = 1000;

// An aircraft on its landing roll at KAAA.
class lander : public ATCAircraft {
 public:
  float GetAirspeedKIAS() const override { return 120.0f; }
  Point3 GetGeoPos3D() const override { return {-120.0, 45.0, 300.0}; }
  Point2 GetGeoPos2D() const override { return {-120.0, 45.0}; }
  Vector2 GetVelVec2D() const override { return {0.0, 60.0}; }
  Vector2 GetHdgVec2D() const override { return {0.0, 1.0}; }
  float GetAltitudeAGL() const override { return 0.0f; }
  bool GetOnGround() const override { return true; }
  std::int32_t GetOperationsType() const override { return atc_ops_jets; }
};

// Sets up a one-airport world in the global tables and takes the airport out again when it goes,
// so each benchmark starts from the same scene.
struct busy_airport {
  std::vector<std::unique_ptr<lander>> traffic;
  ATCControllerCab* cab = nullptr;
  busy_airport()
  {
    geoid.radius = 6378145.0;
    geoid.width = geoid.height = 1;
    geoid.set_center(-120.0f, 45.0f);
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    zarvex_log_start();
    vec_apt.clear();
    vec_apt_struct a;
    a.apt_type = apt_type_land;
    std::snprintf(a.icao, sizeof a.icao, "KAAA");
    vec_rwy_struct r;
    // Latitude comes first here, while the points of the lander and of its route put longitude
    // first.
    r.init_from_ctr(45.0, -120.0, 0.0, 3000.0);
    std::snprintf(r.end1_id, rwy_id_size, "36");
    std::snprintf(r.end2_id, rwy_id_size, "18");
    a.runways.push_back(r);
    // From here on vec_apt must not grow: the flows and the routes below keep pointers to the
    // runway inside this stored element, and a reallocation would leave them dangling.
    vec_apt.push_back(a);
    cab = (new ATCControllerCab("KAAA"))->AddRef();
    vec_apt_more_atc north, south;
    north.name = "North";
    north.wind_rules = {{"KAAA", 270, 90, 99}};
    north.runway_rules.push_back({&vec_apt[0].runways[0], false, 0, rule_arrivals | rule_departures | rule_jets});
    south.name = "South";
    south.runway_rules.push_back({&vec_apt[0].runways[0], true, 0, rule_arrivals | rule_departures | rule_jets});
    cab->Flows() = {north, south};
    for (int i = 0; i < aircraft_count; ++i) {
      auto l = std::make_unique<lander>();
      l->destination_apt = "KAAA";
      ATCRouteEdit edit(*l);
      // The leg runs from 0.02 degrees south of the runway's centre to 0.01 north of it, 0.03 x
      // 111120 or about 3334 metres.
      l->route.InsertBack({{-120.0, 44.98}, {-120.0, 45.01}});
      ATCFlightSegment* s = l->route.GetStart()->GetNextSeg();
      s->type = ATCSeg_Runway;
      s->rwy_subtype = ATCRwy_Landing;
      // Even aircraft get true and odd ones false, so 500 landers carry the flag of South's rule
      // and 500 that of North's.
      s->runway = {&vec_apt[0].runways[0], i % 2 == 0};
      // Only the pointer moves. The lander keeps its address, so edit, which lives to the end of
      // this pass, still refers to a live object.
      traffic.push_back(std::move(l));
    }
  }
  ~busy_airport()
  {
    delete cab;
    traffic.clear();
    // Cleared after the cab and the traffic, since both hold pointers to runways in this table.
    vec_apt.clear();
    zarvex_log_stop();
  }
};

void BM_CabSteadyFrame(benchmark::State& state)
{
  busy_airport w;
  // Puts the next weather check a billion seconds ahead, so it does not fall due inside the loop.
  w.cab->SetNextWxCheckTime(xtim.total_running_time + 1e9f);
  for (auto _ : state) w.cab->DoWorkPerFrame();
}
BENCHMARK(BM_CabSteadyFrame);

void BM_CabWeatherCheck(benchmark::State& state)
{
  busy_airport w;
  for (auto _ : state) {
    // A time already past makes the check due on every pass.
    w.cab->SetNextWxCheckTime(xtim.total_running_time - 1.0f);
    w.cab->CheckAndHandleWxChanges();
    // Puts the state back, so a flow change begun by one check does not carry over into the next
    // pass.
    w.cab->SetCabState(atc_CabState_Steady);
  }
}
BENCHMARK(BM_CabWeatherCheck);

// During a change-over every frame looks at every aircraft's runway.
void BM_CabDrainArrivals(benchmark::State& state)
{
  busy_airport w;
  for (auto _ : state) benchmark::DoNotOptimize(w.cab->UpdateNonFlowActives());
  state.counters["aircraft"] = aircraft_count;
}
BENCHMARK(BM_CabDrainArrivals);

}  // namespace
