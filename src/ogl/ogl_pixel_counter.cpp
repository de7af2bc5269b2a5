/*
 * Occlusion queries are reused from one measurement to the next: start_counting reads the finished
 * query's result, then begins the same query again, and stop_counting ends it. When a start begins
 * no query, counting stays 0 and the matching stop does nothing.
 */
#include "ogl/ogl_pixel_counter.h"

#include "ogl/gl_ext.h"
#include "render/reno.h"

UTL_stat gKillCounters("perf/kill_counters", stat_control, 0.0f);
UTL_stat gSkipCounters("perf/skip_counters", stat_control, 1.0f);
UTL_stat gCounterMisses("pixel_counter/misses", stat_total, 0.0f);

namespace {

bool counting_possible() { return gKillCounters.value == 0.0f && glExt.occlude_avail; }

// Anti-aliasing levels 1 to 4 give 2 to 16 samples per pixel.
int32_t samples_to_pixels(int32_t samples)
{
  // At level 2 a pixel has 1 << 2 = 4 samples, so 4000 samples count as 1000 pixels. Other levels
  // return the samples unchanged.
  const int level = reno.alias_got;
  if (level < 1 || level > 4) return samples;
  return samples / (1 << level);
}

}  // namespace

float OGL_pixel_counter::start_counting()
{
  if (!counting_possible()) return static_cast<float>(pixels);

  // A zero or unknown name gets a new query; there is no result to read yet, so pixels keeps its
  // value.
  if (query == 0 || !glExt.glIsQueryARB(query)) {
    glExt.glGenQueriesARB(1, &query);
  } else {
    if (gSkipCounters.value != 0.0f) {
      GLint available = 0;
      glExt.glGetQueryObjectivARB(query, GL_QUERY_RESULT_AVAILABLE_ARB, &available);
      if (!available) {
        // The earlier query stays in flight; it is asked again next time.
        gCounterMisses.value += 1.0f;
        return static_cast<float>(pixels);
      }
    }
    // With gSkipCounters at 0 this read may wait for the graphics card to finish.
    GLint samples = 0;
    glExt.glGetQueryObjectivARB(query, GL_QUERY_RESULT_ARB, &samples);
    pixels = samples_to_pixels(samples);
  }
  glExt.glBeginQueryARB(GL_SAMPLES_PASSED_ARB, query);
  counting = 1;
  return static_cast<float>(pixels);
}

void OGL_pixel_counter::stop_counting()
{
  if (!counting_possible() || counting != 1) return;
  glExt.glEndQueryARB(GL_SAMPLES_PASSED_ARB);
  counting = 0;
}

void OGL_printer() {}
