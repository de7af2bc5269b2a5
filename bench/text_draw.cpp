// 2,000 strings of 40 characters drawn in one frame with the glyph cache
// warm, as a busy data display or a long list window draws them. The
// frame ends with glFinish so the time includes the driver's work.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "ogl/ogl_string.h"
#include "support/bench_window.h"

namespace {

std::vector<std::string> sample_lines()
{
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) {
    std::string s = "KSEA 34R ILS 110.30 ALT 1200 HDG 341 #" + std::to_string(i);
    s.resize(40, '.');
    lines.push_back(s);
  }
  return lines;
}

void BM_2000_strings_per_frame(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  const std::vector<std::string> lines = sample_lines();
  auto draw_frame = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
      OGL_string(52, static_cast<float>(10 + (i % 4) * 250), static_cast<float>(10 + (i / 4) % 70 * 10), lines[i],
                 9999.0f, charset_prop, just_left);
    glFinish();
  };
  draw_frame();  // fills the glyph cache
  for (auto _ : state) draw_frame();
  state.counters["strings"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_2000_strings_per_frame)->Unit(benchmark::kMillisecond);

}  // namespace
