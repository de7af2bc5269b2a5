#pragma once
// Counts the pixels of something drawn that passed the depth test, with an
// occlusion query, without stalling the frame: each measurement returns the
// result of the one before. Main thread only, one counter measuring at a
// time (all share the one samples-passed target).
#include <cstdint>

#include "utl/stats.h"

// A plain record: owners zero-initialise it.
struct OGL_pixel_counter {
  int32_t counting;  // 1 between start_counting and stop_counting
  uint32_t query;    // the query object, 0 until generated
  int32_t pixels;    // the last count read back

  // Returns the previous measurement's pixel count and opens a new
  // measurement when it can; the caller then draws what is measured.
  float start_counting();
  // Closes the open measurement, if any.
  void stop_counting();
};

void OGL_printer();

extern UTL_stat gKillCounters;   // "perf/kill_counters": nonzero switches counting off
extern UTL_stat gSkipCounters;   // "perf/skip_counters": nonzero never waits for a result
extern UTL_stat gCounterMisses;  // "pixel_counter/misses": results that were not ready
