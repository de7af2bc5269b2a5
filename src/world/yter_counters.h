#pragma once
// Counters and the tunable of the terrain probe. Probes run on many threads
// at once; counts are gathered per thread and added to the published value
// in batches, so the common cache hit touches no shared memory. Counts that
// a thread has not handed in yet are missing from the frame's figure: these
// are statistics.
#include "utl/stats.h"

enum yter_count : int {
  yter_count_total_hs,
  yter_count_total_full,
  yter_count_cache_try,
  yter_count_cache_hit,
  yter_count_cannot_cache,
  yter_count_wet_checks,
  yter_count_boat_checks,
  yter_count_buckets,
  yter_count_objects,
  yter_counts
};

// Metres added to the probe height before objects and hard triangles are
// searched; also how near a deck must be to count.
extern UTL_stat yter_y_probe_error_margin;

void yter_count_add(yter_count which);
// Hands in the calling thread's pending counts at once.
void yter_count_flush();
// The published value of a counter.
float yter_count_value(yter_count which);
