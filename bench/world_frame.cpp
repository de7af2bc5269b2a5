// One world frame at 1280 x 720 for a fixed camera 300 m over the sea at the
// default start: the main thread's CPU time per frame (what our code and
// the driver's front end spend; the software rasteriser's threads are not
// counted), GL program binds and uniform calls per frame, for the forward
// frame and the full deferred chain with 0, 4 and 8 shadow cascades.
#include <benchmark/benchmark.h>

#include <ctime>
#include <utility>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "render/reno.h"
#include "render/ren_switches.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tex/tman.h"
#include "support/bench_window.h"
#include "ui/wins.h"
#include "plugins/zvpm_loader.h"
#include "utl/stats.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/world_init.h"
#include "world/world_scene.h"

namespace {

namespace calls {
int binds = 0, uniforms = 0;
PFNGLUSEPROGRAMOBJECTARBPROC use_program = nullptr;
PFNGLUNIFORM1IARBPROC u1i = nullptr;
PFNGLUNIFORM1FARBPROC u1f = nullptr;
PFNGLUNIFORM2FARBPROC u2f = nullptr;
PFNGLUNIFORM3FARBPROC u3f = nullptr;
PFNGLUNIFORM4FARBPROC u4f = nullptr;
void APIENTRY counted_use(GLhandleARB p) { ++binds, use_program(p); }
void APIENTRY counted_1i(GLint l, GLint v) { ++uniforms, u1i(l, v); }
void APIENTRY counted_1f(GLint l, GLfloat v) { ++uniforms, u1f(l, v); }
void APIENTRY counted_2f(GLint l, GLfloat a, GLfloat b) { ++uniforms, u2f(l, a, b); }
void APIENTRY counted_3f(GLint l, GLfloat a, GLfloat b, GLfloat c) { ++uniforms, u3f(l, a, b, c); }
void APIENTRY counted_4f(GLint l, GLfloat a, GLfloat b, GLfloat c, GLfloat d) { ++uniforms, u4f(l, a, b, c, d); }

void install()
{
  if (use_program) return;
  use_program = std::exchange(glExt.glUseProgramObjectARB, counted_use);
  u1i = std::exchange(glExt.glUniform1iARB, counted_1i);
  u1f = std::exchange(glExt.glUniform1fARB, counted_1f);
  u2f = std::exchange(glExt.glUniform2fARB, counted_2f);
  u3f = std::exchange(glExt.glUniform3fARB, counted_3f);
  u4f = std::exchange(glExt.glUniform4fARB, counted_4f);
}
}  // namespace calls

double thread_cpu_ms()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

bool world_ready()
{
  static const bool ready = [] {
    if (!open_bench_window()) return false;
    wins.draw_dx = 1280;
    wins.draw_dy = 720;
    reno.reno_init();
    tman.TEX_init();
    // The settings file's effect rows write tunables by name through the
    // plug-in manager, as the program start publishes them.
    ZVPInitializePlugins(ZV_INSTALL_DIR "/");
    UTL_stat::init_stats();
    init_world_rendering();
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    flt[0].local_y = 300.0;
    calls::install();
    return true;
  }();
  return ready;
}

// A frame of the program's loop: its number moves on, then the world draws.
void next_frame()
{
  ++xtim.frame_count;
  WORLD_scene_per_frame();
}

// hdr: the deferred chain; cascades: shadow layers asked of it.
void BM_world_frame(benchmark::State& state)
{
  if (!world_ready()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  reno.draw_HDR = static_cast<int>(state.range(0));
  gCSMEnable.value = state.range(1) > 0 ? 1.0f : 0.0f;
  gCSMDefLayers.value = gCSMFwdLayers.value = static_cast<float>(state.range(1));
  for (int i = 0; i < 3; ++i) next_frame();  // programs compiled, targets made
  glFinish();

  double cpu_ms = 0.0;
  calls::binds = calls::uniforms = 0;
  for (auto _ : state) {
    const double start = thread_cpu_ms();
    next_frame();
    cpu_ms += thread_cpu_ms() - start;
    state.PauseTiming();
    glFinish();  // the rasteriser's work stays out of the next frame
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu_ms / frames;
  state.counters["binds"] = calls::binds / frames;
  state.counters["uniforms"] = calls::uniforms / frames;
  state.counters["layers"] = REN_csm_layers(0, reno.draw_HDR != 0, false);
}
BENCHMARK(BM_world_frame)
    ->ArgNames({"hdr", "cascades"})
    ->Args({0, 0})
    ->Args({0, 4})
    ->Args({0, 8})
    ->Args({1, 0})
    ->Args({1, 4})
    ->Args({1, 8})
    ->Unit(benchmark::kMillisecond);

}  // namespace
