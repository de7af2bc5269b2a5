/*
 * Keeps the probe's statistics. yter_count_add raises a thread-local count and moves it to the
 * shared stat when a batch is full; yter_count_flush, or the end of the thread, moves what is
 * left. yter_count_value reads the shared stat alone, so it leaves out counts still pending.
 */
#include "world/yter_counters.h"

#include <atomic>

UTL_stat yter_y_probe_error_margin("yter/y_probe_error_margin", stat_control, 1.0f);

namespace {

UTL_stat stat_total_hs("yter/total_hs", stat_per_frame, 0.0f);
UTL_stat stat_total_full("yter/total_full", stat_per_frame, 0.0f);
UTL_stat stat_cache_try("yter/cache_try", stat_per_frame, 0.0f);
UTL_stat stat_cache_hit("yter/cache_hit", stat_per_frame, 0.0f);
UTL_stat stat_cannot_cache("yter/cannot_cache", stat_per_frame, 0.0f);
UTL_stat stat_wet_checks("yter/wet_checks", stat_per_frame, 0.0f);
UTL_stat stat_boat_checks("yter/boat_checks_per_frame", stat_per_frame, 0.0f);
UTL_stat stat_buckets("yter/buckets_per_frame", stat_per_frame, 0.0f);
UTL_stat stat_objects("yter/objects_per_frame", stat_per_frame, 0.0f);
UTL_stat stat_cars("yter/cars_per_frame", stat_per_frame, 0.0f);  // registered; nothing counts cars yet

// Indexed by yter_count, so the order here must follow the enum.
UTL_stat* const stats[yter_counts] = {
    &stat_total_hs,    &stat_total_full, &stat_cache_try, &stat_cache_hit, &stat_cannot_cache,
    &stat_wet_checks,  &stat_boat_checks, &stat_buckets,  &stat_objects,
};

constexpr int batch = 64;

struct pending_counts {
  int n[yter_counts] = {};
  // Without this, a thread that ends could lose up to 63 counts per counter.
  ~pending_counts() { flush(); }
  void flush()
  {
    for (int i = 0; i < yter_counts; ++i) {
      if (n[i] == 0) continue;
      // Several threads may add to one stat at once. Relaxed order is enough, as no other data
      // depends on the sum.
      std::atomic_ref<float>(stats[i]->value).fetch_add(static_cast<float>(n[i]), std::memory_order_relaxed);
      n[i] = 0;
    }
  }
};

thread_local pending_counts pending;

}  // namespace

void yter_count_add(yter_count which)
{
  int& n = pending.n[which];
  // Calls 1 to 63 stop here; the 64th adds 64 to the stat and starts again from 0.
  if (++n < batch) return;
  std::atomic_ref<float>(stats[which]->value).fetch_add(static_cast<float>(n), std::memory_order_relaxed);
  n = 0;
}

void yter_count_flush() { pending.flush(); }

float yter_count_value(yter_count which)
{
  return std::atomic_ref<float>(stats[which]->value).load(std::memory_order_relaxed);
}
