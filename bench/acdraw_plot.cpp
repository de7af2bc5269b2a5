// The aircraft drawing of one frame with 20 aircraft in view: the default
// airliner, the most detailed install aircraft (four nacelles, 18 gear
// tires, swept wings with many control surfaces), loaded into all 20
// slots and parked in a row in front of the camera, each drawn in the
// opaque and the blended world pass. A 1x1 viewport keeps the software
// rasteriser out of the CPU time.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/bench_window.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

constexpr int aircraft = veh_slots;
constexpr int opaque_world_flags = 21;  // solid, lights, ground shadow
constexpr int blended_world_flags = 2;
constexpr int external_view = 4;

bool set_up_once()
{
  static const bool ok = [] {
    if (!open_bench_window()) return false;
    MACIBM_fill_trig_tables();
    MACIBM_fill_randrat();
    tman.TEX_init();
    veh_make_slots();
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    cyc.open(tmp / "bench_acdraw_plot_data.txt");
    xer.open(tmp / "bench_acdraw_plot_log.txt");
    for (int s = 0; s < aircraft; ++s) {
      veh_class& v = veh[static_cast<std::size_t>(s)];
      v.acf_path_rel = acf_path_def;
      if (v.load_veh(8, 0) != 1) return false;
      flt_class& f = flt[static_cast<std::size_t>(s)];
      f.local_x = 80.0 * (s - aircraft / 2);
      f.local_y = 5.0;
      f.local_z = -150.0;
      f.psi = f.theta = f.phi = 0.0f;
    }
    return true;
  }();
  return ok;
}

void BM_plot_plane_3D_20_airliners(benchmark::State& state)
{
  if (!set_up_once()) {
    state.SkipWithError("no display, or the airliner did not load");
    return;
  }
  glViewport(0, 0, 1, 1);
  xcam_class cam;
  cam.SetupPerspective(60.0f, 1.0f, 1.0f, 5000.0f);
  cam.LookAtPtFromPt(0, 30, 0, 0, 0, -150, 0, 1, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  cam.modelview_stale = false;
  xcam = cam;
  for (auto _ : state) {
    for (int s = 0; s < aircraft; ++s) veh[static_cast<std::size_t>(s)].plot_plane_3D(0, external_view, opaque_world_flags);
    for (int s = 0; s < aircraft; ++s) veh[static_cast<std::size_t>(s)].plot_plane_3D(0, external_view, blended_world_flags);
    glFinish();
  }
  state.counters["aircraft"] = aircraft;
}
BENCHMARK(BM_plot_plane_3D_20_airliners)->Unit(benchmark::kMillisecond);

}  // namespace
