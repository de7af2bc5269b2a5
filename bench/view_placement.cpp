// One frame of camera placement with the plug-in event forwarding and no
// plug-in manager loaded, per kind of view.
#include <benchmark/benchmark.h>

#include "fm/flt.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// Times the camera update and one plug-in event call for a single aircraft, with the view type
// taken from the benchmark argument. The aircraft and vehicle tables are built before the loop and
// emptied after it, so each run starts afresh.
void BM_view_frame(benchmark::State& state)
{
  flt.assign(1, flt_class());
  veh.assign(1, veh_class());
  veh[0].acf_size_tot = 40.0f;
  flt[0].local_x = 1200.0;
  flt[0].local_y = 300.0;
  flt[0].local_z = -800.0;
  flt[0].groundspeed = 80.0f;
  mnw.prefs_found = 1;
  xtim.smoothed_frame_period = 0.02f;
  xtim.frame_period = 0.02f;
  zoom.cin_verite = 1;
  zoom.set_view_type(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Turning the aircraft a little each frame keeps the camera's input from standing still.
    flt[0].psi += 0.1f;
    zoom.update_per_frame();
    benchmark::DoNotOptimize(ZVPEventHook(1, xtim.network_time_sec, 0.0f, 0, 0));
    benchmark::DoNotOptimize(zoom.cam_psi);
  }
  flt.clear();
  veh.clear();
}

}  // namespace

// Each Arg registers a separate run, read back through state.range(0).
BENCHMARK(BM_view_frame)
    ->Arg(view_forward_with_panel)
    ->Arg(view_3d_cockpit_mouse_look)
    ->Arg(view_chase)
    ->Arg(view_circle)
    ->Arg(view_still_spot)
    ->Arg(view_tower)
    ->Unit(benchmark::kMicrosecond);
