// One frame of ATC traffic work with 20 computer-flown aircraft and 50
// stubs around Seattle-Tacoma, half the stubs taxiing among each other
// (every ground step looks at every ATC aircraft) and half in the air.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "atc/atc_ai_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_per_frame.h"
#include "atc/atc_stub_aircraft.h"
#include "atc/atc_user_aircraft.h"
#include "fm/flt.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr int ai_count = 20;
constexpr int stub_count = 50;

void BM_atc_traffic_frame(benchmark::State& state)
{
  geoid.radius = 6378145.0;
  geoid.width = geoid.height = 1;
  geoid.set_center(-122.3f, 47.45f);
  flt.assign(flt_slots, flt_class());
  veh.assign(veh_slots, veh_class());
  xtim.frame_period = 1.0f / 30.0f;

  std::vector<std::unique_ptr<ATCAircraft>> traffic;
  for (int s = 0; s < ai_count; ++s) {
    auto a = std::make_unique<ATCAiAircraft>(s);
    flt[static_cast<std::size_t>(s)].local_x = 500.0 * s;
    a->status = atc_status_under_way;
    // A route of ten legs ending on a runway, as an arrival has.
    std::vector<Point2> pts;
    for (int i = 0; i <= 10; ++i) pts.push_back({-122.3 + 0.01 * i, 47.45 + 0.005 * s});
    a->route.StartEdit();
    a->route.InsertBack(pts);
    a->route.GetEnd()->GetPrevSeg()->type = ATCSeg_Runway;
    a->route.GetEnd()->GetPrevSeg()->rwy_subtype = ATCRwy_Landing;
    a->route.FinishEdit(*a);
    traffic.push_back(std::move(a));
  }
  for (int i = 0; i < stub_count; ++i) {
    auto s = std::make_unique<ATC_stub_aircraft>();
    s->stubNumber = i;
    s->pos = {100.0 * (i % 10), 0.0, -100.0 * (i / 10)};
    if (i % 2 == 0) {
      const Point2 far = ATCGeomXZToLonLat(Point2{s->pos.x + 5000.0, -s->pos.z + 5000.0});
      double lons[] = {far.x}, lats[] = {far.y};
      s->Taxi(lons, lats, 1);
    } else {
      s->pos.y = 1500.0;
      s->onGround = false;
      s->vel = {100.0, 0.0, 0.0};
      s->SetAlt(1400, 1600);
      s->FlyHdg(90, atc_turn_shortest);
    }
    traffic.push_back(std::move(s));
  }
  for (auto _ : state) {
    ATCDoWorkPerFrame();
    benchmark::ClobberMemory();
  }
  state.counters["aircraft"] = static_cast<double>(traffic.size());
}
BENCHMARK(BM_atc_traffic_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
