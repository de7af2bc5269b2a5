// 10,000 display lists of one group (a textured, lit quad strip each, as a
// scenery tile's pieces are): building and packing the group, and drawing
// every list once per frame. Binds are counted where the bind cache makes
// them, so they show how many the cache let through.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "support/bench_window.h"

namespace {

// Lays 10,000 small quad strips out as a 100 by 100 grid in one xdl group, then times two things:
// creating the group, and drawing its lists. Both benchmarks get their lists from the same builder
// and need the window open first, or they skip with an error. The draw benchmark swaps an entry of
// the global ogl_state_gl table for a counting one and must put the old table back before it
// returns.
constexpr int list_count = 10000;
constexpr int strip_vertices = 8;

// At namespace scope because the counting lambda has no captures and so cannot reach a local.
int binds = 0;

std::vector<xdl*> build_group()
{
  std::vector<float> pos(3 * strip_vertices), nrm(3 * strip_vertices, 0.0f), tex(2 * strip_vertices, 0.5f);
  std::vector<xdl*> lists;
  lists.reserve(list_count);
  xdl_group* g = xdl_allocate_group(xdl_storage_vram);
  for (int i = 0; i < list_count; ++i) {
    // List 205 has column 5 and row 2, so it starts at x = -0.9, y = -0.96. Its eight vertices
    // form four pairs, 0.015 wide and 0.01 high in all.
    const float x = -1.0f + 2.0f * static_cast<float>(i % 100) / 100.0f;
    const float y = -1.0f + 2.0f * static_cast<float>(i / 100) / 100.0f;
    for (int v = 0; v < strip_vertices; ++v) {
      pos[3 * v] = x + 0.005f * static_cast<float>(v / 2);
      pos[3 * v + 1] = y + 0.01f * static_cast<float>(v % 2);
      pos[3 * v + 2] = 0.0f;
      nrm[3 * v + 2] = 1.0f;
    }
    xdl* list = xdl_allocate(g, GL_QUADS, 1, 0, 1, 0, 0);
    xdl_add_command(list, GL_QUAD_STRIP, strip_vertices, pos.data(), nrm.data(), nullptr, tex.data(), nullptr);
    xdl_finish(list, nullptr);
    lists.push_back(list);
  }
  xdl_finalize_group(g);
  return lists;
}

void destroy(std::vector<xdl*>& lists)
{
  for (xdl* list : lists) xdl_destroy(list);
  lists.clear();
}

void BM_build_10000_lists(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  for (auto _ : state) {
    std::vector<xdl*> lists = build_group();
    glFinish();
    // Destruction happens with the clock stopped, so the time covers building plus the glFinish
    // that waits for the GL work.
    state.PauseTiming();
    destroy(lists);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_build_10000_lists)->Unit(benchmark::kMillisecond);

void BM_draw_10000_lists(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  std::vector<xdl*> lists = build_group();
  const ogl_state_calls saved = ogl_state_gl;
  ogl_state_gl.bind_buffer = [](GLenum target, GLuint name) {
    ++binds;
    glExt.glBindBufferARB(target, name);
  };
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  xdl_texmap(1, 0, 0);
  // Zeroed after the set-up calls, so the count holds the binds of the frame loop alone.
  binds = 0;
  int frames = 0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (xdl* list : lists) xdl_draw(list, 0);
    glFinish();
    ++frames;
  }
  state.counters["buffer_binds_per_frame"] = frames ? static_cast<double>(binds) / frames : 0.0;
  state.counters["lists"] = list_count;
  // Client state and both buffer bindings are reset before the lists are destroyed, and after the
  // counter has been read.
  OGL_setclientstate(0, 0, 0);
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  ogl_state_gl = saved;
  destroy(lists);
}
BENCHMARK(BM_draw_10000_lists)->Unit(benchmark::kMillisecond);

}  // namespace
