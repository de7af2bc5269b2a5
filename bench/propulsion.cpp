// Propulsion's cost: one sub-step of the engine models and the
// transmissions (propeller blade elements, clutches, shaft integration) for
// twenty four-engined turboprops, with the heap allocations made inside
// the step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/allocation_counter.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int aircraft = 20;
constexpr int engines = 4;
constexpr int steps_per_restart = 60;
const std::string single = acf_path + "General Aviation/Pipit 4/Pipit 4.acf";

// The piston single's design turned into a four-engined turboprop: its
// propeller, blade and nacelle position copied along the wing, each engine
// a free turbine on its own transmission, then built again as a load does.
struct turboprop_fleet {
  std::vector<std::unique_ptr<veh_class>> designs;
  std::vector<std::unique_ptr<flt_class>> flights;
  std::vector<decltype(flt_class::engn)> start;
  bool ok = true;

  turboprop_fleet()
  {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    MACIBM_fill_trig_tables();
    xtim.frame_period = 1.0f / 60.0f;
    for (int a = 0; a < aircraft; ++a) {
      auto v = std::make_unique<veh_class>();
      auto f = std::make_unique<flt_class>();
      v->veh_clear(1);
      v->acf_path_rel = single;
      ok = ok && v->IO_veh(0) == 1;
      v->acf_num_engn = v->acf_num_prop = engines;
      v->acf_num_xmsn = engines;
      const float spread[engines] = {-6.0f, -3.0f, 3.0f, 6.0f};  // metres along the wing
      for (int e = 0; e < engines; ++e) {
        const auto i = static_cast<std::size_t>(e);
        v->engn[i] = v->engn[0];
        v->engn[i].type = TRB_FRE;
        v->prop[i] = v->prop[0];
        v->prop[i].prop_type = 1;  // constant speed
        v->prop[i].prop_dir = 1.0f;
        v->wing[i] = v->wing[0];
        v->part[i] = v->part[0];
        v->part[i].part_x = spread[e];
        v->acf_xmsn_of_engn[e] = v->acf_xmsn_of_prop[e] = e;
      }
      ok = ok && v->build_flight_properties(0) == 1;
      f->flt_clear(1);
      f->slot = 1;
      f->veh_link = v.get();
      v->flt_link = f.get();
      f->wind.flt_link = f.get();
      f->wind.veh_link = v.get();
      f->q[0] = 1.0f;
      f->rho = 1.1f;
      f->sigma = 0.9f;
      f->speed_sound_ms = 335.0f;
      f->local_y = 1500.0;
      f->local_vz = -80.0f;
      f->true_airspeed = 80.0f;
      for (int e = 0; e < engines; ++e) {
        flt_engn_class& n = f->engn[static_cast<std::size_t>(e)];
        n.thro_use = 0.8f;
        n.running = 1.0f;
        n.point_pitch_deg_use = 25.0f;
        n.tacrad = n.point_tacrad = 220.0f;
        n.location_x_mtr = spread[e];
        n.location_z_mtr = -1.0f;
      }
      start.push_back(f->engn);
      designs.push_back(std::move(v));
      flights.push_back(std::move(f));
    }
  }
};

void BM_propulsion_sub_step(benchmark::State& state)
{
  static turboprop_fleet fleet;
  if (!fleet.ok) {
    state.SkipWithError("the single did not load");
    return;
  }
  allocations = 0;
  long long steps = 0;
  for (auto _ : state) {
    // Back to the starting speeds every simulated second, whatever the
    // engines made of them.
    if (steps % steps_per_restart == 0) {
      state.PauseTiming();
      for (std::size_t a = 0; a < fleet.flights.size(); ++a) fleet.flights[a]->engn = fleet.start[a];
      state.ResumeTiming();
    }
    counting = true;
    for (auto& f : fleet.flights) {
      f->faxil_prop = f->fnrml_prop = f->fside_prop = 0.0f;
      f->L_prop = f->M_prop = f->N_prop = 0.0f;
      f->add_engine_forces();
    }
    counting = false;
    ++steps;
  }
  // Seconds per aircraft, inverted from a rate of millionths of aircraft
  // per second: microseconds per aircraft (the report labels it seconds).
  state.counters["us_per_aircraft"] = benchmark::Counter(static_cast<double>(steps * aircraft) * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_step"] =
      steps > 0 ? static_cast<double>(allocations.load()) / static_cast<double>(steps * aircraft) : 0.0;
  benchmark::DoNotOptimize(fleet.flights[0]->faxil_prop);
  // The engines are not started, so the propellers windmill: their blade
  // elements cost the same either way.
  const float t = fleet.flights[0]->engn[3].point_thrust;
  if (!(std::isfinite(t) && t != 0.0f)) state.SkipWithError("the outer propeller feels no air");
}
BENCHMARK(BM_propulsion_sub_step)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
