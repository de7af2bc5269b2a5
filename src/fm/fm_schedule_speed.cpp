/*
 * Holds the user's airspeed in one relaxed atomic: readers may lag but never see a half-written
 * value, and get 0 before the first publish.
 */
#include "fm/fm_schedule_speed.h"

#include <atomic>

#include "fm/flt.h"

namespace {
std::atomic<float> user_ias_kt{0.0f};
}

void fcon_publish_user_ias(float kt) { user_ias_kt.store(kt, std::memory_order_relaxed); }

float fcon_schedule_ias_kt(const flt_class& f)
{
  if (f.is_user_acf != 0) return f.indicated_airspeed;
  return user_ias_kt.load(std::memory_order_relaxed);
}
